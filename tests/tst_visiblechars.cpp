// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
// Which characters get a mark, and which sequences are left whole to the font, by the tables
// made from Unicode's data; no window.
#include "display/codepoints.h"
#include "display/visiblechars.h"
#include "unicodesequences.inc"

#include <QTest>

using namespace Qt::StringLiterals;

class tst_VisibleChars : public QObject
{
    Q_OBJECT

private slots:
    void tablesOfOneVersion();
    void markedBetweenLetters_data();
    void markedBetweenLetters();
    void notMarked_data();
    void notMarked();
    void sequences_data();
    void sequences();
    void listedSequencesWhole_data();
    void listedSequencesWhole();
    void positionalSequences_data();
    void positionalSequences();
    void labelsTellCharactersApart();
    void variationSelectors_data();
    void variationSelectors();
};

namespace {

// The character c, or the lone surrogate c: as it is, where a decoder would drop a byte order
// mark or replace a surrogate.
QString character(char32_t c)
{
    if (!QChar::requiresSurrogates(c))
        return QString(QChar(char16_t(c)));
    const QChar pair[] = {QChar(QChar::highSurrogate(c)), QChar(QChar::lowSurrogate(c))};
    return QString(pair, 2);
}

// "1 NBSP, 2 0301": where each mark stands and its label; its length only where it is not the
// one character's there.
QString describe(QStringView text, const QList<VisibleChars::Mark> &marks)
{
    QStringList parts;
    for (const VisibleChars::Mark &mark : marks) {
        const bool pair = mark.position + 1 < text.size()
                && text.at(mark.position).isHighSurrogate()
                && text.at(mark.position + 1).isLowSurrogate();
        QString part = QString::number(mark.position) + u' ' + mark.label;
        if (mark.length != (pair ? 2 : 1))
            part += u" length "_s + QString::number(mark.length);
        parts.append(part);
    }
    return parts.join(u", ");
}

// The sequences of a generated list: one a line, code points in hex.
QStringList sequencesOf(const char *list)
{
    QStringList sequences;
    for (const QByteArray &line : QByteArray(list).split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        QString sequence;
        for (const QByteArray &code : line.split(' '))
            sequence += character(char32_t(code.toUInt(nullptr, 16)));
        sequences.append(sequence);
    }
    return sequences;
}

} // namespace

// The sequences the test leaves whole and the tables the marks are decided by come from one
// run of the generator.
void tst_VisibleChars::tablesOfOneVersion()
{
    QCOMPARE(VisibleChars::unicodeVersion(), QString::fromLatin1(SequencesUnicodeVersion));
}

