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
// list shows it (MarkedTextLayout): on one row, or on rows of a width. Each piece is laid out
// on its own direction, so that nothing in one piece can move another; the pieces and their
// separators follow each other left to right, in the text's order. Positions are positions in
// the joined text, and coordinates are the flow's own, its first row's top left at 0, 0.
//
// Each width it is laid out at is kept (MarkedTextLayout), and the rows know what stands on
// them: a paint, a hit test or a caret looks up its row and costs what is on that row.
class MarkedTextFlow
{
public:
    MarkedTextFlow(const QStringList &pieces, const QString &separator, const QFont &font);
    ~MarkedTextFlow();
    MarkedTextFlow(const MarkedTextFlow &) = delete;
    MarkedTextFlow &operator=(const MarkedTextFlow &) = delete;

    const MarkedText &markedText() const { return m_marked; }
    const QString &text() const { return m_marked.text(); }

    // Lays the text out on rows of width, or all on one row when width is negative; nothing
    // is done when it is laid out so already.
    void layOut(int width);
    int rowCount() const { return m_rowCount; }
    qreal rowHeight() const { return m_rowHeight; }
    // The width of the text on one row, whatever the current layout.
    qreal oneRowWidth();

    void paint(QPainter *painter, const MarkedTextPainter::Colors &colors, qsizetype selectionStart,
               qsizetype selectionEnd, const QRectF &clip) const;

    // The position nearest to point, at a place where the cursor may stand.
    qsizetype positionAt(QPointF point) const;
    // The cursor at position, one pixel wide and a row high.
    QRectF cursorRect(qsizetype position) const;
    // The box of the character (or of the mark) that starts at position.
    QRectF characterRect(qsizetype position) const;
    // The first position of the row that holds position, and the position after its last
    // character.
    std::pair<qsizetype, qsizetype> rowRange(qsizetype position) const;
    // Where the cursor may stand next, step characters as a person counts them (graphemes, and
    // either side of every mark) from position.
    qsizetype nextStop(qsizetype position, int step) const;

private:
    struct Run;
    // A line of a run's layout, on a row.
    struct Entry
    {
        std::size_t run = 0;
        int line = 0;
        std::shared_ptr<const LaidOutLines> lines; // the run's layout at this width
        QPointF topLeft;
    };

    void measure();
    std::size_t runFor(qsizetype position, bool endBelongs) const;
    int rowAt(qreal y) const;
    const Entry &entryFor(std::size_t run, qsizetype local) const;

    MarkedText m_marked;
    QFont m_font;
    std::vector<Run> m_runs;
    std::vector<Entry> m_entries;         // row by row, left to right
    std::vector<std::size_t> m_rowStarts; // each row's first entry, and the end
    bool m_measured = false;
    int m_laidOutWidth = -2;
    int m_rowCount = 0;
    qreal m_rowHeight = 0;
    qreal m_ascent = 0;
    qreal m_oneRowWidth = 0;
};

#endif // TARVOLIN_DISPLAY_MARKEDTEXTFLOW_H
