// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_DISPLAY_PIECELINES_H
#define TARVOLIN_DISPLAY_PIECELINES_H

#include "display/linestrategy.h"
#include "display/standinblocks.h"

#include <vector>

// The lines of a text without right-to-left characters, which cannot be reordered: laid out
// once, on one line, in short pieces side by side, cut where the toolkit would shape apart
// anyway (at a mark's edge, else after a space, else between two characters that no kerning or
// ligature joins). It is wrapped along that line at any width by arithmetic on where each
// grapheme stands, without being laid out again, as the toolkit wraps.
class PieceLines : public LineStrategy
{
public:
    // blocks must outlive this.
    explicit PieceLines(const StandInBlocks &blocks);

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
    mutable std::vector<bool> m_breaks;     // where a line may break
};

#endif // TARVOLIN_DISPLAY_PIECELINES_H
