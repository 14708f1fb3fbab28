// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
// Which characters get a mark because of what the font paints, with the fonts of tests/fontset:
// a joiner or selector the font ignores, a combining mark with no base, on itself or without
// ink, a format character without a glyph; and the sequences the font does draw, left as they
// are. No window.
#include "display/clusterpainting.h"
#include "display/paintedmarks.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QTest>
#include <QTextLayout>

#include <utility>

using namespace Qt::StringLiterals;

class tst_PaintedMarks : public QObject
{
    Q_OBJECT

private slots:
    void marks_data();
    void marks();
    void change_data();
    void change();
};

namespace {

// "1 0E01, 3 TAB": where each mark stands and its label.
QString describe(const QList<VisibleChars::Mark> &marks)
{
    QStringList parts;
    for (const VisibleChars::Mark &mark : marks)
        parts.append(QString::number(mark.position) + u' ' + mark.label);
    return parts.join(u", ");
}

// The row's font: the application's, or a family of the set by name.
QFont fontNamed(const QString &family)
{
    return family.isEmpty() ? QGuiApplication::font() : QFont(family);
}

// What a row needs of its font: nothing, to paint its sequence as one glyph, or not.
enum class Needs { Nothing, AsOne, AsParts };

// The glyphs with ink that font, after Qt's fallback, paints for text: a joiner or a selector
// that a font of the fallback takes is blank.
QList<std::pair<QString, quint32>> inkedGlyphs(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<std::pair<QString, quint32>> inked;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        for (const quint32 glyph : run.glyphIndexes()) {
            if (!run.rawFont().boundingRect(glyph).isEmpty())
                inked.append({run.rawFont().familyName(), glyph});
        }
    }
    return inked;
}

// Whether font paints text as one glyph of its own, not as its first character.
bool paintsAsOne(const QString &text, const QFont &font)
{
    const QList<std::pair<QString, quint32>> inked = inkedGlyphs(text, font);
    const qsizetype first = text.front().isHighSurrogate() ? 2 : 1;
    return inked.size() == 1 && inked != inkedGlyphs(text.first(first), font);
}

// Whether a joiner between two Arabic letters takes no room: the windows platform's font engine
// gives it the advance of the glyph it is shaped to, a space.
bool joinerHasNoWidth()
{
    const auto width = [](const QString &text) {
        QTextLayout layout(text, QGuiApplication::font());
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        return line.naturalTextWidth();
    };
    return qFuzzyCompare(width(u"\u0628\u200D\u0628"_s), width(u"\u0628\u0628"_s));
}

const QString Emoji = u"Noto Color Emoji"_s;
const QString Family = u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s;
const QString EnglandFlag
        = u"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F"_s;

} // namespace

