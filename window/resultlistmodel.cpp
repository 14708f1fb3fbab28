// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "window/resultlistmodel.h"

ResultListModel::ResultListModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

int ResultListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ResultListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return m_rows.at(index.row()).toString();
    default:
        return {};
    }
}

Qt::ItemFlags ResultListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

void ResultListModel::append(const Words::WordList &items)
{
    if (items.isEmpty())
        return;
    if (m_rows.isEmpty()) {
        // Filling an empty list: share the batch's rows as they are.
        beginResetModel();
        m_rows = items.pieces();
        m_sources = QStringList{items.source()};
        endResetModel();
        return;
    }
    const int first = rowCount();
    beginInsertRows(QModelIndex(), first, first + int(items.size()) - 1);
    m_rows.append(items.pieces());
    m_sources.append(items.source());
    endInsertRows();
}

void ResultListModel::clear()
{
    if (m_rows.isEmpty())
        return;
    beginResetModel();
    m_rows.clear();
    m_sources.clear();
    endResetModel();
}
