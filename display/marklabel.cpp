// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "display/marklabel.h"

#include <QFontMetricsF>

#include <cmath>

namespace MarkLabel {

QFont labelFont(const QFont &font)
{
    QFont small = font;
    const qreal pixels = QFontMetricsF(font).height();
    // Measured from the font's height, so fonts sized in points work too: a height of 20 gives 12
    // pixels, one of 10 the floor of 7.
    small.setPixelSize(qMax(7, qRound(pixels * 0.6)));
    return small;
}

qreal padding(const QFont &font)
{
    return qMax(2.0, QFontMetricsF(font).height() * 0.15);
}

qreal gap(const QFont &font)
{
    return qMax(1.0, QFontMetricsF(font).height() * 0.08);
}

qreal width(const QFont &font, const QString &label)
{
    // Rounded up once, over the sum: 15.3 + 6 + 3.2 gives 25.
    return std::ceil(QFontMetricsF(labelFont(font)).horizontalAdvance(label) + 2 * padding(font)
                     + 2 * gap(font));
}

} // namespace MarkLabel
