// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_DISPLAY_BLOCKLINES_H
#define TARVOLIN_DISPLAY_BLOCKLINES_H

#include "display/linestrategy.h"
#include "display/standinblocks.h"

// The lines of a text with right-to-left characters, which the bidirectional rules reorder a
// line entire: on one line, it is laid out whole; wrapped, it is broken into lines a block of
// the text at a time, and each line is laid out whole, on its own, on the direction of the
// whole text.
class BlockLines : public LineStrategy
{
public:
    // blocks must outlive this.
    explicit BlockLines(const StandInBlocks &blocks);

    std::unique_ptr<LaidOutLines> oneLine() const override;
    std::unique_ptr<LaidOutLines> wrapped(const std::shared_ptr<const LaidOutLines> &oneLine,
                                          qreal firstWidth, qreal width) const override;

private:
    void addWholeLine(LaidOutLines &laid, qsizetype start, qsizetype end) const;

    const StandInBlocks &m_blocks;
};

#endif // TARVOLIN_DISPLAY_BLOCKLINES_H
