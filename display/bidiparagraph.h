// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_DISPLAY_BIDIPARAGRAPH_H
#define TARVOLIN_DISPLAY_BIDIPARAGRAPH_H

#include "display/visiblechars.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

// The bidirectional embedding levels of a text, resolved once over the whole of it as one
// paragraph (the Unicode Bidirectional Algorithm), and the order in which any stretch of it, a
// line, shows: its runs from left to right. A marked character counts as the neutral character
// the layout draws in its place (a '*'), so a marked direction control steers nothing.
//
// The levels are the ones the toolkit's own text layout gives the same text, also where that
// layout departs from the algorithm as Unicode writes it (the source says where, and why we
// follow it): a text laid out here in runs shows every character where the toolkit's layout of
// the whole would show it. A line's order applies rule L1 at the line's end (its trailing
// spaces and controls go to the paragraph's level) and rule L2, in time that grows with the
// runs of the line, not with the text.
class BidiParagraph
{
public:
    // Resolves the levels of text, whose marks are drawn as neutral characters, on direction;
    // on the direction of its first strong character when direction is Qt::LayoutDirectionAuto,
    // left to right if it has none.
    BidiParagraph(QStringView text, const QList<VisibleChars::Mark> &marks,
                  Qt::LayoutDirection direction);

    qsizetype size() const { return qsizetype(m_levels.size()); }
    Qt::LayoutDirection direction() const
    {
        return m_baseLevel ? Qt::RightToLeft : Qt::LeftToRight;
    }
    // Whether anything in the text is right to left or embedded, so that a line of it may be
    // reordered; when not, every level is the paragraph's.
    bool isMixed() const { return m_mixed; }
    // The level of the code unit at position, before rule L1 moves a line's trailing spaces.
    int level(qsizetype position) const { return m_levels[std::size_t(position)]; }
    // Where the stretch of one level that holds position ends.
    qsizetype levelEnd(qsizetype position) const;

    // A stretch of code units on one level, shown left to right when its level is even and
    // right to left when odd.
    struct Run
    {
        qsizetype start = 0;
        qsizetype end = 0;
        int level = 0;

        bool isRightToLeft() const { return level & 1; }
        friend bool operator==(const Run &, const Run &) = default;
    };
    // The runs of the line from start to end, from left to right.
    std::vector<Run> visualRuns(qsizetype start, qsizetype end) const;

private:
    void resolve(QStringView shown);

    std::uint8_t m_baseLevel = 0;
    bool m_mixed = false;
    std::vector<std::uint8_t> m_levels;
    // Where each run of one level starts, with the text's end last.
    std::vector<qsizetype> m_runStarts;
    // The code units that go to the paragraph's level at a line's end: spaces, isolate
    // controls, embedding controls and other characters the algorithm passes over.
    std::vector<bool> m_trailable;
};

#endif // TARVOLIN_DISPLAY_BIDIPARAGRAPH_H
