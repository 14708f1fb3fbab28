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
};

MarkedTextFlow::MarkedTextFlow(const QStringList &pieces, const QString &separator,
                               const QFont &font)
    : m_marked(MarkedText::ofPieces(pieces, separator, font))
    , m_font(font)
{
    const auto addRun = [this](qsizetype start, qsizetype end, Qt::LayoutDirection direction) {
        Run run;
        run.start = start;
        run.length = end - start;
        run.layout = std::make_unique<MarkedTextLayout>(m_marked.sliced(start, end), m_font,
                                                        direction);
        m_runs.push_back(std::move(run));
    };
    qsizetype pendingStart = 0; // of the pieces without right-to-left characters not yet in a run
    qsizetype start = 0;
    for (const QString &each : pieces) {
        const qsizetype end = start + each.size();
        if (m_marked.hasRightToLeft(start, end)) {
            if (start > pendingStart)
                addRun(pendingStart, start, Qt::LeftToRight);
            addRun(start, end, Qt::LayoutDirectionAuto);
            pendingStart = end;
        }
        start = end + separator.size();
    }
    if (m_marked.size() > pendingStart || m_marked.size() == 0)
        addRun(pendingStart, m_marked.size(), Qt::LeftToRight);
}

MarkedTextFlow::~MarkedTextFlow() = default;

