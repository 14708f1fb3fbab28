// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "display/clusterpainting.h"

#include "fontkeptverdicts.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <memory>

namespace ClusterPainting {

namespace {

// A cluster or a word each: more than the texts of a session show, few enough to keep.
constexpr qsizetype maxVerdicts = 1 << 15;

using Verdicts = QHash<QString, Change>;

// A text laid out on one line, as the list and the Join box shape a stretch between marks. Its
// glyphs stand on its baseline: a font of the fallback that only a joiner or a selector brings in
// makes the line taller, and moves nothing a person could tell.
class Shaped
{
public:
    Shaped(const QString &text, const QFont &font)
    {
        QTextLayout layout(text, font);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        m_width = line.naturalTextWidth();
        m_runs = layout.glyphRuns();
        for (QGlyphRun &run : m_runs) {
            QList<QPointF> positions = run.positions();
            for (QPointF &position : positions)
                position.ry() -= line.ascent();
            run.setPositions(positions);
        }
    }

    const QList<QGlyphRun> &runs() const { return m_runs; }
    qreal width() const { return m_width; }

    qsizetype missingGlyphs() const
    {
        qsizetype count = 0;
        for (const QGlyphRun &run : m_runs) {
            // Where no font has the script, Qt paints each character as a box of a font of no
            // tables of its own.
            if (run.rawFont().fontTable("cmap").isEmpty())
                count += run.glyphIndexes().size();
            else
                count += run.glyphIndexes().count(0);
        }
        return count;
    }

    // Drawn as the list draws it, so colour bitmap glyphs count as well as outlines.
    QImage image(QSize size, QPointF baseline) const
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        for (const QGlyphRun &run : m_runs)
            painter.drawGlyphRun(baseline, run);
        return image;
    }

private:
    QList<QGlyphRun> m_runs;
    qreal m_width = 0;
};

Change judge(QStringView text, qsizetype position, qsizetype length, const QFont &font)
{
    const Shaped with(text.toString(), font);
    const Shaped without(text.first(position).toString() + text.sliced(position + length), font);
    if (with.missingGlyphs() > without.missingGlyphs())
        return Change::Missing;
    if (with.runs() == without.runs())
        return Change::None;
    // Different glyphs may still paint the same: a joiner's blank glyph of no width, or the same
    // letter from another font of the fallback.
    const int height = QFontMetrics(font).height();
    // Room on every side for glyphs that reach past their advance.
    const QSize size(qCeil(qMax(with.width(), without.width())) + 2 * height, 4 * height);
    const QPointF baseline(height, 2 * height);
    return with.image(size, baseline) == without.image(size, baseline) ? Change::None
                                                                       : Change::Shown;
}

} // namespace

Change change(QStringView text, qsizetype position, qsizetype length, const QFont &font)
{
    Verdicts &verdicts = verdictsFor<Verdicts>(font);
    // Where the characters stand is part of the key: the same text may hold two of them.
    QString key;
    key.reserve(text.size() + 2);
    key.append(QChar(char16_t(position))).append(QChar(char16_t(length))).append(text);
    const auto found = verdicts.constFind(key);
    if (found != verdicts.cend())
        return found.value();
    if (verdicts.size() >= maxVerdicts)
        verdicts.clear();
    const Change verdict = judge(text, position, length, font);
    verdicts.insert(key, verdict);
    return verdict;
}

} // namespace ClusterPainting
