// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "commands/awkcommands.h"
#include "expectedwords.h"
#include "fakewindow.h"

#include <QTest>

using namespace Words;

using namespace Qt::StringLiterals;

namespace {

// Stands in for the component: answers with fixed fields and writes down every call.
class RecordingSplitter : public FieldSplitterDispatch
{
public:
    explicit RecordingSplitter(qlonglong count)
        : count(count)
    { }

    void putProperty(FieldSplitterDispId id, const QVariant &value) override
    {
        calls.append(u"put %1 %2"_s.arg(int(id)).arg(value.toString()));
    }
    QVariant getProperty(FieldSplitterDispId id, const QVariant &argument) override
    {
        calls.append(u"get %1%2"_s.arg(int(id)).arg(
                argument.isValid() ? u" "_s + argument.toString() : QString()));
        if (id == FieldSplitterDispId::FieldCount)
            return count;
        return u"f%1"_s.arg(argument.toLongLong());
    }

    qlonglong count;
    QStringList calls;
};

} // namespace

class tst_AwkCommands : public QObject
{
    Q_OBJECT

private slots:
    void listAwkCallOrder_data();
    void listAwkCallOrder();
    void positieAwkAppends();
    void withOurComponent_data();
    void withOurComponent();
};

void tst_AwkCommands::listAwkCallOrder_data()
{
    QTest::addColumn<qlonglong>("count");
    QTest::addColumn<QStringList>("reads");
    QTest::addColumn<QStringList>("listed");

    QTest::newRow("three") << qlonglong(3)
                           << QStringList{u"get 17 1"_s, u"get 17 2"_s, u"get 17 3"_s}
                           << QStringList{u"f1"_s, u"f2"_s, u"f3"_s};
    QTest::newRow("zero") << qlonglong(0) << QStringList() << QStringList();
    QTest::newRow("negative") << qlonglong(-5) << QStringList() << QStringList();
}

void tst_AwkCommands::listAwkCallOrder()
{
    QFETCH(qlonglong, count);
    QFETCH(QStringList, reads);
    QFETCH(QStringList, listed);

    RecordingSplitter splitter(count);
    FakeWindow window(u"a b"_s, &splitter);
    window.list = QStringList{u"earlier"_s};
    Commands::listAwk(window);

    // Separator, then text, then the count once, then the fields in order.
    QCOMPARE(splitter.calls, QStringList({u"put 5  "_s, u"put 4 a b"_s, u"get 9"_s}) + reads);
    QCOMPARE(window.clearCalls, 1);
    QCOMPARE(window.list, listed);
}

void tst_AwkCommands::positieAwkAppends()
{
    RecordingSplitter splitter(0);
    FakeWindow window(u"x y"_s, &splitter);
    window.list = QStringList{u"earlier"_s};
    Commands::positieAwk(window);
    QCOMPARE(splitter.calls, (QStringList{u"put 5  "_s, u"put 4 x y"_s, u"get 17 2"_s}));
    QCOMPARE(window.clearCalls, 0);
    QCOMPARE(window.list, (QStringList{u"earlier"_s, u"2 f2"_s}));
}

void tst_AwkCommands::withOurComponent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("positionLine");

    QTest::newRow("sample") << u"De kat krabt de krullen van de trap "_s
                            << QStringList{u"De"_s,      u"kat"_s, u"krabt"_s, u"de"_s,
                                           u"krullen"_s, u"van"_s, u"de"_s,    u"trap"_s}
                            << u"2 kat"_s;
    QTest::newRow("leading-space") << u" a"_s << QStringList{u"a"_s} << u"2 "_s;
    QTest::newRow("empty") << QString() << QStringList() << u"2 "_s;
    QTest::newRow("tabs-separate")
            << u"a\tb  c"_s << QStringList{u"a"_s, u"b"_s, u"c"_s} << u"2 b"_s;
}

void tst_AwkCommands::withOurComponent()
{
    QFETCH(QString, text);
    QFETCH(QStringList, listed);
    QFETCH(QString, positionLine);

    FakeWindow window(u"first text"_s);
    Commands::listAwk(window); // the component keeps settings between commands
    window.input = text;
    Commands::listAwk(window);
    QCOMPARE(window.list, listed);
    Commands::positieAwk(window);
    QCOMPARE(window.list, listed + QStringList{positionLine});
    // The rules the randomised tests hold the window to agree with these examples.
    QCOMPARE(ExpectedWords::awk(text), listed);
    QCOMPARE(ExpectedWords::positionLine(ExpectedWords::awk(text)), positionLine);
}

QTEST_APPLESS_MAIN(tst_AwkCommands)
#include "tst_awkcommands.moc"
