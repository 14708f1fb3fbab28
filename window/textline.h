// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_WINDOW_TEXTLINE_H
#define TARVOLIN_WINDOW_TEXTLINE_H

#include <QLineEdit>

QT_BEGIN_NAMESPACE
class QEvent;
class QLabel;
QT_END_NAMESPACE

// A line edit that is never silent about its length limit: when typing, a paste (keys, context
// menu, middle button), a drop or an input method offers more than the line has room for, the
// line keeps what fits, as any line edit does, and says so at once: the system's beep, as an
// edit control gives at its limit, and a note just below the line that tells how much was kept,
// in the palette's tooltip colours, wrapped to the line's width (or the note width set) and kept
// on the screen.
class TextLine : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextLine(const QString &text, QWidget *parent = nullptr);

    // The widest the note may be, so that it leaves in view what stands beside it under the line;
    // 0, the default, for the line's width.
    void setNoteWidth(int width) { m_noteWidth = width; }

protected:
    bool event(QEvent *event) override;

private:
    void noteRejectedInput();
    void tellCut(qsizetype kept, qsizetype offered);
    qsizetype offeredLength() const;

    const QEvent *m_input = nullptr; // the event being handled, if any
    QLabel *m_note = nullptr;        // made when first needed
    int m_noteWidth = 0;
    qsizetype m_untouched = 0; // what an insertion leaves as it was: the text outside the selection
};

#endif // TARVOLIN_WINDOW_TEXTLINE_H
