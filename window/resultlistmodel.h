#ifndef TARVOLIN_WINDOW_RESULTLISTMODEL_H
#define TARVOLIN_WINDOW_RESULTLISTMODEL_H

#include <QAbstractListModel>
#include <QStringList>

// The rows of the result list: plain texts in the order added. Appending a
// batch is one insertion however long it is, and the texts stay shared with
// the caller's list instead of being copied into an item each.
class ResultListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ResultListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QStringList items() const { return m_items; }
    void append(const QStringList &items);
    void clear();

private:
    QStringList m_items;
};

#endif // TARVOLIN_WINDOW_RESULTLISTMODEL_H
