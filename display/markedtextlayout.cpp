// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "display/markedtextlayout.h"

#include "display/blocklines.h"
#include "display/piecelines.h"

#include <QtNumeric>

#include <algorithm>

namespace {

// Beyond this many code units a part's marks are measured once and kept: measuring one costs a
// walk along its line.
constexpr qsizetype ShortPart = 1024;

Qt::LayoutDirection directionOf(const MarkedText &text, Qt::LayoutDirection direction)
{
    return direction == Qt::LayoutDirectionAuto ? text.ownDirection() : direction;
}

// The part of line that holds position.
const LinePart &partFor(const LaidOutLines &lines, int line, qsizetype position)
{
    const auto first = lines.partsBegin(line);
    const auto last = lines.partsEnd(line);
    // Finds the first part that ends after position: with ends at 4 and 7, position 4 is in the
    // second. Position 7, the line's end, falls back to the last part, so the line must have at
    // least one.
    const auto found
            = std::upper_bound(first, last, position,
                               [](qsizetype at, const LinePart &part) { return at < part.end; });
    return found == last ? *(last - 1) : *found;
}

} // namespace

MarkedTextLayout::MarkedTextLayout(const MarkedText &text, const QFont &font,
                                   Qt::LayoutDirection direction)
    : m_marked(text)
    , m_blocks(m_marked, font, directionOf(m_marked, direction))
{
    // Only a text with right-to-left characters of its own, or laid out right to left, can be
    // reordered.
    if (directionOf(m_marked, direction) == Qt::LeftToRight && !m_marked.hasRightToLeft())
        m_lines = std::make_unique<PieceLines>(m_blocks);
    else
        m_lines = std::make_unique<BlockLines>(m_blocks);
}

MarkedTextLayout::~MarkedTextLayout() = default;

std::shared_ptr<const LaidOutLines> MarkedTextLayout::oneLine() const
{
    // Made at the first request and then shared, so later callers get the same lines.
    if (!m_oneLine)
        m_oneLine = m_lines->oneLine();
    return m_oneLine;
}

std::shared_ptr<const LaidOutLines> MarkedTextLayout::wrapped(qreal firstWidth, qreal width) const
{
    // Two wrappings are kept, each found by both of its widths, and a hit marks its slot as the
    // last used. After 300, 200 and 300 again, a request for 250 replaces the one for 200.
    for (int i = 0; i < 2; ++i) {
        const Wrapped &kept = m_wrapped[i];
        if (kept.lines && kept.firstWidth == firstWidth && kept.width == width) {
            m_lastWrapped = i;
            return kept.lines;
        }
    }
    m_lastWrapped = 1 - m_lastWrapped; // the older of the two
    m_wrapped[m_lastWrapped] = {firstWidth, width, m_lines->wrapped(oneLine(), firstWidth, width)};
    return m_wrapped[m_lastWrapped].lines;
}

int MarkedTextLayout::lineForPosition(const LaidOutLines &laid, qsizetype position) const
{
    const std::vector<TextLine> &lines = laid.lines;
    // The end of the text is past every line's last character and belongs to the last line.
    if (position >= m_marked.size())
        return int(lines.size()) - 1;
    // A position where a line breaks belongs to the line after: with lines ending at 10 and 18,
    // position 10 is on the second.
    const auto found
            = std::upper_bound(lines.cbegin(), lines.cend(), position,
                               [](qsizetype at, const TextLine &line) { return at < line.end; });
    return found == lines.cend() ? int(lines.size()) - 1 : int(found - lines.cbegin());
}

QPointF MarkedTextLayout::blockOrigin(const TextLine &line, const LinePart &part, QPointF topLeft)
{
    const QTextLine piece = part.block->layout.lineAt(0);
    // Places the whole block so that its part lands where the line wants it. With part.x 50 and
    // part.from 120, the block's origin is 70 left of the line's start. Vertically, the block's
    // baseline is brought to line.ascent below the line's top.
    return QPointF(topLeft.x() + part.x - part.from,
                   topLeft.y() + line.ascent - piece.ascent() - piece.y());
}

qreal MarkedTextLayout::cursorToX(const LaidOutLines &lines, qsizetype position, int line,
                                  qreal lineLeft) const
{
    const LinePart &part = partFor(lines, line, position);
    const QTextLine piece = part.block->layout.lineAt(0);
    // The position is kept within the part, then counted from the block's start, as the block's
    // layout expects.
    const qreal at
            = piece.cursorToX(int(qBound(part.start, position, part.end) - part.block->start));
    // The same horizontal shift as in blockOrigin, so that the caret agrees with the painted text.
    return at + (lineLeft + part.x - part.from);
}

qsizetype MarkedTextLayout::xToCursor(const LaidOutLines &lines, int line, qreal x,
                                      qreal lineLeft) const
{
    const auto first = lines.partsBegin(line);
    const auto last = lines.partsEnd(line);
    // Takes the last part that starts at or before x, or the first part when x is left of them
    // all.
    auto found = std::upper_bound(first, last, x - lineLeft,
                                  [](qreal at, const LinePart &part) { return at < part.x; });
    if (found != first)
        --found;
    const QTextLine piece = found->block->layout.lineAt(0);
    const qreal along = x - (lineLeft + found->x - found->from);
    // The block may go on beyond this part, so a point past its edge could give a position
    // elsewhere in the block. In a part from 10 to 18, an answer of 21 becomes 18.
    return qBound(found->start, found->block->start + piece.xToCursor(along), found->end);
}

std::pair<qreal, qreal> MarkedTextLayout::markEdges(const LinePart &part, qsizetype mark) const
{
    const QList<VisibleChars::Mark> &marks = m_marked.marks();
    const QTextLine piece = part.block->layout.lineAt(0);
    const auto measure = [&](const VisibleChars::Mark &each) {
        qreal left = qInf();
        qreal right = -qInf();
        // Both edges of every code unit are compared, because in right-to-left text the first one
        // need not be the leftmost.
        for (qsizetype i = each.position; i < each.position + each.length; ++i) {
            for (const auto edge : {QTextLine::Leading, QTextLine::Trailing}) {
                const qreal x = piece.cursorToX(int(i - part.block->start), edge);
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
        return std::pair(left, right);
    };
    if (part.end - part.start <= ShortPart)
        return measure(marks.at(mark));
    // The kept edges are indexed from the part's first mark: if that is mark 40, mark 43 is at
    // index 3. The mark asked for must therefore start in this part.
    const qsizetype first = m_marked.firstMarkFrom(part.start);
    // The first request measures all the marks that start in the part, and later ones only look
    // theirs up.
    if (part.edges.empty()) {
        for (qsizetype m = first; m < marks.size() && marks.at(m).position < part.end; ++m)
            part.edges.push_back(measure(marks.at(m)));
    }
    return part.edges.at(std::size_t(mark - first));
}
