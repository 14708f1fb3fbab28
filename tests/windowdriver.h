// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_TESTS_WINDOWDRIVER_H
#define TARVOLIN_TESTS_WINDOWDRIVER_H

// Helpers for driving the real main window in GUI tests.

#include "display/markedtextview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>

namespace WindowDriver {

template<typename T = QWidget>
T *control(const QWidget *window, const char *name)
{
    auto *widget = window->findChild<T *>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no control named %s", name);
    return widget;
}

// How long a test waits for a window to be shown, active or framed. On a real display that is the
// window manager's and the X server's (or Wine's) work, which a busy 2-core machine under the
// sanitizers can make slow: the bound is there only to fail a window that never comes.
inline constexpr int windowTimeout = 60000; // ms

// Shows window and waits until it is active. How long the first window of a run took is
// reported (QINFO), so that a slow machine shows in the test log.
inline bool showActive(QWidget *window)
{
    QElapsedTimer clock;
    clock.start();
    window->show();
    const bool active = QTest::qWaitForWindowActive(window, windowTimeout);
    static bool first = true;
    if (std::exchange(first, false)) {
        qInfo("first window %s after %lld ms", active ? "active" : "not active",
              static_cast<long long>(clock.elapsed()));
    }
    return active;
}

inline QStringList listItems(const QWidget *window)
{
    const QAbstractItemModel *model = control<QListView>(window, "lstString")->model();
    QStringList items;
    items.reserve(model->rowCount());
    for (int row = 0; row < model->rowCount(); ++row)
        items.append(model->index(row, 0).data().toString());
    return items;
}

inline void press(const QWidget *window, const char *button)
{
    QTest::mouseClick(control<QAbstractButton>(window, button), Qt::LeftButton);
}

// What an open message box showed; read before the box is closed, so that it always closes.
struct SeenBox
{
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::Question;
    int buttonCount = 0;
    bool found = false;
    bool modal = false;
    bool fitsScreen = false;
    bool okVisible = false;
};

// Presses button, reads the modal box it opens and dismisses the box with dismiss.
inline SeenBox pressAndReadModalBox(QAbstractButton *button,
                                    const std::function<void(QWidget *)> &dismiss)
{
    SeenBox seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box || seen.found)
            return;
        seen.found = true;
        poll.stop();
        seen.title = box->windowTitle();
        const QList<QAbstractButton *> buttons = box->findChildren<QAbstractButton *>();
        seen.buttonCount = int(buttons.size());
        // The Join box shows its text in a view that has no markup and no icon beside it.
        if (auto *view = box->findChild<MarkedTextView *>()) {
            seen.text = view->text();
            seen.format = Qt::PlainText;
            seen.icon = box->findChild<QLabel *>() ? QMessageBox::Information : QMessageBox::NoIcon;
        }
        seen.modal = box->windowModality() == Qt::ApplicationModal;
        seen.fitsScreen = box->screen()->availableGeometry().contains(box->frameGeometry());
        if (buttons.size() == 1) {
            QAbstractButton *ok = buttons.first();
            seen.okVisible = ok->isVisible()
                    && box->rect().contains(QRect(ok->mapTo(box, QPoint()), ok->size()));
        }
        dismiss(box);
    });
    poll.start(0);
    QTest::mouseClick(button, Qt::LeftButton);
    return seen;
}

} // namespace WindowDriver

#endif // TARVOLIN_TESTS_WINDOWDRIVER_H
