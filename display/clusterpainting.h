// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_DISPLAY_CLUSTERPAINTING_H
#define TARVOLIN_DISPLAY_CLUSTERPAINTING_H

#include <QFont>
#include <QStringView>

// Whether some characters of a short text (a cluster, or a word) change what a font paints for
// it: the text is shaped in the font Qt picks (after its fallback), with and without them, and
// the two compared, glyph by glyph and, where the glyphs differ, pixel by pixel. A joiner or a
// selector that a font ignores changes nothing; one that makes it draw a sequence as one, break a
// ligature or pick another form does. A character the font has no glyph for is told apart, as it
// paints the missing-glyph box, which says nothing of the character.
//
// The verdict is taken once per font and text and kept for the life of the program, for the GUI
// thread only (a font's verdicts are dropped if they grow past a bound).
namespace ClusterPainting {

enum class Change : quint8 {
    None,    // paints exactly as without them
    Missing, // they add a missing-glyph box
    Shown,   // they change what is painted
};

// What the characters from position, length code units long, change in text painted in font.
Change change(QStringView text, qsizetype position, qsizetype length, const QFont &font);

} // namespace ClusterPainting

#endif // TARVOLIN_DISPLAY_CLUSTERPAINTING_H
