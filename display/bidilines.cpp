// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "display/bidilines.h"

#include "display/codepoints.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

// A piece is cut about this many code units after the last, as PieceLines cuts.
constexpr qsizetype PieceLength = 64;

constexpr unsigned bit(QChar::Category category)
{
    return 1u << unsigned(category);
}
constexpr unsigned MarkCategories = bit(QChar::Mark_NonSpacing) | bit(QChar::Mark_SpacingCombining)
        | bit(QChar::Mark_Enclosing);

Qt::LayoutDirection directionOf(int level)
{
    return (level & 1) ? Qt::RightToLeft : Qt::LeftToRight;
}

// Where the cursor at position stands on block's line.
qreal cursorX(const TextBlock &block, qsizetype position)
{
    return block.layout.lineAt(0).cursorToX(int(position - block.start));
}

// The advance of the characters from start to end of block, which runs one way.
qreal advance(const TextBlock &block, qsizetype start, qsizetype end)
{
    return std::abs(cursorX(block, end) - cursorX(block, start));
}

// The script the toolkit shapes each code unit of text in (QUnicodeTools::initScripts): runs of
// one script, in which common and inherited characters take the run's script, those before the
// first of a script taking that one's, and a combining mark never starts a run.
std::vector<QChar::Script> scriptsOf(QStringView text)
{
    std::vector<QChar::Script> scripts(std::size_t(text.size()), QChar::Script_Common);
    qsizetype runStart = 0;
    QChar::Script script = QChar::Script_Common;
    const auto fill = [&](qsizetype end) {
        std::fill(scripts.begin() + runStart, scripts.begin() + end, script);
        runStart = end;
    };
    for (qsizetype i = 0; i < text.size();) {
        const CodePoints::Decoded decoded = CodePoints::decode(text, i);
        const QChar::Script own = QChar::script(decoded.c);
        const bool mark = (bit(QChar::category(decoded.c)) & MarkCategories) != 0;
        if (own > QChar::Script_Common && own != script) {
            if (script <= QChar::Script_Common)
                script = own;
            else if (!mark) {
                fill(i);
                script = own;
            }
        }
        i += decoded.length;
    }
    fill(text.size());
    return scripts;
}

} // namespace

BidiLines::BidiLines(const StandInBlocks &blocks, Qt::LayoutDirection direction)
    : m_blocks(blocks)
    , m_text(blocks.text())
    , m_shown(blocks.withStandIns(0, blocks.text().size()))
    , m_paragraph(m_text.text(), m_text.marks(), direction)
    , m_scripts(scriptsOf(m_shown))
{
    const qsizetype n = m_text.size();
    std::vector<bool> markEdge(std::size_t(n + 1), false);
    for (const VisibleChars::Mark &mark : m_text.marks()) {
        markEdge[std::size_t(mark.position)] = true;
        markEdge[std::size_t(mark.position + mark.length)] = true;
    }
    m_cuts.push_back(0);
    for (qsizetype start = 0; start < n;) {
        start = nextCut(start, m_paragraph.levelEnd(start), markEdge);
        m_cuts.push_back(start);
    }
    if (n == 0)
        m_cuts.push_back(0);
}

// Whether the letters either side of at join, as Arabic letters do: the one before (marks
// passed over) joins what follows it, and the one after joins what precedes it.
bool BidiLines::joins(qsizetype at) const
{
    qsizetype before = at;
    char32_t previous = 0;
    do {
        if (before == 0)
            return false;
        --before;
        if (before > 0 && m_shown.at(before).isLowSurrogate()
            && m_shown.at(before - 1).isHighSurrogate())
            --before;
        previous = CodePoints::decode(m_shown, before).c;
    } while (QChar::joiningType(previous) == QChar::Joining_Transparent);
    qsizetype after = at;
    char32_t next = 0;
    do {
        if (after >= m_shown.size())
            return false;
        const CodePoints::Decoded decoded = CodePoints::decode(m_shown, after);
        next = decoded.c;
        after += decoded.length;
    } while (QChar::joiningType(next) == QChar::Joining_Transparent);
    const auto forward = QChar::joiningType(previous);
    const auto backward = QChar::joiningType(next);
    return (forward == QChar::Joining_Dual || forward == QChar::Joining_Left
            || forward == QChar::Joining_Causing)
            && (backward == QChar::Joining_Dual || backward == QChar::Joining_Right
                || backward == QChar::Joining_Causing);
}

// Whether the characters either side of at are shaped the same apart as together: no letters
// join there, and no kerning or ligature joins them.
bool BidiLines::mayCut(qsizetype at) const
{
    if (joins(at))
        return false;
    const qsizetype n = m_text.size();
    qsizetype before = at - 1;
    while (before > 0 && !m_text.isGraphemeBoundary(before))
        --before;
    qsizetype after = at + 1;
    while (after < n && !m_text.isGraphemeBoundary(after))
        ++after;
    const QFontMetricsF metrics(m_blocks.font());
    const QString pair = m_shown.sliced(before, after - before);
    return metrics.horizontalAdvance(pair)
            == metrics.horizontalAdvance(pair.first(at - before))
            + metrics.horizontalAdvance(pair.sliced(at - before));
}

