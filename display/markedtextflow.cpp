// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "display/markedtextflow.h"

#include "display/glyphcoverage.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <cmath>

namespace {

// Whether a piece has right-to-left characters of its own: only then can its direction, or
// the bidirectional rules, move anything. Marked characters do not count; they are drawn
// as neutral marks.
bool hasRightToLeft(QStringView piece, const QList<VisibleChars::Mark> &marks)
{
    qsizetype mark = 0;
    for (qsizetype i = 0; i < piece.size(); ++i) {
        while (mark < marks.size() && marks.at(mark).position + marks.at(mark).length <= i)
            ++mark;
        if (mark < marks.size() && marks.at(mark).position <= i)
            continue;
        char32_t c = piece.at(i).unicode();
        if (piece.at(i).isHighSurrogate() && i + 1 < piece.size()
            && piece.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(piece.at(i), piece.at(i + 1));
            ++i;
        }
        switch (QChar::direction(c)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
            return true;
        default:
            break;
        }
    }
    return false;
}

} // namespace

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
    : m_text(pieces.join(separator))
    , m_font(font)
{
    QList<VisibleChars::Mark> pending;
    qsizetype pendingStart = 0;
    const auto flush = [&](qsizetype end) {
        if (end <= pendingStart && !(end == 0 && m_text.isEmpty()))
            return;
        Run run;
        run.start = pendingStart;
        run.length = end - pendingStart;
        for (VisibleChars::Mark &mark : pending)
            mark.position -= pendingStart;
        run.layout = std::make_unique<MarkedTextLayout>(m_text.sliced(run.start, run.length),
                                                        pending, font, Qt::LeftToRight);
        m_runs.push_back(std::move(run));
        pending.clear();
        pendingStart = end;
    };
    qsizetype start = 0;
    for (qsizetype p = 0; p < pieces.size(); ++p) {
        const qsizetype end = start + pieces.at(p).size();
        const QStringView piece = QStringView(m_text).sliced(start, end - start);
        QList<VisibleChars::Mark> marks = GlyphCoverage::marks(piece, font);
        if (hasRightToLeft(piece, marks)) {
            flush(start);
            Run run;
            run.start = start;
            run.length = piece.size();
            run.layout = std::make_unique<MarkedTextLayout>(piece.toString(), marks, font);
            m_runs.push_back(std::move(run));
            pendingStart = end;
        } else {
            for (VisibleChars::Mark &mark : marks) {
                mark.position += start;
                pending.append(mark);
            }
        }
        start = end + separator.size();
    }
    flush(m_text.size());

    // The cursor stands between characters as a person counts them, and on either side of
    // every mark.
    m_stops = QList<bool>(m_text.size() + 1, false);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, m_text);
    for (qsizetype at = 0; at >= 0; at = graphemes.toNextBoundary())
        m_stops[at] = true;
    for (const Run &run : m_runs) {
        for (const QTextLayout::FormatRange &range : run.layout->textLayout().formats()) {
            m_stops[run.start + range.start] = true;
            m_stops[run.start + range.start + range.length] = true;
            for (int i = 1; i < range.length; ++i)
                m_stops[run.start + range.start + i] = false;
        }
    }
}

MarkedTextFlow::~MarkedTextFlow() = default;

// All rows are equally high, so that lines in different fonts share a baseline.
void MarkedTextFlow::layOut(int width)
{
    if (width == m_laidOutWidth)
        return;
    m_laidOutWidth = width;
    const QFontMetricsF metrics(m_font);
    qreal ascent = metrics.ascent();
    qreal descent = metrics.descent();
    QList<qreal> naturalWidths;
    m_oneRowWidth = 0;
    for (const Run &run : m_runs) {
        run.layout->layout(-1, -1);
        const QTextLine line = run.layout->textLayout().lineAt(0);
        ascent = qMax(ascent, line.ascent());
        descent = qMax(descent, line.descent());
        naturalWidths.append(run.layout->naturalWidth());
        m_oneRowWidth += naturalWidths.last();
    }
    m_ascent = std::ceil(ascent);
    m_rowHeight = m_ascent + std::ceil(descent);

    int row = 0;
    qreal x = 0;
    const auto place = [&](QTextLine line, qreal left) {
        line.setPosition(QPointF(left, row * m_rowHeight + m_ascent - line.ascent()));
    };
    for (std::size_t i = 0; i < m_runs.size(); ++i) {
        MarkedTextLayout &layout = *m_runs[i].layout;
        const qreal natural = naturalWidths.at(qsizetype(i));
        if (width < 0 || x + natural <= width) {
            place(layout.textLayout().lineAt(0), x);
            x += natural;
            continue;
        }
        if (x > 0 && (natural <= width || width - x < metrics.height())) {
            ++row;
            x = 0;
        }
        if (natural <= width - x) {
            place(layout.textLayout().lineAt(0), x);
            x += natural;
            continue;
        }
        layout.layout(width - x, width);
        QTextLayout &lines = layout.textLayout();
        for (int l = 0; l < lines.lineCount(); ++l) {
            if (l > 0) {
                ++row;
                x = 0;
            }
            place(lines.lineAt(l), x);
        }
        x += lines.lineAt(lines.lineCount() - 1).naturalTextWidth();
    }
    m_rowCount = row + 1;
}

