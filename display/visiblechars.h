// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_DISPLAY_VISIBLECHARS_H
#define TARVOLIN_DISPLAY_VISIBLECHARS_H

#include <QList>
#include <QString>
#include <QStringView>

// Which characters of a text a person could not see, or could not tell from another, and the
// mark that shows each of them instead. The list and the Join box paint these marks the same
// way (MarkedTextLayout); the text itself never changes, so copying and screen readers get its
// own characters. The rule is Unicode's data of one version (unicodeVersion()), in tables of
// our own (display/unicode/generate), so it is the same whatever Qt a machine has.
//
// Marked: the C0 and C1 controls and DEL; every space but U+0020 (no-break, the typographic
// spaces, the ideographic space, the line and paragraph separators); the format characters but
// those that print, the bidirectional controls among them, and the other default-ignorable code
// points (soft hyphen, grapheme joiner, Hangul fillers, variation selectors, tags...); lone
// surrogates; unassigned code points, noncharacters and private use, which every font draws as
// the same box; the object replacement character; a character canonically equivalent to one
// that cuts or joins the text's pieces (U+037E, the Greek question mark, is a ';'); and a
// combining mark right after a marked character, as a mark of its own (on a mark it would be a
// tick on its frame). The label is the character's abbreviation in Unicode's name aliases
// where it has one ("TAB", "NBSP", "RLO", "VS16"), else its code point in hex ("2009", "E000").
//
// Left to the font, because they belong to the sequence they stand in and marking them would
// break it: a zero-width joiner between two emoji (the first perhaps with its skin tone or
// presentation selector); a joiner or non-joiner between two letters of one script where it
// changes how they join (a non-joiner between two that would join, a joiner next to one that
// can), or next to a virama or invisible stacker between letters of a script that conjoins
// them; a variation selector that completes one of Unicode's standardized or emoji variation
// sequences, where its base stands in a position the sequence is listed for if it is listed for
// some only (a letter of a joining script takes the one its joining with its neighbours gives:
// isolate, initial, medial or final); the tags of a well-formed tag sequence after a black flag,
// ending with its cancel tag. Anywhere else, or at either end of the text, they are marked like
// any other.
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

// The version of Unicode whose data decides the marks ("17.0.0").
QString unicodeVersion();

} // namespace VisibleChars

#endif // TARVOLIN_DISPLAY_VISIBLECHARS_H
