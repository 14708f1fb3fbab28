// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "window/textline.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMimeData>
#include <QToolTip>
#include <QWindow>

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
    // Told once the line has taken in what fits, when the tip no longer holds up the input.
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

void TextLine::tellCut(qsizetype kept, qsizetype offered)
{
    QApplication::beep();
    showCut(kept, offered);
    // A tooltip hides whenever the focus moves (Qt 6.4). After the context menu's Paste the focus
    // is still on its way back from the menu; on X11 it lands a moment later and takes the tip
    // away. When it lands on this window while the tip would still stand (its default time for a
    // short text), the tip comes back.
    if (!QGuiApplication::focusWindow()) {
        QElapsedTimer since;
        since.start();
        connect(
                qApp, &QGuiApplication::focusWindowChanged, this,
                [this, kept, offered, since](QWindow *focus) {
                    if (focus && focus == window()->windowHandle() && !since.hasExpired(10000))
                        showCut(kept, offered);
                },
                Qt::SingleShotConnection);
    }
}

void TextLine::showCut(qsizetype kept, qsizetype offered)
{
    const QLocale locale = this->locale();
    const QString message = kept > 0
            ? tr("Only the first %1 of these %2 characters fit: this line holds at most %3 "
                 "characters.")
                      .arg(locale.toString(kept), locale.toString(qMax(offered, kept)),
                           locale.toString(maxLength()))
            : tr("This line is full: it holds at most %1 characters, and nothing was added.")
                      .arg(locale.toString(maxLength()));
    // A tooltip stands below the pointer; as if the pointer were at the line's start, the tip
    // stands just below the line, where it reads from, whether the caret is in view or not.
    QToolTip::showText(mapToGlobal(QPoint(0, height() / 2)), message, this);
}
