// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "window/resultlistview.h"

#include "display/glyphcoverage.h"
#include "display/marklabel.h"
#include "window/resultlistmodel.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

ResultListView::ResultListView(QWidget *parent)
    : QListView(parent)
{
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void ResultListView::setModel(QAbstractItemModel *model)
{
    if (m_rows)
        disconnect(m_rows, nullptr, this, nullptr);
    m_rows = qobject_cast<ResultListModel *>(model);
    Q_ASSERT(m_rows || !model);
    QListView::setModel(model);
    if (!m_rows)
        return;
    connect(m_rows, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { measureRows(first, last); });
    connect(m_rows, &QAbstractItemModel::modelReset, this, &ResultListView::measureAll);
    measureAll();
}

void ResultListView::widenTo(int width)
{
    if (width <= m_widest)
        return;
    m_widest = width;
    scheduleDelayedItemsLayout();
}

int ResultListView::mostNeeded(qsizetype length) const
{
    return int(std::ceil(qreal(length) * m_widestUnit)) + m_margins;
}

qsizetype ResultListView::rowLength(int row) const
{
    return m_rows && row >= 0 && row < m_rows->rowCount() ? m_rows->row(row).size() : 0;
}

void ResultListView::measureAll()
{
    m_widest = 0;
    m_paintedWidths.clear();
    if (m_rows && m_rows->rowCount() > 0)
        measureRows(0, m_rows->rowCount() - 1);
}

// The advance of one character, or the width of its mark when it gets one. A character that
// gets a mark only beside certain others (a joiner, a selector) is taken as marked: the row is
// perhaps estimated wider than it is painted, never cut.
qreal ResultListView::advance(QStringView character)
{
    const QFont &font = this->font();
    const QList<VisibleChars::Mark> marks = GlyphCoverage::marks(character, font);
    if (marks.isEmpty())
        return QFontMetricsF(font).horizontalAdvance(character.toString());
    qreal width = 0;
    for (const VisibleChars::Mark &mark : marks)
        width += MarkLabel::width(font, mark.label);
    return width;
}

void ResultListView::measureRows(int first, int last)
{
    if (m_unitAdvances.empty()) {
        m_unitAdvances.assign(0x10000, -1.0f);
        const QStyle *style = this->style();
        // As the rows' painter keeps them (MarkedItemDelegate).
        m_margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
        // The most a code unit can take: a glyph of the font, one of a fallback font (an emoji,
        // an ideograph) or a mark with a long label. A wider one (a ligature of a whole phrase)
        // widens the list when it is painted.
        const QFontMetricsF metrics(font());
        m_widestUnit = std::max({metrics.maxWidth(), 2 * metrics.height(),
                                 MarkLabel::width(font(), u"WWWWWWWW"_s)});
    }
    // Rows too short to reach past the list's width, however wide their characters, need not be
    // measured one by one: a listing of thousands of short words stays as quick as it was.
    qsizetype longest = 0;
    for (int row = first; row <= last; ++row)
        longest = qMax(longest, m_rows->row(row).size());
    if (mostNeeded(longest) <= viewport()->width()) {
        widenTo(mostNeeded(longest));
        return;
    }
    qreal widest = 0;
    for (int row = first; row <= last; ++row) {
        const QStringView text = m_rows->row(row);
        qreal width = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t unit = text[i].unicode();
            if (!QChar::isSurrogate(unit)) {
                float &known = m_unitAdvances[unit];
                if (known < 0)
                    known = float(advance(text.sliced(i, 1)));
                width += known;
                continue;
            }
            const bool pair = QChar::isHighSurrogate(unit) && i + 1 < text.size()
                    && QChar::isLowSurrogate(text[i + 1].unicode());
            const char32_t ucs4
                    = pair ? QChar::surrogateToUcs4(unit, text[i + 1].unicode()) : char32_t(unit);
            auto found = m_otherAdvances.constFind(ucs4);
            if (found == m_otherAdvances.cend())
                found = m_otherAdvances.insert(ucs4, advance(text.sliced(i, pair ? 2 : 1)));
            width += found.value();
            i += pair ? 1 : 0;
        }
        widest = qMax(widest, width);
    }
    // A pixel for what the last glyph paints beyond its advance.
    widenTo(int(std::ceil(widest)) + 1 + m_margins);
}

void ResultListView::changeEvent(QEvent *event)
{
    QListView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_unitAdvances.clear();
        m_otherAdvances.clear();
        measureAll();
        scheduleDelayedItemsLayout();
    }
}

void ResultListView::updateGeometries()
{
    QListView::updateGeometries();
    // The list steps sideways by a few characters, not by a row's whole width.
    horizontalScrollBar()->setSingleStep(3 * fontMetrics().averageCharWidth());
}

void ResultListView::keyPressEvent(QKeyEvent *event)
{
    // Left and Right scroll the rows sideways, as in a list of long lines: the list has one
    // column, so they move to no other row.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)
        && modifiers == Qt::NoModifier) {
        const bool back = (event->key() == Qt::Key_Left) != isRightToLeft();
        horizontalScrollBar()->triggerAction(back ? QAbstractSlider::SliderSingleStepSub
                                                  : QAbstractSlider::SliderSingleStepAdd);
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void ResultListView::wheelEvent(QWheelEvent *event)
{
    // The wheel with Shift scrolls sideways, as it does in the desktops' lists; the scroll bar
    // would take Shift for a page at a time.
    if (!(event->modifiers() & Qt::ShiftModifier)) {
        QListView::wheelEvent(event);
        return;
    }
    const bool vertical = event->angleDelta().x() == 0;
    const auto across
            = [vertical](QPoint delta) { return vertical ? QPoint(delta.y(), 0) : delta; };
    QWheelEvent sideways(event->position(), event->globalPosition(), across(event->pixelDelta()),
                         across(event->angleDelta()), event->buttons(),
                         event->modifiers() & ~Qt::ShiftModifier, event->phase(), event->inverted(),
                         event->source());
    QCoreApplication::sendEvent(horizontalScrollBar(), &sideways);
    event->setAccepted(sideways.isAccepted());
}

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
