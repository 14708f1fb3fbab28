// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "display/markeditemdelegate.h"

#include "display/markedtextlayout.h"
#include "display/markedtextpainter.h"

#include <QApplication>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// The room between the text and the row's edges, as the base class keeps it.
int textMargin(const QStyleOptionViewItem &option)
{
    const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
}

// How many code units of rows the kept layouts hold at most: a screenful of long rows.
constexpr qsizetype KeptLength = 1 << 18;

// The part of what painter paints on that can be seen, in its coordinates.
QRectF visibleArea(const QPainter *painter)
{
    const QPaintDevice *device = painter->device();
    QRectF area = painter->transform().inverted().mapRect(
            QRectF(0, 0, device->width(), device->height()));
    if (painter->hasClipping())
        area = area.intersected(painter->clipBoundingRect());
    return area;
}

} // namespace

MarkedItemDelegate::MarkedItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_layouts(KeptLength)
{ }

MarkedItemDelegate::~MarkedItemDelegate() = default;

const MarkedTextLayout &MarkedItemDelegate::layoutFor(const QString &text, const QFont &font) const
{
    const QString key = font.key() + QChar(0) + text;
    if (MarkedTextLayout *kept = m_layouts.object(key))
        return *kept;
    auto *layout = new MarkedTextLayout(MarkedText::inFont(text, font), font);
    m_layouts.insert(key, layout, qMin(text.size() + 1, KeptLength));
    return *layout;
}

QString MarkedItemDelegate::displayText(const QVariant &value, const QLocale &locale) const
{
    // The base class would turn line feeds into line separators; take the text as it is.
    if (value.metaType() != QMetaType::fromType<QString>())
        return QStyledItemDelegate::displayText(value, locale);
    return value.toString();
}

void MarkedItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear(); // the style paints the row, the selection and the focus; we the text
    const QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    const int margin = textMargin(opt);
    textRect.adjust(margin, 0, -margin, 0);
    const QRectF visible = visibleArea(painter);
    const MarkedTextLayout &layout = layoutFor(text, opt.font);
    const std::shared_ptr<const LaidOutLines> line = layout.oneLine();
    const qreal width = line->naturalWidth();

    const QPalette::ColorGroup group = MarkedTextPainter::colorGroup(
            opt.state & QStyle::State_Enabled, opt.state & QStyle::State_Active);
    const bool selected = opt.state & QStyle::State_Selected;
    const MarkedTextPainter::Colors colors{
            opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text),
            opt.palette.color(group, QPalette::Highlight),
            opt.palette.color(group, QPalette::HighlightedText)};

    // Too long for the row: cut at the edge, and an ellipsis says so.
    const QString ellipsis = u"\u2026"_s;
    const bool cut = width > textRect.width();
    QRect shown = textRect;
    if (cut)
        shown.setRight(textRect.right() - opt.fontMetrics.horizontalAdvance(ellipsis));
    const qreal lineHeight = line->lines.front().height;
    const QPointF lineTopLeft(0, (textRect.height() - lineHeight) / 2);

    // Only what can be seen: a long row is painted a screenful at a time.
    const QRectF seen = QRectF(shown).intersected(visible);
    const QRectF clip = seen.translated(-textRect.topLeft());
    if (!seen.isEmpty() && lineTopLeft.y() + lineHeight >= clip.top()
        && lineTopLeft.y() <= clip.bottom()) {
        painter->save();
        painter->setClipRect(shown);
        painter->translate(textRect.topLeft());
        MarkedTextPainter(painter, colors).paintLine(layout, *line, 0, lineTopLeft, {}, clip);
        painter->restore();
    }
    if (cut) {
        painter->save();
        painter->setPen(colors.text);
        painter->setFont(opt.font);
        painter->drawText(QRect(shown.right() + 1, textRect.top(), textRect.right() - shown.right(),
                                textRect.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, ellipsis);
        painter->restore();
    }
}

QSize MarkedItemDelegate::sizeHint(const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text = u"X"_s; // one line's height, whatever the text holds
    const QSize oneLine = QStyledItemDelegate::sizeHint(opt, index);
    const std::shared_ptr<const LaidOutLines> line = layoutFor(text, opt.font).oneLine();
    const int width = qCeil(line->naturalWidth()) + 2 * textMargin(opt);
    return QSize(width, qMax(oneLine.height(), qCeil(line->lines.front().height)));
}
