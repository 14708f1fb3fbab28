// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_DISPLAY_PIECELINES_H
#define TARVOLIN_DISPLAY_PIECELINES_H

#include "display/linestrategy.h"
#include "display/standinblocks.h"
#include "display/wrappoints.h"

#include <optional>
#include <utility>
#include <vector>

// The lines of a text without right-to-left characters, which cannot be reordered: laid out
// once, on one line, in short pieces side by side, cut where the toolkit would shape apart
// anyway (at a mark's edge, else after a space, else between two characters that no kerning or
// ligature joins). It is wrapped along that line at any width by arithmetic on where each
// grapheme stands (WrapPoints), without being laid out again.
//
// The text may be a message of pieces joined by separators (MarkedTextFlow's pieces, not these
// short ones): its lines break between them first (WrapPoints says how).
class PieceLines : public LineStrategy
{
public:
    using Joined = WrapPoints::Joined;

    // blocks must outlive this; joined: the message's pieces' [start, end) in order, all of the
    // text as one when empty.
    PieceLines(const StandInBlocks &blocks, Joined joined);

    std::unique_ptr<LaidOutLines> oneLine() const override;
    std::unique_ptr<LaidOutLines> wrapped(const std::shared_ptr<const LaidOutLines> &oneLine,
                                          qreal firstWidth, qreal width) const override;

private:
    qsizetype nextCut(qsizetype start, const std::vector<bool> &markEdge) const;
    const WrapPoints &wrapPoints(const LaidOutLines &oneLine) const;

    const StandInBlocks &m_blocks;
    const MarkedText &m_text;
    std::vector<qsizetype> m_cuts; // where the pieces start, and the text's end
    // Measured on the one-line layout the first time it is wrapped, and kept.
    mutable std::optional<WrapPoints> m_wrap;
    Joined m_joined;
};

#endif // TARVOLIN_DISPLAY_PIECELINES_H
