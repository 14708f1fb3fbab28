// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_DISPLAY_MARKEDTEXTLAYOUT_H
#define TARVOLIN_DISPLAY_MARKEDTEXTLAYOUT_H

#include "display/visiblechars.h"

#include <QColor>
#include <QFont>
#include <QTextLayout>

QT_BEGIN_NAMESPACE
class QPainter;
QT_END_NAMESPACE

// A text laid out and painted with a mark for each of its invisible or look-alike characters
// (VisibleChars): the mark's label in a small frame, where the character stands. The layout
// holds the text's own characters at their own positions, so cursor positions, selections
// and hit tests are positions in the text; a mark is laid out as one neutral character, so
// a marked bidirectional control steers nothing. The text takes its own direction from its
// first strong character, unless told otherwise.
class MarkedTextLayout
{
public:
    MarkedTextLayout(const QString &text, const QList<VisibleChars::Mark> &marks, const QFont &font,
                     Qt::LayoutDirection direction = Qt::LayoutDirectionAuto);
    MarkedTextLayout(const MarkedTextLayout &) = delete;
    MarkedTextLayout &operator=(const MarkedTextLayout &) = delete;

    // Lays the text out on one line when width is negative, else on lines of that width, the
    // first of them firstWidth wide. The caller places the lines (QTextLine::setPosition).
    void layout(qreal firstWidth, qreal width);
    QTextLayout &textLayout() { return m_layout; }
    const QTextLayout &textLayout() const { return m_layout; }
    qreal naturalWidth() const;

    struct Colors
    {
        QColor text;
        QColor highlight;
        QColor highlightedText;
    };
    // Paints the laid-out lines, the characters from selectionStart to selectionEnd selected.
    void draw(QPainter *painter, const Colors &colors, qsizetype selectionStart,
              qsizetype selectionEnd, const QRectF &clip) const;

    // The width a mark with label takes in a line of font.
    static qreal markWidth(const QFont &font, const QString &label);

private:
    void drawMark(QPainter *painter, const VisibleChars::Mark &mark, const QColor &color,
                  const QRectF &clip) const;

    QList<VisibleChars::Mark> m_marks;
    QFont m_font;
    QTextLayout m_layout;
};

#endif // TARVOLIN_DISPLAY_MARKEDTEXTLAYOUT_H
