#ifndef TARVOLIN_WINDOW_RESULTITEMDELEGATE_H
#define TARVOLIN_WINDOW_RESULTITEMDELEGATE_H

#include <QStyledItemDelegate>

// Paints each row of the result list on one line: control characters such as
// tab and line feed are drawn as their visible symbols (U+2409, U+240A, ...)
// instead of moving or hiding the text after them. The rows themselves keep
// the exact text.
class ResultItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ResultItemDelegate(QObject *parent = nullptr);

    QString displayText(const QVariant &value, const QLocale &locale) const override;
};

#endif // TARVOLIN_WINDOW_RESULTITEMDELEGATE_H
