// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "display/wrappoints.h"

#include <QTextBoundaryFinder>

WrapPoints::WrapPoints(const MarkedText &text, const QString &shown, std::vector<qreal> along,
                       std::function<qreal(qsizetype)> overhang)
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
    // Where a line may break, as the toolkit finds it in the text it lays out: where Unicode's
    // rules allow, and after every space, which ends a word for the toolkit whatever follows.
    m_breaks.assign(std::size_t(shown.size() + 1), false);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, shown);
    for (qsizetype at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary())
        m_breaks[std::size_t(at)] = true;
    qsizetype grapheme = 0; // where the one before at starts
    for (qsizetype at = 1; at < shown.size(); ++at) {
        if (!m_boundaries[std::size_t(at)])
            continue;
        if (shown.at(grapheme) == u' ' && shown.at(at) != u' ')
            m_breaks[std::size_t(at)] = true;
        grapheme = at;
    }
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
    qsizetype lastBreak = -1;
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
        if (m_breaks[std::size_t(p)] && content > start && fits(content))
            lastBreak = p;
        if (m_text.text().at(p - 1) == u' ' ? along(p) - along(start) <= room : fits(p))
            lastFit = p;
        else if (m_text.text().at(p - 1) != u' ')
            break;
    }
    if (lastBreak > start)
        return lastBreak;
    if (lastFit > start)
        return lastFit;
    return end < 0 ? n : end; // n: the empty text
}
