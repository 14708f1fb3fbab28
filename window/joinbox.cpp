// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "window/joinbox.h"

#include "display/markedtextview.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QRect availableGeometry(const QWidget *widget)
{
    const QScreen *screen = widget ? widget->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The width a title needs in a title bar: its text, in bold as many window managers draw it,
// and the room the style gives the buttons a title bar may carry (menu, minimise, maximise,
// close) beside the label.
int titleWidth(const QWidget *box, const QString &title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    QStyleOptionTitleBar option;
    option.initFrom(box);
    option.text = title;
    option.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    const int barHeight = qMax(box->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, box),
                               QFontMetrics(font).height());
    option.rect = QRect(0, 0, 40 * barHeight, barHeight);
    const QRect label = box->style()->subControlRect(QStyle::CC_TitleBar, &option,
                                                     QStyle::SC_TitleBarLabel, box);
    const int buttons = qMax(option.rect.width() - label.width(), 4 * barHeight);
    return QFontMetrics(font).horizontalAdvance(title) + buttons + barHeight;
}

} // namespace

JoinBox::JoinBox(const QString &title, const QStringList &pieces, const QString &separator,
                 QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"joinBox"_s);
    setWindowTitle(title);

    m_scroller = new QScrollArea(this);
    m_scroller->setObjectName(u"messageScroller"_s);
    m_scroller->setFocusPolicy(Qt::NoFocus);
    m_scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroller->setWidgetResizable(true);
    m_view = new MarkedTextView(pieces, separator, m_scroller);
    m_view->setObjectName(u"message"_s);
    m_view->setAccessibleName(QCoreApplication::translate("JoinBox", "Message"));
    m_view->setWrapping(true);
    m_scroller->setWidget(m_view);
    connect(m_view, &MarkedTextView::revealRequested, m_scroller, [this](const QRect &rect) {
        m_scroller->ensureVisible(rect.center().x(), rect.center().y(), 0, rect.height());
    });
    setAccessibleDescription(m_view->text());

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_scroller);
    layout->addWidget(m_buttons);

    fitToScreen(title);
    QPushButton *ok = m_buttons->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    ok->setFocus();
}

QString JoinBox::message() const
{
    return m_view->text();
}

// As wide as the message on one line, the title or the button need, up to a comfortable line
// within the screen. A message that fits on that line stands as a label would; a longer one
// wraps in a frame of its own, which scrolls past the height the screen allows.
void JoinBox::fitToScreen(const QString &title)
{
    ensurePolished();
    const QRect screen = availableGeometry(parentWidget());
    // The rest of the screen is left to the window frame and the title bar.
    const int maxWidth = screen.width() * 4 / 5;
    const int maxHeight = screen.height() * 4 / 5;
    const QMargins margins = layout()->contentsMargins();
    const int aroundWidth = margins.left() + margins.right();
    const int aroundHeight = margins.top() + margins.bottom() + layout()->spacing()
            + m_buttons->sizeHint().height();
    const int titleNeeds = titleWidth(this, title);
    const int lineLimit = qMin(qMax(640, titleNeeds), maxWidth);
    const int oneLine = m_view->oneLineWidth() + aroundWidth;

    m_scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (oneLine <= lineLimit) {
        const int height = m_view->heightForWidth(oneLine - aroundWidth);
        m_scroller->setFrameShape(QFrame::NoFrame);
        m_scroller->setBackgroundRole(QPalette::Window);
        // Not the scroll area's own minimum, which makes room for scroll bars it never shows.
        m_scroller->setMinimumSize(oneLine - aroundWidth, height);
        resize(std::max({oneLine, titleNeeds, m_buttons->sizeHint().width() + aroundWidth}),
               height + aroundHeight);
        return;
    }

    m_scroller->setFrameShape(QFrame::StyledPanel);
    m_scroller->setBackgroundRole(QPalette::Base);
    m_view->setForegroundRole(QPalette::Text);
    const int inside = m_view->fontMetrics().height() / 3;
    m_view->setContentsMargins(inside, inside, inside, inside);
    const int frame = 2 * m_scroller->frameWidth();
    int viewWidth = lineLimit - aroundWidth - frame;
    if (m_view->heightForWidth(viewWidth) + frame + aroundHeight > maxHeight) {
        m_scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        viewWidth -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroller);
    }
    resize(lineLimit, qMin(m_view->heightForWidth(viewWidth) + frame + aroundHeight, maxHeight));
}

void JoinBox::keyPressEvent(QKeyEvent *event)
{
    // Whichever part has the focus, Ctrl+C copies the message (the view takes it itself when it
    // has the focus).
    if (event->matches(QKeySequence::Copy)) {
        m_view->copy();
        return;
    }
    QDialog::keyPressEvent(event);
}

void JoinBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // As the toolkit's message box does, so that a screen reader speaks the message.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}
