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
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <utility>

namespace {

// The length of the longest run of whole grapheme clusters at the start of text that is at most
// room long.
qsizetype wholeClusters(QStringView text, qsizetype room)
{
    if (text.size() <= room)
        return text.size();
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    graphemes.setPosition(room);
    if (graphemes.isAtBoundary())
        return room;
    const qsizetype before = graphemes.toPreviousBoundary();
    return qMax<qsizetype>(before, 0);
}

// How many characters a person sees in text: its grapheme clusters.
qsizetype graphemeCount(QStringView text)
{
    qsizetype count = 0;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    while (graphemes.toNextBoundary() > 0)
        ++count;
    return count;
}

} // namespace

TextLine::TextLine(const QString &text, QWidget *parent)
    : QLineEdit(text, parent)
{
    // What fits is cut to whole characters before the line edit sees the input (takeInWhole);
    // should any other way in reach the line edit's own cut, it still says so with this signal.
    connect(this, &QLineEdit::inputRejected, this, &TextLine::noteRejectedInput);

    m_state = current();
    connect(this, &QLineEdit::textEdited, this, &TextLine::recordEdit);
    connect(this, &QLineEdit::textChanged, this, &TextLine::noteTextChanged);
    const auto follow = [this] {
        if (!m_applying && this->text() == m_state.text) {
            const State now = current();
            m_state.anchor = now.anchor;
            m_state.cursor = now.cursor;
        }
    };
    connect(this, &QLineEdit::cursorPositionChanged, this, follow);
    connect(this, &QLineEdit::selectionChanged, this, follow);
}

bool TextLine::event(QEvent *event)
{
    ++m_events;
    // The signal comes after the selection is gone and the part that fits is in: what stood
    // outside the selection is known only before the event is handled.
    if (!m_input)
        m_untouched = text().size() - selectionLength();
    const QEvent *outer = std::exchange(m_input, event);
    bool handled = takeInWhole(event);
    if (!handled)
        handled = QLineEdit::event(event);
    m_input = outer;
    return handled;
}

qsizetype TextLine::room() const
{
    return qMax<qsizetype>(0, maxLength() - (text().size() - selectionLength()));
}

// Handles event itself where it offers more than fits, or is an undo or a redo; false leaves it
// to the line edit.
bool TextLine::takeInWhole(QEvent *event)
{
    if (isReadOnly())
        return false;
    const QClipboard *clipboard = QGuiApplication::clipboard();
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            key->matches(QKeySequence::Undo) ? undo() : redo();
            key->accept();
            return true;
        }
        QString offered;
        if (key->matches(QKeySequence::Paste)) {
            // As the line edit does: Ctrl+Shift+Insert pastes the X11 selection.
            const bool selection = clipboard->supportsSelection() && key->key() == Qt::Key_Insert
                    && key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
            offered = clipboard->text(selection ? QClipboard::Selection : QClipboard::Clipboard);
        } else if (!key->text().isEmpty() && key->text().front().unicode() >= u' '
                   && key->text().front().unicode() != 0x7F
                   && !(key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
            offered = key->text();
        }
        if (offered.size() <= room())
            return false;
        insertWhole(offered);
        key->accept();
        return true;
    }
    case QEvent::InputMethod: {
        auto *input = static_cast<QInputMethodEvent *>(event);
        m_composing = !input->preeditString().isEmpty();
        const QString &offered = input->commitString();
        const qsizetype fits = room() + (hasSelectedText() ? 0 : input->replacementLength());
        if (offered.size() <= fits)
            return false;
        const qsizetype kept = wholeClusters(offered, fits);
        QInputMethodEvent whole(input->preeditString(), input->attributes());
        whole.setCommitString(offered.first(kept), input->replacementStart(),
                              input->replacementLength());
        QLineEdit::event(&whole);
        input->setAccepted(whole.isAccepted());
        tellCutSoon(graphemeCount(offered.first(kept)), graphemeCount(offered), fits == 0);
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString offered = drop->mimeData()->text();
        const qsizetype fits = qMax<qsizetype>(0, maxLength() - text().size());
        if (offered.size() <= fits || drop->source() == this)
            return false;
        const qsizetype kept = wholeClusters(offered, fits);
        QMimeData data;
        data.setText(offered.first(kept));
        QDropEvent whole(drop->position(), drop->possibleActions(), &data, drop->buttons(),
                         drop->modifiers(), drop->type());
        whole.setDropAction(drop->dropAction());
        QLineEdit::event(&whole);
        drop->setDropAction(whole.dropAction());
        drop->setAccepted(whole.isAccepted());
        tellCutSoon(graphemeCount(offered.first(kept)), graphemeCount(offered), fits == 0);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        // The middle button pastes the X11 selection, where the press put the cursor.
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::MiddleButton || !clipboard->supportsSelection()
            || !rect().contains(mouse->position().toPoint()))
            return false;
        const QString offered = clipboard->text(QClipboard::Selection);
        deselect();
        if (offered.size() <= room())
            return false;
        insertWhole(offered);
        mouse->accept();
        return true;
    }
    default:
        return false;
    }
}

