// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_DISPLAY_MARKEDITEMDELEGATE_H
#define TARVOLIN_DISPLAY_MARKEDITEMDELEGATE_H

#include <QCache>
#include <QStyledItemDelegate>

class MarkedTextLayout;

// Paints each row of the result list on one line, on its own direction, with every character
// visible: what a person could not see or tell apart (controls, the spaces that are not
// U+0020, format and bidirectional characters...) shows as a mark of its own, one for one, the
// same as in the Join box (MarkedTextLayout, MarkedTextPainter). The rows themselves keep the exact
// text, for copying (Ctrl+C copies the current row) and for screen readers.
//
// A row's layout is kept (a bounded number of them, by text and font), so a repaint or a
// scroll step lays nothing out again, and paints only what is on screen.
class MarkedItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit MarkedItemDelegate(QObject *parent = nullptr);
    ~MarkedItemDelegate() override;

    QString displayText(const QVariant &value, const QLocale &locale) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    // The text laid out on one line in font.
    const MarkedTextLayout &layoutFor(const QString &text, const QFont &font) const;

    mutable QCache<QString, MarkedTextLayout> m_layouts; // a cache: what it paints is the same
};

#endif // TARVOLIN_DISPLAY_MARKEDITEMDELEGATE_H
