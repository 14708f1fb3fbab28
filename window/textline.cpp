// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "window/textline.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <utility>

TextLine::TextLine(const QString &text, QWidget *parent)
    : QLineEdit(text, parent)
{
    // Every way in (typing, pasting, dropping, an input method) ends where the line edit cuts
    // what does not fit and says so with this signal; no validator or mask gives it other causes.
    connect(this, &QLineEdit::inputRejected, this, &TextLine::noteRejectedInput);
}

bool TextLine::event(QEvent *event)
{
    // The signal comes after the selection is gone and the part that fits is in: what stood
    // outside the selection is known only before the event is handled.
    if (!m_input)
        m_untouched = text().size() - selectionLength();
    const QEvent *outer = std::exchange(m_input, event);
    const bool handled = QLineEdit::event(event);
    m_input = outer;
    return handled;
}

void TextLine::noteRejectedInput()
{
    const qsizetype kept = text().size() - m_untouched;
    const qsizetype offered = offeredLength();
    // Told once the line has taken in what fits, when the note no longer holds up the input.
    QMetaObject::invokeMethod(
            this, [this, kept, offered] { tellCut(kept, offered); }, Qt::QueuedConnection);
}

// How many characters the input being handled offered; the line edit keeps the part that fits
// and does not say how long the whole was.
qsizetype TextLine::offeredLength() const
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    switch (m_input ? m_input->type() : QEvent::None) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<const QKeyEvent *>(m_input);
        if (!key->matches(QKeySequence::Paste))
            return key->text().size();
        // As the line edit does: Ctrl+Shift+Insert pastes the X11 selection.
        const bool selection = clipboard->supportsSelection() && key->key() == Qt::Key_Insert
                && key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        return clipboard->text(selection ? QClipboard::Selection : QClipboard::Clipboard).size();
    }
    case QEvent::InputMethod:
        return static_cast<const QInputMethodEvent *>(m_input)->commitString().size();
    case QEvent::Drop:
        return static_cast<const QDropEvent *>(m_input)->mimeData()->text().size();
    case QEvent::MouseButtonRelease: // the middle button pastes the X11 selection
        return clipboard->text(QClipboard::Selection).size();
    default: // the context menu's Paste, which comes from the menu, not as an event of the line
        return clipboard->text(QClipboard::Clipboard).size();
    }
}

namespace {

// The note under the line. Not a QToolTip: the Windows style gives a tooltip the text colour of
// the desktop theme's tooltips on the palette of a window, which under Wine is a faint grey on
// white; a tooltip stands beside the pointer, so near the screen's right edge it jumps to the
// left of the point it is shown at, out of the window; and it never wraps a plain text. The note
// has the palette's tooltip colours, the width it is given and the line's place, like a tooltip
// goes away at the next key or click or after a tooltip's time, and stays when the focus comes
// back from the context menu.
class Note : public QLabel
{
public:
    explicit Note(QWidget *line)
        : QLabel(line, Qt::ToolTip | Qt::FramelessWindowHint | Qt::BypassGraphicsProxyWidget)
    {
        setPalette(QToolTip::palette());
        setFont(QToolTip::font());
        setForegroundRole(QPalette::ToolTipText);
        setBackgroundRole(QPalette::ToolTipBase);
        setAutoFillBackground(true);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setMargin(style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this) + 1);
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, &QWidget::hide);
    }

    // Shows text just below line (above it when the screen ends there), wrapped to at most
    // widest and moved no further than the screen needs.
    void showBelow(const QWidget *line, int widest, const QString &text)
    {
        setText(text);
        const QPoint lineAt = line->mapToGlobal(QPoint(0, 0));
        const QRect lineRect(lineAt, line->size());
        const QScreen *screen = QGuiApplication::screenAt(lineRect.center());
        const QRect room = (screen ? screen : line->screen())->availableGeometry();
        const int frame = 2 * (frameWidth() + margin());
        const int oneLine = fontMetrics().horizontalAdvance(text) + frame + 1;
        const int width = std::min({oneLine, widest, room.width()});
        const int height = width < oneLine ? heightForWidth(width) : sizeHint().height();
        QPoint at(lineRect.left(), lineRect.bottom() + 1);
        if (at.y() + height - 1 > room.bottom())
            at.setY(lineRect.top() - height);
        at.setX(qBound(room.left(), at.x(), room.right() - width + 1));
        at.setY(qBound(room.top(), at.y(), room.bottom() - height + 1));
        setGeometry(QRect(at, QSize(width, height)));
        show();
        raise();
        // As long as a tooltip of this length stands (QTipLabel's rule).
        m_timer.start(10000 + 40 * int(qMax<qsizetype>(0, text.size() - 100)));
        qApp->installEventFilter(this);
        m_window = line->window();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            // A modifier alone starts a shortcut, such as the Ctrl+V that may come again.
            switch (static_cast<const QKeyEvent *>(event)->key()) {
            case Qt::Key_Shift:
            case Qt::Key_Control:
            case Qt::Key_Alt:
            case Qt::Key_Meta:
                break;
            default:
                hide();
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
            hide();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Hide:
            if (watched == m_window)
                hide();
            break;
        default:
            break;
        }
        return false;
    }

    void hideEvent(QHideEvent *event) override
    {
        qApp->removeEventFilter(this);
        m_timer.stop();
        QLabel::hideEvent(event);
    }

private:
    QTimer m_timer;
    const QWidget *m_window = nullptr;
};

} // namespace

void TextLine::tellCut(qsizetype kept, qsizetype offered)
{
    QApplication::beep();
    const QLocale locale = this->locale();
    const QString message = kept > 0
            ? tr("Only the first %1 of these %2 characters fit: this line holds at most %3 "
                 "characters.")
                      .arg(locale.toString(kept), locale.toString(qMax(offered, kept)),
                           locale.toString(maxLength()))
            : tr("This line is full: it holds at most %1 characters, and nothing was added.")
                      .arg(locale.toString(maxLength()));
    if (!m_note)
        m_note = new Note(this);
    static_cast<Note *>(m_note)->showBelow(this, m_noteWidth > 0 ? m_noteWidth : width(), message);
}
