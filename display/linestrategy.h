// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_DISPLAY_LINESTRATEGY_H
#define TARVOLIN_DISPLAY_LINESTRATEGY_H

#include "display/laidoutlines.h"

#include <memory>

// How MarkedTextLayout lays a text out into lines and their parts: PieceLines for a text that
// cannot be reordered, BlockLines for one with right-to-left characters. Each is a strategy of
// its own, chosen once for a text, and can be replaced without the other.
class LineStrategy
{
public:
    virtual ~LineStrategy() = default;

    // The text on one line.
    virtual std::unique_ptr<LaidOutLines> oneLine() const = 0;
    // The text on lines width wide, the first firstWidth wide; oneLine is what oneLine() made.
    virtual std::unique_ptr<LaidOutLines> wrapped(
            const std::shared_ptr<const LaidOutLines> &oneLine, qreal firstWidth,
            qreal width) const = 0;
};

#endif // TARVOLIN_DISPLAY_LINESTRATEGY_H
