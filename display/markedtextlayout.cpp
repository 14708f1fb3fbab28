// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "display/markedtextlayout.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QtNumeric>

#include <algorithm>
#include <cmath>

namespace {

// What the layout holds in place of a marked character: a neutral character that every font
// has, drawn transparent and spaced to the mark's width. Neutral, so that it takes the
// direction of the text around it, as a visible symbol would.
constexpr QChar StandIn = u'*';

// A one-line piece is cut about this many code units after the last, where the toolkit would
// shape apart anyway: at a mark's edge, else after a space, else between two characters, and
// only between two that no kerning or ligature joins.
constexpr qsizetype PieceLength = 64;

// A wrapped text is laid out a block of at least this many code units at a time; a block's
// last line, which the block's end may have cut short, is laid out again with the next block.
constexpr qsizetype BlockLength = 512;

// Beyond this many code units a part's marks are measured once and kept: measuring one costs a
// walk along its line.
constexpr qsizetype ShortPart = 1024;

QFont labelFont(const QFont &font)
{
    QFont small = font;
    const qreal pixels = QFontMetricsF(font).height();
    small.setPixelSize(qMax(7, qRound(pixels * 0.6)));
    return small;
}

qreal padding(const QFont &font)
{
    return qMax(2.0, QFontMetricsF(font).height() * 0.15);
}

qreal gap(const QFont &font)
{
    return qMax(1.0, QFontMetricsF(font).height() * 0.08);
}

} // namespace

// A stretch of the text with a toolkit layout of its own, marks replaced by stand-ins.
struct MarkedTextLayout::Block
{
    qsizetype start = 0;
    qsizetype end = 0;
    QTextLayout layout;
};

// What a line of the whole layout shows of one line of a block: all of it, or the stretch
// from start to end, drawn at an offset along the line.
struct MarkedTextLayout::Part
{
    const Block *block = nullptr;
    int line = 0;
    qsizetype start = 0;
    qsizetype end = 0;
    qreal x = 0;    // where start stands, from its line's left
    qreal from = 0; // where start stands on the block's line
    qreal width = 0;
    bool whole = true;                                  // all of the block's line
    mutable std::vector<std::pair<qreal, qreal>> edges; // of its marks, for a long part
};

// The text laid out at one width.
struct MarkedTextLayout::Laid
{
    qreal firstWidth = -1;
    qreal width = -1;
    std::vector<std::unique_ptr<Block>> blocks;
    std::vector<Part> parts;
    std::vector<Line> lines;
    std::vector<int> firstPart; // of each line, and one past the last part
};