void tst_VisibleChars::markedBetweenLetters_data()
{
    QTest::addColumn<char32_t>("code");
    QTest::addColumn<QString>("label");

    QTest::newRow("control-nul") << U'\u0000' << u"NUL"_s;
    QTest::newRow("control-tab") << U'\t' << u"TAB"_s;
    QTest::newRow("control-end-of-medium") << U'\u0019' << u"EM"_s;
    QTest::newRow("control-delete") << U'\u007F' << u"DEL"_s;
    QTest::newRow("control-c1-next-line") << U'\u0085' << u"NEL"_s;
    QTest::newRow("space-no-break") << U'\u00A0' << u"NBSP"_s;
    QTest::newRow("space-thin") << U'\u2009' << u"2009"_s;
    QTest::newRow("space-ideographic") << U'\u3000' << u"3000"_s;
    QTest::newRow("line-separator") << U'\u2028' << u"2028"_s;
    QTest::newRow("paragraph-separator") << U'\u2029' << u"2029"_s;
    QTest::newRow("format-zero-width-space") << U'\u200B' << u"ZWSP"_s;
    QTest::newRow("format-override") << U'\u202E' << u"RLO"_s;
    QTest::newRow("format-byte-order-mark") << U'\uFEFF' << u"BOM"_s;
    QTest::newRow("format-annotation-anchor") << U'\uFFF9' << u"FFF9"_s;
    QTest::newRow("format-language-tag") << U'\U000E0001' << u"E0001"_s;
    QTest::newRow("ignorable-grapheme-joiner") << U'\u034F' << u"CGJ"_s;
    QTest::newRow("ignorable-hangul-filler") << U'\u3164' << u"3164"_s;
    QTest::newRow("ignorable-unassigned") << U'\u2065' << u"2065"_s;
    QTest::newRow("surrogate-high") << char32_t(0xD800) << u"D800"_s;
    QTest::newRow("surrogate-low") << char32_t(0xDFFF) << u"DFFF"_s;
    QTest::newRow("unassigned-greek") << U'\u0378' << u"0378"_s;
    QTest::newRow("unassigned-pictographic") << U'\U0001FC00' << u"1FC00"_s;
    QTest::newRow("unassigned-plane-2") << U'\U0002FA1E' << u"2FA1E"_s;
    QTest::newRow("noncharacter-arabic-block") << U'\uFDD0' << u"FDD0"_s;
    QTest::newRow("noncharacter-fffe") << U'\uFFFE' << u"FFFE"_s;
    QTest::newRow("noncharacter-plane-1") << U'\U0001FFFF' << u"1FFFF"_s;
    QTest::newRow("noncharacter-last") << U'\U0010FFFF' << u"10FFFF"_s;
    QTest::newRow("private-use") << U'\uE000' << u"E000"_s;
    QTest::newRow("private-use-plane-16") << U'\U0010FFFD' << u"10FFFD"_s;
    QTest::newRow("object-replacement") << U'\uFFFC' << u"FFFC"_s;
    QTest::newRow("greek-question-mark") << U'\u037E' << u"037E"_s;
    QTest::newRow("joiner") << U'\u200D' << u"ZWJ"_s;
    QTest::newRow("non-joiner") << U'\u200C' << u"ZWNJ"_s;
    QTest::newRow("selector-emoji") << U'\uFE0F' << u"VS16"_s;
    QTest::newRow("selector-supplement") << U'\U000E0100' << u"VS17"_s;
    QTest::newRow("selector-mongolian") << U'\u180B' << u"FVS1"_s;
    QTest::newRow("tag") << U'\U000E0041' << u"E0041"_s;
    QTest::newRow("cancel-tag") << U'\U000E007F' << u"E007F"_s;
}

// Each alone between two Latin letters, where no sequence takes it in.
void tst_VisibleChars::markedBetweenLetters()
{
    QFETCH(char32_t, code);
    QFETCH(QString, label);
    const QString c = character(code);
    const QString text = u"x"_s + c + u"y"_s;
    QCOMPARE(VisibleChars::marks(text), QList<VisibleChars::Mark>({{1, c.size(), label}}));
}

void tst_VisibleChars::notMarked_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("space") << u"x y"_s;
    QTest::newRow("semicolon") << u"x;y"_s;
    QTest::newRow("arabic-number-sign") << u"\u0600\u0661"_s; // spans the digits after it
    QTest::newRow("egyptian-format-control") << u"\U00013000\U00013430\U00013001"_s;
    QTest::newRow("replacement-character") << u"x\uFFFDy"_s;
    QTest::newRow("combining-mark-on-letter") << u"e\u0301\u0302"_s;
    QTest::newRow("ohm-sign") << u"x\u2126y"_s; // equivalent to omega, which cuts nothing
    // Assigned in Unicode 15.0, unknown to the Unicode 14 of Qt 6.4.
    QTest::newRow("cyrillic-modifier-letter") << u"x\U0001E030y"_s;
    QTest::newRow("kawi-letter") << u"x\U00011F04y"_s;
    QTest::newRow("shaking-face") << u"x\U0001FAE8y"_s;
    // Assigned in Unicode 16.0 and 17.0.
    QTest::newRow("face-with-bags-under-eyes") << u"x\U0001FAE9y"_s;
    QTest::newRow("distorted-face") << u"x\U0001FAEAy"_s;
    QTest::newRow("sidetic-letter") << u"x\U00010940y"_s;
    QTest::newRow("tulu-tigalari-joiner-after-conjoiner")
            << u"\U00011392\U000113D0\u200D\U00011392"_s;
}

