// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "display/markedtextflow.h"

#include <QFontMetricsF>
#include <QPointF>

#include <algorithm>
#include <cmath>

// Consecutive pieces without right-to-left characters share one layout, as their order cannot
// change; a piece with them has a layout, and so a direction, of its own.
struct MarkedTextFlow::Run
{
    qsizetype start = 0;
    qsizetype length = 0;
    std::unique_ptr<MarkedTextLayout> layout;
    // Where, in the run, a line may first break between pieces (after a separator), or its end.
    qsizetype firstBreak = 0;
    bool startsWithSeparator = false;
};

MarkedTextFlow::MarkedTextFlow(const QStringList &pieces, const QString &separator,
                               const QFont &font)
    : m_marked(MarkedText::ofPieces(pieces, separator, font))
    , m_font(font)
{
    std::vector<std::pair<qsizetype, qsizetype>> all; // each piece's [start, end)
    qsizetype at = 0;
    for (const QString &each : pieces) {
        all.emplace_back(at, at + each.size());
        at += each.size() + separator.size();
    }
    const auto addRun = [&](qsizetype start, qsizetype end, Qt::LayoutDirection direction) {
        Run run;
        run.start = start;
        run.length = end - start;
        run.firstBreak = run.length;
        std::vector<std::pair<qsizetype, qsizetype>> own;
        for (const auto &[from, to] : all) {
            // Those that have characters, or their place, in the run, and not only its edge.
            if (to < start || (to == start && from < start) || from > end
                || (from == end && end > start))
                continue;
            own.emplace_back(from - start, to - start);
            if (from > start)
                run.firstBreak = qMin(run.firstBreak, from - start);
        }
        run.startsWithSeparator = own.empty() ? run.length > 0 : own.front().first > 0;
        run.layout = std::make_unique<MarkedTextLayout>(m_marked.sliced(start, end), m_font,
                                                        direction, std::move(own));
        m_runs.push_back(std::move(run));
    };
    qsizetype pendingStart = 0; // of the pieces without right-to-left characters not yet in a run
    for (const auto &[start, end] : all) {
        if (m_marked.hasRightToLeft(start, end)) {
            if (start > pendingStart)
                addRun(pendingStart, start, Qt::LeftToRight);
            addRun(start, end, Qt::LayoutDirectionAuto);
            pendingStart = end;
        }
    }
    if (m_marked.size() > pendingStart || m_marked.size() == 0)
        addRun(pendingStart, m_marked.size(), Qt::LeftToRight);

    // All lines are equally high, so that segments in different fonts share a baseline.
    const QFontMetricsF metrics(m_font);
    qreal ascent = metrics.ascent();
    qreal descent = metrics.descent();
    m_oneLineWidth = 0;
    for (const Run &run : m_runs) {
        const TextLine &line = run.layout->oneLine()->lines.front();
        ascent = qMax(ascent, line.ascent);
        descent = qMax(descent, line.descent);
        m_oneLineWidth += line.naturalWidth;
    }
    m_ascent = std::ceil(ascent);
    m_lineHeight = m_ascent + std::ceil(descent);
}

MarkedTextFlow::~MarkedTextFlow() = default;

std::shared_ptr<const MarkedTextFlow::Placement> MarkedTextFlow::placed(int width) const
{
    // The view's width, and the one or two a layout asks a height for while it settles.
    constexpr std::size_t Kept = 3;
    auto found = std::find_if(m_placed.begin(), m_placed.end(),
                              [width](const auto &kept) { return kept.first == width; });
    if (found == m_placed.end()) {
        if (m_placed.size() == Kept)
            m_placed.pop_back();
        m_placed.emplace(m_placed.begin(), width, place(width));
    } else {
        std::rotate(m_placed.begin(), found, found + 1);
    }
    return m_placed.front().second;
}

std::unique_ptr<MarkedTextFlow::Placement> MarkedTextFlow::place(int width) const
{
    auto placement = std::make_unique<Placement>();
    std::vector<Segment> &segments = placement->segments;
    std::vector<std::size_t> &lineStarts = placement->lineStarts;
    lineStarts.assign(1, 0);

    int line = 0;
    qreal x = 0;
    const auto nextLine = [&] {
        ++line;
        x = 0;
        lineStarts.push_back(segments.size());
    };
    const auto put = [&](std::size_t run, const std::shared_ptr<const LaidOutLines> &lines,
                         int runLine, qreal left) {
        const qreal top
                = line * m_lineHeight + m_ascent - lines->lines.at(std::size_t(runLine)).ascent;
        segments.push_back({run, runLine, lines, QPointF(left, top), line});
    };
    // A line breaks only where a run's layout breaks it, which is first after a separator, and
    // between runs that a separator does not begin: a run goes on the line it starts on when
    // what it has before its first place to break fits there, else on the next.
    for (std::size_t i = 0; i < m_runs.size(); ++i) {
        const MarkedTextLayout &layout = *m_runs[i].layout;
        const std::shared_ptr<const LaidOutLines> oneLine = layout.oneLine();
        const qreal natural = oneLine->lines.front().naturalWidth;
        // What follows the run up to the next place to break: a separator that begins the next.
        const qreal after
                = i + 1 < m_runs.size() && m_runs[i + 1].startsWithSeparator ? leadWidth(i + 1) : 0;
        if (width < 0 || x + natural + after <= width) {
            put(i, oneLine, 0, x);
            x += natural;
            continue;
        }
        const bool breaksInside = m_runs[i].firstBreak < m_runs[i].length;
        if (x > 0 && x + (breaksInside ? leadWidth(i) : natural + after) > width)
            nextLine();
        if (natural + after <= width - x) {
            put(i, oneLine, 0, x);
            x += natural;
            continue;
        }
        const std::shared_ptr<const LaidOutLines> lines = layout.wrapped(width - x, width);
        for (int l = 0; l < int(lines->lines.size()); ++l) {
            if (l > 0)
                nextLine();
            put(i, lines, l, x);
        }
        x += lines->lines.back().naturalWidth;
    }
    lineStarts.push_back(segments.size());
    placement->lineCount = line + 1;
    return placement;
}

