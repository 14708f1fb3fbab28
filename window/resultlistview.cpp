// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "window/resultlistview.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

ResultListView::ResultListView(QWidget *parent)
    : QListView(parent)
{ }

void ResultListView::paintEvent(QPaintEvent *event)
{
    QListView::paintEvent(event);
    if (!hasFocus() || currentIndex().isValid())
        return;
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // One pixel in from the list's own frame, so the focus frame's edge stands apart from it.
    option.rect = viewport()->rect().adjusted(1, 1, -1, -1);
    option.backgroundColor = palette().color(viewport()->backgroundRole());
    QPainter painter(viewport());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}
