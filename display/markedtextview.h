// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_DISPLAY_MARKEDTEXTVIEW_H
#define TARVOLIN_DISPLAY_MARKEDTEXTVIEW_H

#include <QElapsedTimer>
#include <QPointF>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <utility>

class MarkedText;
class MarkedTextFlow;

// Shows a text of pieces joined by a separator, read-only and selectable, with every character
// visible as the result list shows it (MarkedTextFlow): on one line, or wrapped to the view's
// width.
//
// A person selects in it as in the toolkit's selectable text: by dragging, a word by a double
// click, all by a triple click, Ctrl+A or the context menu, with Shift and the cursor keys; a
// selection made so is also the X primary selection, where there is one.
//
// Copying (Ctrl+C, the context menu) takes the text's own characters: the selected ones, or
// all of them when nothing is selected. A screen reader reads those characters, never the marks,
// as a read-only text (MarkedTextAccessible), and hears where the cursor and the selection go.
class MarkedTextView : public QWidget
{
    Q_OBJECT

public:
    MarkedTextView(const QStringList &pieces, const QString &separator, QWidget *parent = nullptr);
    ~MarkedTextView() override;

    QString text() const;
    // The text with its marks, as the view shows it.
    const MarkedText &markedText() const;
    void setWrapping(bool wrap);

    qsizetype cursorPosition() const { return m_cursor; }
    qsizetype selectionStart() const { return qMin(m_anchor, m_cursor); }
    qsizetype selectionEnd() const { return qMax(m_anchor, m_cursor); }
    QString selectedText() const;
    void select(qsizetype anchor, qsizetype cursor);
    // The number of lines the text takes at the view's width.
    int lineCount() const;
    // The width the view needs to show the text on one line, its margins included.
    int oneLineWidth() const;

    // In the view's coordinates: the position nearest to point, the box of the character (or of
    // its mark) at position, and the first position of its line and the one after its last.
    qsizetype positionAt(QPointF point) const;
    QRect characterRect(qsizetype position) const;
    std::pair<qsizetype, qsizetype> lineRange(qsizetype position) const;
    // Asks whoever shows the view to bring the characters from start to end into sight.
    void reveal(qsizetype start, qsizetype end);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

public slots:
    void copy() const;
    void selectAll();

signals:
    // A part of the view to bring into sight, in its coordinates: where the cursor went, or what
    // reveal() was asked for.
    void revealRequested(const QRect &rect);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void build();
    MarkedTextFlow &flow(int width) const;
    QRectF cursorRect(qsizetype position) const;
    void moveCursor(qsizetype position, bool keepAnchor);
    std::pair<qsizetype, qsizetype> wordAt(QPointF point) const;
    void offerSelection() const;

    QStringList m_pieces;
    QString m_separator;
    std::unique_ptr<MarkedTextFlow> m_flow;
    bool m_wrap = false;
    qsizetype m_anchor = 0;
    qsizetype m_cursor = 0;
    bool m_dragging = false;
    QElapsedTimer m_sinceDoubleClick; // a press soon after a double click is a triple click
    QPointF m_doubleClickPoint;
};

#endif // TARVOLIN_DISPLAY_MARKEDTEXTVIEW_H
