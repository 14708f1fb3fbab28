// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
// The Join box as a person sees it: the whole message painted, under its title, within the
// screen, and copied exactly. CTest runs this once per screen size.
#include "window/frmmain.h"
#include "windowdriver.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWindow>

using namespace Qt::StringLiterals;

class tst_JoinBox : public QObject
{
    Q_OBJECT

private slots:
    void messages_data();
    void messages();
};

namespace {

// Short words, as a sentence has: 'De kat krabt de ...' cut to length characters.
QString sentenceOfLength(qsizetype length)
{
    QString text = u"De kat krabt de krullen van de trap "_s.repeated(length / 36 + 1);
    text.truncate(length);
    return text;
}

// What the open box showed, measured before it is closed, so that it always closes.
struct Painted
{
    bool found = false;
    bool scrolls = false; // the text is in a scrolling view
    QSize labelSize;      // else: the label that holds it
    QSize labelNeeds;     // and the size its text needs at the label's width
    QRect frame;          // the whole box, frame included
    QRect screen;         // the screen's available area
    bool okFocused = false;
    QString copied; // the clipboard after Ctrl+C
};

Painted pressJoinAndMeasure(frmMain *window)
{
    Painted painted;
    WindowDriver::pressAndReadModalBox(
            WindowDriver::control<QAbstractButton>(window, "cmdJoin"), [&painted](QWidget *box) {
                // Under a window manager the frame arrives a moment after the window: until
                // then X11 reports it 1 px wide. Qt 6.4's xcb plugin can also keep it at 1 px
                // when the frame arrives while the box is being shown (seen under openbox on a
                // busy 2-core machine), while the window's own frame margins are right: then
                // the frame is the box with those margins.
                const auto framed = [box] {
                    return box->frameGeometry().width() > 1
                            || !box->windowHandle()->frameMargins().isNull();
                };
                painted.found = QTest::qWaitForWindowExposed(box, WindowDriver::windowTimeout)
                        && QTest::qWaitFor(framed, WindowDriver::windowTimeout);
                painted.frame = box->frameGeometry().width() > 1
                        ? box->frameGeometry()
                        : box->geometry().marginsAdded(box->windowHandle()->frameMargins());
                painted.screen = box->screen()->availableGeometry();
                const QList<QAbstractButton *> buttons = box->findChildren<QAbstractButton *>();
                painted.okFocused = buttons.size() == 1 && box->focusWidget() == buttons.first();
                if (box->findChild<QPlainTextEdit *>()) {
                    painted.scrolls = true;
                } else if (auto *label = box->findChild<QLabel *>(u"qt_msgbox_label"_s)) {
                    painted.labelSize = label->size();
                    painted.labelNeeds = QFontMetrics(label->font())
                                                 .boundingRect(QRect(0, 0, label->width(), INT_MAX),
                                                               Qt::TextWrapAnywhere, label->text())
                                                 .size();
                }
                QGuiApplication::clipboard()->clear();
                QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
                painted.copied = QGuiApplication::clipboard()->text();
                box->close();
            });
    return painted;
}

// The room a title needs in a title bar: its text in the title-bar font, and about 24 px
// each for the window menu and the minimise, maximise and close buttons.
int titleNeed(const QString &title)
{
    return QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title)
            + 4 * 24;
}

} // namespace

void tst_JoinBox::messages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("split");

    QTest::newRow("never-split") << QString() << false;
    QTest::newRow("x-y-z") << u"x y z"_s << true;
    QTest::newRow("sample") << u"De kat krabt de krullen van de trap "_s << true;
    for (const int length : {60, 170, 600, 2000, 8000, 32767})
        QTest::addRow("%d-chars", length) << sentenceOfLength(length) << true;
    QTest::newRow("many-lines") << u"a\nb "_s.repeated(400) << true;
}

void tst_JoinBox::messages()
{
    QFETCH(QString, text);
    QFETCH(bool, split);

    frmMain window;
    QVERIFY(WindowDriver::showActive(&window));
    WindowDriver::control<QLineEdit>(&window, "txtString")->setText(text);
    if (split)
        WindowDriver::press(&window, "cmdSplit");
    const QString message = QString(text).replace(u' ', u';');

    const Painted painted = pressJoinAndMeasure(&window);
    QVERIFY(painted.found);
    if (!painted.scrolls) {
        QVERIFY2(painted.labelSize.width() >= painted.labelNeeds.width()
                         && painted.labelSize.height() >= painted.labelNeeds.height(),
                 qPrintable(u"label %1 x %2, text needs %3 x %4"_s.arg(painted.labelSize.width())
                                    .arg(painted.labelSize.height())
                                    .arg(painted.labelNeeds.width())
                                    .arg(painted.labelNeeds.height())));
    }
    QVERIFY2(painted.screen.contains(painted.frame),
             qPrintable(u"box at %1,%2 %3 x %4"_s.arg(painted.frame.x())
                                .arg(painted.frame.y())
                                .arg(painted.frame.width())
                                .arg(painted.frame.height())));
    QVERIFY2(painted.frame.width() >= titleNeed(u"Tarvolin"_s),
             qPrintable(u"box %1 px wide, its title needs %2"_s.arg(painted.frame.width())
                                .arg(titleNeed(u"Tarvolin"_s))));
    QVERIFY(painted.okFocused);
    QCOMPARE(painted.copied, message);
}

QTEST_MAIN(tst_JoinBox)
#include "tst_joinbox.moc"