int MarkedTextFlow::lineCount(int width) const
{
    return placed(width)->lineCount;
}

// The width of run i up to its first place to break, spaces before it left out, as they may
// reach beyond a line.
qreal MarkedTextFlow::leadWidth(std::size_t i) const
{
    const Run &run = m_runs[i];
    const std::shared_ptr<const LaidOutLines> oneLine = run.layout->oneLine();
    if (run.firstBreak >= run.length)
        return oneLine->lines.front().naturalWidth;
    qsizetype end = run.firstBreak;
    while (end > 0 && run.layout->text().at(end - 1) == u' ')
        --end;
    return run.layout->cursorToX(*oneLine, end, 0, 0);
}

// The segment of run's line that holds local, a position in the run.
const MarkedTextFlow::Segment &MarkedTextFlow::segmentFor(const Placement &placement,
                                                          std::size_t run, qsizetype local) const
{
    const auto first = std::lower_bound(
            placement.segments.cbegin(), placement.segments.cend(), run,
            [](const Segment &segment, std::size_t r) { return segment.run < r; });
    const int line = m_runs[run].layout->lineForPosition(*first->lines, local);
    return *(first + line);
}

// The run and the segment where the cursor at position stands: the run that reaches it, or at
// the end of a run whose line breaks there, the next, as a line that starts at a position
// holds the cursor there; atLineEnd: the line that ends there, which the End key goes to.
std::pair<std::size_t, const MarkedTextFlow::Segment *> MarkedTextFlow::cursorSegment(
        const Placement &placement, qsizetype position, bool atLineEnd) const
{
    if (atLineEnd && position > 0) {
        const qsizetype before = nextStop(position, -1);
        const std::size_t r = runFor(before, false);
        return {r, &segmentFor(placement, r, before - m_runs[r].start)};
    }
    const std::size_t r = runFor(position, true);
    if (r == m_runs.size())
        return {r, nullptr};
    const Run &run = m_runs[r];
    const Segment &segment = segmentFor(placement, r, qMax(qsizetype(0), position - run.start));
    if (position == run.start + run.length && r + 1 < m_runs.size()) {
        const Segment &next = segmentFor(placement, r + 1, 0);
        if (next.line > segment.line)
            return {r + 1, &next};
    }
    return {r, &segment};
}

int MarkedTextFlow::lineAt(const Placement &placement, qreal y) const
{
    return qBound(0, int(std::floor(y / m_lineHeight)), placement.lineCount - 1);
}

// The run that holds position: the first that reaches it, or when endBelongs is false, the
// first that goes on after it.
std::size_t MarkedTextFlow::runFor(qsizetype position, bool endBelongs) const
{
    const auto found = std::lower_bound(m_runs.cbegin(), m_runs.cend(), position,
                                        [endBelongs](const Run &run, qsizetype at) {
                                            const qsizetype end = run.start + run.length;
                                            return endBelongs ? end < at : end <= at;
                                        });
    return std::size_t(found - m_runs.cbegin());
}

void MarkedTextFlow::paint(int width, QPainter *painter, const MarkedTextPainter::Colors &colors,
                           qsizetype selectionStart, qsizetype selectionEnd,
                           const QRectF &clip) const
{
    const MarkedTextPainter paint(painter, colors);
    const std::shared_ptr<const Placement> placement = placed(width);
    if (placement->segments.empty())
        return;
    // A segment taller than the rest may reach into the lines beside its own.
    const int first = clip.isNull() ? 0 : qMax(0, lineAt(*placement, clip.top()) - 1);
    const int last = clip.isNull()
            ? placement->lineCount - 1
            : qMin(placement->lineCount - 1, lineAt(*placement, clip.bottom()) + 1);
    for (std::size_t e = placement->lineStarts[std::size_t(first)];
         e < placement->lineStarts[std::size_t(last) + 1]; ++e) {
        const Segment &segment = placement->segments[e];
        const Run &run = m_runs[segment.run];
        paint.paintLine(*run.layout, *segment.lines, segment.runLine, segment.topLeft,
                        {selectionStart - run.start, selectionEnd - run.start}, clip);
    }
}

