// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "display/markedtextpainter.h"

#include "display/markedtextlayout.h"
#include "display/marklabel.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Where the toolkit places a line set at x: on its grid of 1/64 of a pixel, toward zero, as
// its fixed-point numbers hold it. A block's line stands at its block's origin, so a block
// painted at x lands where that line, moved by x, would.
qreal onTextGrid(qreal x)
{
    return qreal(int(x * qreal(64))) / qreal(64);
}

} // namespace

QPalette::ColorGroup MarkedTextPainter::colorGroup(bool enabled, bool active)
{
    if (!enabled)
        return QPalette::Disabled;
    return active ? QPalette::Active : QPalette::Inactive;
}

MarkedTextPainter::MarkedTextPainter(QPainter *painter, const Colors &colors)
    : m_painter(painter)
    , m_colors(colors)
{ }

void MarkedTextPainter::paintLine(const MarkedTextLayout &layout, const LaidOutLines &lines,
                                  int line, QPointF topLeft, Selection selection,
                                  const QRectF &clip) const
{
    const TextLine &placed = lines.lines.at(std::size_t(line));
    const auto first = lines.partsBegin(line);
    const auto last = lines.partsEnd(line);
    auto part = first;
    // A glyph may reach beyond its part: a font height either side covers what it paints.
    const qreal reach = QFontMetricsF(layout.font()).height();
    if (!clip.isNull()) {
        const qreal from = clip.left() - topLeft.x() - reach;
        part = std::upper_bound(first, last, from, [](qreal at, const LinePart &each) {
            return at < each.x + each.width;
        });
    }
    m_painter->save();
    m_painter->setPen(m_colors.text);
    for (; part != last; ++part) {
        if (!clip.isNull() && topLeft.x() + part->x > clip.right() + reach)
            break;
        paintPart(layout, placed, *part, topLeft, selection, clip);
    }
    m_painter->restore();
}

void MarkedTextPainter::paintPart(const MarkedTextLayout &layout, const TextLine &line,
                                  const LinePart &part, QPointF topLeft, Selection selection,
                                  const QRectF &clip) const
{
    const TextBlock &block = *part.block;
    const QList<VisibleChars::Mark> &marks = layout.marks();
    const qsizetype firstMark = layout.markedText().firstMarkFrom(part.start);
    qsizetype endMark = firstMark;
    while (endMark < marks.size() && marks.at(endMark).position < part.end)
        ++endMark;

    // The selection as ranges that split at the marks, whose stand-ins stay transparent.
    QList<QTextLayout::FormatRange> selections;
    const qsizetype selectedFrom = qMax(selection.start, part.start);
    const qsizetype selectedTo = qMin(selection.end, part.end);
    if (selectedFrom < selectedTo) {
        auto select = [&](qsizetype from, qsizetype to, const QColor &foreground) {
            from = qMax(from, selectedFrom);
            to = qMin(to, selectedTo);
            if (from >= to)
                return;
            QTextCharFormat format;
            format.setBackground(m_colors.highlight);
            format.setForeground(foreground);
            selections.append({int(from - block.start), int(to - from), format});
        };
        qsizetype plain = part.start;
        for (qsizetype m = firstMark; m < endMark; ++m) {
            const VisibleChars::Mark &mark = marks.at(m);
            select(plain, mark.position, m_colors.highlightedText);
            select(mark.position, mark.position + mark.length, Qt::transparent);
            plain = mark.position + mark.length;
        }
        select(plain, part.end, m_colors.highlightedText);
    }

    const QPointF at = MarkedTextLayout::blockOrigin(line, part, topLeft);
    // The painter moves by whole pixels and the block by the rest, as the toolkit rounds a
    // selection's edges on the line's own place.
    const QPointF moved(std::floor(at.x()), std::floor(at.y()));
    const QPointF shift(onTextGrid(at.x() - moved.x()), onTextGrid(at.y() - moved.y()));
    QRectF only = clip.isNull() ? QRectF(-1e9, -1e9, 2e9, 2e9) : clip.translated(-moved);
    if (!part.whole)
        only = only.intersected(
                QRectF(shift.x() + part.from, only.top(), part.width, only.height()));
    if (only.isEmpty())
        return;
    m_painter->save();
    m_painter->translate(moved);
    if (part.whole) {
        m_painter->setPen(m_colors.text);
        block.layout.draw(m_painter, shift, selections, only);
    } else {
        paintStretch(layout, part, shift, selection);
    }
    m_painter->restore();
    if (firstMark != endMark)
        paintMarks(layout, line, part, at, topLeft.y(), selection);
}

