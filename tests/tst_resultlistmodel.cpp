// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
// The result list's model keeps the model contract and its rows outlive the lists they came from.
#include "window/resultlistmodel.h"
#include "words/spacesplit.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class tst_ResultListModel : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheContract();
    void rowsOutliveTheirText();
};

namespace {

QStringList rows(const QAbstractItemModel &model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        texts.append(model.index(row, 0).data().toString());
    }
    return texts;
}

} // namespace

void tst_ResultListModel::keepsTheContract()
{
    ResultListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);

    model.append(Words::spaceSplit(u"a b"_s));
    QCOMPARE(rows(model), (QStringList{u"a"_s, u"b"_s}));
    model.append(Words::WordList::fromStrings({u"2 b"_s}));
    model.append(Words::WordList());
    model.append(Words::spaceSplit(u"c  d"_s));
    QCOMPARE(rows(model), (QStringList{u"a"_s, u"b"_s, u"2 b"_s, u"c"_s, QString(), u"d"_s}));
    QCOMPARE(model.index(2, 0).data(Qt::AccessibleTextRole).toString(), u"2 b"_s);
    model.clear();
    QCOMPARE(rows(model), QStringList());
    model.clear();
    model.append(Words::WordList::fromStrings({QString()}));
    QCOMPARE(rows(model), QStringList{QString()});
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
}

void tst_ResultListModel::rowsOutliveTheirText()
{
    // A text that merely borrows its characters, and a word list that goes before its rows do.
    ResultListModel model;
    {
        auto buffer = std::make_unique<QChar[]>(5);
        const QString borrowed = u"kat d"_s;
        std::copy(borrowed.begin(), borrowed.end(), buffer.get());
        const Words::WordList words = Words::spaceSplit(QString::fromRawData(buffer.get(), 5));
        model.append(words);
        buffer[0] = u'X';
    }
    QCOMPARE(rows(model), (QStringList{u"kat"_s, u"d"_s}));
}

QTEST_APPLESS_MAIN(tst_ResultListModel)
#include "tst_resultlistmodel.moc"
