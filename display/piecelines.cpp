// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "display/piecelines.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

// A piece is cut about this many code units after the last, where the toolkit would shape
// apart anyway: at a mark's edge, else after a space, else between two characters, and only
// between two that no kerning or ligature joins.
constexpr qsizetype PieceLength = 64;

} // namespace

PieceLines::PieceLines(const StandInBlocks &blocks, Joined joined)
    : m_blocks(blocks)
    , m_text(blocks.text())
    , m_joined(std::move(joined))
{
    if (m_joined.empty())
        m_joined.emplace_back(0, m_text.size());
    const qsizetype n = m_text.size();
    std::vector<bool> markEdge(std::size_t(n + 1), false);
    for (const VisibleChars::Mark &mark : m_text.marks()) {
        markEdge[std::size_t(mark.position)] = true;
        markEdge[std::size_t(mark.position + mark.length)] = true;
    }
    m_cuts.push_back(0);
    // A rest of 128 units or less stays whole. If 300 units can be cut anywhere and hold no spaces
    // or marks, the cuts are 0, 64, 128, 192 and 300; an empty text gets 0 and 0, one empty piece.
    for (qsizetype start = 0; n - start > 2 * PieceLength;) {
        const qsizetype cut = nextCut(start, markEdge);
        // nextCut() may return a place past the text's end; the end itself is added once, after
        // the loop.
        if (cut >= n)
            break;
        m_cuts.push_back(cut);
        start = cut;
    }
    m_cuts.push_back(n);
}

// Where the piece that starts at start ends.
qsizetype PieceLines::nextCut(qsizetype start, const std::vector<bool> &markEdge) const
{
    const qsizetype n = m_text.size();
    qsizetype afterSpace = -1;
    qsizetype between = -1;
    for (qsizetype p = start + PieceLength; p <= start + 4 * PieceLength && p < n; ++p) {
        if (!m_text.isGraphemeBoundary(p))
            continue;
        // An edge wins at once, even over a space found earlier: from 0, with a cut after a space
        // at 70 and an edge at 90, the piece ends at 90.
        if (markEdge[std::size_t(p)])
            return p;
        if (p > start + 2 * PieceLength && (afterSpace >= 0 || between >= 0))
            break;
        if (afterSpace < 0 && m_text.text().at(p - 1) == u' '
            && m_blocks.shapedApart(m_text.text(), p))
            afterSpace = p;
        else if (between < 0 && m_blocks.shapedApart(m_text.text(), p))
            between = p;
    }
    if (afterSpace >= 0)
        return afterSpace;
    if (between >= 0)
        return between;
    // Nothing up to start + 256 would do, so the piece ends at the next grapheme boundary, even if
    // kerning or a ligature crosses it.
    qsizetype cut = start + 4 * PieceLength + 1;
    while (cut < n && !m_text.isGraphemeBoundary(cut))
        ++cut;
    return cut;
}

std::unique_ptr<LaidOutLines> PieceLines::oneLine() const
{
    return m_blocks.oneLine(m_cuts, true);
}

const WrapPoints &PieceLines::wrapPoints(const LaidOutLines &oneLine) const
{
    // Once m_wrap is filled, oneLine is no longer read, so callers must pass this object's own
    // one-line layout.
    if (!m_wrap) {
        const qsizetype n = m_text.size();
        std::vector<qreal> along(std::size_t(n + 1), 0);
        for (const LinePart &part : oneLine.parts) {
            const QTextLine piece = part.block->layout.lineAt(0);
            // The end is included: where two pieces meet, the later one writes that position again
            // with the x it starts at, and the last piece fills entry n.
            for (qsizetype p = part.start; p <= part.end; ++p)
                along[std::size_t(p)] = part.x + piece.cursorToX(int(p - part.start));
        }
        m_wrap.emplace(m_text, m_blocks.withStandIns(0, n), std::move(along), nullptr, m_joined);
    }
    return *m_wrap;
}

std::unique_ptr<LaidOutLines> PieceLines::wrapped(
        const std::shared_ptr<const LaidOutLines> &oneLine, qreal firstWidth, qreal width) const
{
    const WrapPoints &wrap = wrapPoints(*oneLine);
    const auto x = [&wrap](qsizetype at) { return wrap.along(at); };
    auto laid = std::make_unique<LaidOutLines>();
    // The parts below copy bare pointers to blocks that oneLine owns; no block is made here.
    laid->shown = oneLine;
    const qsizetype n = m_text.size();
    const LaidOutLines::Parts &pieces = oneLine->parts;
    qsizetype start = 0;
    do {
        const qsizetype end = wrap.lineEnd(start, laid->lines.empty() ? firstWidth : width);
        TextLine line;
        line.start = start;
        line.end = end;
        line.naturalWidth = x(wrap.trimmed(end, start)) - x(start);
        laid->firstPart.push_back(int(laid->parts.size()));
        // The first piece that ends after start: with pieces [0, 64) and [64, 130), a line from 64
        // begins with the second.
        auto piece = std::upper_bound(
                pieces.cbegin(), pieces.cend(), start,
                [](qsizetype at, const LinePart &each) { return at < each.end; });
        // In an empty text the one piece ends at 0, not after it; the test for an equal start
        // below then lets it in.
        if (piece == pieces.cend())
            --piece;
        for (; piece != pieces.cend() && (piece->start < end || piece->start == start); ++piece) {
            const QTextLine source = piece->block->layout.lineAt(0);
            LinePart part = *piece;
            part.edges.clear();
            part.start = qMax(start, piece->start);
            part.end = qMin(end, piece->end);
            part.whole = part.start == piece->start && part.end == piece->end;
            part.x = x(part.start) - x(start);
            // Where the part begins within its piece. For a line that starts at x 430, a piece at
            // 400 gives x 0 and from 30, and the next piece, at 500, gives x 70 and from 0.
            part.from = x(part.start) - piece->x;
            part.width = x(part.end) - x(part.start);
            line.ascent = qMax(line.ascent, source.ascent());
            line.descent = qMax(line.descent, source.descent());
            laid->parts.push_back(std::move(part));
            if (piece->end >= end)
                break;
        }
        line.height = std::ceil(line.ascent + line.descent);
        laid->lines.push_back(line);
        start = end;
    } while (start < n);
    // Closes the last line: the parts of line i run from firstPart[i] up to firstPart[i + 1].
    laid->firstPart.push_back(int(laid->parts.size()));
    return laid;
}
