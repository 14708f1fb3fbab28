// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_DISPLAY_BIDILINES_H
#define TARVOLIN_DISPLAY_BIDILINES_H

#include "display/bidiparagraph.h"
#include "display/linestrategy.h"
#include "display/standinblocks.h"
#include "display/wrappoints.h"

#include <QChar>
#include <QHash>
#include <QRawFont>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The lines of a text with right-to-left characters, which the bidirectional rules reorder. Its
// levels are resolved once, over the whole text (BidiParagraph), and it is laid out once in
// short pieces, each inside one stretch of one level and laid out in that stretch's direction,
// cut only where the toolkit would shape apart anyway: at a run's edge, at a mark's edge, else
// after a space, else between two characters that no kerning, ligature or joining of letters
// joins. A line shows the pieces of its runs side by side, in the runs' order from left to right
// (rules L1 and L2 on the line), where the toolkit's layout of the line would show them: the
// spaces at the end of a right-to-left line hang off its left edge. Wrapped, the text is broken
// by arithmetic on the pieces' advances in the text's order (WrapPoints), as the toolkit breaks
// it; only a piece that a line's edge cuts is laid out again, for its part of the line alone.
// Where that edge falls between letters that join, the last letter takes the form that ends a
// word and may widen the line beyond its width: such a line breaks earlier, where it fits.
// So a paint, a hit test or a caret costs what the part on screen costs, however long the text.
class BidiLines : public LineStrategy
{
public:
    // blocks must outlive this; direction is the text's (not Qt::LayoutDirectionAuto).
    BidiLines(const StandInBlocks &blocks, Qt::LayoutDirection direction);

    std::unique_ptr<LaidOutLines> oneLine() const override;
    std::unique_ptr<LaidOutLines> wrapped(const std::shared_ptr<const LaidOutLines> &oneLine,
                                          qreal firstWidth, qreal width) const override;

private:
    using Pieces = std::vector<std::unique_ptr<TextBlock>>;

    bool endsWithSpace(qsizetype end) const;
    bool joins(qsizetype at) const;
    bool mayCut(qsizetype at) const;
    qsizetype nextCut(qsizetype start, qsizetype limit) const;
    bool showsAsAlone(std::size_t piece, const TextBlock &block, qsizetype start,
                      qsizetype end) const;
    bool isUniform(std::size_t piece, const TextBlock &block) const;
    std::optional<qreal> overhang(std::size_t piece, const TextBlock &block, qsizetype end) const;
    QString context(qsizetype start, qsizetype end, qsizetype lineStart, qsizetype lineEnd,
                    QChar::Script wanted) const;
    std::unique_ptr<TextBlock> layOut(qsizetype start, qsizetype end, int level,
                                      const QString &context) const;
    std::pair<std::shared_ptr<const TextBlock>, qsizetype> relaid(qsizetype start, qsizetype end,
                                                                  int level,
                                                                  const QString &context) const;
    void addLine(LaidOutLines &laid, const Pieces &pieces, qsizetype start, qsizetype end) const;
    const WrapPoints &wrapPoints(const LaidOutLines &oneLine) const;

    const StandInBlocks &m_blocks;
    const MarkedText &m_text;
    const QString m_shown; // as the toolkit lays it out: marks as stand-ins
    const BidiParagraph m_paragraph;
    const std::vector<QChar::Script> m_scripts; // the toolkit's for each code unit, on one line
    std::vector<bool> m_markEdges;              // where a mark starts or ends
    std::vector<qsizetype> m_cuts;              // where the pieces start, and the text's end
    // Measured on the one-line layout the first time it is wrapped, and kept.
    mutable std::optional<WrapPoints> m_wrap;
    mutable std::vector<qreal> m_startX; // where each piece's first character stands on it
    // Of each piece, found the first time a line cuts it: whether its glyphs are all of one font
    // and script (-1: not yet known), and that font.
    mutable std::vector<signed char> m_uniform;
    mutable std::vector<QRawFont> m_fonts;
    mutable QHash<QString, qreal> m_overhangs; // by font and character
    struct Relaid
    {
        std::shared_ptr<const TextBlock> block;
        qsizetype offset; // where its characters start in it
    };
    mutable QHash<QString, Relaid> m_relaid; // by characters, marks, context and direction
};

#endif // TARVOLIN_DISPLAY_BIDILINES_H
