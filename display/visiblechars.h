// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_DISPLAY_VISIBLECHARS_H
#define TARVOLIN_DISPLAY_VISIBLECHARS_H

#include <QList>
#include <QString>
#include <QStringView>

// Which characters of a text a person could not see, or could not tell from another, and the
// mark that shows each of them instead. The list and the Join box draw these marks the same
// way (MarkedTextLayout); the text itself never changes, so copying and screen readers get its
// own characters.
//
// Marked: the C0 and C1 controls and DEL; every space but U+0020 (no-break, the typographic
// spaces, the ideographic space, the line and paragraph separators); the format characters,
// the bidirectional controls among them, and the other default-ignorable code points (soft
// hyphen, grapheme joiner, Hangul fillers, variation selectors, tags...); lone surrogates.
// The label is the character's abbreviation in Unicode's name aliases where it has one
// ("TAB", "NBSP", "RLO"), else its code point in hex ("2009").
//
// Left to the font, because they belong to the character sequence they stand in and marking
// them would break it: a zero-width joiner or non-joiner between two emoji or between two
// letters of a script that joins or conjoins its letters (not Latin, Greek or Cyrillic); one
// variation selector right after the character it selects; the tags of a flag after its black
// flag. Alone, or at either end of the text, they are marked like any other.
namespace VisibleChars {

struct Mark
{
    qsizetype position = 0;
    qsizetype length = 0; // one code unit, two for a character outside the BMP
    QString label;

    friend bool operator==(const Mark &, const Mark &) = default;
};

// The marks of text, in order. Each stands for exactly the characters it covers.
QList<Mark> marks(QStringView text);

} // namespace VisibleChars

#endif // TARVOLIN_DISPLAY_VISIBLECHARS_H