// A line that starts or ends inside a block's line shows only the glyphs of its own stretch,
// the marks' stand-ins left out, selected as the toolkit selects.
void MarkedTextPainter::paintStretch(const MarkedTextLayout &layout, const LinePart &part,
                                     QPointF shift, Selection selection) const
{
    const TextBlock &block = *part.block;
    const QTextLine piece = block.layout.lineAt(0);
    const auto local = [&](qsizetype at) { return int(at - block.start); };
    const qsizetype selectedFrom = qMax(selection.start, part.start);
    const qsizetype selectedTo = qMin(selection.end, part.end);
    if (selectedFrom < selectedTo) {
        const qreal left = piece.cursorToX(local(selectedFrom)) + shift.x();
        const qreal right = piece.cursorToX(local(selectedTo)) + shift.x();
        // On whole pixels from the line's top to its bottom, as the toolkit selects.
        const qreal top = std::floor(piece.y() + shift.y());
        const qreal bottom = std::ceil(piece.y() + shift.y() + piece.height());
        QPainterPath area;
        area.addRect(QRectF(left, top, right - left, bottom - top));
        m_painter->fillPath(area, m_colors.highlight);
    }
    const auto glyphs = [&](qsizetype from, qsizetype to) {
        const auto paint = [&](qsizetype a, qsizetype b, const QColor &color) {
            if (a >= b)
                return;
            m_painter->setPen(color);
            for (const QGlyphRun &run : piece.glyphRuns(local(a), int(b - a)))
                m_painter->drawGlyphRun(shift, run);
        };
        paint(from, qMin(to, selectedFrom), m_colors.text);
        paint(qMax(from, selectedFrom), qMin(to, selectedTo), m_colors.highlightedText);
        paint(qMax(from, selectedTo), to, m_colors.text);
    };
    const QList<VisibleChars::Mark> &marks = layout.marks();
    qsizetype plain = part.start;
    for (qsizetype m = layout.markedText().firstMarkFrom(part.start);
         m < marks.size() && marks.at(m).position < part.end; ++m) {
        glyphs(plain, marks.at(m).position);
        plain = marks.at(m).position + marks.at(m).length;
    }
    glyphs(plain, part.end);
}

// The frames of the part's marks, which fit the line as the toolkit measures it, unrounded.
void MarkedTextPainter::paintMarks(const MarkedTextLayout &layout, const TextLine &line,
                                   const LinePart &part, QPointF at, qreal top,
                                   Selection selection) const
{
    const QList<VisibleChars::Mark> &marks = layout.marks();
    const qreal lineHeight = line.ascent + line.descent;
    const qreal gap = MarkLabel::gap(layout.font());
    const qreal inner = qMax(1.0, lineHeight * 0.08);
    const QFont labelFont = MarkLabel::labelFont(layout.font());
    m_painter->save();
    for (qsizetype m = layout.markedText().firstMarkFrom(part.start);
         m < marks.size() && marks.at(m).position < part.end; ++m) {
        const VisibleChars::Mark &mark = marks.at(m);
        const bool selected = selection.start <= mark.position && mark.position < selection.end;
        const auto [left, right] = layout.markEdges(part, m);
        const QRectF frame(at.x() + left + gap, top + inner, right - left - 2 * gap,
                           lineHeight - 2 * inner);
        paintMark(frame, mark.label, selected ? m_colors.highlightedText : m_colors.text,
                  labelFont);
    }
    m_painter->restore();
}

// One mark: its frame, and its label within.
void MarkedTextPainter::paintMark(const QRectF &frame, const QString &label, const QColor &color,
                                  const QFont &labelFont) const
{
    QColor edge = color;
    edge.setAlphaF(0.55f);
    QColor fill = color;
    fill.setAlphaF(0.12f);
    m_painter->setRenderHint(QPainter::Antialiasing, true);
    m_painter->setPen(QPen(edge, 1));
    m_painter->setBrush(fill);
    const qreal radius = frame.height() * 0.2;
    m_painter->drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setBrush(Qt::NoBrush);
    m_painter->setPen(color);
    m_painter->setFont(labelFont);
    m_painter->drawText(frame, Qt::AlignCenter | Qt::TextSingleLine, label);
}
