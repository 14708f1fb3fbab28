// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "display/standinblocks.h"

#include "display/marklabel.h"

#include <QFontMetricsF>

#include <cmath>

namespace {

constexpr QChar StandIn = u'*';

} // namespace

StandInBlocks::StandInBlocks(const MarkedText &text, const QFont &font,
                             Qt::LayoutDirection direction)
    : m_text(text)
    , m_font(font)
    , m_direction(direction)
    , m_standInWidth(QFontMetricsF(font).horizontalAdvance(StandIn))
{ }

qreal StandInBlocks::markWidth(const QString &label) const
{
    auto found = m_markWidths.constFind(label);
    if (found == m_markWidths.cend())
        found = m_markWidths.insert(label, MarkLabel::width(m_font, label));
    return found.value();
}

bool StandInBlocks::shapedApart(const QString &shown, qsizetype at) const
{
    const qsizetype n = m_text.size();
    // at must lie inside the text, from 1 to n - 1. The graphemes are found in the text itself, so
    // shown must match it unit for unit.
    qsizetype before = at - 1;
    while (before > 0 && !m_text.isGraphemeBoundary(before))
        --before;
    qsizetype after = at + 1;
    while (after < n && !m_text.isGraphemeBoundary(after))
        ++after;
    const QFontMetricsF metrics(m_font);
    const QString pair = shown.sliced(before, after - before);
    // Joining is told by width alone, compared exactly: two letters of 8 each that take 15
    // together are kerned, so the answer is false.
    return metrics.horizontalAdvance(pair)
            == metrics.horizontalAdvance(pair.first(at - before))
            + metrics.horizontalAdvance(pair.sliced(at - before));
}

QString StandInBlocks::withStandIns(qsizetype start, qsizetype end) const
{
    const QList<VisibleChars::Mark> &marks = m_text.marks();
    QString shown = m_text.text().sliced(start, end - start);
    // A mark that starts in the stretch must also end in it, as all its units are written.
    for (qsizetype m = m_text.firstMarkFrom(start); m < marks.size() && marks.at(m).position < end;
         ++m) {
        const VisibleChars::Mark &mark = marks.at(m);
        for (qsizetype i = 0; i < mark.length; ++i)
            shown[mark.position - start + i] = StandIn;
    }
    return shown;
}

std::unique_ptr<TextBlock> StandInBlocks::make(qsizetype start, qsizetype end) const
{
    return make(start, end, m_direction, {}, {});
}

std::unique_ptr<TextBlock> StandInBlocks::make(qsizetype start, qsizetype end,
                                               Qt::LayoutDirection direction,
                                               QStringView context) const
{
    // A line laid out right to left would leave the spaces at its end out of its width and
    // hang them off its left edge.
    return make(start, end, direction, QTextOption::IncludeTrailingSpaces, context);
}

std::unique_ptr<TextBlock> StandInBlocks::make(qsizetype start, qsizetype end,
                                               Qt::LayoutDirection direction,
                                               QTextOption::Flags flags, QStringView context) const
{
    const QList<VisibleChars::Mark> &marks = m_text.marks();
    auto block = std::make_unique<TextBlock>();
    // The context, overridden to the stretch's direction so that it stands at the side the
    // stretch starts from, and isolated from it by its own level: it moves nothing, and shapes
    // with nothing.
    QString prefix;
    if (!context.isEmpty()) {
        prefix = QChar(direction == Qt::RightToLeft ? u'\u202E' : u'\u202D') + context
                + QChar(u'\u202C');
    }
    const qsizetype shift = prefix.size();
    // Column 0 of the layout is the prefix's first unit, so the block's start moves back by the
    // prefix's size. A stretch from 10 with 2 units of context has a shift of 4 and a block start
    // of 6; near the text's beginning it can be negative.
    block->start = start - shift;
    block->end = end;
    QList<QTextLayout::FormatRange> formats;
    if (shift > 0) {
        QTextCharFormat unseen;
        unseen.setForeground(Qt::transparent);
        formats.append({0, int(shift), unseen});
    }
    for (qsizetype m = m_text.firstMarkFrom(start); m < marks.size() && marks.at(m).position < end;
         ++m) {
        const VisibleChars::Mark &mark = marks.at(m);
        QTextCharFormat format;
        format.setForeground(Qt::transparent);
        // Without this type the spacing would be read as a percentage.
        format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        format.setFontLetterSpacing(markWidth(mark.label) / qreal(mark.length) - m_standInWidth);
        formats.append({int(mark.position - block->start), int(mark.length), format});
    }
    QTextLayout &layout = block->layout;
    layout.setText(prefix + withStandIns(start, end));
    layout.setFont(m_font);
    layout.setFormats(formats);
    QTextOption option;
    option.setTextDirection(direction);
    // Without AlignAbsolute, left would mean right in a right-to-left layout.
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setFlags(flags);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    // Keeps the shaping after endLayout(), which would otherwise drop most of it.
    layout.setCacheEnabled(true);
    return block;
}

std::unique_ptr<LaidOutLines> StandInBlocks::oneLine(const std::vector<qsizetype> &cuts,
                                                     bool sideBySide) const
{
    auto laid = std::make_unique<LaidOutLines>();
    TextLine line;
    line.start = 0;
    line.end = m_text.size();
    qreal ascent = 0;
    qreal descent = 0;
    qreal x = 0;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        std::unique_ptr<TextBlock> block = make(cuts[i], cuts[i + 1]);
        block->layout.beginLayout();
        QTextLine piece = block->layout.createLine();
        // Sized by columns, not by a width, so that the whole block goes on this one line.
        if (piece.isValid())
            piece.setNumColumns(int(block->end - block->start));
        block->layout.endLayout();
        if (piece.isValid()) {
            LinePart part;
            part.block = block.get();
            part.start = block->start;
            part.end = block->end;
            part.x = x;
            // Side by side by their advances; the line's width is the toolkit's for its last
            // piece, which counts what its last glyph paints beyond its advance.
            part.width = sideBySide ? piece.cursorToX(int(block->end - block->start))
                                    : piece.naturalTextWidth();
            line.naturalWidth = x + piece.naturalTextWidth();
            x += part.width;
            ascent = qMax(ascent, piece.ascent());
            descent = qMax(descent, piece.descent());
            laid->parts.push_back(std::move(part));
        }
        // The part holds a bare pointer to the block; moving its owner into blocks leaves that
        // address unchanged.
        laid->blocks.push_back(std::move(block));
    }
    line.ascent = ascent;
    line.descent = descent;
    line.height = std::ceil(ascent + descent);
    laid->lines.push_back(line);
    laid->firstPart = {0, int(laid->parts.size())};
    return laid;
}
