// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "fieldsplitter/fieldsplitter.h"

#include <QTest>

#include <algorithm>
#include <numeric>
#include <random>

#include <memory>

using namespace Qt::StringLiterals;

class tst_FieldSplitter : public QObject
{
    Q_OBJECT

private slots:
    void fields_data();
    void fields();
    void countBeforeAnyText();
    void rereadsAfterChange();
    void fieldsOutliveRawText();
    void fieldsInAnyOrder_data();
    void fieldsInAnyOrder();
    void heldFieldsKeepTheirText_data();
    void heldFieldsKeepTheirText();
};

void tst_FieldSplitter::fields_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("fields");

    const QString blank = u" "_s;
    QTest::newRow("blank-sample") << blank << u"De kat krabt de krullen van de trap "_s
                                  << QStringList{u"De"_s,      u"kat"_s, u"krabt"_s, u"de"_s,
                                                 u"krullen"_s, u"van"_s, u"de"_s,    u"trap"_s};
    QTest::newRow("blank-runs") << blank << u"a  \t b\n\nc"_s
                                << QStringList{u"a"_s, u"b"_s, u"c"_s};
    QTest::newRow("blank-leading-trailing")
            << blank << u" \t\na b \n"_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("blank-leading-space") << blank << u" a"_s << QStringList{u"a"_s};
    QTest::newRow("blank-only-blanks") << blank << u" \t\n "_s << QStringList();
    QTest::newRow("blank-empty") << blank << QString() << QStringList();
    QTest::newRow("blank-carriage-return-is-ordinary")
            << blank << u"a\r b"_s << QStringList{u"a\r"_s, u"b"_s};
    QTest::newRow("blank-surrogates")
            << blank << u"\U0001F408 \U0001F431"_s << QStringList{u"\U0001F408"_s, u"\U0001F431"_s};
    QTest::newRow("comma-empty-fields")
            << u","_s << u",a,,b,"_s
            << QStringList{QString(), u"a"_s, QString(), u"b"_s, QString()};
    QTest::newRow("comma-keeps-blanks") << u","_s << u" a ,b"_s << QStringList{u" a "_s, u"b"_s};
    QTest::newRow("comma-empty") << u","_s << QString() << QStringList();
    QTest::newRow("comma-only") << u","_s << u","_s << QStringList{QString(), QString()};
    QTest::newRow("tab-separator")
            << u"\t"_s << u"a b\t\tc"_s << QStringList{u"a b"_s, QString(), u"c"_s};
    QTest::newRow("long-separator-literal")
            << u"::"_s << u"a::b:c::"_s << QStringList{u"a"_s, u"b:c"_s, QString()};
    // Occurrences are taken from the left and never overlap.
    QTest::newRow("long-separator-overlapping")
            << u"aa"_s << u"aaaaa"_s << QStringList{QString(), QString(), u"a"_s};
    QTest::newRow("empty-separator-one-field") << QString() << u"a b"_s << QStringList{u"a b"_s};
    QTest::newRow("empty-separator-empty-text") << QString() << QString() << QStringList();
}

void tst_FieldSplitter::fields()
{
    QFETCH(QString, separator);
    QFETCH(QString, text);
    QFETCH(QStringList, fields);

    FieldSplitter splitter;
    FieldSplitterDispatch &dispatch = splitter;
    dispatch.putProperty(FieldSplitterDispId::Separator, separator);
    dispatch.putProperty(FieldSplitterDispId::Text, text);

    const QVariant count = dispatch.getProperty(FieldSplitterDispId::FieldCount);
    QCOMPARE(count.toLongLong(), fields.size());
    QStringList read;
    for (qlonglong i = 1; i <= count.toLongLong(); ++i)
        read.append(dispatch.getProperty(FieldSplitterDispId::Field, {i}).toString());
    QCOMPARE(read, fields);

    // Numbers outside 1..count read as empty, as awk's fields past NF do.
    for (const qlonglong outside : {qlonglong(0), qlonglong(-1), count.toLongLong() + 1}) {
        const QVariant field = dispatch.getProperty(FieldSplitterDispId::Field, {outside});
        QCOMPARE(field.metaType(), QMetaType::fromType<QString>());
        QCOMPARE(field.toString(), QString());
    }
    QCOMPARE(dispatch.getProperty(FieldSplitterDispId::Field).toString(), QString());
}

