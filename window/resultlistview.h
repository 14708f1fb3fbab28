// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_WINDOW_RESULTLISTVIEW_H
#define TARVOLIN_WINDOW_RESULTLISTVIEW_H

#include <QListView>

// The result list. With the focus and no current row (the list is empty, or was clicked below
// its rows) no row can show the focus, so the list shows it around its whole inside, with the
// style's own focus frame; a frame one row high would look like an empty row, which the list
// can hold.
class ResultListView : public QListView
{
    Q_OBJECT

public:
    explicit ResultListView(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

#endif // TARVOLIN_WINDOW_RESULTLISTVIEW_H
