// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_WINDOW_RESULTROWDELEGATE_H
#define TARVOLIN_WINDOW_RESULTROWDELEGATE_H

#include "display/markeditemdelegate.h"

class ResultListView;

// Paints the result list's rows (MarkedItemDelegate), each as wide as the list's widest row, so
// that the list, which takes every row's size from one of them, scrolls as far as the widest
// reaches and no row is cut short. A row found wider when it is painted is painted whole and
// widens the list.
class ResultRowDelegate : public MarkedItemDelegate
{
    Q_OBJECT

public:
    explicit ResultRowDelegate(ResultListView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    ResultListView *m_view;
};

#endif // TARVOLIN_WINDOW_RESULTROWDELEGATE_H
