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
// Fields may be read in any order; read in turn, each costs a step past the one before. A field's
// value is its caller's to keep: reading on, a new text or the splitter's end leave it as it is.
class FieldSplitter : public QObject, public FieldSplitterDispatch
{
    Q_OBJECT

public:
    explicit FieldSplitter(QObject *parent = nullptr);

    void putProperty(FieldSplitterDispId id, const QVariant &value) override;
    QVariant getProperty(FieldSplitterDispId id, const QVariant &argument = {}) override;

private:
    // How the separator cuts, decided when it is written.
    enum class Cut { AtBlankRuns, AtEach, Whole };

    // Where one field lies in m_text: its number from 1, the index of its first character and
    // the index just past its last. Number 0 stands before the first field.
    struct Place
    {
        qsizetype number = 0;
        qsizetype start = 0;
        qsizetype end = 0;
    };

    static constexpr qsizetype Stride = 64;

    qsizetype fieldCount();
    QVariant fieldValue(qsizetype number);
    // The characters of field number, a view into m_text; a null view outside 1..count.
    QStringView field(qsizetype number);
    // Where the field that starts at start ends.
    qsizetype fieldEnd(qsizetype start) const;
    // The field after place, which must not be the last.
    Place next(const Place &place) const;
    void setSeparator(const QString &separator);
    void setText(const QString &text);
    void count();
    void markLandmarks();

    QString m_separator;
    Cut m_cut = Cut::AtBlankRuns;
    QString m_text;
    // What the fields of this text and separator are known to be; any change forgets it all.
    bool m_counted = true;
    qsizetype m_count = 0;
    Place m_last; // the field read last, from which a read further on walks
    // Where every Stride-th field starts (fields 1, 1 + Stride, ...), marked the first time a
    // field before the one read last is asked for: from then on any field is at most Stride - 1
    // steps from one of them or from the field read last.
    QList<qsizetype> m_landmarks;
    bool m_landmarksMarked = false;
    // The text of the field read last. The value that hands it out shares it, so while no caller
    // keeps that value the next field is written into the same characters, not allocated anew.
    QString m_value;
};

#endif // TARVOLIN_FIELDSPLITTER_FIELDSPLITTER_H
