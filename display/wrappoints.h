// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_DISPLAY_WRAPPOINTS_H
#define TARVOLIN_DISPLAY_WRAPPOINTS_H

#include "display/markedtext.h"

#include <QString>

#include <vector>

// Where a text laid out once may be wrapped, as the toolkit wraps it, by arithmetic on how far
// along the text, in the text's own order, each grapheme boundary stands: a line breaks at the
// last place a line may break where what comes before it, spaces at its end left out, fits; where
// none fits, after the last character that fits, and after one at least. The strategies that lay
// a text out once (PieceLines, BidiLines) wrap it with this, at any width, laying nothing out.
class WrapPoints
{
public:
    // text must outlive this; shown is text as the toolkit lays it out (marks as stand-ins), and
    // along holds, for each grapheme boundary of text, the advance of the text before it.
    WrapPoints(const MarkedText &text, const QString &shown, std::vector<qreal> along);

    // How far along the text the grapheme boundary at is.
    qreal along(qsizetype at) const { return m_along[std::size_t(at)]; }
    // The end of at's line without the spaces at its end, from is the line's start.
    qsizetype trimmed(qsizetype at, qsizetype from) const;
    // Where the line that starts at start ends when room is its width.
    qsizetype lineEnd(qsizetype start, qreal room) const;

private:
    const MarkedText &m_text;
    std::vector<qreal> m_along;
    std::vector<bool> m_breaks; // where a line may break
};

#endif // TARVOLIN_DISPLAY_WRAPPOINTS_H
