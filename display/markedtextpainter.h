// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_DISPLAY_MARKEDTEXTPAINTER_H
#define TARVOLIN_DISPLAY_MARKEDTEXTPAINTER_H

#include "display/laidoutlines.h"

#include <QColor>
#include <QPalette>
#include <QPointF>
#include <QRectF>

QT_BEGIN_NAMESPACE
class QPainter;
QT_END_NAMESPACE

class MarkedTextLayout;

// Paints lines of a MarkedTextLayout on any QPainter (a widget, a list's row, a QImage): the
// selection, the text, and each mark as its label in a small frame where its character stands.
// The list's rows and the Join box paint through it alike. Only the parts of a line that the
// clip meets are painted; the painter is left as it was found.
class MarkedTextPainter
{
public:
    struct Colors
    {
        QColor text;
        QColor highlight;
        QColor highlightedText;
    };
    // The characters from start to end, in the layout's positions.
    struct Selection
    {
        qsizetype start = 0;
        qsizetype end = 0;
    };

    // The palette's colours for a widget that is enabled or not, in a window that is active or
    // not.
    static QPalette::ColorGroup colorGroup(bool enabled, bool active);

    MarkedTextPainter(QPainter *painter, const Colors &colors);

    // Paints line of lines, laid out by layout, its top left at topLeft, where clip meets it
    // (all of it where clip is null).
    void paintLine(const MarkedTextLayout &layout, const LaidOutLines &lines, int line,
                   QPointF topLeft, Selection selection, const QRectF &clip) const;

private:
    void paintPart(const MarkedTextLayout &layout, const TextLine &line, const LinePart &part,
                   QPointF topLeft, Selection selection, const QRectF &clip) const;
    void paintStretch(const MarkedTextLayout &layout, const LinePart &part, QPointF shift,
                      Selection selection) const;
    void paintMarks(const MarkedTextLayout &layout, const TextLine &line, const LinePart &part,
                    QPointF at, qreal top, Selection selection) const;
    void paintMark(const QRectF &frame, const QString &label, const QColor &color,
                   const QFont &labelFont) const;

    QPainter *m_painter;
    Colors m_colors;
};

#endif // TARVOLIN_DISPLAY_MARKEDTEXTPAINTER_H
