// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_WINDOW_TEXTLINE_H
#define TARVOLIN_WINDOW_TEXTLINE_H

#include <QLineEdit>
#include <QList>

QT_BEGIN_NAMESPACE
class QEvent;
class QLabel;
QT_END_NAMESPACE

// A line edit that is never silent about its length limit: when typing, a paste (keys, context
// menu, middle button), a drop or an input method offers more than the line has room for, the
// line keeps what fits, as any line edit does, and says so at once: the system's beep, as an
// edit control gives at its limit, and a note just below the line that tells how much was kept,
// in the palette's tooltip colours, wrapped to the line's width (or the note width set) and kept
// on the screen. What fits is the longest run of whole characters as a person sees them
// (grapheme clusters: an emoji sequence, a flag, a letter with its marks), never half of one,
// and the note counts such characters.
//
// Undo and redo (the keys, the context menu) go back and forth through a bounded number of
// steps, each a whole state of the line, so that many long pastes in a row keep what the line
// remembers bounded; the line edit's own history, a record for every character ever inserted,
// is let go of whenever it has grown long.
class TextLine : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextLine(const QString &text, QWidget *parent = nullptr);

    // The widest the note may be, so that it leaves in view what stands beside it under the line;
    // 0, the default, for the line's width.
    void setNoteWidth(int width) { m_noteWidth = width; }

    // How many steps back undo goes at most.
    static constexpr qsizetype UndoSteps = 32;

    void undo();
    void redo();
    bool isUndoAvailable() const { return !m_undo.isEmpty(); }
    bool isRedoAvailable() const { return !m_redo.isEmpty(); }

protected:
    bool event(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    struct State
    {
        QString text;
        int anchor = 0;
        int cursor = 0;
    };

    bool takeInWhole(QEvent *event);
    qsizetype room() const;
    void insertWhole(const QString &offered);
    void pasteWhole();
    void noteRejectedInput();
    void tellCutSoon(qsizetype kept, qsizetype offered, bool full);
    void tellCut(qsizetype kept, qsizetype offered, bool full);
    qsizetype offeredLength() const;

    State current() const;
    void apply(const State &state);
    void recordEdit();
    void noteTextChanged();
    void forgetToolkitHistory();

    const QEvent *m_input = nullptr; // the event being handled, if any
    QLabel *m_note = nullptr;        // made when first needed
    int m_noteWidth = 0;
    qsizetype m_untouched = 0; // what an insertion leaves as it was: the text outside the selection

    QList<State> m_undo;
    QList<State> m_redo;
    State m_state;            // the line as the history last saw it
    quint64 m_events = 0;     // counts the events handled, so that one event makes one step
    quint64 m_stepEvent = 0;  // the event of the last step, 0 for none
    bool m_typing = false;    // the last step was typing, which the next key press continues
    bool m_applying = false;  // the line is being set to a state of the history
    bool m_composing = false; // an input method is composing
    bool m_forgetQueued = false;
    qsizetype m_toolkitRecords = 0; // what the line edit recorded since it last let go
    // How many records the line edit keeps at most before it lets go of them: a few pages of
    // typing, and any long paste at once.
    static constexpr qsizetype ToolkitRecords = 4096;
};

#endif // TARVOLIN_WINDOW_TEXTLINE_H
