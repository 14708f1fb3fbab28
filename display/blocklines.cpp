// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "display/blocklines.h"

namespace {

// A text is broken into lines a block of at least this many code units at a time; a block's
// last line, which the block's end may have cut short, is broken again with the next block.
constexpr qsizetype BlockLength = 512;

} // namespace

BlockLines::BlockLines(const StandInBlocks &blocks)
    : m_blocks(blocks)
{ }

std::unique_ptr<LaidOutLines> BlockLines::oneLine() const
{
    return m_blocks.oneLine({0, m_blocks.text().size()}, false);
}

// The line from start to end, laid out whole, on its own.
void BlockLines::addWholeLine(LaidOutLines &laid, qsizetype start, qsizetype end) const
{
    std::unique_ptr<TextBlock> own = m_blocks.make(start, end);
    own->layout.beginLayout();
    QTextLine line = own->layout.createLine();
    line.setNumColumns(int(own->end - own->start));
    own->layout.endLayout();
    LinePart part;
    part.block = own.get();
    part.start = own->start;
    part.end = own->end;
    part.from = line.x();
    part.width = line.naturalTextWidth();
    TextLine whole;
    whole.start = part.start;
    whole.end = part.end;
    whole.naturalWidth = part.width;
    whole.ascent = line.ascent();
    whole.descent = line.descent();
    whole.height = line.height();
    laid.firstPart.push_back(int(laid.parts.size()));
    laid.parts.push_back(std::move(part));
    laid.lines.push_back(whole);
    laid.blocks.push_back(std::move(own));
}

std::unique_ptr<LaidOutLines> BlockLines::wrapped(const std::shared_ptr<const LaidOutLines> &,
                                                  qreal firstWidth, qreal width) const
{
    const MarkedText &text = m_blocks.text();
    auto laid = std::make_unique<LaidOutLines>();
    const qsizetype n = text.size();
    qsizetype start = 0;
    qsizetype length = BlockLength;
    do {
        qsizetype end = n;
        if (start + length < n) {
            end = start + length;
            while (!text.isGraphemeBoundary(end))
                ++end;
        }
        const std::unique_ptr<TextBlock> block = m_blocks.make(start, end);
        QTextLayout &lines = block->layout;
        lines.beginLayout();
        for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine())
            line.setLineWidth(start == 0 && lines.lineCount() == 1 ? firstWidth : width);
        lines.endLayout();
        const int count = lines.lineCount();
        if (end < n && count < 2) {
            length *= 2;
            continue;
        }
        // The last line of a block, which the block's end may have cut short, is broken again
        // with the next block.
        const int keep = end == n ? count : count - 1;
        for (int l = 0; l < keep; ++l) {
            const QTextLine broken = lines.lineAt(l);
            addWholeLine(*laid, start + broken.textStart(),
                         start + broken.textStart() + broken.textLength());
        }
        start = keep < count ? start + lines.lineAt(count - 1).textStart() : n;
    } while (start < n);
    laid->firstPart.push_back(int(laid->parts.size()));
    return laid;
}
