// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_DISPLAY_GLYPHCOVERAGE_H
#define TARVOLIN_DISPLAY_GLYPHCOVERAGE_H

#include "display/visiblechars.h"

#include <QFont>
#include <QList>
#include <QStringView>

// The marks of a text as a font shows it: VisibleChars' marks, and a mark with its code point
// for each other character that the font Qt picks for it (after its fallback) would paint as the
// missing-glyph box, which every missing character shares (or as the box Qt draws where no font has
// the character's script), or as nothing at all though it is no space. Whatever the font does paint
// stays unmarked, colour emoji included, and so does a sequence it paints as one (its characters
// are painted alone too). A combining mark is judged only for a missing glyph, not for ink: it is
// painted on its base, and alone it may paint nothing at all or a dotted circle.
//
// The verdict is taken once per font and character and kept for the life of the program, for
// the GUI thread only: a few fonts, and for each the characters a person has shown, small
// enough to keep (a font's verdicts are dropped if they grow past a bound).
namespace GlyphCoverage {

// The marks of text in font, in order, each standing for exactly the characters it covers.
QList<VisibleChars::Mark> marks(QStringView text, const QFont &font);

// Whether font paints the character ucs4 as a glyph of its own with ink, after fallback.
bool paints(char32_t ucs4, const QFont &font);

} // namespace GlyphCoverage

#endif // TARVOLIN_DISPLAY_GLYPHCOVERAGE_H
