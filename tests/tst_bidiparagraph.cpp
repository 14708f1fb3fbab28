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
#include <QHash>
#include <QRandomGenerator>
#include <QSet>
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

// Letters that move, all outside the BMP: Phoenician and Adlam letters, Rumi and mathematical
// digits; among Latin letters, digits and neutrals.
const char16_t *const BeyondBmp = u"\U00010900\U0001E900\U00010E60\U0001D7CE";
const char16_t *const LatinOnly = u"abc12  .,-+%()*";

// length characters, one in five of extra, the others of letters.
QString randomText(QRandomGenerator &random, QStringView letters, QStringView extra, int length)
{
    const QList<uint> common = letters.toUcs4();
    const QList<uint> special = extra.toUcs4();
    QString text;
    for (int i = 0; i < length; ++i) {
        const QList<uint> &from = !special.isEmpty() && random.bounded(5) == 0 ? special : common;
        text += QChar::fromUcs4(char32_t(from[random.bounded(int(from.size()))]));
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
    // A line may start inside a grapheme, where the toolkit puts the cursor after it.
    qsizetype at = line.textStart();
    if (!graphemes.isAtBoundary())
        at = graphemes.toNextBoundary();
    for (; at >= 0 && at < end; at = graphemes.toNextBoundary()) {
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
    qsizetype skipped = 0;
    for (qsizetype at : skip)
        skipped += painted.contains(at);
    if (seen != painted.size() - skipped)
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
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("seed");
    const struct
    {
        const char *name;
        const char16_t *letters;
        const char16_t *extra;
        bool marked;
    } alphabets[] = {
            {"letters", Letters, u"", false},
            {"marked characters", Letters, Marked, true},
            {"direction controls", Letters, Controls, false},
            {"beyond the BMP", LatinOnly, BeyondBmp, false},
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
                    << QString::fromUtf16(alphabet.letters) << QString::fromUtf16(alphabet.extra)
                    << alphabet.marked << direction.direction << seed++;
        }
    }
}

// The whole paragraph on one line, as a list row shows it: every grapheme's edges where the
// toolkit has them.
void tst_BidiParagraph::standsWhereTheToolkitPutsIt()
{
    QFETCH(QString, letters);
    QFETCH(QString, extra);
    QFETCH(bool, marked);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, seed);
    QRandomGenerator random{quint32(seed)};
    for (int count = 0; count < 1500; ++count) {
        const QString text = randomText(random, letters, extra, 1 + random.bounded(20));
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

void tst_BidiParagraph::linesInTheToolkitsOrder_data()
{
    QTest::addColumn<QString>("extra");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<int>("seed");
    int seed = 100;
    for (const qreal width : {30.0, 70.0, 150.0}) {
        QTest::addRow("letters, left to right, %g px", width)
                << QString() << Qt::LeftToRight << width << seed++;
        QTest::addRow("letters, right to left, %g px", width)
                << QString() << Qt::RightToLeft << width << seed++;
        QTest::addRow("direction controls, right to left, %g px", width)
                << QString::fromUtf16(Controls) << Qt::RightToLeft << width << seed++;
    }
}

// A text wrapped as the Join box wraps it: each line shows its characters in the order the
// toolkit's layout of the whole paragraph shows them, but for the spaces and controls at the
// line's end, which go to the paragraph's side of the line (rule L1; the toolkit leaves them on
// their levels, as if the line went on).
void tst_BidiParagraph::linesInTheToolkitsOrder()
{
    QFETCH(QString, extra);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(qreal, width);
    QFETCH(int, seed);
    QRandomGenerator random{quint32(seed)};
    for (int count = 0; count < 400; ++count) {
        const QString text
                = randomText(random, QStringView(Letters), extra, 10 + random.bounded(50));
        const BidiParagraph paragraph(text, {}, direction);
        QTextLayout layout;
        layOut(layout, text, m_font, direction, width);
        for (int l = 0; l < layout.lineCount(); ++l) {
            const QTextLine line = layout.lineAt(l);
            const qsizetype start = line.textStart();
            const qsizetype end = start + line.textLength();
            QSet<qsizetype> trailing;
            for (qsizetype at = end; at > start; --at) {
                switch (text[at - 1].direction()) {
                case QChar::DirWS:
                case QChar::DirBN:
                case QChar::DirLRE:
                case QChar::DirRLE:
                case QChar::DirLRO:
                case QChar::DirRLO:
                case QChar::DirPDF:
                case QChar::DirLRI:
                case QChar::DirRLI:
                case QChar::DirFSI:
                case QChar::DirPDI:
                    trailing.insert(at - 1);
                    continue;
                default:
                    break;
                }
                break;
            }
            const QString found
                    = differences(paragraph, start, end, toolkitGraphemes(line, text), trailing);
            // The spaces and controls at its end come last in the paragraph's direction, as
            // the toolkit puts them when it lays the line out on its own.
            QList<qsizetype> order;
            for (const BidiParagraph::Run &run : paragraph.visualRuns(start, end)) {
                for (qsizetype i = 0; i < run.end - run.start; ++i)
                    order.append(run.isRightToLeft() ? run.end - 1 - i : run.start + i);
            }
            if (direction == Qt::RightToLeft)
                std::reverse(order.begin(), order.end());
            for (qsizetype i = 0; i < trailing.size(); ++i) {
                const qsizetype at = order[order.size() - trailing.size() + i];
                QVERIFY2(at == end - trailing.size() + i,
                         qPrintable(
                                 u"%1, line %2: %3 is not where the line ends"_s.arg(describe(text))
                                         .arg(l)
                                         .arg(at)));
            }
            if (!found.isEmpty()) {
                QFAIL(qPrintable(u"%1, line %2 (%3 to %4): %5; levels %6"_s.arg(describe(text))
                                         .arg(l)
                                         .arg(start)
                                         .arg(end)
                                         .arg(found, levelsOf(paragraph))));
            }
        }
    }
}

namespace {

// One case of a conformance file: the text, the paragraph's direction, and what Unicode
// resolves: the paragraph's level (-1 where the file does not say), each character's level (-1
// where rule X9 removes it) and the characters left to right.
struct Case
{
    QList<char32_t> characters;
    Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
    int paragraphLevel = -1;
    QList<int> levels;
    QList<int> order;
};

QList<int> numbers(QByteArrayView field)
{
    QList<int> list;
    for (const QByteArray &each : field.toByteArray().simplified().split(' ')) {
        if (!each.isEmpty())
            list.append(each == "x" ? -1 : each.toInt());
    }
    return list;
}

// Each character of a class in BidiTest.txt stands for: one of that class in the toolkit's
// tables too.
char32_t ofClass(QByteArrayView name)
{
    static const QHash<QByteArray, char32_t> classes = {
            {"L", 0x61},     {"R", 0x5D0},    {"AL", 0x628},   {"EN", 0x31},    {"ES", 0x2B},
            {"ET", 0x25},    {"AN", 0x660},   {"CS", 0x2C},    {"NSM", 0x300},  {"BN", 0xAD},
            {"B", 0x2029},   {"S", 0x9},      {"WS", 0x20},    {"ON", 0x21},    {"LRE", 0x202A},
            {"LRO", 0x202D}, {"RLE", 0x202B}, {"RLO", 0x202E}, {"PDF", 0x202C}, {"LRI", 0x2066},
            {"RLI", 0x2067}, {"FSI", 0x2068}, {"PDI", 0x2069},
    };
    return classes.value(name.toByteArray(), 0);
}

QList<Case> readCharacterTest(QFile &file)
{
    QList<Case> cases;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split(';');
        Case each;
        for (const QByteArray &code : fields[0].simplified().split(' '))
            each.characters.append(char32_t(code.toUInt(nullptr, 16)));
        const int direction = fields[1].toInt();
        each.direction = direction == 0 ? Qt::LeftToRight
                : direction == 1        ? Qt::RightToLeft
                                        : Qt::LayoutDirectionAuto;
        each.paragraphLevel = fields[2].toInt();
        each.levels = numbers(fields[3]);
        each.order = numbers(fields[4]);
        cases.append(each);
    }
    return cases;
}

QList<Case> readTest(QFile &file)
{
    QList<Case> cases;
    QList<int> levels;
    QList<int> order;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith("@Levels:")) {
            levels = numbers(line.sliced(8));
            continue;
        }
        if (line.startsWith("@Reorder:")) {
            order = numbers(line.sliced(9));
            continue;
        }
        const QList<QByteArray> fields = line.split(';');
        Case each;
        for (const QByteArray &name : fields[0].simplified().split(' '))
            each.characters.append(ofClass(name));
        each.levels = levels;
        each.order = order;
        const int directions = fields[1].trimmed().toInt();
        for (const auto &[bit, direction] :
             {std::pair(1, Qt::LayoutDirectionAuto), std::pair(2, Qt::LeftToRight),
              std::pair(4, Qt::RightToLeft)}) {
            if (directions & bit) {
                each.direction = direction;
                cases.append(each);
            }
        }
    }
    return cases;
}