// Where the piece that starts at start ends, at limit at the latest: at a mark's edge, else
// after a space, else between two characters, where the piece may be cut; a word of letters
// that join all along stays whole.
qsizetype BidiLines::nextCut(qsizetype start, qsizetype limit,
                             const std::vector<bool> &markEdge) const
{
    if (limit - start <= 2 * PieceLength)
        return limit;
    qsizetype afterSpace = -1;
    qsizetype between = -1;
    qsizetype p = start + PieceLength;
    for (; p <= start + 4 * PieceLength && p < limit; ++p) {
        if (!m_text.isGraphemeBoundary(p))
            continue;
        if (markEdge[std::size_t(p)])
            return p;
        if (p > start + 2 * PieceLength && (afterSpace >= 0 || between >= 0))
            break;
        if (afterSpace < 0 && m_shown.at(p - 1) == u' ' && mayCut(p))
            afterSpace = p;
        else if (between < 0 && mayCut(p))
            between = p;
    }
    if (afterSpace >= 0)
        return afterSpace;
    if (between >= 0)
        return between;
    for (; p < limit; ++p) {
        if (m_text.isGraphemeBoundary(p) && (markEdge[std::size_t(p)] || mayCut(p)))
            return p;
    }
    return limit;
}

// What the toolkit must see before the characters from start to end, laid out alone, so that
// they take the script they have in the line from lineStart to lineEnd: nothing, or a character
// of the line in that script, before them if there is one, else after them.
QString BidiLines::context(qsizetype start, qsizetype end, qsizetype lineStart, qsizetype lineEnd,
                           QChar::Script wanted) const
{
    QChar::Script alone = QChar::Script_Common;
    for (qsizetype i = start; i < end && alone <= QChar::Script_Common;) {
        const CodePoints::Decoded decoded = CodePoints::decode(m_shown, i);
        alone = QChar::script(decoded.c);
        i += decoded.length;
    }
    if (alone == wanted)
        return {};
    for (qsizetype i = start; i > lineStart;) {
        --i;
        if (i > lineStart && m_shown.at(i).isLowSurrogate() && m_shown.at(i - 1).isHighSurrogate())
            --i;
        const CodePoints::Decoded decoded = CodePoints::decode(m_shown, i);
        if (QChar::script(decoded.c) == wanted)
            return m_shown.sliced(i, decoded.length);
    }
    for (qsizetype i = end; i < lineEnd;) {
        const CodePoints::Decoded decoded = CodePoints::decode(m_shown, i);
        if (QChar::script(decoded.c) == wanted)
            return m_shown.sliced(i, decoded.length);
        i += decoded.length;
    }
    return {};
}

// The characters from start to end, all of one level, laid out on one line in its direction,
// after context.
std::unique_ptr<TextBlock> BidiLines::layOut(qsizetype start, qsizetype end, int level,
                                             const QString &context) const
{
    std::unique_ptr<TextBlock> block = m_blocks.make(start, end, directionOf(level), context);
    block->layout.beginLayout();
    QTextLine line = block->layout.createLine();
    line.setNumColumns(int(end - block->start));
    block->layout.endLayout();
    return block;
}

