// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "words/getword.h"
#include "words/spacesplit.h"

#include <QRandomGenerator>
#include <QTest>

#include <memory>

using namespace Words;

using namespace Qt::StringLiterals;

class tst_GetWord : public QObject
{
    Q_OBJECT

private slots:
    void getWord_data();
    void getWord();
    void listingMatchesGetWord_data();
    void listingMatchesGetWord();
    void piecesOutliveRawText();
};

void tst_GetWord::getWord_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("wordNumber");
    QTest::addColumn<QString>("expected");

    const QString sample = u"De kat krabt de krullen van de trap "_s;
    QTest::newRow("sample-first") << sample << qsizetype(1) << u"De"_s;
    QTest::newRow("sample-middle") << sample << qsizetype(5) << u"krullen"_s;
    QTest::newRow("sample-eighth") << sample << qsizetype(8) << u"trap"_s;
    QTest::newRow("sample-ninth-after-trailing-space") << sample << qsizetype(9) << QString();
    QTest::newRow("sample-tenth") << sample << qsizetype(10) << QString();
    QTest::newRow("last-piece") << u"x y z"_s << qsizetype(3) << u"z"_s;
    QTest::newRow("beyond-count") << u"x y z"_s << qsizetype(4) << QString();
    QTest::newRow("no-separator-whole") << u"abc"_s << qsizetype(1) << u"abc"_s;
    QTest::newRow("no-separator-second") << u"abc"_s << qsizetype(2) << QString();
    QTest::newRow("empty-text") << QString() << qsizetype(1) << QString();
    QTest::newRow("leading-space") << u" a"_s << qsizetype(1) << QString();
    QTest::newRow("leading-space-second") << u" a"_s << qsizetype(2) << u"a"_s;
    QTest::newRow("empty-middle-piece") << u"a  b"_s << qsizetype(2) << QString();
    QTest::newRow("after-empty-piece") << u"a  b"_s << qsizetype(3) << u"b"_s;
    QTest::newRow("only-space-second") << u" "_s << qsizetype(2) << QString();
    QTest::newRow("tab-is-ordinary") << u"a\tb c"_s << qsizetype(1) << u"a\tb"_s;
    QTest::newRow("line-feed-is-ordinary") << u"a\nb c\r\nd"_s << qsizetype(2) << u"c\r\nd"_s;
    QTest::newRow("case-kept") << u"De KAT"_s << qsizetype(2) << u"KAT"_s;
    QTest::newRow("surrogate-pair") << u"a \U0001F408 b"_s << qsizetype(2) << u"\U0001F408"_s;
    QTest::newRow("word-number-zero") << u"a b"_s << qsizetype(0) << QString();

    // Lengths past 16-bit positions: the last word sits beyond position 32,767.
    for (const qsizetype length : {qsizetype(32767), qsizetype(100000)}) {
        const QString last = length % 2 ? u"z"_s : u"zz"_s;
        const qsizetype pieces = (length - last.size()) / 2 + 1;
        const QString longText = u"a "_s.repeated(pieces - 1) + last;
        QCOMPARE(longText.size(), length);
        const auto size = qlonglong(length);
        QTest::addRow("length-%lld-last", size) << longText << pieces << last;
        QTest::addRow("length-%lld-before-last", size) << longText << pieces - 1 << u"a"_s;
        QTest::addRow("length-%lld-beyond", size) << longText << pieces + 1 << QString();
    }
}

void tst_GetWord::getWord()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, wordNumber);
    QFETCH(QString, expected);

    const QString word = GetWord(text, wordNumber, u' ');
    QCOMPARE(word, expected);
}

void tst_GetWord::listingMatchesGetWord_data()
{
    QTest::addColumn<QString>("text");

    for (const QString &text : {u"De kat krabt de krullen van de trap "_s, u"x y z"_s, u"a b "_s,
                                u"abc"_s, QString(), u" a"_s, u"a  b"_s, u" "_s})
        QTest::addRow("fixed-\"%ls\"", qUtf16Printable(text)) << text;

    // Texts made of words, runs of spaces, tabs and line feeds, at both ends too.
    QRandomGenerator random(20261222);
    const char16_t alphabet[] = u"ab  \t\n";
    for (int i = 0; i < 3000; ++i) {
        QString text(random.bounded(24), Qt::Uninitialized);
        for (QChar &c : text)
            c = alphabet[random.bounded(int(std::size(alphabet)) - 1)];
        QTest::addRow("generated-%d", i) << text;
    }
}

// The one-pass listing gives exactly what asking GetWord for word 1, 2, ... does.
void tst_GetWord::listingMatchesGetWord()
{
    QFETCH(QString, text);

    QStringList expected;
    QString word = u" "_s;
    for (qsizetype n = 1; !word.isEmpty(); ++n) {
        word = GetWord(text, n, u' ');
        expected.append(word);
    }
    QCOMPARE(functionListing(text, u' ').toStringList(), expected);
}

void tst_GetWord::piecesOutliveRawText()
{
    // The caller's buffer goes right after the cut; every piece must still read (AddressSanitizer).
    WordList split;
    WordList listing;
    {
        const QString sample = u"De kat krabt"_s;
        auto buffer = std::make_unique<QChar[]>(sample.size());
        std::copy(sample.begin(), sample.end(), buffer.get());
        const QString borrowed = QString::fromRawData(buffer.get(), sample.size());
        split = spaceSplit(borrowed);
        listing = functionListing(borrowed, u' ');
    }
    QCOMPARE(split.toStringList(), (QStringList{u"De"_s, u"kat"_s, u"krabt"_s}));
    QCOMPARE(split.at(1), u"kat");
    QCOMPARE(listing.toStringList(), (QStringList{u"De"_s, u"kat"_s, u"krabt"_s, QString()}));
}

QTEST_APPLESS_MAIN(tst_GetWord)
#include "tst_getword.moc"
