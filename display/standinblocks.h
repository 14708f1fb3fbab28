// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_DISPLAY_STANDINBLOCKS_H
#define TARVOLIN_DISPLAY_STANDINBLOCKS_H

#include "display/laidoutlines.h"
#include "display/markedtext.h"

#include <QFont>
#include <QHash>

#include <memory>
#include <vector>

// Makes the toolkit layouts of stretches of a marked text (TextBlock): each marked character
// replaced by a stand-in, a neutral character that every font has, painted transparent and
// spaced to its mark's width, so that it takes the direction of the text around it as a visible
// symbol would. The text is laid out in the given direction, left-aligned.
class StandInBlocks
{
public:
    // text must outlive this.
    StandInBlocks(const MarkedText &text, const QFont &font, Qt::LayoutDirection direction);

    const MarkedText &text() const { return m_text; }
    const QFont &font() const { return m_font; }
    Qt::LayoutDirection direction() const { return m_direction; }

    // The stretch from start to end, not yet laid out.
    std::unique_ptr<TextBlock> make(qsizetype start, qsizetype end) const;
    // The same laid out in direction, one run of a reordered line: its spaces at its end are
    // not the line's, and count as any others. context: characters of the text around it that
    // the toolkit is to see before it, never painted, so that the stretch's neutral characters
    // take the script they have in its line (which decides their font). The block's line then
    // holds these first, and its start is before the stretch's.
    std::unique_ptr<TextBlock> make(qsizetype start, qsizetype end, Qt::LayoutDirection direction,
                                    QStringView context) const;
    // The characters from start to end as the toolkit lays them out: stand-ins for the marked.
    QString withStandIns(qsizetype start, qsizetype end) const;
    // Whether the graphemes either side of at, in shown (the text, or the text with its
    // stand-ins), are shaped the same apart as together in the font: no kerning or ligature
    // joins them, so a block may end there.
    bool shapedApart(const QString &shown, qsizetype at) const;
    // The text on one line, made of the blocks from each cut to the next (cuts runs from 0 to
    // the text's end). sideBySide: the blocks are placed by their advances, which only a text
    // that cannot be reordered allows.
    std::unique_ptr<LaidOutLines> oneLine(const std::vector<qsizetype> &cuts,
                                          bool sideBySide) const;

private:
    std::unique_ptr<TextBlock> make(qsizetype start, qsizetype end, Qt::LayoutDirection direction,
                                    QTextOption::Flags flags, QStringView context) const;
    qreal markWidth(const QString &label) const;

    const MarkedText &m_text;
    QFont m_font;
    Qt::LayoutDirection m_direction;
    qreal m_standInWidth;
    mutable QHash<QString, qreal> m_markWidths; // by label, measured once
};

#endif // TARVOLIN_DISPLAY_STANDINBLOCKS_H
