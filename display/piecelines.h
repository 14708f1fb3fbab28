// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_DISPLAY_PIECELINES_H
#define TARVOLIN_DISPLAY_PIECELINES_H

#include "display/linestrategy.h"
#include "display/standinblocks.h"

#include <utility>
#include <vector>

// The lines of a text without right-to-left characters, which cannot be reordered: laid out
// once, on one line, in short pieces side by side, cut where the toolkit would shape apart
// anyway (at a mark's edge, else after a space, else between two characters that no kerning or
// ligature joins). It is wrapped along that line at any width by arithmetic on where each
// grapheme stands, without being laid out again.
//
// The text may be a message of pieces joined by separators (MarkedTextFlow's pieces, not these
// short ones): a line ends after the separator between two of them where one fits, else between
// one and its separator, and only inside one that does not fit on the line, at its own places to
// break (as the toolkit finds them in its characters, and either side of each mark), else after
// the last character that fits. Spaces at a line's end may reach beyond it, as the toolkit lets
// them.
class PieceLines : public LineStrategy
{
public:
    using Joined = std::vector<std::pair<qsizetype, qsizetype>>;

    // blocks must outlive this; joined: the message's pieces' [start, end) in order, all of the
    // text as one when empty.
    PieceLines(const StandInBlocks &blocks, Joined joined);

    std::unique_ptr<LaidOutLines> oneLine() const override;
    std::unique_ptr<LaidOutLines> wrapped(const std::shared_ptr<const LaidOutLines> &oneLine,
                                          qreal firstWidth, qreal width) const override;

private:
    bool apart(qsizetype at) const;
    qsizetype nextCut(qsizetype start, const std::vector<bool> &markEdge) const;
    void measure(const LaidOutLines &oneLine) const;
    qsizetype lineEnd(qsizetype start, qreal room) const;
    qsizetype trimmed(qsizetype at, qsizetype from) const;
    qreal x(qsizetype at) const { return m_boundaryX[std::size_t(at)]; }

    const StandInBlocks &m_blocks;
    const MarkedText &m_text;
    std::vector<qsizetype> m_cuts; // where the pieces start, and the text's end
    // Measured on the one-line layout the first time it is wrapped, and kept.
    mutable std::vector<qreal> m_boundaryX; // where each grapheme boundary stands on it
    // Where a line may break, the better place the higher: a Break for each position.
    enum Break : unsigned char { None, InPiece, BeforeSeparator, AfterSeparator };
    mutable std::vector<Break> m_breaks;
    Joined m_joined;
};

#endif // TARVOLIN_DISPLAY_PIECELINES_H
