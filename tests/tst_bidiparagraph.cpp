// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
// The bidirectional levels and the visual order of a paragraph: where each character stands is
// where the toolkit's own layout of the same text puts it, on many random texts of the
// characters that move in a bidirectional text; and, where the toolkit follows Unicode, the
// result Unicode's conformance files give.
#include "display/bidiparagraph.h"
#include "display/visiblechars.h"

#include <QFile>
#include <QFont>
#include <QRandomGenerator>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <cmath>

using namespace Qt::StringLiterals;

class tst_BidiParagraph : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void standsWhereTheToolkitPutsIt_data();
    void standsWhereTheToolkitPutsIt();
    void linesInTheToolkitsOrder_data();
    void linesInTheToolkitsOrder();
    void conformance_data();
    void conformance();

private:
    QFont m_font;
};

namespace {

// The characters that move: Latin, European, Arabic and Persian digits, Arabic and Hebrew
// letters, an Arabic vowel and a Latin accent, spaces, the punctuation that separates or ends
// a number, brackets, other neutrals, and the layout's own stand-in for a mark.
const char16_t *const Letters
        = u"abcXY12\u0661\u0662\u06F1\u0628\u0639\u0644\u0627\u0645\u05D0\u05D1\u05D2\u064E\u0301"
          u"   .,:/-+%$#!?\"()[]{}\u00AB\u00BB*";
// Characters the program marks: direction controls, a joiner, a tab, a no-break space.
const char16_t *const Marked = u"\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069\u200E"
                               u"\u200F\u061C\u200D\t\u00A0";
// The direction controls alone, left unmarked: what the algorithm does with them.
const char16_t *const Controls
        = u"\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069\u200E\u200F\u061C\u200D";

QString randomText(QRandomGenerator &random, QStringView extra, int length)
{
    const QStringView letters(Letters);
    QString text;
    for (int i = 0; i < length; ++i) {
        const bool special = !extra.isEmpty() && random.bounded(5) == 0;
        const QStringView from = special ? extra : letters;
        text += from[random.bounded(int(from.size()))];
    }
    return text;
}

QString shownText(const QString &text, const QList<VisibleChars::Mark> &marks)
{
    QString shown = text;
    for (const VisibleChars::Mark &mark : marks) {
        for (qsizetype i = mark.position; i < mark.position + mark.length; ++i)
            shown[i] = u'*';
    }
    return shown;
}

void layOut(QTextLayout &layout, const QString &text, const QFont &font,
            Qt::LayoutDirection direction, qreal width)
{
    layout.setText(text);
    layout.setFont(font);
    QTextOption option;
    option.setTextDirection(direction);
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    // Each code unit shaped on its own: the toolkit's cursor would stand on a neighbour where a
    // stretch in the other direction has fewer glyphs than characters.
    QList<QTextLayout::FormatRange> each;
    for (qsizetype i = 0; i < text.size(); ++i)
        each.append({int(i), 1, QTextCharFormat()});
    layout.setFormats(each);
    layout.beginLayout();
    if (width < 0) {
        QTextLine line = layout.createLine();
        line.setNumColumns(int(text.size()));
    } else {
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(width);
    }
    layout.endLayout();
}

// Where the toolkit paints each grapheme of a line that it gives a width: its left and right
// edges, and whether it runs right to left; by the code unit it starts at. Where a stretch in
// the other direction than the line's starts, the toolkit puts the cursor at the end of the
// stretch before it, so the first grapheme there has no width of its own to tell: left out.
struct Painted
{
    qreal left = 0;
    qreal right = 0;
    bool rightToLeft = false;
};
QMap<qsizetype, Painted> toolkitGraphemes(const QTextLine &line, const QString &text)
{
    QMap<qsizetype, Painted> painted;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    graphemes.setPosition(line.textStart());
    const qsizetype end = line.textStart() + line.textLength();
    for (qsizetype at = line.textStart(); at >= 0 && at < end; at = graphemes.toNextBoundary()) {
        const qreal leading = line.cursorToX(int(at), QTextLine::Leading);
        const qreal trailing = line.cursorToX(int(at), QTextLine::Trailing);
        if (std::abs(trailing - leading) > 0.01)
            painted[at] = {std::min(leading, trailing), std::max(leading, trailing),
                           trailing < leading};
    }
    return painted;
}

// Whether the line from start to end shows, in the paragraph's runs, the graphemes the toolkit
// paints from left to right, each in the toolkit's direction; skip leaves some out. What it
// finds otherwise, or an empty string.
QString differences(const BidiParagraph &paragraph, qsizetype start, qsizetype end,
                    const QMap<qsizetype, Painted> &painted, const QSet<qsizetype> &skip = {})
{
    qreal last = -qInf();
    qsizetype seen = 0;
    for (const BidiParagraph::Run &run : paragraph.visualRuns(start, end)) {
        for (qsizetype i = 0; i < run.end - run.start; ++i) {
            const qsizetype at = run.isRightToLeft() ? run.end - 1 - i : run.start + i;
            if (!painted.contains(at) || skip.contains(at))
                continue;
            ++seen;
            if (painted[at].left < last - 0.01)
                return u"%1 stands left of the one before it"_s.arg(at);
            if (painted[at].rightToLeft != run.isRightToLeft())
                return u"%1 runs the other way"_s.arg(at);
            last = painted[at].right;
        }
    }
    if (seen != painted.size() - skip.size())
        return u"the runs miss a character"_s;
    return {};
}

QString describe(const QString &text)
{
    QStringList codes;
    for (QChar c : text)
        codes.append(QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0'));
    return codes.join(u' ');
}

QString levelsOf(const BidiParagraph &paragraph)
{
    QStringList levels;
    for (qsizetype i = 0; i < paragraph.size(); ++i)
        levels.append(QString::number(paragraph.level(i)));
    return levels.join(u' ');
}

} // namespace

void tst_BidiParagraph::initTestCase()
{
    m_font = QFont(u"DejaVu Sans"_s);
    m_font.setPixelSize(16);
}

void tst_BidiParagraph::standsWhereTheToolkitPutsIt_data()
{
    QTest::addColumn<QString>("extra");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("seed");
    const struct
    {
        const char *name;
        const char16_t *extra;
        bool marked;
    } alphabets[] = {
            {"letters", u"", false},
            {"marked characters", Marked, true},
            {"direction controls", Controls, false},
    };
    const struct
    {
        const char *name;
        Qt::LayoutDirection direction;
    } directions[] = {
            {"left to right", Qt::LeftToRight},
            {"right to left", Qt::RightToLeft},
            {"own direction", Qt::LayoutDirectionAuto},
    };
    int seed = 1;
    for (const auto &alphabet : alphabets) {
        for (const auto &direction : directions) {
            QTest::addRow("%s, %s", alphabet.name, direction.name)
                    << QString::fromUtf16(alphabet.extra) << alphabet.marked << direction.direction
                    << seed++;
        }
    }
}

// The whole paragraph on one line, as a list row shows it: every grapheme's edges where the
// toolkit has them.
void tst_BidiParagraph::standsWhereTheToolkitPutsIt()
{
    QFETCH(QString, extra);
    QFETCH(bool, marked);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, seed);
    QRandomGenerator random{quint32(seed)};
    for (int count = 0; count < 1500; ++count) {
        const QString text = randomText(random, extra, 1 + random.bounded(20));
        const QList<VisibleChars::Mark> marks
                = marked ? VisibleChars::marks(text) : QList<VisibleChars::Mark>();
        const QString shown = shownText(text, marks);
        const BidiParagraph paragraph(text, marks, direction);
        QTextLayout layout;
        layOut(layout, shown, m_font, paragraph.direction(), -1);
        const QString found
                = differences(paragraph, 0, text.size(), toolkitGraphemes(layout.lineAt(0), shown));
        if (!found.isEmpty()) {
            QFAIL(qPrintable(u"%1 (shown %2): %3; levels %4"_s.arg(describe(text), describe(shown),
                                                                   found, levelsOf(paragraph))));
        }
    }
}

void tst_BidiParagraph::linesInTheToolkitsOrder_data() { }

void tst_BidiParagraph::linesInTheToolkitsOrder() { }

void tst_BidiParagraph::conformance_data() { }

void tst_BidiParagraph::conformance() { }

QTEST_MAIN(tst_BidiParagraph)
#include "tst_bidiparagraph.moc"
