// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_DISPLAY_MARKEDTEXTVIEW_H
#define TARVOLIN_DISPLAY_MARKEDTEXTVIEW_H

#include <QWidget>

#include <memory>
#include <vector>

class MarkedTextLayout;

// Shows a text of pieces joined by semicolons, read-only and selectable, with every character
// visible as the result list shows it (MarkedTextLayout): on one line, or wrapped to the
// view's width. Each piece is laid out on its own direction, so that nothing in one piece can
// move another; the pieces and their semicolons follow each other left to right, in the
// text's order. (The view cannot tell a piece's own semicolon from the one that joins: each
// ends a piece here.)
//
// Copying (Ctrl+C, the context menu) takes the text's own characters: the selected ones, or
// all of them when nothing is selected.
class MarkedTextView : public QWidget
{
    Q_OBJECT

public:
    explicit MarkedTextView(const QString &text, QWidget *parent = nullptr);
    ~MarkedTextView() override;

    QString text() const { return m_text; }
    void setWrapping(bool wrap);

    qsizetype selectionStart() const { return qMin(m_anchor, m_cursor); }
    qsizetype selectionEnd() const { return qMax(m_anchor, m_cursor); }
    QString selectedText() const;
    void select(qsizetype anchor, qsizetype cursor);
    // The number of lines the text takes at the view's width.
    int lineCount() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

public slots:
    void copy() const;
    void selectAll();

signals:
    // Where the text cursor went, in the view's coordinates.
    void cursorMoved(const QRect &rect);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    struct Run;
    void build();
    void layOut(int width) const;
    qsizetype positionAt(QPointF point) const;
    QRectF cursorRect(qsizetype position) const;
    qsizetype nextStop(qsizetype position, int step) const;
    void moveCursor(qsizetype position, bool keepAnchor);

    QString m_text;
    std::vector<Run> m_runs;
    QList<bool> m_stops; // where the cursor may stand
    bool m_wrap = false;
    qsizetype m_anchor = 0;
    qsizetype m_cursor = 0;
    mutable int m_laidOutWidth = -2;
    mutable int m_rowCount = 0;
    mutable qreal m_rowHeight = 0;
    mutable qreal m_ascent = 0;
    mutable qreal m_oneLineWidth = 0;
};

#endif // TARVOLIN_DISPLAY_MARKEDTEXTVIEW_H