void tst_VisibleChars::notMarked()
{
    QFETCH(QString, text);
    QCOMPARE(describe(text, VisibleChars::marks(text)), QString());
}

void tst_VisibleChars::sequences_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("marks"); // as describe() gives them

    // Pairs that looked the same as the text without the character.
    QTest::newRow("private-use") << u"x\uE000y"_s << u"1 E000"_s;
    QTest::newRow("unassigned") << u"x\u0378y"_s << u"1 0378"_s;
    QTest::newRow("noncharacter") << u"x\uFDD0y"_s << u"1 FDD0"_s;
    QTest::newRow("non-joiner-between-emoji") << u"\U0001F468\u200C\U0001F469"_s << u"2 ZWNJ"_s;
    QTest::newRow("joiner-between-han") << u"\u4E00\u200D\u4E8C"_s << u"1 ZWJ"_s;
    QTest::newRow("selector-after-unlisted-base") << u"xa\uFE0Fy"_s << u"2 VS16"_s;
    QTest::newRow("flag-tags-without-cancel")
            << u"x\U0001F3F4\U000E0068\U000E0069\U000E0064\U000E0065y"_s
            << u"3 E0068, 5 E0069, 7 E0064, 9 E0065"_s;
    QTest::newRow("greek-question-mark") << u"x\u037Ey"_s << u"1 037E"_s;
    QTest::newRow("combining-on-a-mark") << u"a\u00A0\u0301b"_s << u"1 NBSP, 2 0301"_s;

    // Emoji: a joiner between two, the first perhaps with its skin tone or selector.
    QTest::newRow("family") << u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s << QString();
    QTest::newRow("joiner-between-two-emoji") << u"\U0001F468\u200D\U0001F469"_s << QString();
    QTest::newRow("joiner-after-skin-tone")
            << u"\U0001F469\U0001F3FD\u200D\U0001F4BB"_s << QString();
    QTest::newRow("joiner-after-selector") << u"\U0001F3F3\uFE0F\u200D\U0001F308"_s << QString();
    QTest::newRow("joiner-after-unlisted-selector")
            << u"\U0001F600\uFE0E\u200D\U0001F308"_s << u"2 VS15, 3 ZWJ"_s;
    QTest::newRow("joiner-emoji-then-letter") << u"\U0001F468\u200Dx"_s << u"2 ZWJ"_s;
    QTest::newRow("joiner-at-the-end") << u"\U0001F468\u200D"_s << u"2 ZWJ"_s;
    QTest::newRow("joiner-before-unassigned-pictographic")
            << u"\U0001F468\u200D\U0001FC00"_s << u"2 ZWJ, 3 1FC00"_s;
    // Unicode 17.0 no longer counts the pictographs that are not emoji among them.
    QTest::newRow("joiner-between-stars") << u"\u2605\u200D\u2605"_s << u"1 ZWJ"_s;

    // Joining scripts: where the joiner changes how the letters join.
    QTest::newRow("persian-non-joiner")
            << u"\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645"_s << QString();
    QTest::newRow("non-joiner-past-a-vowel-sign") << u"\u0628\u064E\u200C\u0628"_s << QString();
    QTest::newRow("non-joiner-after-alef") << u"\u0627\u200C\u0628"_s << u"1 ZWNJ"_s;
    QTest::newRow("joiner-after-alef") << u"\u0627\u200D\u0628"_s << QString();
    QTest::newRow("non-joiner-after-tatweel") << u"\u0640\u200C\u0628"_s << QString();
    QTest::newRow("syriac-non-joiner") << u"\u0712\u200C\u0712"_s << QString();
    QTest::newRow("non-joiner-arabic-then-syriac") << u"\u0628\u200C\u0712"_s << u"1 ZWNJ"_s;
    QTest::newRow("non-joiner-arabic-then-latin") << u"\u0628\u200Cx"_s << u"1 ZWNJ"_s;
    QTest::newRow("non-joiner-before-arabic-digit") << u"\u0628\u200C\u0661"_s << u"1 ZWNJ"_s;
    QTest::newRow("mongolian-joiner") << u"\u1820\u200D\u1821"_s << QString();
    QTest::newRow("mongolian-joiner-before-selector")
            << u"\u1820\u200D\u180B"_s << u"1 ZWJ, 2 FVS1"_s;

    // Conjoining scripts: next to a virama or an invisible stacker.
    QTest::newRow("devanagari-half-form") << u"\u0915\u094D\u200D\u0937"_s << QString();
    QTest::newRow("devanagari-explicit-virama") << u"\u0915\u094D\u200C\u0937"_s << QString();
    QTest::newRow("devanagari-without-virama") << u"\u0915\u200D\u0937"_s << u"1 ZWJ"_s;
    QTest::newRow("kannada-joiner-before-virama") << u"\u0CB0\u200D\u0CCD\u0C95"_s << QString();
    QTest::newRow("sinhala-yansaya") << u"\u0D9A\u0DCA\u200D\u0DBA"_s << QString();
    QTest::newRow("khmer-joiner-after-coeng") << u"\u1780\u17D2\u200C\u1780"_s << QString();
    QTest::newRow("virama-then-other-script") << u"\u0915\u094D\u200D\u0995"_s << u"2 ZWJ"_s;
    QTest::newRow("hebrew-joiner") << u"\u05E9\u200D\u05DC"_s << u"1 ZWJ"_s;
    QTest::newRow("thai-joiner") << u"\u0E01\u200D\u0E02"_s << u"1 ZWJ"_s;

    // Variation selectors: only one that completes a listed sequence.
    QTest::newRow("emoji-presentation") << u"\u2764\uFE0F"_s << QString();
    QTest::newRow("text-presentation") << u"\u2764\uFE0E"_s << QString();
    QTest::newRow("keycap") << u"#\uFE0F\u20E3"_s << QString();
    QTest::newRow("standardized-zero") << u"0\uFE00"_s << QString();
    QTest::newRow("mongolian-second-form") << u"\u1820\u180B"_s << QString();
    QTest::newRow("selector-first") << u"\uFE0Fx"_s << u"0 VS16"_s;
    QTest::newRow("second-selector") << u"0\uFE00\uFE01"_s << u"2 VS2"_s;
    QTest::newRow("selector-on-a-mark") << u"a\u00A0\uFE0F"_s << u"1 NBSP, 2 VS16"_s;
    // Listed for some positions of a joining letter only: the one it takes between its
    // neighbours, whatever marks that join nothing stand between them.
    QTest::newRow("mongolian-medial-form-alone") << u"\u1820\u180C"_s << u"1 FVS2"_s;
    QTest::newRow("mongolian-medial-form-medial") << u"\u1821\u1820\u180C\u1821"_s << QString();
    QTest::newRow("mongolian-medial-form-initial") << u"\u1820\u180C\u1821"_s << u"1 FVS2"_s;
    QTest::newRow("mongolian-medial-form-final") << u"\u1821\u1820\u180C"_s << u"2 FVS2"_s;
    QTest::newRow("mongolian-medial-form-after-a-space")
            << u"\u1821 \u1820\u180C\u1821"_s << u"3 FVS2"_s;
    QTest::newRow("mongolian-medial-form-next-to-latin") << u"x\u1820\u180Cy"_s << u"2 FVS2"_s;
    QTest::newRow("mongolian-medial-form-past-a-mark")
            << u"\u1821\u1820\u180C\u18A9\u1821"_s << QString();
    QTest::newRow("mongolian-medial-form-through-joiners")
            << u"\u1821\u200D\u1820\u180C\u200D\u1821"_s << QString();
    QTest::newRow("mongolian-medial-form-before-a-marked-joiner")
            << u"\u1821\u1820\u180C\u200D"_s << u"2 FVS2, 3 ZWJ"_s;
    QTest::newRow("mongolian-medial-form-before-a-second-selector")
            << u"\u1821\u1820\u180C\u180B\u1821"_s << u"2 FVS2, 3 FVS1"_s;
    QTest::newRow("mongolian-medial-form-before-a-mark")
            << u"\u1821\u1820\u180C\u202F\u1821"_s << u"2 FVS2, 3 NNBSP"_s;
    QTest::newRow("mongolian-second-form-initial") << u"\u1820\u180B\u1821"_s << u"1 FVS1"_s;
    QTest::newRow("mongolian-second-form-final") << u"\u1821\u1820\u180B"_s << QString();
    QTest::newRow("mongolian-form-next-to-arabic") << u"\u0628\u1820\u180C\u0628"_s << u"2 FVS2"_s;
    QTest::newRow("manichaean-alternate-final") << u"\U00010AC1\U00010AD6\uFE00"_s << QString();
    QTest::newRow("manichaean-alternate-initial") << u"\U00010AD6\uFE00\U00010AC1"_s << u"2 VS1"_s;
    // The ideographic variation sequences are registered outside the Character Database.
    QTest::newRow("ideographic-variation") << u"\u845B\U000E0100"_s << u"1 VS17"_s;

    // Tags: a well-formed sequence after a black flag, ending with its cancel tag.
    QTest::newRow("flag-of-england")
            << u"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F"_s
            << QString();
    QTest::newRow("flag-cancel-alone") << u"\U0001F3F4\U000E007F"_s << u"2 E007F"_s;
    QTest::newRow("tags-after-letters")
            << u"hi\U000E0068\U000E0069\U000E007F"_s << u"2 E0068, 4 E0069, 6 E007F"_s;
    QTest::newRow("flag-tags-interrupted")
            << u"\U0001F3F4\U000E0067x\U000E007F"_s << u"2 E0067, 5 E007F"_s;

    // A combining mark on a marked character, each mark of its own; on a letter, not.
    QTest::newRow("combining-chain") << u"\t\u0301\u0302x"_s << u"0 TAB, 1 0301, 2 0302"_s;
    QTest::newRow("keycap-on-a-mark") << u"\u00A0\u20E3"_s << u"0 NBSP, 1 20E3"_s;
    QTest::newRow("combining-on-private-use") << u"\uE000\u0301"_s << u"0 E000, 1 0301"_s;
    QTest::newRow("combining-on-a-letter") << u"a\u0301\u00A0"_s << u"2 NBSP"_s;
}