// A segment's box, from top to bottom, cut to the line of the flow that holds it: a segment is
// placed on its line's baseline, whole pixels high, and may reach a fraction beyond the line.
QRectF MarkedTextFlow::withinLine(const Segment &segment, qreal left, qreal right) const
{
    const TextLine &line = segment.lines->lines.at(std::size_t(segment.runLine));
    const qreal top = qMax(segment.topLeft.y(), segment.line * m_lineHeight);
    const qreal bottom = qMin(segment.topLeft.y() + line.height, (segment.line + 1) * m_lineHeight);
    return QRectF(left, top, right - left, bottom - top);
}

QRectF MarkedTextFlow::cursorRect(int width, qsizetype position, bool atLineEnd) const
{
    const std::shared_ptr<const Placement> placement = placed(width);
    const auto [r, segment] = cursorSegment(*placement, position, atLineEnd);
    if (!segment)
        return {};
    const Run &run = m_runs[r];
    const qsizetype local = qMax(qsizetype(0), position - run.start);
    const qreal x
            = run.layout->cursorToX(*segment->lines, local, segment->runLine, segment->topLeft.x());
    return withinLine(*segment, qFloor(x), qFloor(x) + 1);
}

qsizetype MarkedTextFlow::positionAt(int width, QPointF point) const
{
    const std::shared_ptr<const Placement> placement = placed(width);
    if (placement->segments.empty())
        return m_marked.size();
    const int line = lineAt(*placement, point.y());
    const auto first
            = placement->segments.cbegin() + qsizetype(placement->lineStarts[std::size_t(line)]);
    const auto last = placement->segments.cbegin()
            + qsizetype(placement->lineStarts[std::size_t(line) + 1]);
    if (first == last)
        return m_marked.size();
    const auto bounds = [](const Segment &segment) {
        const TextLine &line = segment.lines->lines.at(std::size_t(segment.runLine));
        return std::pair(segment.topLeft.x(), segment.topLeft.x() + line.naturalWidth);
    };
    // The nearest segment on the line: the first that ends at or after the point, or the one
    // before it.
    auto found = std::lower_bound(first, last, point.x(), [&](const Segment &segment, qreal x) {
        return bounds(segment).second < x;
    });
    if (found == last) {
        --found;
    } else if (found != first) {
        const qreal before = point.x() - bounds(*(found - 1)).second;
        const qreal after = qMax(qreal(0), bounds(*found).first - point.x());
        if (before <= after)
            --found;
    }
    const Run &run = m_runs[found->run];
    qsizetype best = run.start
            + run.layout->xToCursor(*found->lines, found->runLine, point.x(), found->topLeft.x());
    while (!m_marked.isStop(best))
        --best;
    return best;
}

qsizetype MarkedTextFlow::nextStop(qsizetype position, int step) const
{
    return m_marked.nextStop(position, step);
}

QRectF MarkedTextFlow::characterRect(int width, qsizetype position) const
{
    std::size_t r = runFor(position, false);
    if (r == m_runs.size()) {
        if (position != m_marked.size() || m_runs.empty())
            return {};
        r = m_runs.size() - 1;
    }
    const std::shared_ptr<const Placement> placement = placed(width);
    const Run &run = m_runs[r];
    const qsizetype local = qMax(qsizetype(0), position - run.start);
    const Segment &segment = segmentFor(*placement, r, local);
    const TextLine &line = segment.lines->lines.at(std::size_t(segment.runLine));
    const qsizetype next = qMin(nextStop(position, 1) - run.start, line.end);
    const qreal left = segment.topLeft.x();
    const qreal from = run.layout->cursorToX(*segment.lines, local, segment.runLine, left);
    const qreal to = next > local
            ? run.layout->cursorToX(*segment.lines, next, segment.runLine, left)
            : from;
    return withinLine(segment, qMin(from, to), qMax(from, to));
}

std::pair<qsizetype, qsizetype> MarkedTextFlow::lineRange(int width, qsizetype position,
                                                          bool atLineEnd) const
{
    const std::shared_ptr<const Placement> placement = placed(width);
    qsizetype start = m_marked.size();
    qsizetype end = 0;
    if (const Segment *segment = cursorSegment(*placement, position, atLineEnd).second) {
        const int line = segment->line;
        for (std::size_t e = placement->lineStarts[std::size_t(line)];
             e < placement->lineStarts[std::size_t(line) + 1]; ++e) {
            const Segment &segment = placement->segments[e];
            const Run &each = m_runs[segment.run];
            const TextLine &runLine = segment.lines->lines.at(std::size_t(segment.runLine));
            start = qMin(start, each.start + runLine.start);
            end = qMax(end, each.start + runLine.end);
        }
    }
    return start <= end ? std::pair(start, end) : std::pair(position, position);
}
