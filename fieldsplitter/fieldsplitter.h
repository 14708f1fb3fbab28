// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_FIELDSPLITTER_FIELDSPLITTER_H
#define TARVOLIN_FIELDSPLITTER_FIELDSPLITTER_H

#include "fieldsplitter/fieldsplitterdispatch.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringView>

// Our field splitter. It cuts a text into fields the way awk cuts a record
// with FS set to the separator:
// - " " (the default): fields are the runs of characters other than space,
//   tab and line feed; such characters before the first and after the last
//   field are skipped;
// - any other single character: every occurrence separates, empty fields count;
// - a longer separator: every occurrence of that literal string separates;
// - an empty separator: a non-empty text is one field.
// An empty text has no fields. Field numbers outside 1..count read as empty.
class FieldSplitter : public QObject, public FieldSplitterDispatch
{
    Q_OBJECT

public:
    explicit FieldSplitter(QObject *parent = nullptr);

    void putProperty(FieldSplitterDispId id, const QVariant &value) override;
    QVariant getProperty(FieldSplitterDispId id, const QVariant &argument = {}) override;

private:
    qsizetype fieldCount();
    QString field(qsizetype number);
    void setSeparator(const QString &separator);
    void setText(const QString &text);
    void ensureSplit();

    QString m_separator;
    QString m_text;
    QList<QStringView> m_fields; // views into m_text, which the splitter owns; empty until split
    bool m_split = true;
};

#endif // TARVOLIN_FIELDSPLITTER_FIELDSPLITTER_H
