// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "display/paintedmarks.h"

#include "display/clusterpainting.h"
#include "display/codepoints.h"
#include "display/glyphcoverage.h"

#include <QHash>
#include <QTextBoundaryFinder>
#include <QVarLengthArray>

#include <vector>

namespace PaintedMarks {

namespace {

using ClusterPainting::Change;

constexpr char16_t Space = u' ';
// How far a cluster's neighbours reach, either side of the character judged: a word's worth,
// enough for the forms of joining letters, and a bound on the work for a text without spaces.
constexpr qsizetype Reach = 24;

using CodePoints::decode;

bool isCombining(QChar::Category category)
{
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing;
}

// VisibleChars' label of c standing alone, or an empty one: a character the rule marks alone but
// not in a text belongs there to a sequence. Only joiners, selectors, tags and the like are
// asked, which are format characters or nonspacing marks; the answers are few.
const QString &aloneLabel(char32_t c)
{
    static QHash<char32_t, QString> labels;
    auto found = labels.find(c);
    if (found == labels.end()) {
        const QList<VisibleChars::Mark> alone = VisibleChars::marks(QString::fromUcs4(&c, 1));
        found = labels.insert(c, alone.isEmpty() ? QString() : alone.first().label);
    }
    return found.value();
}

// The nonspacing marks of c's canonical decomposition, which stand on its base as its own.
void appendDecomposedMarks(char32_t c, QVarLengthArray<char32_t, 8> &marks)
{
    if (QChar::decompositionTag(c) != QChar::Canonical)
        return;
    const QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_D);
    for (const char32_t d : decomposed.toUcs4()) {
        if (QChar::category(d) == QChar::Mark_NonSpacing)
            marks.append(d);
    }
}

// The boundaries between the graphemes of a text, found when first asked.
class Graphemes
{
public:
    explicit Graphemes(QStringView text)
        : m_text(text)
    { }

    // The start of the grapheme that holds i.
    qsizetype startOf(qsizetype i)
    {
        find();
        while (i > 0 && !m_boundaries[std::size_t(i)])
            --i;
        return i;
    }
    // The end of the grapheme that holds i.
    qsizetype endOf(qsizetype i)
    {
        find();
        do {
            ++i;
        } while (i < m_text.size() && !m_boundaries[std::size_t(i)]);
        return i;
    }

private:
    void find()
    {
        if (!m_boundaries.empty())
            return;
        m_boundaries.assign(std::size_t(m_text.size() + 1), false);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, m_text);
        for (qsizetype at = 0; at >= 0; at = finder.toNextBoundary())
            m_boundaries[std::size_t(at)] = true;
        m_boundaries.back() = true;
    }

    QStringView m_text;
    std::vector<bool> m_boundaries;
};

bool startsWord(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return (category >= QChar::Letter_Uppercase && category <= QChar::Letter_Other)
            || (category >= QChar::Mark_NonSpacing && category <= QChar::Mark_Enclosing);
}

// One pass over a text, left to right, deciding the marks the rule and GlyphCoverage leave out.
class Pass
{
public:
    Pass(QStringView text, const QFont &font, const QList<VisibleChars::Mark> &known)
        : m_text(text)
        , m_font(font)
        , m_graphemes(text)
        , m_known(known)
    { }

    QList<VisibleChars::Mark> run();
    // Whether a mark it added cut the cluster of a character it judged shown before: judged
    // again, in the text as it is painted, it may be ignored there.
    bool cutShownCluster() const { return m_cutShownCluster; }

private:
    bool shownInCluster(qsizetype i, qsizetype length, qsizetype limit);
    bool inksOnBase(qsizetype i, qsizetype length);

    QStringView m_text;
    const QFont &m_font;
    Graphemes m_graphemes;
    QList<VisibleChars::Mark> m_known; // the rule's and GlyphCoverage's marks

    qsizetype m_shownFrom = 0; // just after the last character with a mark
    qsizetype m_base = -1;     // the last character that is no combining mark, if shown
    qsizetype m_baseLength = 0;
    QVarLengthArray<char32_t, 8> m_onBase; // the nonspacing marks on it so far
    qsizetype m_shownReach = 0;            // the furthest a cluster judged shown reached
    bool m_cutShownCluster = false;
};

