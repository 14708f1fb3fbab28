// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "resultrowdelegate.h"

#include "window/resultlistview.h"

ResultRowDelegate::ResultRowDelegate(ResultListView *view)
    : MarkedItemDelegate(view)
    , m_view(view)
{ }

void ResultRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    // The row's own layout, which painting it lays out anyway; unless the row is too short to
    // need more than it has, or was measured when it was painted before.
    const int has = option.rect.width();
    int needs = m_view->paintedWidth(index.row());
    if (needs < 0 && m_view->mostNeeded(m_view->rowLength(index.row())) > has) {
        needs = MarkedItemDelegate::sizeHint(option, index).width();
        m_view->setPaintedWidth(index.row(), needs);
    }
    if (needs <= has) {
        MarkedItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem wider = option;
    if (option.direction == Qt::RightToLeft)
        wider.rect.setLeft(option.rect.right() + 1 - needs);
    else
        wider.rect.setWidth(needs);
    MarkedItemDelegate::paint(painter, wider, index);
    m_view->widenTo(needs);
}

QSize ResultRowDelegate::sizeHint(const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    const QSize own = MarkedItemDelegate::sizeHint(option, index);
    return {qMax(own.width(), m_view->widestRow()), own.height()};
}
