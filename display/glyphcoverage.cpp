// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "display/glyphcoverage.h"

#include "display/codepoints.h"
#include "fontkeptverdicts.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace {

// Unpainted: the missing-glyph box, or a glyph without ink.
enum Verdict : quint8 { Unknown, Paints, Unpainted };

// One font's verdicts: the basic plane in a flat table, read on every character of every row,
// the rest in a hash, as they are rare.
struct FontVerdicts
{
    std::vector<Verdict> basic = std::vector<Verdict>(0x10000, Unknown);
    QHash<char32_t, Verdict> supplementary;
    QHash<char32_t, QString> labels; // of the characters it cannot paint, made once
};

// More fonts than a program shows at once, and more characters than a text of people's has.
constexpr qsizetype maxSupplementary = 1 << 16;

// A joiner, selector or tag that VisibleChars leaves unmarked belongs to a sequence the font
// paints as one, and paints nothing of its own.
bool belongsToSequence(char32_t c)
{
    return QChar::category(c) == QChar::Other_Format || CodePoints::isVariationSelector(c);
}

bool isCombiningMark(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing;
}

// Whether any pixel of what layout paints has ink; painted as the list paints it, so colour
// bitmap glyphs count as well as outlines.
bool hasInk(const QTextLayout &layout, const QFont &font)
{
    const QTextLine line = layout.lineAt(0);
    const int height = QFontMetrics(font).height();
    // Room on every side for glyphs that reach past their advance.
    QImage image(qCeil(line.naturalTextWidth()) + 2 * height, 3 * height,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        layout.draw(&painter, QPointF(height, height));
    }
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) != 0)
                return true;
        }
    }
    return false;
}

Verdict judge(char32_t c, const QFont &font)
{
    QTextLayout layout(QString::fromUcs4(&c, 1), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    bool any = false;
    for (const QGlyphRun &run : runs) {
        // Where no font has the character's script, Qt paints it as a box of a font of no
        // tables of its own.
        if (run.rawFont().fontTable("cmap").isEmpty())
            return Unpainted;
        // Glyph 0 is the font's missing-glyph box: no font Qt tried has the character.
        for (const quint32 glyph : run.glyphIndexes()) {
            if (glyph == 0)
                return Unpainted;
            any = true;
        }
    }
    if (!any)
        return Unpainted;
    if (isCombiningMark(c))
        return Paints;
    return hasInk(layout, font) ? Paints : Unpainted;
}

bool paints(char32_t c, const QFont &font, FontVerdicts &verdicts)
{
    if (c < 0x10000) {
        Verdict &verdict = verdicts.basic[c];
        if (verdict == Unknown)
            verdict = judge(c, font);
        return verdict == Paints;
    }
    const auto found = verdicts.supplementary.constFind(c);
    if (found != verdicts.supplementary.cend())
        return found.value() == Paints;
    if (verdicts.supplementary.size() >= maxSupplementary) {
        verdicts.supplementary.clear();
        verdicts.labels.clear();
    }
    const Verdict verdict = judge(c, font);
    verdicts.supplementary.insert(c, verdict);
    return verdict == Paints;
}

QString codePointLabel(char32_t c, FontVerdicts &verdicts)
{
    QString &label = verdicts.labels[c];
    if (label.isEmpty())
        label = CodePoints::hexLabel(c);
    return label;
}

} // namespace

namespace GlyphCoverage {

bool paints(char32_t ucs4, const QFont &font)
{
    return ::paints(ucs4, font, verdictsFor<FontVerdicts>(font));
}

QList<VisibleChars::Mark> marks(QStringView text, const QFont &font)
{
    const QList<VisibleChars::Mark> visible = VisibleChars::marks(text);
    FontVerdicts &verdicts = verdictsFor<FontVerdicts>(font);
    QList<VisibleChars::Mark> unpainted;
    qsizetype next = 0; // the next of visible's marks
    for (qsizetype i = 0; i < text.size();) {
        if (next < visible.size() && visible.at(next).position == i) {
            i += visible.at(next).length;
            ++next;
            continue;
        }
        const auto [c, length] = CodePoints::decode(text, i);
        // The space is the one character meant to paint nothing that is left unmarked.
        if (c != u' ' && !belongsToSequence(c) && !::paints(c, font, verdicts))
            unpainted.append({i, length, codePointLabel(c, verdicts)});
        i += length;
    }
    if (unpainted.isEmpty())
        return visible;
    QList<VisibleChars::Mark> result;
    result.reserve(visible.size() + unpainted.size());
    std::merge(visible.cbegin(), visible.cend(), unpainted.cbegin(), unpainted.cend(),
               std::back_inserter(result),
               [](const VisibleChars::Mark &a, const VisibleChars::Mark &b) {
                   return a.position < b.position;
               });
    return result;
}

} // namespace GlyphCoverage