// Puts in the longest run of whole characters of offered that fits, in place of the selection,
// and says what did not fit.
void TextLine::insertWhole(const QString &offered)
{
    const qsizetype fits = room();
    const QString kept = offered.first(wholeClusters(offered, fits));
    if (!kept.isEmpty() || hasSelectedText())
        insert(kept);
    tellCutSoon(graphemeCount(kept), graphemeCount(offered), fits == 0);
}

void TextLine::pasteWhole()
{
    const QString offered = QGuiApplication::clipboard()->text();
    if (offered.size() <= room())
        paste();
    else
        insertWhole(offered);
}

void TextLine::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu's Undo and Redo go through the line's own history, and its Paste keeps whole
    // characters, as the keys do. Later Qt versions name the actions; Qt 6.4's menu names none,
    // and has them in this order: Undo, Redo, a separator, Cut, Copy, Paste...
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QList<QAction *> actions = menu->actions();
    const auto find = [&actions](QStringView name, qsizetype place) -> QAction * {
        for (QAction *action : actions) {
            if (action->objectName() == name)
                return action;
        }
        const bool named = std::any_of(actions.cbegin(), actions.cend(),
                                       [](const QAction *a) { return !a->objectName().isEmpty(); });
        return named || place >= actions.size() ? nullptr : actions.at(place);
    };
    const auto rewire = [this](QAction *action, void (TextLine::*slot)(), bool enabled) {
        if (!action)
            return;
        disconnect(action, &QAction::triggered, this, nullptr);
        connect(action, &QAction::triggered, this, slot);
        action->setEnabled(enabled);
    };
    if (!isReadOnly()) {
        rewire(find(u"edit-undo", 0), &TextLine::undo, isUndoAvailable());
        rewire(find(u"edit-redo", 1), &TextLine::redo, isRedoAvailable());
        QAction *paste = find(u"edit-paste", 5);
        rewire(paste, &TextLine::pasteWhole, paste && paste->isEnabled());
    }
    menu->popup(event->globalPos());
}

TextLine::State TextLine::current() const
{
    State state;
    state.text = text();
    state.cursor = cursorPosition();
    state.anchor = state.cursor;
    if (hasSelectedText()) {
        const int start = selectionStart();
        state.anchor = state.cursor == start ? start + selectionLength() : start;
    }
    return state;
}

void TextLine::apply(const State &state)
{
    m_applying = true;
    setText(state.text);
    if (state.anchor != state.cursor)
        setSelection(state.anchor, state.cursor - state.anchor);
    else
        setCursorPosition(state.cursor);
    m_applying = false;
    m_state = current();
    m_typing = false;
    m_stepEvent = 0;
}

void TextLine::undo()
{
    if (m_undo.isEmpty())
        return;
    m_redo.append(current());
    apply(m_undo.takeLast());
}

