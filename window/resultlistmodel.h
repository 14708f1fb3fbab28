// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_WINDOW_RESULTLISTMODEL_H
#define TARVOLIN_WINDOW_RESULTLISTMODEL_H

#include "words/wordlist.h"

#include <QAbstractListModel>
#include <QList>
#include <QStringList>
#include <QStringView>

// The rows of the result list: plain texts in the order added. A batch is
// appended in one insertion however long it is, and its rows stay views into
// the batch's own text: a row becomes a string only when it is shown.
class ResultListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ResultListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The text of a row, valid until the rows change.
    QStringView row(int row) const { return m_rows.at(row); }

    void append(const Words::WordList &items);
    void clear();

private:
    QList<QStringView> m_rows;
    QStringList m_sources; // keeps the text behind every row alive
};

#endif // TARVOLIN_WINDOW_RESULTLISTMODEL_H
