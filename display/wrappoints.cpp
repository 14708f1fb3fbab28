// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "display/wrappoints.h"

#include <QTextBoundaryFinder>

WrapPoints::WrapPoints(const MarkedText &text, const QString &shown, std::vector<qreal> along)
    : m_text(text)
    , m_along(std::move(along))
{
    // Where a line may break, as the toolkit finds it in the text it lays out.
    m_breaks.assign(std::size_t(shown.size() + 1), false);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, shown);
    for (qsizetype at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary())
        m_breaks[std::size_t(at)] = true;
}

qsizetype WrapPoints::trimmed(qsizetype at, qsizetype from) const
{
    while (at > from && m_text.text().at(at - 1) == u' ')
        --at;
    return at;
}

qsizetype WrapPoints::lineEnd(qsizetype start, qreal room) const
{
    const qsizetype n = m_text.size();
    qsizetype lastBreak = -1;
    qsizetype lastFit = -1;
    qsizetype end = -1;
    for (qsizetype p = start + 1; p <= n; ++p) {
        if (!m_text.isGraphemeBoundary(p))
            continue;
        if (end < 0)
            end = p; // one character at least
        const qreal wide = along(p) - along(start);
        if (m_breaks[std::size_t(p)] && along(trimmed(p, start)) - along(start) <= room)
            lastBreak = p;
        if (wide <= room)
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
