// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_DISPLAY_MARKEDTEXTLAYOUT_H
#define TARVOLIN_DISPLAY_MARKEDTEXTLAYOUT_H

#include "display/laidoutlines.h"
#include "display/linestrategy.h"
#include "display/markedtext.h"
#include "display/standinblocks.h"

#include <QFont>
#include <QPointF>

#include <memory>
#include <utility>

// The geometry of a text with a mark for each of its invisible or look-alike characters
// (MarkedText): each mark laid out as one neutral character as wide as its label in its frame,
// where the character stands, so that a marked bidirectional control steers nothing. Positions
// are positions in the text, so cursor positions, selections and hit tests are the text's. The
// text takes its own direction from its first strong character, unless told otherwise.
//
// The lines are laid out by one of two strategies, chosen once: PieceLines for a text without
// right-to-left characters (laid out once, wrapped by arithmetic), BlockLines for one with them
// (each line laid out whole). Either costs, for a paint, a hit test or a caret, what the part
// on screen costs. The one-line layout and the last two wrapped ones are kept: asking for them
// again lays nothing out, and what was handed out is never changed. MarkedTextPainter paints
// them.
class MarkedTextLayout
{
public:
    MarkedTextLayout(const MarkedText &text, const QFont &font,
                     Qt::LayoutDirection direction = Qt::LayoutDirectionAuto);
    ~MarkedTextLayout();
    MarkedTextLayout(const MarkedTextLayout &) = delete;
    MarkedTextLayout &operator=(const MarkedTextLayout &) = delete;

    const MarkedText &markedText() const { return m_marked; }
    const QString &text() const { return m_marked.text(); }
    const QList<VisibleChars::Mark> &marks() const { return m_marked.marks(); }
    const QFont &font() const { return m_blocks.font(); }

    // The text on one line.
    std::shared_ptr<const LaidOutLines> oneLine() const;
    // The text on lines of width, the first of them firstWidth wide.
    std::shared_ptr<const LaidOutLines> wrapped(qreal firstWidth, qreal width) const;

    // On lines: the line that holds position (the one that starts there at a line's end, the
    // last one at the text's end); where the cursor at position stands on line, whose left
    // stands at lineLeft; and the cursor position nearest to x on line.
    int lineForPosition(const LaidOutLines &lines, qsizetype position) const;
    qreal cursorToX(const LaidOutLines &lines, qsizetype position, int line, qreal lineLeft) const;
    qsizetype xToCursor(const LaidOutLines &lines, int line, qreal x, qreal lineLeft) const;
    // Where a part's block stands when its line's top left stands at topLeft.
    static QPointF blockOrigin(const TextLine &line, const LinePart &part, QPointF topLeft);
    // The left and right of the mark of the given index on part's block's line.
    std::pair<qreal, qreal> markEdges(const LinePart &part, qsizetype mark) const;

private:
    MarkedText m_marked;
    StandInBlocks m_blocks;
    std::unique_ptr<LineStrategy> m_lines;
    // A cache of what the strategy made, by width: made when first asked for, never changed.
    mutable std::shared_ptr<const LaidOutLines> m_oneLine;
    struct Wrapped
    {
        qreal firstWidth = -1;
        qreal width = -1;
        std::shared_ptr<const LaidOutLines> lines;
    };
    mutable Wrapped m_wrapped[2];
    mutable int m_lastWrapped = 0;
};

#endif // TARVOLIN_DISPLAY_MARKEDTEXTLAYOUT_H
