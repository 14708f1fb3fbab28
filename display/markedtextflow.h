// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_DISPLAY_MARKEDTEXTFLOW_H
#define TARVOLIN_DISPLAY_MARKEDTEXTFLOW_H

#include "display/markedtextlayout.h"
#include "display/markedtextpainter.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

QT_BEGIN_NAMESPACE
class QPainter;
QT_END_NAMESPACE

// A text of pieces joined by a separator, laid out with every character visible as the result
// list shows it (MarkedTextLayout): on one line, or on lines of a width. Each piece is laid out
// on its own direction, so that nothing in one piece can move another; the pieces and their
// separators follow each other left to right, in the text's order. A line breaks after the
// separator between two pieces, and inside a piece only when the piece does not fit on a line
// (PieceLines). Positions are positions in the joined text, and coordinates are the flow's own,
// its first line's top left at 0, 0.
//
// Every question takes the width to lay the text out at (negative: all on one line). What is
// placed at a width is kept, a few widths at a time, and never changed: asking at one width
// changes nothing at another, and asking again gives the same. Its lines know what stands on
// them: a paint, a hit test or a caret looks up its line and costs what is on that line. A line
// of the flow is made of segments, each one line of a run's own layout (a piece or a separator);
// all lines are equally high, and every box the flow gives lies within its line.
class MarkedTextFlow
{
public:
    MarkedTextFlow(const QStringList &pieces, const QString &separator, const QFont &font);
    ~MarkedTextFlow();
    MarkedTextFlow(const MarkedTextFlow &) = delete;
    MarkedTextFlow &operator=(const MarkedTextFlow &) = delete;

    const MarkedText &markedText() const { return m_marked; }
    const QString &text() const { return m_marked.text(); }

    int lineCount(int width) const;
    qreal lineHeight() const { return m_lineHeight; }
    // The width of the text on one line.
    qreal oneLineWidth() const { return m_oneLineWidth; }

    void paint(int width, QPainter *painter, const MarkedTextPainter::Colors &colors,
               qsizetype selectionStart, qsizetype selectionEnd, const QRectF &clip) const;

    // The position nearest to point, at a place where the cursor may stand.
    qsizetype positionAt(int width, QPointF point) const;
    // The cursor at position, one pixel wide and a line high. A position where a line ends and
    // the next starts is the next line's, or with atLineEnd, the one's that ends there.
    QRectF cursorRect(int width, qsizetype position, bool atLineEnd = false) const;
    // The box of the character (or of the mark) that starts at position.
    QRectF characterRect(int width, qsizetype position) const;
    // The first position of the line that holds position, and the position after its last
    // character.
    std::pair<qsizetype, qsizetype> lineRange(int width, qsizetype position,
                                              bool atLineEnd = false) const;
    // Where the cursor may stand next, step characters as a person counts them (graphemes, and
    // either side of every mark) from position.
    qsizetype nextStop(qsizetype position, int step) const;

private:
    struct Run;
    // One line of a run's layout, where it stands on a line of the flow.
    struct Segment
    {
        std::size_t run = 0;
        int runLine = 0;
        std::shared_ptr<const LaidOutLines> lines; // the run's layout at this width
        QPointF topLeft;
        int line = 0; // of the flow
    };
    // The flow at one width.
    struct Placement
    {
        std::vector<Segment> segments;       // line by line, left to right
        std::vector<std::size_t> lineStarts; // each line's first segment, and the end
        int lineCount = 0;
    };

    std::shared_ptr<const Placement> placed(int width) const;
    std::unique_ptr<Placement> place(int width) const;
    qreal leadWidth(std::size_t run) const;
    std::size_t runFor(qsizetype position, bool endBelongs) const;
    int lineAt(const Placement &placement, qreal y) const;
    std::pair<std::size_t, const Segment *> cursorSegment(const Placement &placement,
                                                          qsizetype position, bool atLineEnd) const;
    QRectF withinLine(const Segment &segment, qreal left, qreal right) const;
    const Segment &segmentFor(const Placement &placement, std::size_t run, qsizetype local) const;

    MarkedText m_marked;
    QFont m_font;
    std::vector<Run> m_runs;
    qreal m_lineHeight = 0;
    qreal m_ascent = 0;
    qreal m_oneLineWidth = 0;
    // A cache of what was placed, by width, the one asked for last first: made when first asked
    // for, never changed.
    mutable std::vector<std::pair<int, std::shared_ptr<const Placement>>> m_placed;
};

#endif // TARVOLIN_DISPLAY_MARKEDTEXTFLOW_H