qreal MarkedTextFlow::oneRowWidth()
{
    if (m_laidOutWidth != -1) {
        const int width = m_laidOutWidth;
        layOut(-1);
        const qreal oneRow = m_oneRowWidth;
        if (width != -2)
            layOut(width);
        return oneRow;
    }
    return m_oneRowWidth;
}

void MarkedTextFlow::draw(QPainter *painter, const MarkedTextLayout::Colors &colors,
                          qsizetype selectionStart, qsizetype selectionEnd,
                          const QRectF &clip) const
{
    for (const Run &run : m_runs) {
        const QTextLayout &lines = run.layout->textLayout();
        if (lines.lineCount() == 0)
            continue;
        const QRectF first = lines.lineAt(0).rect();
        const QRectF last = lines.lineAt(lines.lineCount() - 1).rect();
        if (last.bottom() < clip.top() || first.top() > clip.bottom())
            continue;
        run.layout->draw(painter, colors, selectionStart - run.start, selectionEnd - run.start,
                         clip);
    }
}

QRectF MarkedTextFlow::cursorRect(qsizetype position) const
{
    for (const Run &run : m_runs) {
        if (position > run.start + run.length)
            continue;
        const QTextLayout &lines = run.layout->textLayout();
        const int local = int(qMax(qsizetype(0), position - run.start));
        QTextLine line = lines.lineForTextPosition(local);
        if (!line.isValid())
            line = lines.lineAt(lines.lineCount() - 1);
        const qreal x = line.cursorToX(local);
        return QRectF(qFloor(x), line.y(), 1, line.height());
    }
    return {};
}

qsizetype MarkedTextFlow::positionAt(QPointF point) const
{
    const int row = qBound(0, int(std::floor(point.y() / m_rowHeight)), m_rowCount - 1);
    qsizetype best = m_text.size();
    qreal distance = qInf();
    for (const Run &run : m_runs) {
        const QTextLayout &lines = run.layout->textLayout();
        for (int l = 0; l < lines.lineCount(); ++l) {
            const QTextLine line = lines.lineAt(l);
            if (int(std::floor((line.y() + line.ascent() - m_ascent) / m_rowHeight + 0.5)) != row)
                continue;
            const qreal left = line.x();
            const qreal right = left + line.naturalTextWidth();
            const qreal away = point.x() < left ? left - point.x()
                    : point.x() > right         ? point.x() - right
                                                : 0;
            if (away < distance) {
                distance = away;
                best = run.start + line.xToCursor(point.x());
            }
        }
    }
    while (!m_stops.at(best))
        --best;
    return best;
}

qsizetype MarkedTextFlow::nextStop(qsizetype position, int step) const
{
    do {
        position += step;
    } while (position > 0 && position < m_text.size() && !m_stops.at(position));
    return qBound(qsizetype(0), position, m_text.size());
}

QRectF MarkedTextFlow::characterRect(qsizetype position) const
{
    for (const Run &run : m_runs) {
        if (position >= run.start + run.length && !(position == m_text.size()))
            continue;
        const QTextLayout &lines = run.layout->textLayout();
        const int local = int(qMax(qsizetype(0), position - run.start));
        QTextLine line = lines.lineForTextPosition(local);
        if (!line.isValid())
            line = lines.lineAt(lines.lineCount() - 1);
        const int next = int(qMin(nextStop(position, 1) - run.start,
                                  qsizetype(line.textStart() + line.textLength())));
        const qreal from = line.cursorToX(local);
        const qreal to = next > local ? line.cursorToX(next) : from;
        return QRectF(qMin(from, to), line.y(), qAbs(to - from), line.height());
    }
    return {};
}

std::pair<qsizetype, qsizetype> MarkedTextFlow::rowRange(qsizetype position) const
{
    const qreal middle = cursorRect(position).center().y();
    qsizetype start = m_text.size();
    qsizetype end = 0;
    for (const Run &run : m_runs) {
        const QTextLayout &lines = run.layout->textLayout();
        for (int l = 0; l < lines.lineCount(); ++l) {
            const QTextLine line = lines.lineAt(l);
            if (middle < line.y() || middle >= line.y() + line.height())
                continue;
            start = qMin(start, run.start + line.textStart());
            end = qMax(end, run.start + line.textStart() + line.textLength());
        }
    }
    return start <= end ? std::pair(start, end) : std::pair(position, position);
}