MarkedTextLayout::MarkedTextLayout(const MarkedText &text, const QFont &font,
                                   Qt::LayoutDirection direction)
    : m_marked(text)
    , m_text(m_marked.text())
    , m_marks(m_marked.marks())
    , m_font(font)
    , m_direction(direction == Qt::LayoutDirectionAuto ? m_marked.ownDirection() : direction)
    , m_inPieces(m_direction == Qt::LeftToRight && !m_marked.hasRightToLeft())
    , m_standInWidth(QFontMetricsF(font).horizontalAdvance(StandIn))
{
    const qsizetype n = m_text.size();

    m_cuts.push_back(0);
    if (m_inPieces) {
        std::vector<bool> markEdge(std::size_t(n + 1), false);
        for (const VisibleChars::Mark &mark : m_marks) {
            markEdge[std::size_t(mark.position)] = true;
            markEdge[std::size_t(mark.position + mark.length)] = true;
        }
        // Whether the characters either side of at are shaped the same apart as together: no
        // kerning or ligature joins them.
        const QFontMetricsF metrics(m_font);
        const auto apart = [&](qsizetype at) {
            qsizetype before = at - 1;
            while (before > 0 && !m_marked.isGraphemeBoundary(before))
                --before;
            qsizetype after = at + 1;
            while (after < n && !m_marked.isGraphemeBoundary(after))
                ++after;
            const QString pair = m_text.sliced(before, after - before);
            return metrics.horizontalAdvance(pair)
                    == metrics.horizontalAdvance(pair.first(at - before))
                    + metrics.horizontalAdvance(pair.sliced(at - before));
        };
        qsizetype start = 0;
        while (n - start > 2 * PieceLength) {
            qsizetype cut = -1;
            qsizetype afterSpace = -1;
            qsizetype between = -1;
            for (qsizetype p = start + PieceLength; p <= start + 4 * PieceLength && p < n; ++p) {
                if (!m_marked.isGraphemeBoundary(p))
                    continue;
                if (markEdge[std::size_t(p)]) {
                    cut = p;
                    break;
                }
                if (p > start + 2 * PieceLength && (afterSpace >= 0 || between >= 0))
                    break;
                if (afterSpace < 0 && m_text.at(p - 1) == u' ' && apart(p))
                    afterSpace = p;
                else if (between < 0 && apart(p))
                    between = p;
            }
            if (cut < 0)
                cut = afterSpace >= 0 ? afterSpace : between;
            if (cut < 0) {
                cut = start + 4 * PieceLength + 1;
                while (cut < n && !m_marked.isGraphemeBoundary(cut))
                    ++cut;
            }
            if (cut >= n)
                break;
            m_cuts.push_back(cut);
            start = cut;
        }
    }
    m_cuts.push_back(n);
}

MarkedTextLayout::~MarkedTextLayout() = default;

qsizetype MarkedTextLayout::firstMarkFrom(qsizetype position) const
{
    return m_marked.firstMarkFrom(position);
}

// What the toolkit lays out for the text from start to end: each marked character replaced by a
// stand-in.
QString MarkedTextLayout::withStandIns(qsizetype start, qsizetype end) const
{
    QString shown = m_text.sliced(start, end - start);
    for (qsizetype m = firstMarkFrom(start); m < m_marks.size() && m_marks.at(m).position < end;
         ++m) {
        const VisibleChars::Mark &mark = m_marks.at(m);
        for (qsizetype i = 0; i < mark.length; ++i)
            shown[mark.position - start + i] = StandIn;
    }
    return shown;
}

qreal MarkedTextLayout::cachedMarkWidth(const QString &label) const
{
    auto found = m_markWidths.constFind(label);
    if (found == m_markWidths.cend())
        found = m_markWidths.insert(label, markWidth(m_font, label));
    return found.value();
}

std::unique_ptr<MarkedTextLayout::Block> MarkedTextLayout::makeBlock(qsizetype start,
                                                                     qsizetype end) const
{
    auto block = std::make_unique<Block>();
    block->start = start;
    block->end = end;
    QList<QTextLayout::FormatRange> formats;
    for (qsizetype m = firstMarkFrom(start); m < m_marks.size() && m_marks.at(m).position < end;
         ++m) {
        const VisibleChars::Mark &mark = m_marks.at(m);
        QTextCharFormat format;
        format.setForeground(Qt::transparent);
        format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        format.setFontLetterSpacing(cachedMarkWidth(mark.label) / qreal(mark.length)
                                    - m_standInWidth);
        formats.append({int(mark.position - start), int(mark.length), format});
    }
    QTextLayout &layout = block->layout;
    layout.setText(withStandIns(start, end));
    layout.setFont(m_font);
    layout.setFormats(formats);
    QTextOption option;
    option.setTextDirection(m_direction);
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    return block;
}