// Where each mark stands and what it says.
void tst_VisibleChars::sequences()
{
    QFETCH(QString, text);
    QFETCH(QString, marks);
    QCOMPARE(describe(text, VisibleChars::marks(text)), marks);
}

void tst_VisibleChars::listedSequencesWhole_data()
{
    QTest::addColumn<QStringList>("sequences");
    QTest::newRow("emoji-test-fully-qualified") << sequencesOf(EmojiTestSequences);
    QTest::newRow("standardized-variation") << sequencesOf(StandardizedVariationSequences);
    QTest::newRow("emoji-variation") << sequencesOf(EmojiVariationSequences);
    QTest::newRow("flag-tags") << sequencesOf(FlagTagSequences);
}

// Every one of Unicode's listed sequences gets no mark inside, between two letters.
void tst_VisibleChars::listedSequencesWhole()
{
    QFETCH(QStringList, sequences);
    QVERIFY(!sequences.isEmpty());
    QStringList marked;
    for (const QString &sequence : sequences) {
        const QString text = u"x"_s + sequence + u"y"_s;
        const QList<VisibleChars::Mark> marks = VisibleChars::marks(text);
        if (!marks.isEmpty())
            marked.append(sequence + u": "_s + describe(text, marks));
    }
    QVERIFY2(marked.isEmpty(),
             qPrintable(u"%1 marked, the first: %2"_s.arg(marked.size()).arg(marked.value(0))));
}

