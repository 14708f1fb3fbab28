// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_DISPLAY_UNICODETABLES_H
#define TARVOLIN_DISPLAY_UNICODETABLES_H

#include <QtGlobal>

// The tables generated from the Unicode Character Database (display/unicode/generate), and how
// to read a character's properties from them. For the sources of this layer only: VisibleChars
// reads the properties and the sequences, CodePoints the variation selectors. Each source that
// includes this keeps only the tables it reads.
namespace UnicodeTables {

struct Abbreviation
{
    char32_t code;
    const char16_t *label;
};

struct VariationSequence
{
    char32_t base;
    char32_t selector;

    friend auto operator<=>(const VariationSequence &, const VariationSequence &) = default;
};

// Where a letter of a script whose letters join stands: joined to neither side, to the next
// letter only, to both, to the one before only.
enum Position : quint8 { Isolate = 1, Initial = 2, Medial = 4, Final = 8 };

// A sequence listed for some of the forms its base letter takes.
struct PositionalVariation
{
    char32_t base;
    char32_t selector;
    quint8 positions; // Position bits
};

struct CodeRange
{
    char32_t first;
    char32_t last;
};

#include "visiblecharstable.inc"

// What the tables tell of a character (the generator writes these bits).
enum Prop : quint16 {
    Hidden = 1 << 0, // marked wherever it stands, unless a sequence takes it in
    Combining = 1 << 1,
    Pictographic = 1 << 2,
    EmojiModifier = 1 << 3,
    Transparent = 1 << 4, // passed over when letters join
    Virama = 1 << 5,      // or an invisible stacker: the letters around it conjoin
    JoinsPreceding = 1 << 6,
    JoinsFollowing = 1 << 7,
    LetterOrMark = 1 << 8,
    Abbreviated = 1 << 9,
};
constexpr int ScriptShift = 10;

// Read on every character of every text: inline, three table steps.
inline quint16 props(char32_t c)
{
    constexpr int middle = HighShift - LowShift;
    const quint16 block
            = Blocks[(Runs[c >> HighShift] << middle) + ((c >> LowShift) & ((1u << middle) - 1))];
    return PropsValues[Values[(block << LowShift) + (c & ((1u << LowShift) - 1))]];
}

} // namespace UnicodeTables

#endif // TARVOLIN_DISPLAY_UNICODETABLES_H
