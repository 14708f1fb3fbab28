// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_DISPLAY_PAINTEDMARKS_H
#define TARVOLIN_DISPLAY_PAINTEDMARKS_H

#include "display/visiblechars.h"

#include <QFont>
#include <QList>
#include <QStringView>

// The marks of a text as a font paints it, so that two texts that differ never look the same
// where the font can tell. VisibleChars' marks stay as they are; besides them a character gets a
// mark (its code point, or the abbreviation VisibleChars gives it) where:
//
// - VisibleChars leaves it to the font because it belongs to a sequence (a joiner, a variation
//   selector, a tag...) but the font ignores it: its cluster, with its neighbours where its base
//   is a letter, paints the same without it (ClusterPainting);
// - the font has no glyph for it, whatever its category (a letter, a format character that
//   prints, a combining mark), or its glyph paints no ink (GlyphCoverage), unless it is a format
//   character that the font shows by how it arranges its neighbours;
// - it is a combining mark with no base to stand on: at the start of the text, after a space or
//   after a character that has a mark of either kind; it would be clipped or drawn on nothing;
// - it is a nonspacing mark already on its base (after the base's canonical decomposition), as
//   it would be drawn on itself; Unicode's security mechanisms (UTS #39) recommend flagging it;
// - it is a combining mark that paints no ink on its base.
//
// The text itself never changes: copying and screen readers get its own characters.
namespace PaintedMarks {

// The marks of text in font, in order, each standing for exactly the characters it covers.
QList<VisibleChars::Mark> marks(QStringView text, const QFont &font);

} // namespace PaintedMarks

#endif // TARVOLIN_DISPLAY_PAINTEDMARKS_H
