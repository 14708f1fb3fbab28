// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "display/marklabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>

#include <array>
#include <cmath>

namespace {

// A glyph on a grid of five columns and seven rows, top row first, a set bit per dot, the
// leftmost column the highest bit. Look-alikes differ in several dots: the zero is slashed, the
// one has a flag and a foot, the eight and the B, the three and the nine, the six and the G
// differ in their corners and bowls.
using Glyph = std::array<quint8, 7>;

constexpr quint8 row(const char (&dots)[6])
{
    quint8 bits = 0;
    for (int i = 0; i < 5; ++i)
        bits = quint8((bits << 1) | (dots[i] == '#' ? 1 : 0));
    return bits;
}

constexpr Glyph glyph(const char (&a)[6], const char (&b)[6], const char (&c)[6],
                      const char (&d)[6], const char (&e)[6], const char (&f)[6],
                      const char (&g)[6])
{
    return {row(a), row(b), row(c), row(d), row(e), row(f), row(g)};
}

// clang-format off
constexpr std::array<Glyph, 10> Digits = {
    glyph(".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."), // 0
    glyph("..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."), // 1
    glyph(".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"), // 2
    glyph("#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."), // 3
    glyph("...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."), // 4
    glyph("#####", "#....", "####.", "....#", "....#", "#...#", ".###."), // 5
    glyph("..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."), // 6
    glyph("#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."), // 7
    glyph(".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."), // 8
    glyph(".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."), // 9
};
constexpr std::array<Glyph, 26> Letters = {
    glyph(".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"), // A
    glyph("####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."), // B
    glyph(".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."), // C
    glyph("###..", "#..#.", "#...#", "#...#", "#...#", "#..#.", "###.."), // D
    glyph("#####", "#....", "#....", "####.", "#....", "#....", "#####"), // E
    glyph("#####", "#....", "#....", "####.", "#....", "#....", "#...."), // F
    glyph(".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"), // G
    glyph("#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"), // H
    glyph(".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."), // I
    glyph("..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."), // J
    glyph("#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"), // K
    glyph("#....", "#....", "#....", "#....", "#....", "#....", "#####"), // L
    glyph("#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"), // M
    glyph("#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"), // N
    glyph(".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."), // O
    glyph("####.", "#...#", "#...#", "####.", "#....", "#....", "#...."), // P
    glyph(".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"), // Q
    glyph("####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"), // R
    glyph(".####", "#....", "#....", ".###.", "....#", "....#", "####."), // S
    glyph("#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."), // T
    glyph("#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."), // U
    glyph("#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#..", "..#.."), // V
    glyph("#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."), // W
    glyph("#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"), // X
    glyph("#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."), // Y
    glyph("#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"), // Z
};
// clang-format on

const Glyph *glyphOf(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return &Digits[std::size_t(c.unicode() - u'0')];
    if (c >= u'A' && c <= u'Z')
        return &Letters[std::size_t(c.unicode() - u'A')];
    return nullptr;
}

// A size of the glyphs in device pixels: the outer and middle rows and columns, where the
// strokes run, are bar pixels wide, the others counter pixels, so that every stroke of a glyph
// is equally thick at every size. Step 0 is the grid itself, seven pixels high; each step up
// adds a pixel to the counters or to the bars, in turn.
struct Size
{
    int bar;
    int counter;

    static Size step(int k) { return {k / 2 + 1, (k + 1) / 2 + 1}; }
    int height() const { return 3 * bar + 4 * counter; }
    int width() const { return 3 * bar + 2 * counter; }
    // From a glyph's left to the next one's: three pixels per pixel of bar and counter, the
    // same number of pixels at a scale of 1, 1.5 and 2 from step 0, 1 and 2.
    int advance() const { return width() + counter; }
    int rowTop(int r) const
    {
        static constexpr std::array<int, 8> bars = {0, 1, 1, 1, 2, 2, 2, 3};
        return bars[std::size_t(r)] * bar + (r - bars[std::size_t(r)]) * counter;
    }
    int columnLeft(int c) const
    {
        static constexpr std::array<int, 6> bars = {0, 1, 1, 2, 2, 3};
        return bars[std::size_t(c)] * bar + (c - bars[std::size_t(c)]) * counter;
    }
};

constexpr int Steps = 16;

qreal lineHeight(const QFont &font)
{
    return QFontMetricsF(font).height();
}

// The step of a label in a line of font at a scale of 1: capitals a little over half the
// line's height, at least step 0's seven pixels.
int baseStep(const QFont &font)
{
    const qreal most = lineHeight(font) * 0.55;
    int k = 0;
    while (k + 1 < Steps && Size::step(k + 1).height() <= most)
        ++k;
    return k;
}

// The step of a label of count glyphs at scale in a room of width by height device pixels:
// the one nearest to the base step's height at that scale that fits, at least step 0.
int stepAt(const QFont &font, qreal scale, qsizetype count, qreal width, qreal height)
{
    const qreal wanted = Size::step(baseStep(font)).height() * scale + 0.5;
    int k = 0;
    while (k + 1 < Steps) {
        const Size next = Size::step(k + 1);
        if (next.height() > wanted || next.height() > height
            || count * next.advance() - next.counter > width)
            break;
        ++k;
    }
    return k;
}

// The pixel nearest to x, on the toolkit's grid of 1/64 of a pixel first: a frame a long row
// away lands a hair off its place, and must round as it would at the row's start.
int toPixel(qreal x)
{
    return int(std::floor(std::round(x * 64) / 64 + 0.5));
}

} // namespace