void tst_FieldSplitter::countBeforeAnyText()
{
    FieldSplitter splitter;
    QCOMPARE(splitter.getProperty(FieldSplitterDispId::FieldCount).toLongLong(), 0);
}

void tst_FieldSplitter::rereadsAfterChange()
{
    FieldSplitter splitter;
    const auto count = [&splitter] {
        return splitter.getProperty(FieldSplitterDispId::FieldCount).toLongLong();
    };
    const auto field = [&splitter](qlonglong number) {
        return splitter.getProperty(FieldSplitterDispId::Field, number).toString();
    };
    splitter.putProperty(FieldSplitterDispId::Text, u"a,b c"_s);
    QCOMPARE(count(), 2);
    splitter.putProperty(FieldSplitterDispId::Separator, u","_s);
    QCOMPARE(field(2), u"b c"_s);
    splitter.putProperty(FieldSplitterDispId::Text, u"x,y,z"_s);
    QCOMPARE(count(), 3);
    QCOMPARE(field(3), u"z"_s);
}

void tst_FieldSplitter::fieldsOutliveRawText()
{
    // The text's buffer goes after it was written; the fields must still read (AddressSanitizer).
    FieldSplitter splitter;
    {
        const QString sample = u"De kat"_s;
        auto buffer = std::make_unique<QChar[]>(sample.size());
        std::copy(sample.begin(), sample.end(), buffer.get());
        splitter.putProperty(FieldSplitterDispId::Text,
                             QString::fromRawData(buffer.get(), sample.size()));
        QCOMPARE(splitter.getProperty(FieldSplitterDispId::FieldCount).toLongLong(), 2);
    }
    QCOMPARE(splitter.getProperty(FieldSplitterDispId::Field, 2).toString(), u"kat"_s);
    QCOMPARE(splitter.getProperty(FieldSplitterDispId::Text).toString(), u"De kat"_s);
}

namespace {

// A text of count fields, each of a length and kind of its own (empty ones where the separator
// allows them, one Latin-1 letter, one letter beyond Latin-1, words of several letters), joined
// by glue.
QStringList mixedFields(qsizetype count, bool withEmpty)
{
    const QStringList kinds{u"a"_s, u"\u05D0"_s, u"kat"_s, u"krullen"_s, u"\u00E9"_s, u"de"_s};
    QStringList fields;
    for (qsizetype i = 0; i < count; ++i) {
        const QString kind = kinds.at(i % kinds.size());
        fields.append(withEmpty && i % 5 == 3 ? QString() : kind + QString::number(i % 3 ? i : 0));
    }
    return fields;
}

QString fieldText(FieldSplitterDispatch &splitter, qlonglong number)
{
    return splitter.getProperty(FieldSplitterDispId::Field, number).toString();
}

} // namespace

void tst_FieldSplitter::fieldsInAnyOrder_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("glue");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QList<qlonglong>>("order");

    // Enough fields that reading jumps over many, so that finding a field does not depend on
    // having read the one before it.
    constexpr qsizetype count = 1000;
    QList<qlonglong> forward(count);
    std::iota(forward.begin(), forward.end(), 1);
    QList<qlonglong> backward = forward;
    std::reverse(backward.begin(), backward.end());
    QList<qlonglong> shuffled = forward;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(36));
    const QList<qlonglong> jumps{2, 1, 2, 500, 499, 501, 64, 65, 128, 129, 1000, 1, 999, 63, 64};
    QList<qlonglong> everySeventh;
    for (qlonglong n = 1; n <= count; n += 7)
        everySeventh.append(n);

    const struct
    {
        const char *name;
        QString separator;
        QString glue;
        bool withEmpty;
    } cuts[] = {{"blank", u" "_s, u" \t\n "_s, false},
                {"comma", u","_s, u","_s, true},
                {"long", u"::"_s, u"::"_s, true}};
    const struct
    {
        const char *name;
        QList<qlonglong> numbers;
    } orders[] = {{"forward", forward},
                  {"backward", backward},
                  {"shuffled", shuffled},
                  {"jumps", jumps},
                  {"every-seventh", everySeventh}};
    for (const auto &cut : cuts) {
        for (const auto &order : orders) {
            QTest::addRow("%s-%s", cut.name, order.name)
                    << cut.separator << cut.glue << mixedFields(count, cut.withEmpty)
                    << order.numbers;
        }
    }
}