void TextLine::redo()
{
    if (m_redo.isEmpty())
        return;
    m_undo.append(current());
    apply(m_redo.takeLast());
}

// A person changed the text: what stood before becomes a step back, unless the change goes on
// with the last step (the same event, or typing on where the typing left off).
void TextLine::recordEdit()
{
    if (m_applying)
        return;
    bool typing = false;
    if (m_input && m_input->type() == QEvent::KeyPress) {
        const auto *key = static_cast<const QKeyEvent *>(m_input);
        typing = !key->text().isEmpty() && key->text().front().unicode() >= u' '
                && key->text().front().unicode() != 0x7F && !key->matches(QKeySequence::Paste);
    }
    const bool sameEvent = m_input && m_stepEvent == m_events;
    const bool goesOn = typing && m_typing && m_state.anchor == m_state.cursor;
    if (!sameEvent && !goesOn) {
        m_undo.append(m_state);
        if (m_undo.size() > UndoSteps)
            m_undo.removeFirst();
    }
    m_redo.clear();
    m_typing = typing;
    m_stepEvent = m_input ? m_events : 0;
    // The line edit records each character put in or taken out: about this many.
    const State now = current();
    m_toolkitRecords += qAbs(now.text.size() - m_state.text.size())
            + qAbs(m_state.anchor - m_state.cursor) + 1;
    m_state = now;
    if (m_toolkitRecords >= ToolkitRecords && !std::exchange(m_forgetQueued, true))
        QMetaObject::invokeMethod(this, &TextLine::forgetToolkitHistory, Qt::QueuedConnection);
}

void TextLine::noteTextChanged()
{
    // Set from outside (setText), as the line edit forgets its history then.
    if (m_applying || text() == m_state.text)
        return;
    m_undo.clear();
    m_redo.clear();
    m_typing = false;
    m_state = current();
}

// The line edit keeps a record of every character inserted or removed, for ever; setting its
// text lets go of them. Not while an input method composes, which setting the text would end,
// and not after every key: setting the text also tells a screen reader that all of it changed.
void TextLine::forgetToolkitHistory()
{
    m_forgetQueued = false;
    if (m_composing)
        return;
    m_toolkitRecords = 0;
    const State now = current();
    const bool typing = m_typing;
    const quint64 stepEvent = m_stepEvent;
    apply(now);
    m_typing = typing;
    m_stepEvent = stepEvent;
}

void TextLine::noteRejectedInput()
{
    const qsizetype kept = text().size() - m_untouched;
    const qsizetype offered = offeredLength();
    tellCutSoon(kept, offered, kept == 0);
}

void TextLine::tellCutSoon(qsizetype kept, qsizetype offered, bool full)
{
    // Told once the line has taken in what fits, when the note no longer holds up the input.
    QMetaObject::invokeMethod(
            this, [this, kept, offered, full] { tellCut(kept, offered, full); },
            Qt::QueuedConnection);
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

void TextLine::tellCut(qsizetype kept, qsizetype offered, bool full)
{
    QApplication::beep();
    const QLocale locale = this->locale();
    const QString most = locale.toString(maxLength());
    QString message;
    if (kept > 0) {
        message = tr("Only the first %1 of these %2 characters fit: this line holds at most %3 "
                     "characters.")
                          .arg(locale.toString(kept), locale.toString(qMax(offered, kept)), most);
    } else if (full) {
        message = tr("This line is full: it holds at most %1 characters, and nothing was added.")
                          .arg(most);
    } else if (offered == 1) {
        message = tr("This character does not fit: this line holds at most %1 characters, and "
                     "nothing was added.")
                          .arg(most);
    } else {
        message = tr("None of these %1 characters fit: this line holds at most %2 characters, "
                     "and nothing was added.")
                          .arg(locale.toString(offered), most);
    }
    if (!m_note)
        m_note = new Note(this);
    static_cast<Note *>(m_note)->showBelow(this, m_noteWidth > 0 ? m_noteWidth : width(), message);
}
