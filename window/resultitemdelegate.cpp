#include "window/resultitemdelegate.h"

ResultItemDelegate::ResultItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

QString ResultItemDelegate::displayText(const QVariant &value, const QLocale &locale) const
{
    // The base class would turn line feeds into line separators; take the text as it is.
    if (value.metaType() != QMetaType::fromType<QString>())
        return QStyledItemDelegate::displayText(value, locale);
    QString text = value.toString();
    for (QChar &c : text) {
        if (c.unicode() < 0x20)
            c = QChar(0x2400 + c.unicode());
        else if (c.unicode() == 0x7F)
            c = QChar(0x2421);
    }
    return text;
}
