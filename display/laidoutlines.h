// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_DISPLAY_LAIDOUTLINES_H
#define TARVOLIN_DISPLAY_LAIDOUTLINES_H

#include <QTextLayout>

#include <memory>
#include <utility>
#include <vector>

// A marked text laid out at one width, as geometry: its lines, and the parts each line shows of
// blocks, stretches of the text with a toolkit layout of their own in which every marked
// character is a stand-in (StandInBlocks). Made by MarkedTextLayout's strategies, never changed
// once made, and painted by MarkedTextPainter. Positions are the text's; x is along a line,
// from its left; where a line stands is its owner's to say.
struct TextBlock
{
    qsizetype start = 0;
    qsizetype end = 0;
    QTextLayout layout; // its one line at the block's origin
};

// What a line shows of a block's line: all of it, or the stretch from start to end, at an
// offset along the line.
struct LinePart
{
    const TextBlock *block = nullptr;
    qsizetype start = 0;
    qsizetype end = 0;
    qreal x = 0;    // where start stands, from its line's left
    qreal from = 0; // where start stands on the block's line
    qreal width = 0;
    bool whole = true;                                  // all of the block's line
    mutable std::vector<std::pair<qreal, qreal>> edges; // of its marks, for a long part, kept
};

struct TextLine
{
    qsizetype start = 0;
    qsizetype end = 0; // after its last character, trailing spaces included
    qreal naturalWidth = 0;
    qreal ascent = 0;
    qreal descent = 0;
    qreal height = 0;
};

struct LaidOutLines
{
    using Parts = std::vector<LinePart>;

    std::vector<std::unique_ptr<TextBlock>> blocks;
    std::shared_ptr<const LaidOutLines> shown; // whose blocks the parts show, if not these
    Parts parts;
    std::vector<TextLine> lines;
    std::vector<int> firstPart; // of each line, and one past the last part

    // The parts of line, in order along it.
    Parts::const_iterator partsBegin(int line) const
    {
        return parts.cbegin() + firstPart[std::size_t(line)];
    }
    Parts::const_iterator partsEnd(int line) const
    {
        return parts.cbegin() + firstPart[std::size_t(line) + 1];
    }
    // The widest line.
    qreal naturalWidth() const
    {
        qreal width = 0;
        for (const TextLine &line : lines)
            width = qMax(width, line.naturalWidth);
        return width;
    }
};

#endif // TARVOLIN_DISPLAY_LAIDOUTLINES_H
