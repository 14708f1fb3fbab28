// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_DISPLAY_MARKLABEL_H
#define TARVOLIN_DISPLAY_MARKLABEL_H

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

QT_BEGIN_NAMESPACE
class QPainter;
QT_END_NAMESPACE

// How a mark looks in a text of a font: the room around its label in its frame, the width the
// layout spaces it by, and the label itself. Labels are written in glyphs of our own for their
// alphabet (0-9, A-Z), set on the device's pixels, so that they read the same whatever fonts a
// machine has and stay sharp and apart (0/O/D, 3/9, 8/6/B, 1/I/L) at the smallest sizes: their
// capitals are never less than 7 device pixels high, and grow in whole steps with the line's
// height and the screen's scale. Their advance in pixels is the same at a scale of 1, 1.5 and
// 2, so the layout, which knows no scale, and the painter, which does, agree.
namespace MarkLabel {

// The font a label in a text of font follows in size: font itself.
QFont labelFont(const QFont &font);
// Between the label and its frame, on either side.
qreal padding(const QFont &font);
// Between the frame and the characters beside it, on either side.
qreal gap(const QFont &font);
// The width a mark with label takes in a line of font.
qreal width(const QFont &font, const QString &label);
// Paints the mark of label in color: its frame, where frame is (the room a mark of
// width(font, label) gets inside its line, which may grow by a pixel above and below), and
// the label centred in it.
void paint(QPainter *painter, const QRectF &frame, const QString &label, const QColor &color,
           const QFont &font);

} // namespace MarkLabel

#endif // TARVOLIN_DISPLAY_MARKLABEL_H
