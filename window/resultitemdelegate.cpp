// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "window/resultitemdelegate.h"

#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace {

// Whether some installed font has a glyph for every character of text: the font's fallbacks
// count, the missing-glyph box does not.
bool paintable(const QString &text)
{
    QTextLayout layout(text, QGuiApplication::font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    for (const QGlyphRun &run : runs) {
        for (const quint32 glyph : run.glyphIndexes()) {
            if (glyph == 0)
                return false;
        }
    }
    return true;
}

// Control pictures (U+2400...) say which control character stands there; where no font can
// paint them, every control character shows as the replacement mark instead.
bool controlPicturesPaintable()
{
    static const bool paintable_ = paintable(u"\u2400\u2409\u240A\u240D\u2421\u2424"_s);
    return paintable_;
}

QChar visibleSymbol(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:
        if (!controlPicturesPaintable())
            return QChar::ReplacementCharacter;
        if (c.unicode() < 0x20)
            return QChar(0x2400 + c.unicode());
        if (c.unicode() == 0x7F)
            return QChar(0x2421);
        if (c.unicode() == 0x85)
            return QChar(0x2424);           // next line: the symbol for newline
        return QChar::ReplacementCharacter; // the other C1 controls have no pictures
    case QChar::Separator_Line:
        return QChar(0x21B5); // a downward arrow with a corner, as for a line break
    case QChar::Separator_Paragraph:
        return QChar(0x00B6); // the pilcrow
    default:
        return c;
    }
}

} // namespace

ResultItemDelegate::ResultItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

QString ResultItemDelegate::displayText(const QVariant &value, const QLocale &locale) const
{
    // The base class would turn line feeds into line separators; take the text as it is.
    if (value.metaType() != QMetaType::fromType<QString>())
        return QStyledItemDelegate::displayText(value, locale);
    QString text = value.toString();
    for (QChar &c : text)
        c = visibleSymbol(c);
    return text;
}