void MarkedTextLayout::layOutOneLine()
{
    if (m_oneLine)
        return;
    auto laid = std::make_unique<Laid>();
    Line line;
    line.start = 0;
    line.end = m_text.size();
    qreal ascent = 0;
    qreal descent = 0;
    qreal x = 0;
    for (std::size_t i = 0; i + 1 < m_cuts.size(); ++i) {
        std::unique_ptr<Block> block = makeBlock(m_cuts[i], m_cuts[i + 1]);
        block->layout.beginLayout();
        QTextLine piece = block->layout.createLine();
        if (piece.isValid())
            piece.setNumColumns(int(block->end - block->start));
        block->layout.endLayout();
        if (piece.isValid()) {
            Part part;
            part.block = block.get();
            part.start = block->start;
            part.end = block->end;
            part.x = x;
            // Side by side by their advances; the line's width is the toolkit's for its last
            // piece, which counts what its last glyph paints beyond its advance.
            part.width = m_inPieces ? piece.cursorToX(int(block->end - block->start))
                                    : piece.naturalTextWidth();
            line.naturalWidth = x + piece.naturalTextWidth();
            x += part.width;
            ascent = qMax(ascent, piece.ascent());
            descent = qMax(descent, piece.descent());
            laid->parts.push_back(std::move(part));
        }
        laid->blocks.push_back(std::move(block));
    }
    line.ascent = ascent;
    line.descent = descent;
    line.height = std::ceil(ascent + descent);
    laid->lines.push_back(line);
    laid->firstPart = {0, int(laid->parts.size())};
    m_oneLine = std::move(laid);
}

void MarkedTextLayout::measureBoundaries()
{
    if (!m_boundaryX.empty())
        return;
    layOutOneLine();
    const qsizetype n = m_text.size();
    m_boundaryX.assign(std::size_t(n + 1), 0);
    for (const Part &part : m_oneLine->parts) {
        const QTextLine piece = part.block->layout.lineAt(part.line);
        for (qsizetype p = part.start; p <= part.end; ++p) {
            if (m_marked.isGraphemeBoundary(p))
                m_boundaryX[std::size_t(p)] = part.x + piece.cursorToX(int(p - part.start));
        }
    }
    // Where a line may break, as the toolkit finds it in the text it lays out: the marks as
    // their stand-ins.
    const QString shown = withStandIns(0, n);
    m_breaks.assign(std::size_t(n + 1), false);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, shown);
    for (qsizetype at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary())
        m_breaks[std::size_t(at)] = true;
}

// A text that cannot be reordered is wrapped along its one-line layout, as the toolkit wraps:
// at the last place a line may break where what comes before it, spaces at its end left out,
// fits; where none fits, after the last character that fits, and after one at least.
void MarkedTextLayout::wrapOneLine(Laid &laid, qreal firstWidth, qreal width)
{
    measureBoundaries();
    const qsizetype n = m_text.size();
    const std::vector<Part> &pieces = m_oneLine->parts;
    const auto x = [this](qsizetype at) { return m_boundaryX[std::size_t(at)]; };
    const auto trimmed = [this](qsizetype at, qsizetype from) {
        while (at > from && m_text.at(at - 1) == u' ')
            --at;
        return at;
    };
    qsizetype start = 0;
    do {
        const qreal room = laid.lines.empty() ? firstWidth : width;
        qsizetype lastBreak = -1;
        qsizetype lastFit = -1;
        qsizetype end = -1;
        for (qsizetype p = start + 1; p <= n; ++p) {
            if (!m_marked.isGraphemeBoundary(p))
                continue;
            if (end < 0)
                end = p; // one character at least
            const qreal wide = x(p) - x(start);
            if (m_breaks[std::size_t(p)] && x(trimmed(p, start)) - x(start) <= room)
                lastBreak = p;
            if (wide <= room)
                lastFit = p;
            else if (m_text.at(p - 1) != u' ')
                break;
        }
        if (lastBreak > start)
            end = lastBreak;
        else if (lastFit > start)
            end = lastFit;
        if (end < 0)
            end = n; // the empty text
        Line line;
        line.start = start;
        line.end = end;
        line.naturalWidth = x(trimmed(end, start)) - x(start);
        laid.firstPart.push_back(int(laid.parts.size()));
        auto piece = std::upper_bound(pieces.cbegin(), pieces.cend(), start,
                                      [](qsizetype at, const Part &each) { return at < each.end; });
        if (piece == pieces.cend())
            --piece;
        for (; piece != pieces.cend() && (piece->start < end || piece->start == start); ++piece) {
            const QTextLine source = piece->block->layout.lineAt(piece->line);
            Part part = *piece;
            part.edges.clear();
            part.start = qMax(start, piece->start);
            part.end = qMin(end, piece->end);
            part.whole = part.start == piece->start && part.end == piece->end;
            part.x = x(part.start) - x(start);
            part.from = x(part.start) - piece->x;
            part.width = x(part.end) - x(part.start);
            line.ascent = qMax(line.ascent, source.ascent());
            line.descent = qMax(line.descent, source.descent());
            laid.parts.push_back(std::move(part));
            if (piece->end >= end)
                break;
        }
        line.height = std::ceil(line.ascent + line.descent);
        laid.lines.push_back(line);
        start = end;
    } while (start < n);
}

