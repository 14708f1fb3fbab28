// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "commands/functioncommands.h"
#include "expectedwords.h"
#include "fakewindow.h"

#include <QTest>

using namespace Qt::StringLiterals;

class tst_FunctionCommands : public QObject
{
    Q_OBJECT

private slots:
    void listFunction_data() { addTextRows(); }
    void listFunction();
    void positieFunction_data() { addTextRows(); }
    void positieFunction();

private:
    static void addTextRows();
};

void tst_FunctionCommands::addTextRows()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("listing");
    QTest::addColumn<QString>("positionLine");

    QTest::newRow("sample") << u"De kat krabt de krullen van de trap "_s
                            << QStringList{u"De"_s,  u"kat"_s, u"krabt"_s, u"de"_s,  u"krullen"_s,
                                           u"van"_s, u"de"_s,  u"trap"_s,  QString()}
                            << u"2 kat"_s;
    QTest::newRow("three-words") << u"x y z"_s << QStringList{u"x"_s, u"y"_s, u"z"_s, QString()}
                                 << u"2 y"_s;
    QTest::newRow("trailing-space")
            << u"a b "_s << QStringList{u"a"_s, u"b"_s, QString()} << u"2 b"_s;
    QTest::newRow("one-word") << u"abc"_s << QStringList{u"abc"_s, QString()} << u"2 "_s;
    QTest::newRow("empty") << QString() << QStringList{QString()} << u"2 "_s;
    QTest::newRow("leading-space") << u" a"_s << QStringList{QString()} << u"2 a"_s;
    QTest::newRow("two-spaces-stop-listing")
            << u"a  b"_s << QStringList{u"a"_s, QString()} << u"2 "_s;
    QTest::newRow("one-space") << u" "_s << QStringList{QString()} << u"2 "_s;
    QTest::newRow("tab-and-line-feed-kept")
            << u"a\tb c\nd"_s << QStringList{u"a\tb"_s, u"c\nd"_s, QString()} << u"2 c\nd"_s;
}

void tst_FunctionCommands::listFunction()
{
    QFETCH(QString, text);
    QFETCH(QStringList, listing);

    FakeWindow window(text);
    window.list = QStringList{u"earlier"_s};
    Commands::listFunction(window);
    QCOMPARE(window.clearCalls, 1);
    QCOMPARE(window.list, listing);
    // The rules the randomised tests hold the window to agree with these examples.
    QCOMPARE(ExpectedWords::function(text), listing);
}

void tst_FunctionCommands::positieFunction()
{
    QFETCH(QString, text);
    QFETCH(QString, positionLine);

    FakeWindow window(text);
    window.list = QStringList{u"earlier"_s};
    Commands::positieFunction(window);
    Commands::positieFunction(window);
    QCOMPARE(window.clearCalls, 0);
    QCOMPARE(window.list, (QStringList{u"earlier"_s, positionLine, positionLine}));
    QCOMPARE(ExpectedWords::positionLine(ExpectedWords::pieces(text)), positionLine);
}

QTEST_APPLESS_MAIN(tst_FunctionCommands)
#include "tst_functioncommands.moc"
