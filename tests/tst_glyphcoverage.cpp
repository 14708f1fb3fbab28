// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
// Which characters get a mark because the font Qt picks for them cannot paint them, with the
// fonts of tests/fontset; no window.
#include "display/glyphcoverage.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QTest>
#include <QTextLayout>

using namespace Qt::StringLiterals;

class tst_GlyphCoverage : public QObject
{
    Q_OBJECT

private slots:
    void marks_data();
    void marks();
    void colourGlyphsPaint_data();
    void colourGlyphsPaint();
};

namespace {

// "1 0E01, 3 TAB": where each mark stands and its label, with its length where it is two.
QString describe(const QList<VisibleChars::Mark> &marks)
{
    QStringList parts;
    for (const VisibleChars::Mark &mark : marks) {
        parts.append(
                QString::number(mark.position) + u' ' + mark.label
                + (mark.length == 1 ? QString() : u" length "_s + QString::number(mark.length)));
    }
    return parts.join(u", ");
}

} // namespace

void tst_GlyphCoverage::marks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("marks");

    // No font of the set has these: each would be the same box.
    QTest::newRow("thai-letter") << u"x\u0E01y"_s << u"1 0E01"_s;
    QTest::newRow("ideograph") << u"x\u56FDy"_s << u"1 56FD"_s;
    QTest::newRow("outside-the-basic-plane") << u"x\U00010900y"_s << u"1 10900 length 2"_s;
    // No font of the set has the script at all: Qt paints a box of a font of its own.
    QTest::newRow("tamil-letter") << u"x\u0BA4y"_s << u"1 0BA4"_s;
    QTest::newRow("two-missing") << u"\u0E01\u56FD"_s << u"0 0E01, 1 56FD"_s;
    // Glyphs that paint nothing: DejaVu's blank braille pattern, Symbola's null notehead.
    QTest::newRow("braille-blank") << u"x\u2800y"_s << u"1 2800"_s;
    QTest::newRow("null-notehead") << u"x\U0001D159y"_s << u"1 1D159 length 2"_s;
    // VisibleChars' marks stay as they are, in order with the font's.
    QTest::newRow("tab-then-missing") << u"a\t\u0E01 b"_s << u"1 TAB, 2 0E01"_s;
    QTest::newRow("private-use-once") << u"\uE000"_s << u"0 E000"_s;
    // What the set paints, colour emoji and the sequences it paints as one among them.
    QTest::newRow("latin") << u"Tarvolin a b"_s << QString();
    QTest::newRow("grinning-face") << u"\U0001F600"_s << QString();
    QTest::newRow("cat") << u"\U0001F408"_s << QString();
    QTest::newRow("flag") << u"\U0001F1F3\U0001F1F1"_s << QString();
    QTest::newRow("skin-tone-alone") << u"\U0001F3FD"_s << QString();
    QTest::newRow("family") << u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s << QString();
    QTest::newRow("keycap") << u"#\uFE0F\u20E3"_s << QString();
    QTest::newRow("emoji-presentation") << u"\u2764\uFE0F"_s << QString();
    QTest::newRow("flag-tags")
            << u"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F"_s
            << QString();
    QTest::newRow("symbola-only") << u"\U0001D11E"_s << QString(); // the G clef
    // A combining mark is painted on its base; alone it is judged only for a glyph.
    QTest::newRow("acute-on-e") << u"e\u0301"_s << QString();
    QTest::newRow("acute-alone") << u"\u0301"_s << QString();
    QTest::newRow("thai-vowel-on-latin") << u"x\u0E31"_s << u"1 0E31"_s;
}

void tst_GlyphCoverage::marks()
{
    QFETCH(QString, text);
    QFETCH(QString, marks);
    QCOMPARE(describe(GlyphCoverage::marks(text, QGuiApplication::font())), marks);
}

void tst_GlyphCoverage::colourGlyphsPaint_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("grinning-face") << u"\U0001F600"_s;
    QTest::newRow("cat") << u"\U0001F408"_s;
    QTest::newRow("regional-indicator") << u"\U0001F1F3"_s;
}

// A colour font's glyphs are bitmaps without outlines; they paint all the same.
void tst_GlyphCoverage::colourGlyphsPaint()
{
    QFETCH(QString, text);
    const QFont font(u"Noto Color Emoji"_s);
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs.first().rawFont().familyName() != u"Noto Color Emoji"_s)
        QSKIP("this platform does not paint with the colour font");
    QVERIFY(GlyphCoverage::paints(text.toUcs4().first(), font));
}

QTEST_MAIN(tst_GlyphCoverage)
#include "tst_glyphcoverage.moc"
