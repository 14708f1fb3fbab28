// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "display/markedtextflow.h"

#include <QFontMetricsF>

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

// All rows are equally high, so that lines in different fonts share a baseline.
void MarkedTextFlow::measure()
{
    if (m_measured)
        return;
    m_measured = true;
    const QFontMetricsF metrics(m_font);
    qreal ascent = metrics.ascent();
    qreal descent = metrics.descent();
    m_oneRowWidth = 0;
    for (const Run &run : m_runs) {
        ascent = qMax(ascent, run.layout->oneLineAscent());
        descent = qMax(descent, run.layout->oneLineDescent());
        m_oneRowWidth += run.layout->oneLineWidth();
    }
    m_ascent = std::ceil(ascent);
    m_rowHeight = m_ascent + std::ceil(descent);
}

void MarkedTextFlow::layOut(int width)
{
    if (width == m_laidOutWidth)
        return;
    m_laidOutWidth = width;
    measure();
    const QFontMetricsF metrics(m_font);
    m_entries.clear();
    m_rowStarts.assign(1, 0);

    int row = 0;
    qreal x = 0;
    const auto nextRow = [&] {
        ++row;
        x = 0;
        m_rowStarts.push_back(m_entries.size());
    };
    const auto place = [&](std::size_t run, int line, qreal left) {
        MarkedTextLayout &layout = *m_runs[run].layout;
        layout.setLinePosition(
                line, QPointF(left, row * m_rowHeight + m_ascent - layout.lineAt(line).ascent));
        m_entries.push_back({run, line});
    };
    for (std::size_t i = 0; i < m_runs.size(); ++i) {
        MarkedTextLayout &layout = *m_runs[i].layout;
        const qreal natural = layout.oneLineWidth();
        if (width < 0 || x + natural <= width) {
            layout.layout(-1, -1);
            place(i, 0, x);
            x += natural;
            continue;
        }
        if (x > 0 && (natural <= width || width - x < metrics.height()))
            nextRow();
        if (natural <= width - x) {
            layout.layout(-1, -1);
            place(i, 0, x);
            x += natural;
            continue;
        }
        layout.layout(width - x, width);
        for (int l = 0; l < layout.lineCount(); ++l) {
            if (l > 0)
                nextRow();
            place(i, l, x);
        }
        x += layout.lineAt(layout.lineCount() - 1).naturalWidth;
    }
    m_rowStarts.push_back(m_entries.size());
    m_rowCount = row + 1;
}

qreal MarkedTextFlow::oneRowWidth()
{
    measure();
    return m_oneRowWidth;
}

int MarkedTextFlow::rowAt(qreal y) const
{
    return qBound(0, int(std::floor(y / m_rowHeight)), m_rowCount - 1);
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

void MarkedTextFlow::draw(QPainter *painter, const MarkedTextLayout::Colors &colors,
                          qsizetype selectionStart, qsizetype selectionEnd,
                          const QRectF &clip) const
{
    if (m_entries.empty())
        return;
    // A line taller than the rest may reach into the rows beside its own.
    const int first = clip.isNull() ? 0 : qMax(0, rowAt(clip.top()) - 1);
    const int last
            = clip.isNull() ? m_rowCount - 1 : qMin(m_rowCount - 1, rowAt(clip.bottom()) + 1);
    for (std::size_t e = m_rowStarts[std::size_t(first)]; e < m_rowStarts[std::size_t(last) + 1];
         ++e) {
        const Run &run = m_runs[m_entries[e].run];
        run.layout->drawLine(painter, m_entries[e].line, colors, selectionStart - run.start,
                             selectionEnd - run.start, clip);
    }
}

QRectF MarkedTextFlow::cursorRect(qsizetype position) const
{
    const std::size_t r = runFor(position, true);
    if (r == m_runs.size())
        return {};
    const Run &run = m_runs[r];
    const qsizetype local = qMax(qsizetype(0), position - run.start);
    const int l = run.layout->lineForPosition(local);
    const MarkedTextLayout::Line &line = run.layout->lineAt(l);
    const qreal x = run.layout->cursorToX(local, l);
    return QRectF(qFloor(x), line.position.y(), 1, line.height);
}

qsizetype MarkedTextFlow::positionAt(QPointF point) const
{
    if (m_entries.empty())
        return m_marked.size();
    const int row = rowAt(point.y());
    const auto first = m_entries.cbegin() + qsizetype(m_rowStarts[std::size_t(row)]);
    const auto last = m_entries.cbegin() + qsizetype(m_rowStarts[std::size_t(row) + 1]);
    if (first == last)
        return m_marked.size();
    const auto bounds = [this](const Entry &entry) {
        const MarkedTextLayout::Line &line = m_runs[entry.run].layout->lineAt(entry.line);
        return std::pair(line.position.x(), line.position.x() + line.naturalWidth);
    };
    // The nearest line on the row: the first that ends at or after the point, or the one
    // before it.
    auto found = std::lower_bound(first, last, point.x(), [&](const Entry &entry, qreal x) {
        return bounds(entry).second < x;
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
    qsizetype best = run.start + run.layout->xToCursor(found->line, point.x());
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
    const int l = run.layout->lineForPosition(local);
    const MarkedTextLayout::Line &line = run.layout->lineAt(l);
    const qsizetype next = qMin(nextStop(position, 1) - run.start, line.end);
    const qreal from = run.layout->cursorToX(local, l);
    const qreal to = next > local ? run.layout->cursorToX(next, l) : from;
    return QRectF(qMin(from, to), line.position.y(), qAbs(to - from), line.height);
}

std::pair<qsizetype, qsizetype> MarkedTextFlow::rowRange(qsizetype position) const
{
    const qreal middle = cursorRect(position).center().y();
    qsizetype start = m_marked.size();
    qsizetype end = 0;
    if (!m_entries.empty()) {
        const int row = rowAt(middle);
        const std::size_t first = m_rowStarts[std::size_t(qMax(0, row - 1))];
        const std::size_t last = m_rowStarts[std::size_t(qMin(m_rowCount - 1, row + 1)) + 1];
        for (std::size_t e = first; e < last; ++e) {
            const Run &run = m_runs[m_entries[e].run];
            const MarkedTextLayout::Line &line = run.layout->lineAt(m_entries[e].line);
            if (middle < line.position.y() || middle >= line.position.y() + line.height)
                continue;
            start = qMin(start, run.start + line.start);
            end = qMax(end, run.start + line.end);
        }
    }
    return start <= end ? std::pair(start, end) : std::pair(position, position);
}