namespace MarkLabel {

QFont labelFont(const QFont &font)
{
    return font;
}

qreal padding(const QFont &font)
{
    return qMax(2.0, lineHeight(font) * 0.15);
}

qreal gap(const QFont &font)
{
    return qMax(1.0, lineHeight(font) * 0.08);
}

qreal width(const QFont &font, const QString &label)
{
    const Size size = Size::step(baseStep(font));
    return std::ceil(label.size() * size.advance() - size.counter + 2 * padding(font)
                     + 2 * gap(font));
}

void paint(QPainter *painter, const QRectF &frame, const QString &label, const QColor &color,
           const QFont &font)
{
    // On the device's own pixels, where the painter only scales and moves.
    const QTransform toDevice = painter->deviceTransform();
    const bool onPixels = toDevice.type() <= QTransform::TxScale && toDevice.m11() > 0
            && qFuzzyCompare(toDevice.m11(), toDevice.m22());
    const qreal scale = onPixels ? toDevice.m11() : 1.0;
    // Inside the frame's line, and a device pixel more from the glyphs at either end.
    const qreal inset = std::ceil(scale);
    // The line leaves at least a pixel above and below the frame: the frame may grow into it
    // where the glyphs need the room, as a small font's line is barely taller than its capitals.
    const qreal grow = 1.0;
    const Size size
            = Size::step(stepAt(font, scale, label.size(), frame.width() * scale - 2 * inset - 2,
                                (frame.height() + 2 * grow) * scale - 2 * inset));
    const qreal needed = (size.height() + 2 * inset + 2) / scale;
    const qreal taller = qBound(0.0, (needed - frame.height()) / 2, grow);
    const QRectF framed = frame.adjusted(0, -taller, 0, taller);

    QColor edge = color;
    edge.setAlphaF(0.55f);
    QColor fill = color;
    fill.setAlphaF(0.12f);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(edge, 1));
    painter->setBrush(fill);
    const qreal radius = framed.height() * 0.2;
    painter->drawRoundedRect(framed.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter->restore();

    const QRectF room = onPixels ? toDevice.mapRect(framed) : framed;
    const int width = int(label.size()) * size.advance() - size.counter;
    const int left = toPixel(room.center().x() - width / 2.0);
    const int top = toPixel(room.center().y() - size.height() / 2.0);

    painter->save();
    if (onPixels)
        painter->setWorldTransform(toDevice.inverted() * painter->worldTransform());
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(Qt::NoPen);
    for (qsizetype i = 0; i < label.size(); ++i) {
        const int x = left + int(i) * size.advance();
        const Glyph *glyph = glyphOf(label.at(i));
        if (!glyph) {
            // No label has such a character; should one, the font writes it.
            QFont small = font;
            small.setPixelSize(size.height() * 10 / 7);
            painter->setFont(small);
            painter->setPen(color);
            painter->drawText(QRect(x, top, size.width(), size.height()),
                              Qt::AlignCenter | Qt::TextDontClip, label.at(i));
            painter->setPen(Qt::NoPen);
            continue;
        }
        for (int r = 0; r < 7; ++r) {
            const int y0 = top + size.rowTop(r);
            const int y1 = top + size.rowTop(r + 1);
            const quint8 bits = (*glyph)[std::size_t(r)];
            for (int c = 0; c < 5;) {
                if (!(bits & (0x10 >> c))) {
                    ++c;
                    continue;
                }
                int end = c + 1;
                while (end < 5 && (bits & (0x10 >> end)))
                    ++end;
                painter->fillRect(QRect(QPoint(x + size.columnLeft(c), y0),
                                        QPoint(x + size.columnLeft(end) - 1, y1 - 1)),
                                  color);
                c = end;
            }
        }
    }
    painter->restore();
}

} // namespace MarkLabel