// All lines are equally high, so that segments in different fonts share a baseline.
void MarkedTextFlow::measure()
{
    if (m_measured)
        return;
    m_measured = true;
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

void MarkedTextFlow::layOut(int width)
{
    if (width == m_laidOutWidth)
        return;
    m_laidOutWidth = width;
    measure();
    const QFontMetricsF metrics(m_font);
    m_segments.clear();
    m_lineStarts.assign(1, 0);

    int line = 0;
    qreal x = 0;
    const auto nextLine = [&] {
        ++line;
        x = 0;
        m_lineStarts.push_back(m_segments.size());
    };
    const auto place = [&](std::size_t run, const std::shared_ptr<const LaidOutLines> &lines,
                           int runLine, qreal left) {
        const qreal top
                = line * m_lineHeight + m_ascent - lines->lines.at(std::size_t(runLine)).ascent;
        m_segments.push_back({run, runLine, lines, QPointF(left, top)});
    };
    for (std::size_t i = 0; i < m_runs.size(); ++i) {
        const MarkedTextLayout &layout = *m_runs[i].layout;
        const std::shared_ptr<const LaidOutLines> oneLine = layout.oneLine();
        const qreal natural = oneLine->lines.front().naturalWidth;
        if (width < 0 || x + natural <= width) {
            place(i, oneLine, 0, x);
            x += natural;
            continue;
        }
        if (x > 0 && (natural <= width || width - x < metrics.height()))
            nextLine();
        if (natural <= width - x) {
            place(i, oneLine, 0, x);
            x += natural;
            continue;
        }
        const std::shared_ptr<const LaidOutLines> lines = layout.wrapped(width - x, width);
        for (int l = 0; l < int(lines->lines.size()); ++l) {
            if (l > 0)
                nextLine();
            place(i, lines, l, x);
        }
        x += lines->lines.back().naturalWidth;
    }
    m_lineStarts.push_back(m_segments.size());
    m_lineCount = line + 1;
}

qreal MarkedTextFlow::oneLineWidth()
{
    measure();
    return m_oneLineWidth;
}

// The segment of run's line that holds local, a position in the run.
const MarkedTextFlow::Segment &MarkedTextFlow::segmentFor(std::size_t run, qsizetype local) const
{
    const auto first = std::lower_bound(
            m_segments.cbegin(), m_segments.cend(), run,
            [](const Segment &segment, std::size_t r) { return segment.run < r; });
    const int line = m_runs[run].layout->lineForPosition(*first->lines, local);
    return *(first + line);
}

int MarkedTextFlow::lineAt(qreal y) const
{
    return qBound(0, int(std::floor(y / m_lineHeight)), m_lineCount - 1);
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

void MarkedTextFlow::paint(QPainter *painter, const MarkedTextPainter::Colors &colors,
                           qsizetype selectionStart, qsizetype selectionEnd,
                           const QRectF &clip) const
{
    const MarkedTextPainter paint(painter, colors);
    if (m_segments.empty())
        return;
    // A segment taller than the rest may reach into the lines beside its own.
    const int first = clip.isNull() ? 0 : qMax(0, lineAt(clip.top()) - 1);
    const int last
            = clip.isNull() ? m_lineCount - 1 : qMin(m_lineCount - 1, lineAt(clip.bottom()) + 1);
    for (std::size_t e = m_lineStarts[std::size_t(first)]; e < m_lineStarts[std::size_t(last) + 1];
         ++e) {
        const Segment &segment = m_segments[e];
        const Run &run = m_runs[segment.run];
        paint.paintLine(*run.layout, *segment.lines, segment.runLine, segment.topLeft,
                        {selectionStart - run.start, selectionEnd - run.start}, clip);
    }
}

QRectF MarkedTextFlow::cursorRect(qsizetype position) const
{
    const std::size_t r = runFor(position, true);
    if (r == m_runs.size())
        return {};
    const Run &run = m_runs[r];
    const qsizetype local = qMax(qsizetype(0), position - run.start);
    const Segment &segment = segmentFor(r, local);
    const TextLine &line = segment.lines->lines.at(std::size_t(segment.runLine));
    const qreal x
            = run.layout->cursorToX(*segment.lines, local, segment.runLine, segment.topLeft.x());
    return QRectF(qFloor(x), segment.topLeft.y(), 1, line.height);
}

qsizetype MarkedTextFlow::positionAt(QPointF point) const
{
    if (m_segments.empty())
        return m_marked.size();
    const int line = lineAt(point.y());
    const auto first = m_segments.cbegin() + qsizetype(m_lineStarts[std::size_t(line)]);
    const auto last = m_segments.cbegin() + qsizetype(m_lineStarts[std::size_t(line) + 1]);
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

QRectF MarkedTextFlow::characterRect(qsizetype position) const
{
    std::size_t r = runFor(position, false);
    if (r == m_runs.size()) {
        if (position != m_marked.size() || m_runs.empty())
            return {};
        r = m_runs.size() - 1;
    }
    const Run &run = m_runs[r];
    const qsizetype local = qMax(qsizetype(0), position - run.start);
    const Segment &segment = segmentFor(r, local);
    const TextLine &line = segment.lines->lines.at(std::size_t(segment.runLine));
    const qsizetype next = qMin(nextStop(position, 1) - run.start, line.end);
    const qreal left = segment.topLeft.x();
    const qreal from = run.layout->cursorToX(*segment.lines, local, segment.runLine, left);
    const qreal to = next > local
            ? run.layout->cursorToX(*segment.lines, next, segment.runLine, left)
            : from;
    return QRectF(qMin(from, to), segment.topLeft.y(), qAbs(to - from), line.height);
}

std::pair<qsizetype, qsizetype> MarkedTextFlow::lineRange(qsizetype position) const
{
    const qreal middle = cursorRect(position).center().y();
    qsizetype start = m_marked.size();
    qsizetype end = 0;
    if (!m_segments.empty()) {
        const int line = lineAt(middle);
        const std::size_t first = m_lineStarts[std::size_t(qMax(0, line - 1))];
        const std::size_t last = m_lineStarts[std::size_t(qMin(m_lineCount - 1, line + 1)) + 1];
        for (std::size_t e = first; e < last; ++e) {
            const Segment &segment = m_segments[e];
            const Run &run = m_runs[segment.run];
            const TextLine &line = segment.lines->lines.at(std::size_t(segment.runLine));
            if (middle < segment.topLeft.y() || middle >= segment.topLeft.y() + line.height)
                continue;
            start = qMin(start, run.start + line.start);
            end = qMax(end, run.start + line.end);
        }
    }
    return start <= end ? std::pair(start, end) : std::pair(position, position);
}
