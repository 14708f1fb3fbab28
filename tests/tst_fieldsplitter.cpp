// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "fieldsplitter/fieldsplitter.h"

#include <QTest>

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

QTEST_APPLESS_MAIN(tst_FieldSplitter)
#include "tst_fieldsplitter.moc"
