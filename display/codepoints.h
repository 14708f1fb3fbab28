// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_DISPLAY_CODEPOINTS_H
#define TARVOLIN_DISPLAY_CODEPOINTS_H

#include <QString>
#include <QStringView>

// What the layer asks of a single character, answered in one place: the character at a place
// in a text, the label that names it by its code point, whether it is a variation selector and
// whether it is written right to left.
namespace CodePoints {

struct Decoded
{
    char32_t c;
    qsizetype length; // in code units
};

// The character at i; a lone surrogate is a character of its own here.
inline Decoded decode(QStringView text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return {QChar::surrogateToUcs4(c, text.at(i + 1)), 2};
    return {c.unicode(), 1};
}

// The code point in hex, four digits at least ("2009", "E000", "E0001").
QString hexLabel(char32_t c);

// Whether c is a variation selector, as Unicode's Variation_Selector property says (VS1 to VS256
// and the Mongolian FVS1 to FVS4; not U+180E, the Mongolian vowel separator).
bool isVariationSelector(char32_t c);

// Whether c is written right to left, or is an Arabic number, which the bidirectional rules
// move as right-to-left text.
bool isRightToLeft(char32_t c);

} // namespace CodePoints

#endif // TARVOLIN_DISPLAY_CODEPOINTS_H
