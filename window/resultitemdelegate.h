// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_WINDOW_RESULTITEMDELEGATE_H
#define TARVOLIN_WINDOW_RESULTITEMDELEGATE_H

#include <QStyledItemDelegate>

// Paints each row of the result list on one line with every character visible:
// control characters (tab, line feed, next line, ...) and the line and paragraph
// separators, which would move, hide or drop the text after them, are drawn as
// visible symbols of their own, one for one. The rows themselves keep the
// exact text, for copying and for screen readers.
class ResultItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ResultItemDelegate(QObject *parent = nullptr);

    QString displayText(const QVariant &value, const QLocale &locale) const override;
};

#endif // TARVOLIN_WINDOW_RESULTITEMDELEGATE_H
