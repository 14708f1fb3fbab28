// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "display/bidilines.h"

// Longer than the layer's other files: the pieces of a bidirectional text, their scripts and
// joining, and the lines made of them belong to one strategy, whose parts share its pieces.

#include "display/codepoints.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>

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

// Where the cursor at position stands on block's line, whose first character stands for the
// text's at origin.
qreal cursorX(const TextBlock &block, qsizetype position, qsizetype origin)
{
    return block.layout.lineAt(0).cursorToX(int(position - origin));
}
qreal cursorX(const TextBlock &block, qsizetype position)
{
    return cursorX(block, position, block.start);
}

// The advance of the characters from start to end of part, which runs one way.
qreal advance(const LinePart &part, qsizetype start, qsizetype end)
{
    return std::abs(cursorX(*part.block, end, part.blockStart())
                    - cursorX(*part.block, start, part.blockStart()));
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
    m_markEdges.assign(std::size_t(n + 1), false);
    for (const VisibleChars::Mark &mark : m_text.marks()) {
        m_markEdges[std::size_t(mark.position)] = true;
        m_markEdges[std::size_t(mark.position + mark.length)] = true;
    }
    // The toolkit shapes each run of one level and one script apart.
    std::vector<qsizetype> scriptEnds;
    for (qsizetype i = 1; i <= n; ++i) {
        if (i == n || m_scripts[std::size_t(i)] != m_scripts[std::size_t(i - 1)])
            scriptEnds.push_back(i);
    }
    m_cuts.push_back(0);
    for (qsizetype start = 0; start < n;) {
        const qsizetype scriptEnd
                = *std::upper_bound(scriptEnds.cbegin(), scriptEnds.cend(), start);
        start = nextCut(start, std::min(m_paragraph.levelEnd(start), scriptEnd));
        m_cuts.push_back(start);
    }
    if (n == 0)
        m_cuts.push_back(0);
    m_uniform.assign(m_cuts.size(), -1);
    m_fonts.resize(m_cuts.size());
    m_startX.resize(m_cuts.size());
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

// Whether the grapheme before end is a space (with the marks on it), which the toolkit counts
// no glyph of at a line's end.
bool BidiLines::endsWithSpace(qsizetype end) const
{
    qsizetype grapheme = end - 1;
    while (grapheme > 0 && !m_text.isGraphemeBoundary(grapheme))
        --grapheme;
    return m_shown.at(grapheme) == u' ';
}

// Whether the characters either side of at are shaped the same apart as together: no letters
// join there, and no kerning or ligature joins them.
bool BidiLines::mayCut(qsizetype at) const
{
    return !joins(at) && m_blocks.shapedApart(m_shown, at);
}

// Where the piece that starts at start ends, at limit at the latest: at a mark's edge, else
// after a space, else between two characters, where the piece may be cut; a word of letters
// that join all along stays whole.
qsizetype BidiLines::nextCut(qsizetype start, qsizetype limit) const
{
    if (limit - start <= 2 * PieceLength)
        return limit;
    qsizetype afterSpace = -1;
    qsizetype between = -1;
    qsizetype p = start + PieceLength;
    for (; p <= start + 4 * PieceLength && p < limit; ++p) {
        if (!m_text.isGraphemeBoundary(p))
            continue;
        if (m_markEdges[std::size_t(p)])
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
        if (m_text.isGraphemeBoundary(p) && (m_markEdges[std::size_t(p)] || mayCut(p)))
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

// Whether the characters from start to end of a piece, a stretch a line cuts out of it, show as
// the toolkit would show them laid out alone: cut where they shape apart, and all in the one
// font and script of the whole piece (which decide the line's height).
bool BidiLines::showsAsAlone(std::size_t piece, const TextBlock &block, qsizetype start,
                             qsizetype end) const
{
    // A mark's stand-in is shaped on its own.
    const auto apart = [&](qsizetype at) { return m_markEdges[std::size_t(at)] || mayCut(at); };
    if ((start != m_cuts[piece] && !apart(start)) || (end != block.end && !apart(end)))
        return false;
    return isUniform(piece, block);
}

// Whether the glyphs of a piece are all of one font, and its characters of one script.
bool BidiLines::isUniform(std::size_t piece, const TextBlock &block) const
{
    signed char &uniform = m_uniform[piece];
    if (uniform < 0) {
        const auto first = m_scripts.cbegin() + m_cuts[piece];
        const auto last = m_scripts.cbegin() + block.end;
        bool one = std::all_of(first, last, [&](QChar::Script each) { return each == *first; });
        QRawFont font;
        for (const QGlyphRun &run : block.layout.lineAt(0).glyphRuns()) {
            if (!font.isValid())
                font = run.rawFont();
            else if (!(run.rawFont() == font))
                one = false;
        }
        uniform = one ? 1 : 0;
        m_fonts[piece] = font;
    }
    return uniform == 1;
}

// How far the glyph of the grapheme that ends at end paints beyond its advance, which the
// toolkit adds to the width of a line that ends there; unknown where it has more than one.
std::optional<qreal> BidiLines::overhang(std::size_t piece, const TextBlock &block,
                                         qsizetype end) const
{
    qsizetype last = end - 1;
    while (last > 0 && !m_text.isGraphemeBoundary(last))
        --last;
    // A character that no letter beside it changes has the glyph the font gives it alone: in
    // a piece of one font, that one's (most lines end at a mark or such a letter).
    const QChar c = m_shown.at(last);
    if (end - last == 1 && !c.isSurrogate() && c.joiningType() == QChar::Joining_None
        && isUniform(piece, block)) {
        const QRawFont &font = m_fonts[piece];
        const QString key = font.familyName() + u'/' + font.styleName() + u'/'
                + QString::number(font.pixelSize()) + u'/' + c;
        auto found = m_overhangs.constFind(key);
        if (found == m_overhangs.cend()) {
            const QList<quint32> glyphs = font.glyphIndexesForString(QString(c));
            if (glyphs.size() != 1)
                return std::nullopt;
            const qreal advance = font.advancesForGlyphIndexes(glyphs).front().x();
            found = m_overhangs.insert(
                    key, std::max(qreal(0), font.boundingRect(glyphs.front()).right() - advance));
        }
        return found.value();
    }
    const QList<QGlyphRun> runs
            = block.layout.lineAt(0).glyphRuns(int(last - block.start), int(end - last));
    if (runs.size() != 1 || runs.front().glyphIndexes().size() != 1)
        return std::nullopt;
    const QRawFont font = runs.front().rawFont();
    const quint32 glyph = runs.front().glyphIndexes().front();
    const qreal advance = font.advancesForGlyphIndexes({glyph}).front().x();
    return std::max(qreal(0), font.boundingRect(glyph).right() - advance);
}

// A block of the characters from start to end alone, after context, in level's direction, and
// where they start in it: one laid out before for the same characters, marks and context (a
// line's edge cuts out the same stretches again and again, at every width), else a new one.
std::pair<std::shared_ptr<const TextBlock>, qsizetype> BidiLines::relaid(
        qsizetype start, qsizetype end, int level, const QString &context) const
{
    QString key = QChar((level & 1) ? u'r' : u'l') + context + u'\u0001'
            + QStringView(m_shown).sliced(start, end - start) + u'\u0001';
    const QList<VisibleChars::Mark> &marks = m_text.marks();
    for (qsizetype m = m_text.firstMarkFrom(start); m < marks.size() && marks.at(m).position < end;
         ++m) {
        key += QString::number(marks.at(m).position - start) + u':'
                + QString::number(marks.at(m).length) + u':' + marks.at(m).label + u';';
    }
    auto found = m_relaid.constFind(key);
    if (found == m_relaid.cend()) {
        // A bound on what is kept, however often the text is wrapped anew.
        if (m_relaid.size() >= 4096)
            m_relaid.clear();
        std::shared_ptr<const TextBlock> block = layOut(start, end, level, context);
        found = m_relaid.insert(key, {block, start - block->start});
    }
    return {found->block, found->offset};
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
// all of one on its level, else laid out again for the part of it the line shows. Longer than the
// layer's other functions: whether a piece is reused, cut or laid out again, and what its last
// glyph paints beyond the line, are decided together on the state of the line being built.
void BidiLines::addLine(LaidOutLines &laid, const Pieces &pieces, qsizetype start,
                        qsizetype end) const
{
    TextLine line;
    line.start = start;
    line.end = end;
    const std::size_t first = laid.parts.size();
    laid.firstPart.push_back(int(first));
    // The scripts the toolkit would shape the line's characters in, laid out alone: as on one
    // line, but for those before its first of a script, which take that one's.
    qsizetype firstScript = start;
    QChar::Script leading = QChar::Script_Common;
    while (firstScript < end && leading <= QChar::Script_Common) {
        const CodePoints::Decoded decoded = CodePoints::decode(m_shown, firstScript);
        leading = QChar::script(decoded.c);
        if (leading <= QChar::Script_Common)
            firstScript += decoded.length;
    }
    const auto scriptAt
            = [&](qsizetype at) { return at < firstScript ? leading : m_scripts[std::size_t(at)]; };
    // Where a piece's character stands on its block's line: by the advances along the text
    // where they are measured (the piece runs one way), else asked.
    const auto xOf = [&](const TextBlock &block, std::size_t piece, bool reused, qsizetype at,
                         qsizetype moved) {
        if (!reused || !m_wrap || !m_text.isGraphemeBoundary(at))
            return cursorX(block, at, block.start + moved);
        const qreal along = m_wrap->along(at) - m_wrap->along(m_cuts[piece]);
        return (m_paragraph.level(m_cuts[piece]) & 1) ? m_startX[piece] - along
                                                      : m_startX[piece] + along;
    };
    qreal x = 0;
    qreal lastOverhang = 0; // of a stretch that ends the line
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
            bool whole = from == *cut && to == *(cut + 1);
            const bool sameRun = (m_paragraph.level(from) & 1) == (run.level & 1)
                    && m_scripts[std::size_t(from)] == script;
            const bool stretch = sameRun && !whole && showsAsAlone(piece, *block, from, to);
            std::optional<qreal> beyond;
            if (stretch && to == end && !endsWithSpace(end))
                beyond = overhang(piece, *block, to);
            qsizetype moved = 0;
            if (!sameRun
                || (!whole && (!stretch || (to == end && !endsWithSpace(end) && !beyond)))) {
                const auto [shared, offset]
                        = relaid(from, to, run.level, context(from, to, start, end, script));
                laid.shared.push_back(shared);
                block = shared.get();
                moved = from - offset - block->start;
                whole = true;
            }
            const bool reused = block == pieces[piece].get();
            const QTextLine shown = block->layout.lineAt(0);
            const qreal a = xOf(*block, piece, reused, from, moved);
            const qreal b = xOf(*block, piece, reused, to, moved);
            LinePart part;
            part.block = block;
            part.moved = moved;
            part.start = from;
            part.end = to;
            part.level = run.level;
            part.whole = whole;
            part.selectsLine = true;
            if (!whole && beyond)
                lastOverhang = *beyond;
            part.x = x;
            part.from = std::min(a, b);
            part.width = std::abs(b - a);
            x += part.width;
            line.ascent = qMax(line.ascent, shown.ascent());
            line.descent = qMax(line.descent, shown.descent());
            laid.parts.push_back(std::move(part));
        }
    }

    // Laid out on one line as long as it is, a line's width is the toolkit's for all of it,
    // spaces at its end too, and what its last glyph paints beyond its advance.
    std::vector<int> inTextOrder(laid.parts.size() - first);
    for (std::size_t i = 0; i < inTextOrder.size(); ++i)
        inTextOrder[i] = int(first + i);
    std::sort(inTextOrder.begin(), inTextOrder.end(), [&](int a, int b) {
        return laid.parts[std::size_t(a)].start < laid.parts[std::size_t(b)].start;
    });
    line.naturalWidth = x;
    if (end > start && !endsWithSpace(end) && !inTextOrder.empty()) {
        const LinePart &last = laid.parts[std::size_t(inTextOrder.back())];
        if (last.whole) {
            line.naturalWidth += last.block->layout.lineAt(0).naturalTextWidth()
                    - advance(last, last.blockStart(), last.end);
        } else {
            line.naturalWidth += lastOverhang;
        }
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
            const qreal from = cursorX(piece, m_cuts[i]);
            m_startX[i] = from;
            for (qsizetype p = m_cuts[i]; p <= m_cuts[i + 1]; ++p)
                along[std::size_t(p)] = x + std::abs(cursorX(piece, p) - from);
            x = along[std::size_t(m_cuts[i + 1])];
        }
        // The toolkit counts what the glyph at a line's end paints beyond its advance when
        // it sees whether the line fits.
        const auto beyond = [this, &oneLine](qsizetype end) {
            const std::size_t piece
                    = std::size_t(std::upper_bound(m_cuts.cbegin(), m_cuts.cend(), end - 1)
                                  - m_cuts.cbegin() - 1);
            return overhang(piece, *oneLine.blocks[piece], end).value_or(0);
        };
        m_wrap.emplace(m_text, m_shown, std::move(along), beyond);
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
        const qreal room = laid->lines.empty() ? firstWidth : width;
        qsizetype end = wrap.lineEnd(start, room);
        // A line that ends between letters that join shows them laid out alone, its last
        // letter in the form that ends a word, which may be wider than where the text whole
        // has it: where the line then does not fit, it breaks before, by as much as it is too
        // wide, until it fits or holds one character.
        for (qreal limit = room;;) {
            const std::size_t parts = laid->parts.size();
            const std::size_t shared = laid->shared.size();
            const std::size_t inTextOrder = laid->inTextOrder.size();
            addLine(*laid, oneLine->blocks, start, end);
            qreal shown = 0;
            for (std::size_t p = parts; p < laid->parts.size(); ++p)
                shown += laid->parts[p].width;
            const qreal measured = wrap.along(end) - wrap.along(start);
            const qreal over = laid->lines.back().naturalWidth - room;
            if (over <= 0 || shown <= measured)
                break;
            limit = std::min(limit, measured - over);
            const qsizetype before = wrap.lineEnd(start, limit);
            if (before >= end)
                break;
            end = before;
            laid->parts.erase(laid->parts.begin() + qsizetype(parts), laid->parts.end());
            laid->shared.resize(shared);
            laid->inTextOrder.resize(inTextOrder);
            laid->lines.pop_back();
            laid->firstPart.pop_back();
        }
        start = end;
    }
    laid->firstPart.push_back(int(laid->parts.size()));
    return laid;
}