// Whether the font paints the cluster of the character at i differently without it; limit is
// where the next known mark stands, as the painted text is cut there.
bool Pass::shownInCluster(qsizetype i, qsizetype length, qsizetype limit)
{
    qsizetype start = qMax(m_shownFrom, m_graphemes.startOf(i));
    qsizetype end = qMin(limit, m_graphemes.endOf(i));
    // A letter's form, and so a joiner's effect, depends on the letters on either side.
    if (startsWord(decode(m_text, start).c)) {
        if (start > m_shownFrom && m_text.at(start - 1) != Space)
            start = qMax(m_shownFrom, m_graphemes.startOf(start - 1));
        if (end < limit && m_text.at(end) != Space)
            end = qMin(limit, m_graphemes.endOf(end));
    }
    // A bound on the work, never inside a character.
    if (start < i - Reach) {
        start = i - Reach;
        if (m_text.at(start).isLowSurrogate())
            ++start;
    }
    if (end > i + length + Reach) {
        end = i + length + Reach;
        if (m_text.at(end).isLowSurrogate())
            ++end;
    }
    const bool shown
            = ClusterPainting::change(m_text.sliced(start, end - start), i - start, length, m_font)
            == Change::Shown;
    if (shown)
        m_shownReach = qMax(m_shownReach, end);
    return shown;
}

// Whether the combining mark at i paints ink on the base it stands on.
bool Pass::inksOnBase(qsizetype i, qsizetype length)
{
    QString cluster = m_text.sliced(m_base, m_baseLength).toString();
    cluster.append(m_text.sliced(i, length));
    return ClusterPainting::change(cluster, m_baseLength, length, m_font) == Change::Shown;
}

QList<VisibleChars::Mark> Pass::run()
{
    QList<VisibleChars::Mark> result;
    result.reserve(m_known.size());
    qsizetype next = 0; // of the known marks
    bool previousMarked = false;
    char32_t previous = 0;
    for (qsizetype i = 0; i < m_text.size();) {
        const auto [c, length] = decode(m_text, i);
        const QChar::Category category = QChar::category(c);
        const bool known = next < m_known.size() && m_known.at(next).position == i;
        const QString &sequenceLabel
                = category == QChar::Other_Format || category == QChar::Mark_NonSpacing
                ? aloneLabel(c)
                : QString();
        const bool inSequence = !sequenceLabel.isEmpty();
        bool marked = known;
        if (known) {
            result.append(m_known.at(next++));
        } else {
            const qsizetype limit
                    = next < m_known.size() ? m_known.at(next).position : m_text.size();
            QString label;
            if (inSequence) {
                marked = previousMarked || i == 0 || !shownInCluster(i, length, limit);
                label = sequenceLabel;
            } else if (isCombining(category)) {
                const bool repeated = category == QChar::Mark_NonSpacing && m_onBase.contains(c);
                marked = i == 0 || previousMarked || previous == Space || m_base < 0 || repeated
                        || !inksOnBase(i, length);
            } else if (category == QChar::Other_Format && !GlyphCoverage::paints(c, m_font)) {
                // A format character that prints but has no ink of its own may still arrange
                // its neighbours (a hieroglyph's controls); GlyphCoverage never asks of these.
                marked = !shownInCluster(i, length, limit);
            }
            if (marked) {
                result.append({i, length, label.isEmpty() ? CodePoints::hexLabel(c) : label});
                m_cutShownCluster = m_cutShownCluster || i < m_shownReach;
            }
        }

        if (marked) {
            m_shownFrom = i + length;
            if (!isCombining(category)) {
                m_base = -1;
                m_onBase.clear();
            }
        } else if (isCombining(category) && !inSequence) {
            if (category == QChar::Mark_NonSpacing)
                m_onBase.append(c);
        } else if (!inSequence) {
            m_base = i;
            m_baseLength = length;
            m_onBase.clear();
            appendDecomposedMarks(c, m_onBase);
        }
        previousMarked = marked;
        previous = c;
        i += length;
    }
    return result;
}

} // namespace

QList<VisibleChars::Mark> marks(QStringView text, const QFont &font)
{
    QList<VisibleChars::Mark> result = GlyphCoverage::marks(text, font);
    // Each pass only adds marks, so this ends; a few are enough for any text people write.
    for (int pass = 0; pass < 4; ++pass) {
        Pass marking(text, font, result);
        result = marking.run();
        if (!marking.cutShownCluster())
            break;
    }
    return result;
}

} // namespace PaintedMarks