void tst_VisibleChars::positionalSequences_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QStringList>("positions");
    for (const QByteArray &line : QByteArray(PositionalVariationSequences).split('\n')) {
        const QList<QByteArray> parts = line.split(';');
        if (parts.size() != 2)
            continue;
        const QString sequence = sequencesOf(parts.at(0).constData()).value(0);
        QTest::newRow(parts.at(0).constData())
                << sequence << QString::fromLatin1(parts.at(1)).split(u' ', Qt::SkipEmptyParts);
    }
}

// Every sequence listed for some positions only gets no mark where its base takes one of them,
// between letters of its script; a Mongolian letter, which joins on both sides, gets its
// selector marked in any other.
void tst_VisibleChars::positionalSequences()
{
    QFETCH(QString, sequence);
    QFETCH(QStringList, positions);
    const char32_t base = sequence.toUcs4().at(0);
    const bool mongolian = 0x1800 <= base && base <= 0x18AF;
    // A letter that joins on both sides, of the base's script.
    QString letter;
    if (mongolian)
        letter = character(0x1821);
    else if (0x10AC0 <= base && base <= 0x10AFF)
        letter = character(0x10AC1); // Manichaean beth
    else
        QFAIL(qPrintable(u"no joining letter of the script of %1"_s.arg(uint(base), 0, 16)));
    const QList<std::pair<QString, QString>> places = {{u"isolate"_s, u"x"_s + sequence + u"y"_s},
                                                       {u"initial"_s, sequence + letter},
                                                       {u"medial"_s, letter + sequence + letter},
                                                       {u"final"_s, letter + sequence}};
    for (const auto &[position, text] : places) {
        const QList<VisibleChars::Mark> marks = VisibleChars::marks(text);
        if (positions.contains(position))
            QVERIFY2(marks.isEmpty(), qPrintable(position + u": "_s + describe(text, marks)));
        else if (mongolian)
            QVERIFY2(marks.size() == 1 && marks.at(0).position == text.indexOf(sequence) + 1,
                     qPrintable(position + u": "_s + describe(text, marks)));
    }
}

