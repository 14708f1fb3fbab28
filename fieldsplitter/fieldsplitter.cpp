// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "fieldsplitter/fieldsplitter.h"

#include "text/pieces.h"

using namespace Qt::StringLiterals;

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

void splitAtBlankRuns(QStringView text, QList<QStringView> &fields)
{
    const qsizetype length = text.size();
    qsizetype i = 0;
    while (true) {
        while (i < length && isBlank(text[i]))
            ++i;
        if (i == length)
            return;
        const qsizetype start = i;
        while (i < length && !isBlank(text[i]))
            ++i;
        fields.append(text.sliced(start, i - start));
    }
}

void splitAtEach(QStringView text, QStringView separator, QList<QStringView> &fields)
{
    Text::forEachPiece(text, separator, [&fields](QStringView piece) {
        fields.append(piece);
        return true;
    });
}

// Qt 6.4's QVariant constructor takes a QString only by copy: an atomic increment, and a
// decrement for the temporary, on every field a listing reads. setValue() moves the text into a
// value that already holds one (an empty text costs no reference count), which saves both on
// every field; the fieldSplitter benchmarks in bench/bench_words.cpp (bench/run) measure it.
QVariant variantTaking(QString &&text)
{
    QVariant value{QString()};
    value.setValue(std::move(text));
    return value;
}

} // namespace

FieldSplitter::FieldSplitter(QObject *parent)
    : QObject(parent)
    , m_separator(u" "_s)
{ }

void FieldSplitter::putProperty(FieldSplitterDispId id, const QVariant &value)
{
    switch (id) {
    case FieldSplitterDispId::Separator:
        setSeparator(value.toString());
        break;
    case FieldSplitterDispId::Text:
        setText(value.toString());
        break;
    case FieldSplitterDispId::FieldCount:
    case FieldSplitterDispId::Field:
        break; // read-only
    }
}

QVariant FieldSplitter::getProperty(FieldSplitterDispId id, const QVariant &argument)
{
    switch (id) {
    case FieldSplitterDispId::Separator:
        return m_separator;
    case FieldSplitterDispId::Text:
        return m_text;
    case FieldSplitterDispId::FieldCount:
        return QVariant::fromValue<qlonglong>(fieldCount());
    case FieldSplitterDispId::Field: {
        bool ok = false;
        const qlonglong number = argument.toLongLong(&ok);
        return ok ? variantTaking(field(number)) : QString();
    }
    }
    return {};
}

qsizetype FieldSplitter::fieldCount()
{
    ensureSplit();
    return m_fields.size();
}

QString FieldSplitter::field(qsizetype number)
{
    ensureSplit();
    if (number < 1 || number > m_fields.size())
        return {};
    return m_fields.at(number - 1).toString();
}

void FieldSplitter::setSeparator(const QString &separator)
{
    if (separator == m_separator)
        return;
    m_separator = separator;
    m_fields.clear();
    m_split = false;
}

void FieldSplitter::setText(const QString &text)
{
    // Compare data pointers first: writing the same shared text again is common and costs nothing.
    if (text.isSharedWith(m_text) || text == m_text)
        return;
    // Fields are views into the text: keep a copy of characters the caller may free.
    m_text = text.data_ptr().isMutable() ? text : QString(text.constData(), text.size());
    m_fields.clear();
    m_split = false;
}

void FieldSplitter::ensureSplit()
{
    if (m_split)
        return;
    m_fields.clear();
    if (!m_text.isEmpty()) {
        if (m_separator == u" ")
            splitAtBlankRuns(m_text, m_fields);
        else if (m_separator.isEmpty())
            m_fields.append(m_text);
        else
            splitAtEach(m_text, m_separator, m_fields);
    }
    m_split = true;
}