// Whether the paragraph resolves the case as Unicode does.
bool asUnicode(const Case &each, const QString &text, const BidiParagraph &paragraph)
{
    if (each.paragraphLevel >= 0
        && (paragraph.direction() == Qt::RightToLeft) != bool(each.paragraphLevel))
        return false;
    QList<qsizetype> unitOf; // of each character
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text[i].isLowSurrogate() || i == 0 || !text[i - 1].isHighSurrogate())
            unitOf.append(i);
    }
    QList<int> characterAt(text.size()); // of each code unit
    for (qsizetype c = 0; c < unitOf.size(); ++c) {
        const qsizetype next = c + 1 < unitOf.size() ? unitOf[c + 1] : text.size();
        for (qsizetype i = unitOf[c]; i < next; ++i)
            characterAt[i] = int(c);
    }
    for (qsizetype c = 0; c < each.levels.size(); ++c) {
        if (each.levels[c] >= 0 && paragraph.level(unitOf[c]) != each.levels[c])
            return false;
    }
    QList<int> order;
    for (const BidiParagraph::Run &run : paragraph.visualRuns(0, text.size())) {
        for (qsizetype i = 0; i < run.end - run.start; ++i) {
            const qsizetype at = run.isRightToLeft() ? run.end - 1 - i : run.start + i;
            const int c = characterAt[at];
            if (unitOf[c] == at && each.levels[c] >= 0)
                order.append(c);
        }
    }
    return order == each.order;
}

} // namespace

