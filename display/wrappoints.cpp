// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "display/wrappoints.h"

#include <QTextBoundaryFinder>

WrapPoints::WrapPoints(const MarkedText &text, const QString &shown, std::vector<qreal> along,
                       std::function<qreal(qsizetype)> overhang, const Joined &joined)
    : m_text(text)
    , m_along(std::move(along))
    , m_overhang(std::move(overhang))
{
    // The graphemes the toolkit sees: a mark's stand-in is one, also where it marks a
    // combining character.
    m_boundaries.assign(std::size_t(shown.size() + 1), false);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, shown);
    for (qsizetype at = 0; at >= 0; at = graphemes.toNextBoundary())
        m_boundaries[std::size_t(at)] = true;
    m_boundaries.back() = true;
    m_breaks.assign(std::size_t(shown.size() + 1), None);
    if (!joined.empty()) {
        findJoinedBreaks(joined);
    } else {
        // As the toolkit finds them in the text it lays out: where Unicode's rules allow.
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, shown);
        for (qsizetype at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary())
            m_breaks[std::size_t(at)] = InPiece;
    }
    // And after every space, which ends a word for the toolkit whatever follows.
    qsizetype grapheme = 0; // where the one before at starts
    for (qsizetype at = 1; at < shown.size(); ++at) {
        if (!m_boundaries[std::size_t(at)])
            continue;
        if (shown.at(grapheme) == u' ' && shown.at(at) != u' ' && m_breaks[std::size_t(at)] == None)
            m_breaks[std::size_t(at)] = InPiece;
        grapheme = at;
    }
}

void WrapPoints::findJoinedBreaks(const Joined &joined)
{
    const QString &text = m_text.text();
    const QList<VisibleChars::Mark> &marks = m_text.marks();
    for (const auto &[start, end] : joined) {
        // A piece's own places: where the toolkit would break its characters alone (a tab's
        // break too, which a mark's stand-in would hide), and either side of a mark.
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text.sliced(start, end - start));
        for (qsizetype at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary())
            m_breaks[std::size_t(start + at)] = InPiece;
        for (qsizetype m = m_text.firstMarkFrom(start);
             m < marks.size() && marks.at(m).position < end; ++m) {
            m_breaks[std::size_t(marks.at(m).position)] = InPiece;
            m_breaks[std::size_t(marks.at(m).position + marks.at(m).length)] = InPiece;
        }
        m_breaks[std::size_t(start)] = start > 0 ? AfterSeparator : None;
        if (m_breaks[std::size_t(end)] != AfterSeparator)
            m_breaks[std::size_t(end)] = BeforeSeparator;
    }
    m_breaks.back() = AfterSeparator;
}

qsizetype WrapPoints::trimmed(qsizetype at, qsizetype from) const
{
    // Each space with the marks that combine with it, as the toolkit takes them.
    while (at > from) {
        qsizetype grapheme = at - 1;
        while (grapheme > from && !m_boundaries[std::size_t(grapheme)])
            --grapheme;
        if (m_text.text().at(grapheme) != u' ')
            break;
        at = grapheme;
    }
    return at;
}

qsizetype WrapPoints::lineEnd(qsizetype start, qreal room) const
{
    const qsizetype n = m_text.size();
    qsizetype lastBreak[AfterSeparator + 1] = {-1, -1, -1, -1};
    qsizetype lastFit = -1;
    qsizetype end = -1;
    // What a line that ends at at is wide, what its last glyph paints beyond its advance
    // counted where that may matter.
    const auto fits = [&](qsizetype at) {
        const qreal wide = along(at) - along(start);
        if (wide > room)
            return false;
        return !m_overhang || room - wide >= 1 || wide + m_overhang(at) <= room;
    };
    for (qsizetype p = start + 1; p <= n; ++p) {
        if (!m_boundaries[std::size_t(p)])
            continue;
        if (end < 0)
            end = p; // one character at least
        // Not after spaces alone: the toolkit gives every line a word.
        const qsizetype content = trimmed(p, start);
        const Break kind = m_breaks[std::size_t(p)];
        if (kind != None && content > start && fits(content))
            lastBreak[kind] = p;
        if (m_text.text().at(p - 1) == u' ' ? along(p) - along(start) <= room : fits(p))
            lastFit = p;
        else if (m_text.text().at(p - 1) != u' ')
            break;
    }
    for (const Break kind : {AfterSeparator, BeforeSeparator, InPiece}) {
        if (lastBreak[kind] > start)
            return lastBreak[kind];
    }
    if (lastFit > start)
        return lastFit;
    return end < 0 ? n : end; // n: the empty text
}
