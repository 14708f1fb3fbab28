// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "commands/splitcommands.h"
#include "expectedwords.h"
#include "fakewindow.h"
#include "words/spacesplit.h"

#include <QTest>

using namespace Words;

using namespace Qt::StringLiterals;

class tst_SplitCommands : public QObject
{
    Q_OBJECT

private slots:
    void commands_data();
    void commands();
    void joinWords_data();
    void joinWords();
    void joinShowsLastSplit();
};

void tst_SplitCommands::commands_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QString>("positionLine");
    QTest::addColumn<QString>("joined");

    QTest::newRow("sample") << u"De kat krabt de krullen van de trap "_s
                            << QStringList{u"De"_s,  u"kat"_s, u"krabt"_s, u"de"_s,  u"krullen"_s,
                                           u"van"_s, u"de"_s,  u"trap"_s,  QString()}
                            << u"2 kat"_s << u"De;kat;krabt;de;krullen;van;de;trap;"_s;
    QTest::newRow("three-words") << u"x y z"_s << QStringList{u"x"_s, u"y"_s, u"z"_s} << u"2 y"_s
                                 << u"x;y;z"_s;
    QTest::newRow("two-spaces") << u"a  b"_s << QStringList{u"a"_s, QString(), u"b"_s} << u"2 "_s
                                << u"a;;b"_s;
    QTest::newRow("leading-space")
            << u" a"_s << QStringList{QString(), u"a"_s} << u"2 a"_s << u";a"_s;
    QTest::newRow("only-spaces") << u"  "_s << QStringList{QString(), QString(), QString()}
                                 << u"2 "_s << u";;"_s;
    // No second piece: shown as an empty word.
    QTest::newRow("no-space") << u"abc"_s << QStringList{u"abc"_s} << u"2 "_s << u"abc"_s;
    QTest::newRow("empty") << QString() << QStringList() << u"2 "_s << QString();
    QTest::newRow("tab-and-line-feed-are-not-spaces")
            << u"a\tb\nc d"_s << QStringList{u"a\tb\nc"_s, u"d"_s} << u"2 d"_s << u"a\tb\nc;d"_s;
    QTest::newRow("semicolons-kept")
            << u"a;b c"_s << QStringList{u"a;b"_s, u"c"_s} << u"2 c"_s << u"a;b;c"_s;
}

void tst_SplitCommands::commands()
{
    QFETCH(QString, text);
    QFETCH(QStringList, pieces);
    QFETCH(QString, positionLine);
    QFETCH(QString, joined);

    QCOMPARE(spaceSplit(text).toStringList(), pieces);
    // The rules the randomised tests hold the window to agree with these examples.
    QCOMPARE(ExpectedWords::split(text), pieces);
    QCOMPARE(ExpectedWords::positionLine(ExpectedWords::split(text)), positionLine);

    FakeWindow window(text);
    window.list = QStringList{u"earlier"_s};
    Commands::listSplit(window);
    QCOMPARE(window.clearCalls, 1);
    QCOMPARE(window.list, pieces);
    QCOMPARE(window.arrWords().toStringList(), pieces);

    // Positie "Split" appends and leaves the stored pieces alone.
    window.words = WordList::fromStrings({u"stored"_s});
    Commands::positieSplit(window);
    QCOMPARE(window.list, pieces + QStringList{positionLine});
    QCOMPARE(window.clearCalls, 1);
    QCOMPARE(window.words.toStringList(), QStringList{u"stored"_s});

    // Join hands the box the pieces themselves, so that it can tell a piece's own ";" from the
    // one that joins.
    window.words = WordList::fromStrings(pieces);
    Commands::join(window);
    QCOMPARE(window.messages, QStringList{joined});
    QCOMPARE(window.shownPieces, QList<QStringList>{pieces});
    QCOMPARE(window.separators, QStringList{u";"_s});
}

void tst_SplitCommands::joinWords_data()
{
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QString>("joined");

    QTest::newRow("none") << QStringList() << QString();
    QTest::newRow("one") << QStringList{u"abc"_s} << u"abc"_s;
    QTest::newRow("one-empty") << QStringList{QString()} << QString();
    QTest::newRow("two-empty") << QStringList{QString(), QString()} << u";"_s;
    QTest::newRow("surrogates-intact")
            << QStringList{u"\U0001F408"_s, u"\U0001F431"_s} << u"\U0001F408;\U0001F431"_s;
}

void tst_SplitCommands::joinWords()
{
    QFETCH(QStringList, pieces);
    QFETCH(QString, joined);
    QCOMPARE(WordList::fromStrings(pieces).join(u";"), joined);
}

void tst_SplitCommands::joinShowsLastSplit()
{
    FakeWindow window;
    Commands::join(window); // before any split: an empty message
    window.input = u"a b"_s;
    Commands::listSplit(window);
    window.input = u"c d"_s;
    window.clear();
    Commands::positieSplit(window);
    Commands::join(window);
    QCOMPARE(window.messages, (QStringList{QString(), u"a;b"_s}));
}

QTEST_APPLESS_MAIN(tst_SplitCommands)
#include "tst_splitcommands.moc"