void tst_BidiParagraph::conformance_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("BidiCharacterTest.txt") << u"BidiCharacterTest.txt"_s;
    QTest::newRow("BidiTest.txt") << u"BidiTest.txt"_s;
}

// Unicode's conformance files as Debian's unicode-data installs them: each case resolved as
// Unicode resolves it, or, where the toolkit departs from Unicode (its reading of the rules, or
// its older tables), shown where the toolkit's layout shows it.
void tst_BidiParagraph::conformance()
{
    QFETCH(QString, file);
    QFile data(u"/usr/share/unicode/"_s + file);
    if (!data.open(QIODevice::ReadOnly))
        QSKIP(qPrintable(u"%1 is not installed (Debian: unicode-data)"_s.arg(data.fileName())));
    const QList<Case> cases
            = file.startsWith(u"BidiCharacter") ? readCharacterTest(data) : readTest(data);
    QVERIFY(!cases.isEmpty());
    int departures = 0;
    for (const Case &each : cases) {
        const QString text = QString::fromUcs4(each.characters.constData(), each.characters.size());
        const BidiParagraph paragraph(text, {}, each.direction);
        if (asUnicode(each, text, paragraph))
            continue;
        ++departures;
        QTextLayout layout;
        layOut(layout, text, m_font, paragraph.direction(), -1);
        const QString found
                = differences(paragraph, 0, text.size(), toolkitGraphemes(layout.lineAt(0), text));
        if (!found.isEmpty()) {
            QFAIL(qPrintable(u"%1, %2: neither as Unicode nor as the toolkit: %3; levels %4"_s.arg(
                    describe(text),
                    each.direction == Qt::LeftToRight           ? u"left to right"_s
                            : each.direction == Qt::RightToLeft ? u"right to left"_s
                                                                : u"own direction"_s,
                    found, levelsOf(paragraph))));
        }
    }
    qInfo("%lld cases, %d of them where the toolkit departs from Unicode", qlonglong(cases.size()),
          departures);
}

QTEST_MAIN(tst_BidiParagraph)
#include "tst_bidiparagraph.moc"
