// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_DISPLAY_MARKEDTEXTLAYOUT_H
#define TARVOLIN_DISPLAY_MARKEDTEXTLAYOUT_H

#include "display/markedtext.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

QT_BEGIN_NAMESPACE
class QPainter;
class QTextLayout;
QT_END_NAMESPACE

// A text laid out and painted with a mark for each of its invisible or look-alike characters
// (VisibleChars): the mark's label in a small frame, where the character stands. Positions are
// positions in the text, so cursor positions, selections and hit tests are positions in the
// text; a mark is laid out as one neutral character, so a marked bidirectional control steers
// nothing. The text takes its own direction from its first strong character, unless told
// otherwise.
//
// A text without right-to-left characters cannot be reordered, so it is laid out once, on one
// line, in short pieces side by side, and wrapped along that line at any width without being
// laid out again; a paint, a hit test or a caret costs what the part on screen costs, however
// long the text and however many marks it has. A text with right-to-left characters is laid
// out whole on one line, as the bidirectional rules reorder a line entire; wrapped, a block of
// lines at a time, each line whole, on the direction of the whole text. The one-line layout
// and the last two wrapped ones are kept, so switching between them lays nothing out again.
class MarkedTextLayout
{
public:
    MarkedTextLayout(const MarkedText &text, const QFont &font,
                     Qt::LayoutDirection direction = Qt::LayoutDirectionAuto);
    ~MarkedTextLayout();
    MarkedTextLayout(const MarkedTextLayout &) = delete;
    MarkedTextLayout &operator=(const MarkedTextLayout &) = delete;

    const MarkedText &markedText() const { return m_marked; }
    const QString &text() const { return m_text; }
    const QList<VisibleChars::Mark> &marks() const { return m_marks; }

    // Lays the text out on one line when width is negative, else on lines of that width, the
    // first of them firstWidth wide. The caller places the lines (setLinePosition).
    void layout(qreal firstWidth, qreal width);

    struct Line
    {
        qsizetype start = 0;
        qsizetype end = 0; // after its last character, trailing spaces included
        qreal naturalWidth = 0;
        qreal ascent = 0;
        qreal descent = 0;
        qreal height = 0;
        QPointF position; // its top left
    };
    int lineCount() const;
    const Line &lineAt(int line) const;
    void setLinePosition(int line, QPointF topLeft);
    // The line that holds position: the one that starts there at a line's end, the last one at
    // the text's end.
    int lineForPosition(qsizetype position) const;
    // Where the cursor at position stands on its line, in the layout's coordinates; on line
    // when given (the position at a line's end, say).
    qreal cursorToX(qsizetype position) const;
    qreal cursorToX(qsizetype position, int line) const;
    // The cursor position nearest to x on line.
    qsizetype xToCursor(int line, qreal x) const;
    // The widest line.
    qreal naturalWidth() const;
    // The width of the text on one line, whatever the current layout.
    qreal oneLineWidth();
    // The one-line layout's ascent and descent, whatever the current layout.
    qreal oneLineAscent();
    qreal oneLineDescent();

    struct Colors
    {
        QColor text;
        QColor highlight;
        QColor highlightedText;
    };
    // Paints the laid-out lines that clip meets, the characters from selectionStart to
    // selectionEnd selected.
    void draw(QPainter *painter, const Colors &colors, qsizetype selectionStart,
              qsizetype selectionEnd, const QRectF &clip) const;
    // Paints one laid-out line where clip meets it.
    void drawLine(QPainter *painter, int line, const Colors &colors, qsizetype selectionStart,
                  qsizetype selectionEnd, const QRectF &clip) const;

    // The width a mark with label takes in a line of font.
    static qreal markWidth(const QFont &font, const QString &label);

private:
    struct Block;
    struct Part;
    struct Laid;

    qsizetype firstMarkFrom(qsizetype position) const;
    QString withStandIns(qsizetype start, qsizetype end) const;
    qreal cachedMarkWidth(const QString &label) const;
    std::unique_ptr<Block> makeBlock(qsizetype start, qsizetype end) const;
    void layOutOneLine();
    void layOutWrapped(qreal firstWidth, qreal width);
    void measureBoundaries();
    void wrapOneLine(Laid &laid, qreal firstWidth, qreal width);
    void wrapInBlocks(Laid &laid, qreal firstWidth, qreal width);
    QPointF offset(const Line &line, const Part &part) const;
    const Part &partFor(int line, qsizetype position) const;
    std::pair<qreal, qreal> markEdges(const Part &part, qsizetype mark) const;
    void drawStretch(QPainter *painter, const Part &part, const Colors &colors,
                     qsizetype selectionStart, qsizetype selectionEnd) const;
    void drawPart(QPainter *painter, const Line &line, const Part &part, const Colors &colors,
                  qsizetype selectionStart, qsizetype selectionEnd, const QRectF &clip) const;

    MarkedText m_marked;
    const QString &m_text; // m_marked's
    const QList<VisibleChars::Mark> &m_marks;
    QFont m_font;
    Qt::LayoutDirection m_direction;
    bool m_inPieces;
    qreal m_standInWidth;
    mutable QHash<QString, qreal> m_markWidths; // by label
    std::vector<bool> m_breaks;                 // where a line may break
    std::vector<qreal> m_boundaryX;             // on one line, between graphemes
    std::vector<qsizetype> m_cuts; // where the one-line pieces start, and the text's end
    std::unique_ptr<Laid> m_oneLine;
    std::unique_ptr<Laid> m_wrapped[2]; // the last two widths
    Laid *m_current = nullptr;
};

#endif // TARVOLIN_DISPLAY_MARKEDTEXTLAYOUT_H
