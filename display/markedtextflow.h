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
// separators follow each other left to right, in the text's order. Positions are positions in
// the joined text, and coordinates are the flow's own, its first line's top left at 0, 0.
//
// Each width it is laid out at is kept (MarkedTextLayout), and its lines know what stands on
// them: a paint, a hit test or a caret looks up its line and costs what is on that line. A line
// of the flow is made of segments, each one line of a run's own layout (a piece or a separator).
class MarkedTextFlow
{
public:
    MarkedTextFlow(const QStringList &pieces, const QString &separator, const QFont &font);
    ~MarkedTextFlow();
    MarkedTextFlow(const MarkedTextFlow &) = delete;
    MarkedTextFlow &operator=(const MarkedTextFlow &) = delete;

    const MarkedText &markedText() const { return m_marked; }
    const QString &text() const { return m_marked.text(); }

    // Lays the text out on lines of width, or all on one line when width is negative; nothing
    // is done when it is laid out so already.
    void layOut(int width);
    int lineCount() const { return m_lineCount; }
    qreal lineHeight() const { return m_lineHeight; }
    // The width of the text on one line, whatever the current layout.
    qreal oneLineWidth();

    void paint(QPainter *painter, const MarkedTextPainter::Colors &colors, qsizetype selectionStart,
               qsizetype selectionEnd, const QRectF &clip) const;

    // The position nearest to point, at a place where the cursor may stand.
    qsizetype positionAt(QPointF point) const;
    // The cursor at position, one pixel wide and a line high.
    QRectF cursorRect(qsizetype position) const;
    // The box of the character (or of the mark) that starts at position.
    QRectF characterRect(qsizetype position) const;
    // The first position of the line that holds position, and the position after its last
    // character.
    std::pair<qsizetype, qsizetype> lineRange(qsizetype position) const;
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
    };

    void measure();
    std::size_t runFor(qsizetype position, bool endBelongs) const;
    int lineAt(qreal y) const;
    const Segment &segmentFor(std::size_t run, qsizetype local) const;

    MarkedText m_marked;
    QFont m_font;
    std::vector<Run> m_runs;
    std::vector<Segment> m_segments;       // line by line, left to right
    std::vector<std::size_t> m_lineStarts; // each line's first segment, and the end
    bool m_measured = false;
    int m_laidOutWidth = -2;
    int m_lineCount = 0;
    qreal m_lineHeight = 0;
    qreal m_ascent = 0;
    qreal m_oneLineWidth = 0;
};

#endif // TARVOLIN_DISPLAY_MARKEDTEXTFLOW_H
