// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_WINDOW_RESULTLISTVIEW_H
#define TARVOLIN_WINDOW_RESULTLISTVIEW_H

#include <QHash>
#include <QListView>
#include <QStringView>

#include <vector>

class ResultListModel;

// The result list. Every row is one line, as wide as the widest row, and the list scrolls
// sideways as far as that row reaches: by the scroll bar, the wheel with Shift and the Left and
// Right keys. The widest row is known without laying out every row: as rows come, each is
// measured by the advances of its characters (a character that gets a mark counted at its mark's
// width); a row that turns out wider when it is painted widens the list (ResultRowDelegate).
//
// With the focus and no current row (the list is empty, or was clicked below its rows) no row
// can show the focus, so the list shows it around its whole inside, with the style's own focus
// frame; a frame one row high would look like an empty row, which the list can hold.
class ResultListView : public QListView
{
    Q_OBJECT

public:
    explicit ResultListView(QWidget *parent = nullptr);

    // Must be a ResultListModel, whose rows the list measures.
    void setModel(QAbstractItemModel *model) override;

    // The width the widest row needs, its margins included.
    int widestRow() const { return m_widest; }
    // A row needs width: the list becomes at least that wide.
    void widenTo(int width);
    // The most a row of length code units can need, its margins included.
    int mostNeeded(qsizetype length) const;
    // The number of code units of a row.
    qsizetype rowLength(int row) const;
    // The width a row was found to need when it was painted, or -1; kept until the rows change.
    int paintedWidth(int row) const { return m_paintedWidths.value(row, -1); }
    void setPaintedWidth(int row, int width) { m_paintedWidths.insert(row, width); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void changeEvent(QEvent *event) override;
    void updateGeometries() override;

private:
    void measureAll();
    void measureRows(int first, int last);
    qreal advance(QStringView character);

    ResultListModel *m_rows = nullptr;
    int m_widest = 0;
    int m_margins = 0;                 // what a row has beside its text
    qreal m_widestUnit = 0;            // the most a code unit of a row can take
    std::vector<float> m_unitAdvances; // by UTF-16 code unit, for the list's font; < 0: not known
    QHash<char32_t, qreal> m_otherAdvances; // outside the BMP, and lone surrogates
    QHash<int, int> m_paintedWidths;        // by row
};

#endif // TARVOLIN_WINDOW_RESULTLISTVIEW_H
