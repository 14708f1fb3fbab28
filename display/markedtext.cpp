// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "display/markedtext.h"

#include "display/codepoints.h"
#include "display/paintedmarks.h"

#include <algorithm>

namespace {

// The characters of text from start that no mark covers, in order, to visit until it returns
// true; whether one did. mark is the first of marks at or after start.
template<typename Visit>
bool anyUnmarked(QStringView text, qsizetype start, const QList<VisibleChars::Mark> &marks,
                 qsizetype mark, Visit visit)
{
    for (qsizetype i = start; i < text.size();) {
        // Both i and mark only move forward, so the whole walk is one pass over the text and its
        // marks.
        while (mark < marks.size() && marks.at(mark).position + marks.at(mark).length <= i)
            ++mark;
        // Inside a mark one code unit at a time is enough, even within a surrogate pair: nothing
        // is decoded before the mark ends.
        if (mark < marks.size() && marks.at(mark).position <= i) {
            ++i;
            continue;
        }
        const auto [c, length] = CodePoints::decode(text, i);
        if (visit(c))
            return true;
        i += length;
    }
    return false;
}

} // namespace

// The marks must be in order of position, as firstMarkFrom() searches them by halves.
MarkedText::MarkedText(const QString &text, const QList<VisibleChars::Mark> &marks)
    : m_text(text)
    , m_marks(marks)
{
    // One flag for each position a cursor can take, the end included: three code units have four.
    m_graphemes.assign(std::size_t(m_text.size() + 1), false);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, m_text);
    for (qsizetype at = 0; at >= 0; at = graphemes.toNextBoundary())
        m_graphemes[std::size_t(at)] = true;
    m_graphemes.back() = true;
    findStops();
}

MarkedText MarkedText::inFont(const QString &text, const QFont &font)
{
    return MarkedText(text, PaintedMarks::marks(text, font));
}

MarkedText MarkedText::ofPieces(const QStringList &pieces, const QString &separator,
                                const QFont &font)
{
    // Each piece is marked on its own, so the separator never gets a mark. With "ab" and "c"
    // joined by ", ", the marks of "c" move by 2 + 2 = 4.
    const QString text = pieces.join(separator);
    QList<VisibleChars::Mark> marks;
    qsizetype start = 0;
    for (const QString &piece : pieces) {
        for (VisibleChars::Mark &mark : PaintedMarks::marks(piece, font)) {
            mark.position += start;
            marks.append(std::move(mark));
        }
        start += piece.size() + separator.size();
    }
    return MarkedText(text, marks);
}

// The cursor stands between characters as a person counts them, and on either side of every
// mark.
void MarkedText::findStops()
{
    // A mark overrides the graphemes: one at 2 of length 3 makes 2 and 5 stops, even inside a
    // grapheme, and 3 and 4 none.
    m_stops = m_graphemes;
    for (const VisibleChars::Mark &mark : m_marks) {
        m_stops[std::size_t(mark.position)] = true;
        m_stops[std::size_t(mark.position + mark.length)] = true;
        for (qsizetype i = 1; i < mark.length; ++i)
            m_stops[std::size_t(mark.position + i)] = false;
    }
}

qsizetype MarkedText::firstMarkFrom(qsizetype position) const
{
    return std::lower_bound(
                   m_marks.cbegin(), m_marks.cend(), position,
                   [](const VisibleChars::Mark &mark, qsizetype at) { return mark.position < at; })
            - m_marks.cbegin();
}

qsizetype MarkedText::nextStop(qsizetype position, int step) const
{
    // Moves at least once, so a stop is left behind even when position is on one. step is 1 or -1;
    // past either end the result stays at that end.
    do {
        position += step;
    } while (position > 0 && position < m_text.size() && !isStop(position));
    return qBound(qsizetype(0), position, m_text.size());
}

std::pair<qsizetype, qsizetype> MarkedText::segmentAt(QTextBoundaryFinder::BoundaryType type,
                                                      qsizetype position) const
{
    QTextBoundaryFinder finder(type, m_text);
    finder.setPosition(position);
    const qsizetype start = finder.isAtBoundary() ? position : finder.toPreviousBoundary();
    // Looking for the start may have moved the finder, so it is set back first. In "ab cd", words
    // at 1 give 0 to 2; at the very end, the segment is empty.
    finder.setPosition(position);
    const qsizetype end = finder.toNextBoundary();
    return {qMax(qsizetype(0), start), end < 0 ? m_text.size() : end};
}

// start and end must not fall inside a mark: marks are picked by where they begin and keep their
// full length.
MarkedText MarkedText::sliced(qsizetype start, qsizetype end) const
{
    MarkedText part;
    part.m_text = m_text.sliced(start, end - start);
    for (qsizetype m = firstMarkFrom(start); m < m_marks.size() && m_marks.at(m).position < end;
         ++m) {
        VisibleChars::Mark mark = m_marks.at(m);
        mark.position -= start;
        part.m_marks.append(std::move(mark));
    }
    part.m_graphemes.assign(m_graphemes.cbegin() + start, m_graphemes.cbegin() + end + 1);
    // A cut may fall inside a grapheme, yet both ends of the part must be places for the cursor.
    part.m_graphemes.front() = true;
    part.m_graphemes.back() = true;
    part.findStops();
    return part;
}

bool MarkedText::hasRightToLeft() const
{
    return hasRightToLeft(0, m_text.size());
}

bool MarkedText::hasRightToLeft(qsizetype start, qsizetype end) const
{
    // The text is cut only at its end, so that positions still agree with those of the marks.
    return anyUnmarked(QStringView(m_text).first(end), start, m_marks, firstMarkFrom(start),
                       CodePoints::isRightToLeft);
}

// The first strongly directed character outside the marks decides; digits, spaces and marked
// characters have no say. A text without one runs left to right.
Qt::LayoutDirection MarkedText::ownDirection() const
{
    Qt::LayoutDirection direction = Qt::LeftToRight;
    anyUnmarked(m_text, 0, m_marks, 0, [&direction](char32_t c) {
        switch (QChar::direction(c)) {
        case QChar::DirL:
            return true;
        case QChar::DirR:
        case QChar::DirAL:
            direction = Qt::RightToLeft;
            return true;
        default:
            return false;
        }
    });
    return direction;
}
