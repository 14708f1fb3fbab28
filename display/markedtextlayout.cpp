// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "display/markedtextlayout.h"

#include <cmath>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {

// What the layout holds in place of a marked character: a neutral character that every font
// has, drawn transparent and spaced to the mark's width. Neutral, so that it takes the
// direction of the text around it, as a visible symbol would.
constexpr QChar StandIn = u'*';

QFont labelFont(const QFont &font)
{
    QFont small = font;
    const qreal pixels = QFontMetricsF(font).height();
    small.setPixelSize(qMax(7, qRound(pixels * 0.6)));
    return small;
}

qreal padding(const QFont &font)
{
    return qMax(2.0, QFontMetricsF(font).height() * 0.15);
}

qreal gap(const QFont &font)
{
    return qMax(1.0, QFontMetricsF(font).height() * 0.08);
}

} // namespace

MarkedTextLayout::MarkedTextLayout(const QString &text, const QList<VisibleChars::Mark> &marks,
                                   const QFont &font, Qt::LayoutDirection direction)
    : m_marks(marks)
    , m_font(font)
{
    QString shown = text;
    QList<QTextLayout::FormatRange> formats;
    const qreal standInWidth = QFontMetricsF(font).horizontalAdvance(StandIn);
    for (const VisibleChars::Mark &mark : marks) {
        for (qsizetype i = 0; i < mark.length; ++i)
            shown[mark.position + i] = StandIn;
        QTextCharFormat format;
        format.setForeground(Qt::transparent);
        format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        format.setFontLetterSpacing(markWidth(font, mark.label) / qreal(mark.length)
                                    - standInWidth);
        formats.append({int(mark.position), int(mark.length), format});
    }
    m_layout.setText(shown);
    m_layout.setFont(font);
    m_layout.setFormats(formats);
    QTextOption option;
    option.setTextDirection(direction);
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_layout.setTextOption(option);
    m_layout.setCacheEnabled(true);
}

void MarkedTextLayout::layout(qreal firstWidth, qreal width)
{
    m_layout.clearLayout();
    m_layout.beginLayout();
    if (width < 0) {
        QTextLine line = m_layout.createLine();
        if (line.isValid())
            line.setNumColumns(int(m_layout.text().size()));
    } else {
        for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
            line.setLineWidth(m_layout.lineCount() == 1 ? firstWidth : width);
        }
    }
    m_layout.endLayout();
}

qreal MarkedTextLayout::naturalWidth() const
{
    qreal width = 0;
    for (int i = 0; i < m_layout.lineCount(); ++i)
        width = qMax(width, m_layout.lineAt(i).naturalTextWidth());
    return width;
}

void MarkedTextLayout::draw(QPainter *painter, const Colors &colors, qsizetype selectionStart,
                            qsizetype selectionEnd, const QRectF &clip) const
{
    // The selection as ranges that split at the marks, whose stand-ins stay transparent.
    QList<QTextLayout::FormatRange> selections;
    auto select = [&](qsizetype from, qsizetype to, const QColor &foreground) {
        from = qMax(from, selectionStart);
        to = qMin(to, selectionEnd);
        if (from >= to)
            return;
        QTextCharFormat format;
        format.setBackground(colors.highlight);
        format.setForeground(foreground);
        selections.append({int(from), int(to - from), format});
    };
    qsizetype plain = 0;
    for (const VisibleChars::Mark &mark : m_marks) {
        select(plain, mark.position, colors.highlightedText);
        select(mark.position, mark.position + mark.length, Qt::transparent);
        plain = mark.position + mark.length;
    }
    select(plain, m_layout.text().size(), colors.highlightedText);

    painter->save();
    painter->setPen(colors.text);
    m_layout.draw(painter, QPointF(), selections, clip);
    for (const VisibleChars::Mark &mark : m_marks) {
        const bool selected = selectionStart <= mark.position && mark.position < selectionEnd;
        drawMark(painter, mark, selected ? colors.highlightedText : colors.text, clip);
    }
    painter->restore();
}

void MarkedTextLayout::drawMark(QPainter *painter, const VisibleChars::Mark &mark,
                                const QColor &color, const QRectF &clip) const
{
    const QTextLine line = m_layout.lineForTextPosition(int(mark.position));
    if (!line.isValid())
        return;
    const QRectF lineRect = line.rect();
    if (!clip.isNull() && !clip.intersects(lineRect))
        return;
    qreal left = qInf();
    qreal right = -qInf();
    for (qsizetype i = mark.position; i < mark.position + mark.length; ++i) {
        for (const auto edge : {QTextLine::Leading, QTextLine::Trailing}) {
            const qreal x = line.cursorToX(int(i), edge);
            left = qMin(left, x);
            right = qMax(right, x);
        }
    }
    const qreal g = gap(m_font);
    const qreal inset = qMax(1.0, lineRect.height() * 0.08);
    const QRectF frame(left + g, lineRect.top() + inset, right - left - 2 * g,
                       lineRect.height() - 2 * inset);

    QColor edge = color;
    edge.setAlphaF(0.55f);
    QColor fill = color;
    fill.setAlphaF(0.12f);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(edge, 1));
    painter->setBrush(fill);
    const qreal radius = frame.height() * 0.2;
    painter->drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(color);
    painter->setFont(labelFont(m_font));
    painter->drawText(frame, Qt::AlignCenter | Qt::TextSingleLine, mark.label);
}

qreal MarkedTextLayout::markWidth(const QFont &font, const QString &label)
{
    return std::ceil(QFontMetricsF(labelFont(font)).horizontalAdvance(label) + 2 * padding(font)
                     + 2 * gap(font));
}
