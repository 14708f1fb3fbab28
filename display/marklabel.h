// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_DISPLAY_MARKLABEL_H
#define TARVOLIN_DISPLAY_MARKLABEL_H

#include <QFont>
#include <QString>

// How big a mark is in a text of a font: its label's font, and the room around the label in its
// frame. The layout spaces a mark by its width; the painter frames it and writes its label so.
namespace MarkLabel {

// The font of a label in a text of font.
QFont labelFont(const QFont &font);
// Between the label and its frame, on either side.
qreal padding(const QFont &font);
// Between the frame and the characters beside it, on either side.
qreal gap(const QFont &font);
// The width a mark with label takes in a line of font.
qreal width(const QFont &font, const QString &label);

} // namespace MarkLabel

#endif // TARVOLIN_DISPLAY_MARKLABEL_H