// A text that may be reordered is broken into lines a block at a time, and each line is laid
// out whole, on its own, on the direction of the whole text.
void MarkedTextLayout::wrapInBlocks(Laid &laid, qreal firstWidth, qreal width)
{
    const qsizetype n = m_text.size();
    qsizetype start = 0;
    qsizetype length = BlockLength;
    do {
        qsizetype end = n;
        if (start + length < n) {
            end = start + length;
            while (!m_marked.isGraphemeBoundary(end))
                ++end;
        }
        const std::unique_ptr<Block> block = makeBlock(start, end);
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
            std::unique_ptr<Block> own = makeBlock(
                    start + broken.textStart(), start + broken.textStart() + broken.textLength());
            own->layout.beginLayout();
            QTextLine line = own->layout.createLine();
            line.setNumColumns(int(own->end - own->start));
            own->layout.endLayout();
            Part part;
            part.block = own.get();
            part.start = own->start;
            part.end = own->end;
            part.from = line.x();
            part.width = line.naturalTextWidth();
            Line whole;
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
        start = keep < count ? start + lines.lineAt(count - 1).textStart() : n;
    } while (start < n);
}

void MarkedTextLayout::layOutWrapped(qreal firstWidth, qreal width)
{
    for (std::unique_ptr<Laid> &kept : m_wrapped) {
        if (kept && kept->firstWidth == firstWidth && kept->width == width) {
            m_current = kept.get();
            return;
        }
    }
    auto laid = std::make_unique<Laid>();
    laid->firstWidth = firstWidth;
    laid->width = width;
    if (m_inPieces)
        wrapOneLine(*laid, firstWidth, width);
    else
        wrapInBlocks(*laid, firstWidth, width);
    laid->firstPart.push_back(int(laid->parts.size()));

    std::unique_ptr<Laid> &older = m_wrapped[0].get() == m_current ? m_wrapped[1] : m_wrapped[0];
    older = std::move(laid);
    m_current = older.get();
}

void MarkedTextLayout::layout(qreal firstWidth, qreal width)
{
    if (width < 0) {
        layOutOneLine();
        m_current = m_oneLine.get();
    } else {
        layOutWrapped(firstWidth, width);
    }
}

int MarkedTextLayout::lineCount() const
{
    return m_current ? int(m_current->lines.size()) : 0;
}

const MarkedTextLayout::Line &MarkedTextLayout::lineAt(int line) const
{
    return m_current->lines.at(std::size_t(line));
}

void MarkedTextLayout::setLinePosition(int line, QPointF topLeft)
{
    m_current->lines.at(std::size_t(line)).position = topLeft;
}

int MarkedTextLayout::lineForPosition(qsizetype position) const
{
    const std::vector<Line> &lines = m_current->lines;
    if (position >= m_text.size())
        return int(lines.size()) - 1;
    const auto found
            = std::upper_bound(lines.cbegin(), lines.cend(), position,
                               [](qsizetype at, const Line &line) { return at < line.end; });
    return found == lines.cend() ? int(lines.size()) - 1 : int(found - lines.cbegin());
}

