// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "display/piecelines.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace {

// A piece is cut about this many code units after the last, where the toolkit would shape
// apart anyway: at a mark's edge, else after a space, else between two characters, and only
// between two that no kerning or ligature joins.
constexpr qsizetype PieceLength = 64;

} // namespace

PieceLines::PieceLines(const StandInBlocks &blocks)
    : m_blocks(blocks)
    , m_text(blocks.text())
{
    const qsizetype n = m_text.size();
    std::vector<bool> markEdge(std::size_t(n + 1), false);
    for (const VisibleChars::Mark &mark : m_text.marks()) {
        markEdge[std::size_t(mark.position)] = true;
        markEdge[std::size_t(mark.position + mark.length)] = true;
    }
    m_cuts.push_back(0);
    for (qsizetype start = 0; n - start > 2 * PieceLength;) {
        const qsizetype cut = nextCut(start, markEdge);
        if (cut >= n)
            break;
        m_cuts.push_back(cut);
        start = cut;
    }
    m_cuts.push_back(n);
}

// Whether the characters either side of at are shaped the same apart as together: no kerning
// or ligature joins them.
bool PieceLines::apart(qsizetype at) const
{
    const qsizetype n = m_text.size();
    qsizetype before = at - 1;
    while (before > 0 && !m_text.isGraphemeBoundary(before))
        --before;
    qsizetype after = at + 1;
    while (after < n && !m_text.isGraphemeBoundary(after))
        ++after;
    const QFontMetricsF metrics(m_blocks.font());
    const QString pair = m_text.text().sliced(before, after - before);
    return metrics.horizontalAdvance(pair)
            == metrics.horizontalAdvance(pair.first(at - before))
            + metrics.horizontalAdvance(pair.sliced(at - before));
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
        if (markEdge[std::size_t(p)])
            return p;
        if (p > start + 2 * PieceLength && (afterSpace >= 0 || between >= 0))
            break;
        if (afterSpace < 0 && m_text.text().at(p - 1) == u' ' && apart(p))
            afterSpace = p;
        else if (between < 0 && apart(p))
            between = p;
    }
    if (afterSpace >= 0)
        return afterSpace;
    if (between >= 0)
        return between;
    qsizetype cut = start + 4 * PieceLength + 1;
    while (cut < n && !m_text.isGraphemeBoundary(cut))
        ++cut;
    return cut;
}

std::unique_ptr<LaidOutLines> PieceLines::oneLine() const
{
    return m_blocks.oneLine(m_cuts, true);
}

void PieceLines::measure(const LaidOutLines &oneLine) const
{
    if (!m_boundaryX.empty())
        return;
    const qsizetype n = m_text.size();
    m_boundaryX.assign(std::size_t(n + 1), 0);
    for (const LinePart &part : oneLine.parts) {
        const QTextLine piece = part.block->layout.lineAt(0);
        for (qsizetype p = part.start; p <= part.end; ++p) {
            if (m_text.isGraphemeBoundary(p))
                m_boundaryX[std::size_t(p)] = part.x + piece.cursorToX(int(p - part.start));
        }
    }
    // Where a line may break, as the toolkit finds it in the text it lays out: the marks as
    // their stand-ins.
    const QString shown = m_blocks.withStandIns(0, n);
    m_breaks.assign(std::size_t(n + 1), false);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, shown);
    for (qsizetype at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary())
        m_breaks[std::size_t(at)] = true;
}

qsizetype PieceLines::trimmed(qsizetype at, qsizetype from) const
{
    while (at > from && m_text.text().at(at - 1) == u' ')
        --at;
    return at;
}

// Where the line that starts at start ends, as the toolkit wraps: at the last place a line may
// break where what comes before it, spaces at its end left out, fits in room; where none fits,
// after the last character that fits, and after one at least.
qsizetype PieceLines::lineEnd(qsizetype start, qreal room) const
{
    const qsizetype n = m_text.size();
    qsizetype lastBreak = -1;
    qsizetype lastFit = -1;
    qsizetype end = -1;
    for (qsizetype p = start + 1; p <= n; ++p) {
        if (!m_text.isGraphemeBoundary(p))
            continue;
        if (end < 0)
            end = p; // one character at least
        const qreal wide = x(p) - x(start);
        if (m_breaks[std::size_t(p)] && x(trimmed(p, start)) - x(start) <= room)
            lastBreak = p;
        if (wide <= room)
            lastFit = p;
        else if (m_text.text().at(p - 1) != u' ')
            break;
    }
    if (lastBreak > start)
        return lastBreak;
    if (lastFit > start)
        return lastFit;
    return end < 0 ? n : end; // n: the empty text
}

std::unique_ptr<LaidOutLines> PieceLines::wrapped(
        const std::shared_ptr<const LaidOutLines> &oneLine, qreal firstWidth, qreal width) const
{
    measure(*oneLine);
    auto laid = std::make_unique<LaidOutLines>();
    laid->shown = oneLine;
    const qsizetype n = m_text.size();
    const LaidOutLines::Parts &pieces = oneLine->parts;
    qsizetype start = 0;
    do {
        const qsizetype end = lineEnd(start, laid->lines.empty() ? firstWidth : width);
        TextLine line;
        line.start = start;
        line.end = end;
        line.naturalWidth = x(trimmed(end, start)) - x(start);
        laid->firstPart.push_back(int(laid->parts.size()));
        auto piece = std::upper_bound(
                pieces.cbegin(), pieces.cend(), start,
                [](qsizetype at, const LinePart &each) { return at < each.end; });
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
    laid->firstPart.push_back(int(laid->parts.size()));
    return laid;
}