void tst_PaintedMarks::marks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family"); // empty: the application's font
    QTest::addColumn<QString>("marks");
    QTest::addColumn<Needs>("needs");

    // Pairs that painted alike: each side now paints differently. On Linux the set paints emoji
    // from Symbola, which draws no sequence as one.
    QTest::newRow("family-as-parts") << Family << QString() << u"2 ZWJ, 5 ZWJ"_s << Needs::AsParts;
    QTest::newRow("family-unjoined")
            << u"\U0001F468\U0001F469\U0001F467"_s << QString() << QString() << Needs::Nothing;
    QTest::newRow("rainbow-flag-as-parts") << u"\U0001F3F3\uFE0F\u200D\U0001F308"_s << QString()
                                           << u"2 VS16, 3 ZWJ"_s << Needs::AsParts;
    QTest::newRow("dog-zwj-cat") << u"\U0001F436\u200D\U0001F431"_s << QString() << u"2 ZWJ"_s
                                 << Needs::Nothing;
    QTest::newRow("copyright-zwj-registered")
            << u"\u00A9\u200D\u00AE"_s << QString() << u"1 ZWJ"_s << Needs::Nothing;
    QTest::newRow("beh-zwj-beh") << u"\u0628\u200D\u0628"_s << QString() << u"1 ZWJ"_s
                                 << Needs::Nothing;
    QTest::newRow("heart-vs16-as-text")
            << u"\u2764\uFE0F"_s << QString() << u"1 VS16"_s << Needs::Nothing;
    QTest::newRow("intersection-vs1")
            << u"\u2229\uFE00"_s << QString() << u"1 VS1"_s << Needs::AsParts;
    QTest::newRow("zero-vs1") << u"0\uFE00"_s << QString() << u"1 VS1"_s << Needs::AsParts;
    QTest::newRow("tamil-zwnj") << u"\u0BA4\u0BCD\u200C\u0BA4"_s << QString()
                                << u"0 0BA4, 1 0BCD, 2 ZWNJ, 3 0BA4"_s << Needs::Nothing;
    QTest::newRow("tamil-without") << u"\u0BA4\u0BCD\u0BA4"_s << QString()
                                   << u"0 0BA4, 1 0BCD, 2 0BA4"_s << Needs::Nothing;
    QTest::newRow("mark-starts-piece")
            << u"\u0301y"_s << QString() << u"0 0301"_s << Needs::Nothing;
    QTest::newRow("mark-after-space")
            << u"x \u0303y"_s << QString() << u"2 0303"_s << Needs::Nothing;
    QTest::newRow("mark-after-tab")
            << u"x\t\u0309y"_s << QString() << u"1 TAB, 2 0309"_s << Needs::Nothing;
    QTest::newRow("marks-after-space")
            << u" \u0323\u0300"_s << QString() << u"1 0323, 2 0300"_s << Needs::Nothing;
    QTest::newRow("mark-repeated")
            << u"x\u0301\u0301y"_s << QString() << u"2 0301"_s << Needs::Nothing;
    QTest::newRow("mark-once") << u"x\u0301y"_s << QString() << QString() << Needs::Nothing;
    QTest::newRow("mark-repeated-past-another")
            << u"x\u0301\u0323\u0301y"_s << QString() << u"3 0301"_s << Needs::Nothing;
    QTest::newRow("mark-on-its-precomposed-self")
            << u"\u00E9\u0301"_s << QString() << u"1 0301"_s << Needs::Nothing;
    QTest::newRow("two-marks") << u"e\u0301\u0323"_s << QString() << QString() << Needs::Nothing;
    QTest::newRow("mark-on-font-marked")
            << u"x\u2800\u0301y"_s << QString() << u"1 2800, 2 0301"_s << Needs::Nothing;
    // The font Qt picks for the base has no glyph for the mark, though another font has one.
    QTest::newRow("syriac-mark-on-latin")
            << u"o\u0711"_s << QString() << u"1 0711"_s << Needs::Nothing;
    QTest::newRow("hieroglyph-joiner")
            << u"x\U00013430y"_s << QString() << u"1 13430"_s << Needs::Nothing;
    QTest::newRow("hieroglyph-joiner-other")
            << u"x\U00013431y"_s << QString() << u"1 13431"_s << Needs::Nothing;
    QTest::newRow("pound-mark-above")
            << u"x\u0890y"_s << QString() << u"1 0890"_s << Needs::Nothing;
    QTest::newRow("piastre-mark-above")
            << u"x\u0891y"_s << QString() << u"1 0891"_s << Needs::Nothing;
    QTest::newRow("flag-tags-in-symbola")
            << EnglandFlag << QString()
            << u"2 E0067, 4 E0062, 6 E0065, 8 E006E, 10 E0067, 12 E007F"_s << Needs::AsParts;
    // What the font shows stays as it was.
    QTest::newRow("lam-zwj-alef") << u"\u0644\u200D\u0627"_s << QString() << QString()
                                  << Needs::Nothing;
    QTest::newRow("skin-tone") << u"\U0001F44D\U0001F3FD"_s << QString() << QString()
                               << Needs::Nothing;
    QTest::newRow("regional-flag")
            << u"\U0001F1F3\U0001F1F1"_s << QString() << QString() << Needs::Nothing;
    QTest::newRow("acute-on-e") << u"e\u0301"_s << QString() << QString() << Needs::Nothing;
    // Qt may take the selector and the joiner out of the colour font's run, so that it draws
    // the flag as its parts; then the font ignores both.
    QTest::newRow("rainbow-flag-in-colour-font-as-parts")
            << u"\U0001F3F3\uFE0F\u200D\U0001F308"_s << Emoji << u"2 VS16, 3 ZWJ"_s
            << Needs::AsParts;
    QTest::newRow("family-as-one") << Family << Emoji << QString() << Needs::AsOne;
    QTest::newRow("flag-from-tags") << EnglandFlag << Emoji << QString() << Needs::AsOne;
    // The rule's marks stay as they are.
    QTest::newRow("tab") << u"a\tb"_s << QString() << u"1 TAB"_s << Needs::Nothing;
    QTest::newRow("grapheme-joiner") << u"a\u034Fb"_s << QString() << u"1 CGJ"_s << Needs::Nothing;
}

void tst_PaintedMarks::marks()
{
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(QString, marks);
    QFETCH(Needs, needs);
    const QFont font = fontNamed(family);
    if (needs == Needs::AsOne && !paintsAsOne(text, font))
        QSKIP("this platform does not paint the sequence as one in this font");
    if (needs == Needs::AsParts && paintsAsOne(text, font))
        QSKIP("this platform paints the sequence as one in this font");
    if (QTest::currentDataTag() == "beh-zwj-beh"_ba && !joinerHasNoWidth())
        QSKIP("this platform gives the joiner a width of its own, which shows");
    QCOMPARE(describe(PaintedMarks::marks(text, font)), marks);
}

void tst_PaintedMarks::change_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("length");
    QTest::addColumn<ClusterPainting::Change>("change");

    using enum ClusterPainting::Change;
    QTest::newRow("joiner-breaks-ligature") << u"\u0644\u200D\u0627"_s << 1 << 1 << Shown;
    QTest::newRow("joiner-between-joined") << u"\u0628\u200D\u0628"_s << 1 << 1 << None;
    // VS1 comes from another font of the fallback, whose taller line moves no glyph.
    QTest::newRow("selector-from-another-font") << u"\u2229\uFE00"_s << 1 << 1 << None;
    QTest::newRow("letter") << u"xy"_s << 1 << 1 << Shown;
    QTest::newRow("acute-inks") << u"e\u0301"_s << 1 << 1 << Shown;
    QTest::newRow("no-glyph") << u"x\U00013430y"_s << 1 << 2 << Missing;
    QTest::newRow("no-font-for-its-script") << u"x\u0BA4"_s << 1 << 1 << Missing;
}

void tst_PaintedMarks::change()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(int, length);
    QFETCH(ClusterPainting::Change, change);
    if (QTest::currentDataTag() == "joiner-between-joined"_ba && !joinerHasNoWidth())
        QSKIP("this platform gives the joiner a width of its own, which shows");
    if (QTest::currentDataTag() == "selector-from-another-font"_ba
        && paintsAsOne(text, QGuiApplication::font()))
        QSKIP("this platform paints the base in a glyph of its own with the selector, which shows");
    QCOMPARE(ClusterPainting::change(text, position, length, QGuiApplication::font()), change);
}

QTEST_MAIN(tst_PaintedMarks)
#include "tst_paintedmarks.moc"