const MarkedTextLayout::Part &MarkedTextLayout::partFor(int line, qsizetype position) const
{
    const auto first = m_current->parts.cbegin() + m_current->firstPart[std::size_t(line)];
    const auto last = m_current->parts.cbegin() + m_current->firstPart[std::size_t(line) + 1];
    const auto found = std::upper_bound(
            first, last, position, [](qsizetype at, const Part &part) { return at < part.end; });
    return found == last ? *(last - 1) : *found;
}

qreal MarkedTextLayout::cursorToX(qsizetype position) const
{
    return cursorToX(position, lineForPosition(position));
}

qreal MarkedTextLayout::cursorToX(qsizetype position, int line) const
{
    const Part &part = partFor(line, position);
    const QTextLine piece = part.block->layout.lineAt(part.line);
    const qreal at
            = piece.cursorToX(int(qBound(part.start, position, part.end) - part.block->start));
    return at + offset(m_current->lines.at(std::size_t(line)), part).x();
}

qsizetype MarkedTextLayout::xToCursor(int line, qreal x) const
{
    const qreal left = m_current->lines.at(std::size_t(line)).position.x();
    const auto first = m_current->parts.cbegin() + m_current->firstPart[std::size_t(line)];
    const auto last = m_current->parts.cbegin() + m_current->firstPart[std::size_t(line) + 1];
    auto found = std::upper_bound(first, last, x - left,
                                  [](qreal at, const Part &part) { return at < part.x; });
    if (found != first)
        --found;
    const QTextLine piece = found->block->layout.lineAt(found->line);
    const qreal along = x - offset(m_current->lines.at(std::size_t(line)), *found).x();
    return qBound(found->start, found->block->start + piece.xToCursor(along), found->end);
}

// Where a part's block stands when the part is drawn on line.
QPointF MarkedTextLayout::offset(const Line &line, const Part &part) const
{
    const QTextLine piece = part.block->layout.lineAt(part.line);
    return QPointF(line.position.x() + part.x - part.from,
                   line.position.y() + line.ascent - piece.ascent() - piece.y());
}

qreal MarkedTextLayout::naturalWidth() const
{
    qreal width = 0;
    if (m_current) {
        for (const Line &line : m_current->lines)
            width = qMax(width, line.naturalWidth);
    }
    return width;
}

qreal MarkedTextLayout::oneLineWidth()
{
    layOutOneLine();
    return m_oneLine->lines.front().naturalWidth;
}

qreal MarkedTextLayout::oneLineAscent()
{
    layOutOneLine();
    return m_oneLine->lines.front().ascent;
}

qreal MarkedTextLayout::oneLineDescent()
{
    layOutOneLine();
    return m_oneLine->lines.front().descent;
}

void MarkedTextLayout::draw(QPainter *painter, const Colors &colors, qsizetype selectionStart,
                            qsizetype selectionEnd, const QRectF &clip) const
{
    if (!m_current)
        return;
    const std::vector<Line> &lines = m_current->lines;
    auto line = lines.cbegin();
    if (!clip.isNull()) {
        line = std::lower_bound(
                lines.cbegin(), lines.cend(), clip.top(),
                [](const Line &each, qreal top) { return each.position.y() + each.height < top; });
    }
    for (; line != lines.cend(); ++line) {
        if (!clip.isNull() && line->position.y() > clip.bottom())
            break;
        drawLine(painter, int(line - lines.cbegin()), colors, selectionStart, selectionEnd, clip);
    }
}