// Asked about every code point alone, each mark covers its character, and no two characters
// share a label.
void tst_VisibleChars::labelsTellCharactersApart()
{
    QHash<QString, char32_t> owners;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        const QString text = character(c);
        const QList<VisibleChars::Mark> marks = VisibleChars::marks(text);
        if (marks.isEmpty())
            continue;
        QCOMPARE(marks.size(), 1);
        QCOMPARE(marks.at(0).position, 0);
        QCOMPARE(marks.at(0).length, text.size());
        const auto owner = owners.constFind(marks.at(0).label);
        if (owner != owners.cend())
            QFAIL(qPrintable(u"%1 labels both %2 and %3"_s.arg(marks.at(0).label)
                                     .arg(uint(*owner), 0, 16)
                                     .arg(uint(c), 0, 16)));
        owners.insert(marks.at(0).label, c);
    }
}

// Which characters the layer takes for variation selectors, read from the same tables as the
// marks, at the edges of each range and beside them.
void tst_VisibleChars::variationSelectors_data()
{
    QTest::addColumn<char32_t>("c");
    QTest::addColumn<bool>("selector");
    QTest::newRow("U+180A, before FVS1") << char32_t(0x180A) << false;
    QTest::newRow("U+180B FVS1") << char32_t(0x180B) << true;
    QTest::newRow("U+180D FVS3") << char32_t(0x180D) << true;
    // The Mongolian vowel separator sits between the free variation selectors.
    QTest::newRow("U+180E MVS") << char32_t(0x180E) << false;
    QTest::newRow("U+180F FVS4") << char32_t(0x180F) << true;
    QTest::newRow("U+FDFF") << char32_t(0xFDFF) << false;
    QTest::newRow("U+FE00 VS1") << char32_t(0xFE00) << true;
    QTest::newRow("U+FE0F VS16") << char32_t(0xFE0F) << true;
    QTest::newRow("U+FE10") << char32_t(0xFE10) << false;
    QTest::newRow("U+E00FF") << char32_t(0xE00FF) << false;
    QTest::newRow("U+E0100 VS17") << char32_t(0xE0100) << true;
    QTest::newRow("U+E01EF VS256") << char32_t(0xE01EF) << true;
    QTest::newRow("U+E01F0") << char32_t(0xE01F0) << false;
}

void tst_VisibleChars::variationSelectors()
{
    QFETCH(char32_t, c);
    QFETCH(bool, selector);
    QCOMPARE(CodePoints::isVariationSelector(c), selector);
}

QTEST_APPLESS_MAIN(tst_VisibleChars)
#include "tst_visiblechars.moc"