// The line from start to end: the pieces of its runs side by side, whole where the line holds
// all of one on its level, else laid out again for the part of it the line shows.
void BidiLines::addLine(LaidOutLines &laid, const Pieces &pieces, qsizetype start,
                        qsizetype end) const
{
    const bool rightToLeft = m_paragraph.direction() == Qt::RightToLeft;
    TextLine line;
    line.start = start;
    line.end = end;
    const std::size_t first = laid.parts.size();
    laid.firstPart.push_back(int(first));
    // The scripts the toolkit would shape the line's characters in, laid out alone.
    const bool whole = start == 0 && end == m_text.size();
    const std::vector<QChar::Script> own = whole
            ? std::vector<QChar::Script>()
            : scriptsOf(QStringView(m_shown).sliced(start, end - start));
    const auto scriptAt = [&](qsizetype at) {
        return whole ? m_scripts[std::size_t(at)] : own[std::size_t(at - start)];
    };
    qreal x = 0;
    for (const BidiParagraph::Run &run : m_paragraph.visualRuns(start, end)) {
        const auto begin = std::upper_bound(m_cuts.cbegin(), m_cuts.cend(), run.start) - 1;
        const auto stop = std::lower_bound(m_cuts.cbegin(), m_cuts.cend(), run.end);
        const qsizetype count = stop - begin;
        for (qsizetype i = 0; i < count; ++i) {
            const auto cut = run.isRightToLeft() ? stop - 1 - i : begin + i;
            const std::size_t piece = std::size_t(cut - m_cuts.cbegin());
            const qsizetype from = std::max(*cut, run.start);
            const qsizetype to = std::min(*(cut + 1), run.end);
            const TextBlock *block = pieces[piece].get();
            const QChar::Script script = scriptAt(from);
            if (from != *cut || to != *(cut + 1) || (m_paragraph.level(from) & 1) != (run.level & 1)
                || m_scripts[std::size_t(from)] != script) {
                laid.blocks.push_back(
                        layOut(from, to, run.level, context(from, to, start, end, script)));
                block = laid.blocks.back().get();
            }
            const QTextLine shown = block->layout.lineAt(0);
            const qreal a = cursorX(*block, from);
            const qreal b = cursorX(*block, to);
            LinePart part;
            part.block = block;
            part.start = from;
            part.end = to;
            part.level = run.level;
            part.x = x;
            part.from = std::min(a, b);
            part.width = std::abs(b - a);
            x += part.width;
            line.ascent = qMax(line.ascent, shown.ascent());
            line.descent = qMax(line.descent, shown.descent());
            laid.parts.push_back(std::move(part));
        }
    }

    // The toolkit leaves the spaces at the line's end out of its width, and on a right-to-left
    // line hangs them off its left edge; it counts what the last glyph paints beyond its
    // advance.
    std::vector<int> inTextOrder(laid.parts.size() - first);
    for (std::size_t i = 0; i < inTextOrder.size(); ++i)
        inTextOrder[i] = int(first + i);
    std::sort(inTextOrder.begin(), inTextOrder.end(), [&](int a, int b) {
        return laid.parts[std::size_t(a)].start < laid.parts[std::size_t(b)].start;
    });
    qsizetype trimmed = end;
    while (trimmed > start && m_shown.at(trimmed - 1) == u' ')
        --trimmed;
    qreal hanging = 0;
    for (const int index : inTextOrder) {
        const LinePart &part = laid.parts[std::size_t(index)];
        if (part.end > trimmed)
            hanging += advance(*part.block, std::max(part.start, trimmed), part.end);
    }
    line.naturalWidth = x - hanging;
    if (trimmed == end && !inTextOrder.empty()) {
        const LinePart &last = laid.parts[std::size_t(inTextOrder.back())];
        line.naturalWidth += last.block->layout.lineAt(0).naturalTextWidth()
                - advance(*last.block, last.block->start, last.end);
    }
    if (rightToLeft) {
        for (std::size_t i = first; i < laid.parts.size(); ++i)
            laid.parts[i].x -= hanging;
    }
    line.height = std::ceil(line.ascent + line.descent);
    laid.lines.push_back(line);
    laid.inTextOrder.insert(laid.inTextOrder.end(), inTextOrder.cbegin(), inTextOrder.cend());
}

std::unique_ptr<LaidOutLines> BidiLines::oneLine() const
{
    if (m_text.size() == 0)
        return m_blocks.oneLine({0, 0}, false);
    Pieces pieces;
    for (std::size_t i = 0; i + 1 < m_cuts.size(); ++i)
        pieces.push_back(layOut(m_cuts[i], m_cuts[i + 1], m_paragraph.level(m_cuts[i]),
                                context(m_cuts[i], m_cuts[i + 1], 0, m_text.size(),
                                        m_scripts[std::size_t(m_cuts[i])])));
    auto laid = std::make_unique<LaidOutLines>();
    addLine(*laid, pieces, 0, m_text.size());
    laid->firstPart.push_back(int(laid->parts.size()));
    std::move(pieces.begin(), pieces.end(), std::back_inserter(laid->blocks));
    return laid;
}

// How far along the text, in its own order, each grapheme boundary stands on the one-line
// layout, whose blocks are the pieces in the text's order.
const WrapPoints &BidiLines::wrapPoints(const LaidOutLines &oneLine) const
{
    if (!m_wrap) {
        const qsizetype n = m_text.size();
        std::vector<qreal> along(std::size_t(n + 1), 0);
        qreal x = 0;
        for (std::size_t i = 0; i + 1 < m_cuts.size(); ++i) {
            const TextBlock &piece = *oneLine.blocks[i];
            for (qsizetype p = m_cuts[i]; p <= m_cuts[i + 1]; ++p) {
                if (m_text.isGraphemeBoundary(p))
                    along[std::size_t(p)] = x + advance(piece, m_cuts[i], p);
            }
            x += advance(piece, m_cuts[i], m_cuts[i + 1]);
        }
        m_wrap.emplace(m_text, m_shown, std::move(along));
    }
    return *m_wrap;
}

std::unique_ptr<LaidOutLines> BidiLines::wrapped(const std::shared_ptr<const LaidOutLines> &oneLine,
                                                 qreal firstWidth, qreal width) const
{
    const qsizetype n = m_text.size();
    if (n == 0)
        return m_blocks.oneLine({0, 0}, false);
    const WrapPoints &wrap = wrapPoints(*oneLine);
    auto laid = std::make_unique<LaidOutLines>();
    laid->shown = oneLine;
    for (qsizetype start = 0; start < n;) {
        const qsizetype end = wrap.lineEnd(start, laid->lines.empty() ? firstWidth : width);
        addLine(*laid, oneLine->blocks, start, end);
        start = end;
    }
    laid->firstPart.push_back(int(laid->parts.size()));
    return laid;
}