void MarkedTextLayout::drawLine(QPainter *painter, int line, const Colors &colors,
                                qsizetype selectionStart, qsizetype selectionEnd,
                                const QRectF &clip) const
{
    const Line &placed = m_current->lines.at(std::size_t(line));
    const auto first = m_current->parts.cbegin() + m_current->firstPart[std::size_t(line)];
    const auto last = m_current->parts.cbegin() + m_current->firstPart[std::size_t(line) + 1];
    auto part = first;
    // A glyph may reach beyond its part: a font height either side covers what it paints.
    const qreal reach = QFontMetricsF(m_font).height();
    if (!clip.isNull()) {
        const qreal from = clip.left() - placed.position.x() - reach;
        part = std::upper_bound(first, last, from, [](qreal at, const Part &each) {
            return at < each.x + each.width;
        });
    }
    painter->save();
    painter->setPen(colors.text);
    for (; part != last; ++part) {
        if (!clip.isNull() && placed.position.x() + part->x > clip.right() + reach)
            break;
        drawPart(painter, placed, *part, colors, selectionStart, selectionEnd, clip);
    }
    painter->restore();
}

std::pair<qreal, qreal> MarkedTextLayout::markEdges(const Part &part, qsizetype mark) const
{
    const QTextLine piece = part.block->layout.lineAt(part.line);
    const auto measure = [&](const VisibleChars::Mark &each) {
        qreal left = qInf();
        qreal right = -qInf();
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
        return measure(m_marks.at(mark));
    const qsizetype first = firstMarkFrom(part.start);
    if (part.edges.empty()) {
        for (qsizetype m = first; m < m_marks.size() && m_marks.at(m).position < part.end; ++m)
            part.edges.push_back(measure(m_marks.at(m)));
    }
    return part.edges.at(std::size_t(mark - first));
}

void MarkedTextLayout::drawPart(QPainter *painter, const Line &line, const Part &part,
                                const Colors &colors, qsizetype selectionStart,
                                qsizetype selectionEnd, const QRectF &clip) const
{
    const Block &block = *part.block;
    const qsizetype firstMark = firstMarkFrom(part.start);
    qsizetype endMark = firstMark;
    while (endMark < m_marks.size() && m_marks.at(endMark).position < part.end)
        ++endMark;

    // The selection as ranges that split at the marks, whose stand-ins stay transparent.
    QList<QTextLayout::FormatRange> selections;
    const qsizetype selectedFrom = qMax(selectionStart, part.start);
    const qsizetype selectedTo = qMin(selectionEnd, part.end);
    if (selectedFrom < selectedTo) {
        auto select = [&](qsizetype from, qsizetype to, const QColor &foreground) {
            from = qMax(from, selectedFrom);
            to = qMin(to, selectedTo);
            if (from >= to)
                return;
            QTextCharFormat format;
            format.setBackground(colors.highlight);
            format.setForeground(foreground);
            selections.append({int(from - block.start), int(to - from), format});
        };
        qsizetype plain = part.start;
        for (qsizetype m = firstMark; m < endMark; ++m) {
            const VisibleChars::Mark &mark = m_marks.at(m);
            select(plain, mark.position, colors.highlightedText);
            select(mark.position, mark.position + mark.length, Qt::transparent);
            plain = mark.position + mark.length;
        }
        select(plain, part.end, colors.highlightedText);
    }

    const QPointF at = offset(line, part);
    // The painter moves by whole pixels and the line by the rest, as the toolkit rounds a
    // selection's edges on the line's own place.
    const QPointF moved(std::floor(at.x()), std::floor(at.y()));
    QTextLine piece = block.layout.lineAt(part.line);
    const QPointF home = piece.position();
    piece.setPosition(home + at - moved);
    QRectF only = clip.isNull() ? QRectF(-1e9, -1e9, 2e9, 2e9) : clip.translated(-moved);
    if (!part.whole) {
        only = only.intersected(
                QRectF(piece.x() + part.from - home.x(), only.top(), part.width, only.height()));
    }
    if (!only.isEmpty()) {
        painter->save();
        painter->translate(moved);
        if (part.whole) {
            painter->setPen(colors.text);
            block.layout.draw(painter, QPointF(), selections, only);
        } else {
            drawStretch(painter, part, colors, selectionStart, selectionEnd);
        }
        painter->restore();
    }
    piece.setPosition(home);
    if (only.isEmpty())
        return;
    if (firstMark == endMark)
        return;

    // The frame fits the line as the toolkit measures it, unrounded.
    const qreal lineHeight = line.ascent + line.descent;
    const qreal g = gap(m_font);
    const qreal inner = qMax(1.0, lineHeight * 0.08);
    const QFont small = labelFont(m_font);
    painter->save();
    for (qsizetype m = firstMark; m < endMark; ++m) {
        const VisibleChars::Mark &mark = m_marks.at(m);
        const bool selected = selectionStart <= mark.position && mark.position < selectionEnd;
        const QColor color = selected ? colors.highlightedText : colors.text;
        const auto [left, right] = markEdges(part, m);
        const QRectF frame(at.x() + left + g, line.position.y() + inner, right - left - 2 * g,
                           lineHeight - 2 * inner);

        QColor edge = color;
        edge.setAlphaF(0.55f);
        QColor fill = color;
        fill.setAlphaF(0.12f);
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(QPen(edge, 1));
        painter->setBrush(fill);
        const qreal radius = frame.height() * 0.2;
        painter->drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(color);
        painter->setFont(small);
        painter->drawText(frame, Qt::AlignCenter | Qt::TextSingleLine, mark.label);
    }
    painter->restore();
}

// A line that starts or ends inside a block's line shows only the glyphs of its own stretch,
// the marks' stand-ins left out, selected as the toolkit selects.
void MarkedTextLayout::drawStretch(QPainter *painter, const Part &part, const Colors &colors,
                                   qsizetype selectionStart, qsizetype selectionEnd) const
{
    const Block &block = *part.block;
    const QTextLine piece = block.layout.lineAt(part.line);
    const auto local = [&](qsizetype at) { return int(at - block.start); };
    const qsizetype selectedFrom = qMax(selectionStart, part.start);
    const qsizetype selectedTo = qMin(selectionEnd, part.end);
    if (selectedFrom < selectedTo) {
        const qreal left = piece.cursorToX(local(selectedFrom));
        const qreal right = piece.cursorToX(local(selectedTo));
        // On whole pixels from the line's top to its bottom, as the toolkit selects.
        const qreal top = std::floor(piece.y());
        const qreal bottom = std::ceil(piece.y() + piece.height());
        QPainterPath area;
        area.addRect(QRectF(left, top, right - left, bottom - top));
        painter->fillPath(area, colors.highlight);
    }
    const auto glyphs = [&](qsizetype from, qsizetype to) {
        const auto paint = [&](qsizetype a, qsizetype b, const QColor &color) {
            if (a >= b)
                return;
            painter->setPen(color);
            for (const QGlyphRun &run : piece.glyphRuns(local(a), int(b - a)))
                painter->drawGlyphRun(QPointF(), run);
        };
        paint(from, qMin(to, selectedFrom), colors.text);
        paint(qMax(from, selectedFrom), qMin(to, selectedTo), colors.highlightedText);
        paint(qMax(from, selectedTo), to, colors.text);
    };
    qsizetype plain = part.start;
    for (qsizetype m = firstMarkFrom(part.start);
         m < m_marks.size() && m_marks.at(m).position < part.end; ++m) {
        glyphs(plain, m_marks.at(m).position);
        plain = m_marks.at(m).position + m_marks.at(m).length;
    }
    glyphs(plain, part.end);
}

qreal MarkedTextLayout::markWidth(const QFont &font, const QString &label)
{
    return std::ceil(QFontMetricsF(labelFont(font)).horizontalAdvance(label) + 2 * padding(font)
                     + 2 * gap(font));
}
