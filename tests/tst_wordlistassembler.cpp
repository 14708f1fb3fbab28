// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "words/wordlistassembler.h"

#include <QTest>

using namespace Words;

using namespace Qt::StringLiterals;

class tst_WordListAssembler : public QObject
{
    Q_OBJECT

private slots:
    void assemble_data();
    void assemble();
};

void tst_WordListAssembler::assemble_data()
{
    QTest::addColumn<qsizetype>("lengthHint");
    QTest::addColumn<QStringList>("texts");

    const QStringList words{u"De"_s, QString(), u"kat"_s, u"\U0001F408"_s, u" "_s, u"krabt"_s};
    QTest::newRow("exact-hint") << qsizetype(15) << words;
    // Too little room: the source moves while it grows, and every piece must move with it.
    QTest::newRow("no-hint") << qsizetype(0) << words;
    QTest::newRow("hint-too-small") << qsizetype(3) << words;
    QTest::newRow("many-one-letter-texts") << qsizetype(1) << QStringList(5000, u"a"_s);
    QTest::newRow("hint-too-large") << qsizetype(1000) << words;
    QTest::newRow("only-empty-texts") << qsizetype(0) << QStringList(3, QString());
    QTest::newRow("nothing") << qsizetype(8) << QStringList();
}

void tst_WordListAssembler::assemble()
{
    QFETCH(qsizetype, lengthHint);
    QFETCH(QStringList, texts);

    WordListAssembler assembler(lengthHint);
    for (const QString &text : texts) {
        // The caller's text is gone right after: the list must hold a copy.
        QString scratch(text.constData(), text.size());
        assembler.append(scratch);
        scratch.fill(u'#');
    }
    const WordList list = assembler.take();

    QCOMPARE(list.toStringList(), texts);
    QCOMPARE(list.source(), texts.join(QString()));
    // Every piece is a view into the list's own source (AddressSanitizer sees any stale one).
    const QChar *const begin = list.source().constData();
    for (const QStringView piece : list.pieces()) {
        QVERIFY(piece.data() >= begin);
        QVERIFY(piece.data() + piece.size() <= begin + list.source().size());
    }
    // take() leaves the assembler empty, ready for another list.
    QCOMPARE(assembler.take().size(), 0);
}

QTEST_APPLESS_MAIN(tst_WordListAssembler)
#include "tst_wordlistassembler.moc"
