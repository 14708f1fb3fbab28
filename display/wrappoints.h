// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_DISPLAY_WRAPPOINTS_H
#define TARVOLIN_DISPLAY_WRAPPOINTS_H

#include "display/markedtext.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

// Where a text laid out once may be wrapped, by arithmetic on how far along the text, in the
// text's own order, each grapheme boundary stands: a line breaks at the last place of the best
// kind where what comes before it, spaces at its end left out, fits; where none fits, after the
// last character that fits, and after one at least. The strategies that lay a text out once
// (PieceLines, BidiLines) wrap it with this, at any width, laying nothing out.
//
// The places a line may break are the toolkit's in the text it lays out, or, for a message of
// pieces joined by separators (MarkedTextFlow's), better ones: a line ends after the separator
// between two pieces where one fits, else between a piece and its separator, and only inside a
// piece that does not fit, at its own places (where the toolkit would break its characters
// alone, and either side of each mark, which stands apart in its frame).
class WrapPoints
{
public:
    using Joined = std::vector<std::pair<qsizetype, qsizetype>>;

    // text must outlive this; shown is text as the toolkit lays it out (marks as stand-ins), and
    // along holds, for each position in it, the advance of the text before it.
    // overhang, where given, says how far the glyph that ends the text before a position
    // paints beyond its advance: the toolkit counts that when it sees whether a line fits.
    // joined, where given, holds a message's pieces' [start, end) in order.
    WrapPoints(const MarkedText &text, const QString &shown, std::vector<qreal> along,
               std::function<qreal(qsizetype)> overhang = {}, const Joined &joined = {});

    // How far along the text the position at is.
    qreal along(qsizetype at) const { return m_along[std::size_t(at)]; }
    // The end of at's line without the spaces at its end (and the marks on them), from is the
    // line's start.
    qsizetype trimmed(qsizetype at, qsizetype from) const;
    // Where the line that starts at start ends when room is its width.
    qsizetype lineEnd(qsizetype start, qreal room) const;

private:
    const MarkedText &m_text;
    std::vector<qreal> m_along;
    std::function<qreal(qsizetype)> m_overhang;
    // Where a line may break, the better place the higher: a Break for each position.
    enum Break : unsigned char { None, InPiece, BeforeSeparator, AfterSeparator };
    void findJoinedBreaks(const Joined &joined);

    std::vector<bool> m_boundaries; // between the graphemes of the text laid out
    std::vector<Break> m_breaks;
};

#endif // TARVOLIN_DISPLAY_WRAPPOINTS_H
