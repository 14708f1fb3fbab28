// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "window/messagedialog.h"

#include "display/markedtextview.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace MessageDialog {

namespace {

QRect availableGeometry(const QWidget *parent)
{
    const QScreen *screen = parent ? parent->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

int titleBarHeight(const QWidget *box)
{
    const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
    return qMax(box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box),
                metrics.height() + 8);
}

// The width the title needs in the title bar: its text in the title-bar font, and room for
// as many frame buttons as a window manager may draw (menu, minimise, maximise, close).
int titleWidth(const QWidget *box, const QString &title)
{
    const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
    return metrics.horizontalAdvance(title) + 4 * titleBarHeight(box) + 16;
}

// Ctrl+C copies what the view copies: its selected characters, or all of them when nothing is
// selected, taken from the text itself rather than from what is drawn. It is caught as the key
// reaches the box, whichever part has the focus, before the box's own handling (on Windows, the
// toolkit's box would copy its title and buttons too).
class CopyOnCtrlC : public QObject
{
public:
    CopyOnCtrlC(QDialog &box, const MarkedTextView *view)
        : QObject(&box)
        , m_view(view)
    {
        box.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress
            || !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy))
            return QObject::eventFilter(watched, event);
        m_view->copy();
        return true;
    }

private:
    const MarkedTextView *m_view;
};

MarkedTextView *messageView(const QString &text, QWidget *parent)
{
    auto *view = new MarkedTextView(text.split(u';'), u";"_s, parent);
    view->setObjectName(u"message"_s);
    view->setAccessibleName(QCoreApplication::translate("MessageDialog", "Message"));
    return view;
}

void showScrolling(QWidget *parent, const QString &title, const QString &text)
{
    QDialog box(parent);
    box.setObjectName(u"longMessageBox"_s);
    box.setWindowTitle(title);

    auto *scroll = new QScrollArea(&box);
    scroll->setObjectName(u"messageScroller"_s);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setBackgroundRole(QPalette::Base);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    MarkedTextView *view = messageView(text, scroll);
    view->setWrapping(true);
    view->setForegroundRole(QPalette::Text);
    const int margin = view->fontMetrics().height() / 3;
    view->setContentsMargins(margin, margin, margin, margin);
    scroll->setWidget(view);
    QObject::connect(view, &MarkedTextView::cursorMoved, scroll, [scroll](const QRect &rect) {
        scroll->ensureVisible(rect.center().x(), rect.center().y(), 0, rect.height());
    });
    new CopyOnCtrlC(box, view);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);

    auto *layout = new QVBoxLayout(&box);
    layout->addWidget(scroll);
    layout->addWidget(buttons);

    // As wide as a comfortable line and as high as the text needs, within 4/5 of the screen.
    const QRect screen = availableGeometry(parent);
    const int width = qMin(qMax(titleWidth(&box, title), 640), screen.width() * 4 / 5);
    const QMargins margins = layout->contentsMargins();
    const int viewWidth = width - margins.left() - margins.right() - 2 * scroll->frameWidth()
            - box.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    const int chrome = margins.top() + margins.bottom() + layout->spacing()
            + buttons->sizeHint().height() + 2 * scroll->frameWidth();
    box.resize(width,
               qBound(160, view->heightForWidth(viewWidth) + chrome,
                      qMin(480, screen.height() * 4 / 5)));
    buttons->button(QDialogButtonBox::Ok)->setFocus();
    box.exec();
}

} // namespace

void show(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    // Qt has no API for the box's text label, which we replace by our view where it stands. Qt
    // 6.4 names it "qt_msgbox_label", a private name; should a version rename it or lay the box
    // out otherwise, the check below sends every message to our scrolling box, which shows all
    // of any text (tst_JoinBox::toolkitBoxShowsShortMessages fails then).
    auto *label = box.findChild<QLabel *>(u"qt_msgbox_label"_s);
    auto *grid = qobject_cast<QGridLayout *>(box.layout());

    // What the toolkit's box does with a long text (QMessageBoxPrivate::updateSize, Qt 6.4; the
    // Join box tests measure what it paints under each Qt we build with): up to a soft limit of
    // half the screen, at most 500 px (420 on macOS), the text stays on unwrapped lines. Past it
    // the label wraps at spaces, so a Join message, which has none, stays one line. Past the hard
    // limit (the whole screen when it is at most 1024 px wide, else its width less 480, at most
    // 1000 px) the text is made to wrap anywhere, but the box keeps the label one line tall: the
    // rest is cut off unseen. So we copy the soft limit, and whatever does not fit unwrapped within
    // it goes to the scrolling box.
    const QRect screen = availableGeometry(parent);
#ifdef Q_OS_MACOS
    const int softLimit = qMin(screen.width() / 2, 420);
#else
    const int softLimit = qMin(screen.width() / 2, 500);
#endif
    if (!label || !grid) {
        showScrolling(parent, title, text);
        return;
    }
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
    label->hide();
    MarkedTextView *view = messageView(text, &box);
    view->setFont(label->font());
    grid->addWidget(view, row, column, rowSpan, columnSpan);
    box.ensurePolished();
    const QSize needed = grid->totalMinimumSize();
    if (needed.width() > softLimit
        || needed.height() + 2 * titleBarHeight(&box) > screen.height()) {
        showScrolling(parent, title, text);
        return;
    }

    // The box sizes itself to its text; keep it wide enough to show its title too.
    grid->addItem(new QSpacerItem(titleWidth(&box, title), 0), grid->rowCount(), 0, 1,
                  grid->columnCount());
    new CopyOnCtrlC(box, view);
    box.button(QMessageBox::Ok)->setFocus();
    box.exec();
}

} // namespace MessageDialog
