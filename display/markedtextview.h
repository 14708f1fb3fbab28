// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_DISPLAY_MARKEDTEXTVIEW_H
#define TARVOLIN_DISPLAY_MARKEDTEXTVIEW_H

#include <QStringList>
#include <QWidget>

#include <memory>

class MarkedTextFlow;

// Shows a text of pieces joined by a separator, read-only and selectable, with every character
// visible as the result list shows it (MarkedTextFlow): on one line, or wrapped to the view's
// width.
//
// Copying (Ctrl+C, the context menu) takes the text's own characters: the selected ones, or
// all of them when nothing is selected.
class MarkedTextView : public QWidget
{
    Q_OBJECT

public:
    MarkedTextView(const QStringList &pieces, const QString &separator, QWidget *parent = nullptr);
    ~MarkedTextView() override;

    QString text() const;
    void setWrapping(bool wrap);

    qsizetype selectionStart() const { return qMin(m_anchor, m_cursor); }
    qsizetype selectionEnd() const { return qMax(m_anchor, m_cursor); }
    QString selectedText() const;
    void select(qsizetype anchor, qsizetype cursor);
    // The number of lines the text takes at the view's width.
    int lineCount() const;
    // The width the view needs to show the text on one line, its margins included.
    int oneLineWidth() const;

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
    void build();
    MarkedTextFlow &flow(int width) const;
    qsizetype positionAt(QPointF point) const;
    QRectF cursorRect(qsizetype position) const;
    void moveCursor(qsizetype position, bool keepAnchor);

    QStringList m_pieces;
    QString m_separator;
    std::unique_ptr<MarkedTextFlow> m_flow;
    bool m_wrap = false;
    qsizetype m_anchor = 0;
    qsizetype m_cursor = 0;
};

#endif // TARVOLIN_DISPLAY_MARKEDTEXTVIEW_H