void tst_FieldSplitter::fieldsInAnyOrder()
{
    QFETCH(QString, separator);
    QFETCH(QString, glue);
    QFETCH(QStringList, fields);
    QFETCH(QList<qlonglong>, order);

    FieldSplitter splitter;
    splitter.putProperty(FieldSplitterDispId::Separator, separator);
    // Blank runs around the whole as well, which the blank separator skips.
    splitter.putProperty(FieldSplitterDispId::Text,
                         separator == u" " ? glue + fields.join(glue) + glue : fields.join(glue));
    QCOMPARE(splitter.getProperty(FieldSplitterDispId::FieldCount).toLongLong(), fields.size());
    for (const qlonglong number : order) {
        const QVariant field = splitter.getProperty(FieldSplitterDispId::Field, number);
        QCOMPARE(field.metaType(), QMetaType::fromType<QString>());
        QVERIFY2(field.toString() == fields.at(number - 1), qPrintable(u"field %1"_s.arg(number)));
    }
}

void tst_FieldSplitter::heldFieldsKeepTheirText_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("words") << u"kat krullen trap de"_s;
    QTest::newRow("latin-1-letters") << u"a b \u00E9 c"_s;
    QTest::newRow("letters-beyond-latin-1") << u"\u05D0 \u05D1 \u05D2 \u0101"_s;
    QTest::newRow("mixed") << u"a kat \u05D0 \U0001F408 b krullen"_s;
}

void tst_FieldSplitter::heldFieldsKeepTheirText()
{
    QFETCH(QString, text);
    const QStringList expected = text.split(u' ');

    // A caller may keep the value of every field it read, change some, and read on.
    FieldSplitter splitter;
    splitter.putProperty(FieldSplitterDispId::Text, text);
    QList<QVariant> held;
    for (qlonglong n = 1; n <= expected.size(); ++n) {
        held.append(splitter.getProperty(FieldSplitterDispId::Field, n));
        if (n % 2 == 0) {
            QString changed = fieldText(splitter, n);
            changed.append(u'!');
            changed[0] = u'X';
        }
    }
    for (qsizetype i = 0; i < expected.size(); ++i)
        QCOMPARE(held.at(i).toString(), expected.at(i));
    // Values changed by their holder change nothing else.
    QString first = held.first().toString();
    first.append(u"??"_s);
    QCOMPARE(fieldText(splitter, 1), expected.first());
    QCOMPARE(held.first().toString(), expected.first());

    // The values stay as they were read when the text changes and when the splitter goes.
    splitter.putProperty(FieldSplitterDispId::Text, QString(text).replace(u'a', u'o'));
    QCOMPARE(fieldText(splitter, 1), QString(expected.first()).replace(u'a', u'o'));
    auto gone = std::make_unique<FieldSplitter>();
    gone->putProperty(FieldSplitterDispId::Text, text);
    const QVariant last = gone->getProperty(FieldSplitterDispId::Field, expected.size());
    gone.reset();
    for (qsizetype i = 0; i < expected.size(); ++i)
        QCOMPARE(held.at(i).toString(), expected.at(i));
    QCOMPARE(last.toString(), expected.last());
}

QTEST_APPLESS_MAIN(tst_FieldSplitter)
#include "tst_fieldsplitter.moc"
