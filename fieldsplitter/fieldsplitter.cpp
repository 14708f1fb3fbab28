// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "fieldsplitter/fieldsplitter.h"

#include "text/pieces.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

// The same without a branch, for loops the compiler may run over many characters at once.
int blank(char16_t c)
{
    return int(c == u' ') | int(c == u'\t') | int(c == u'\n');
}

// The Latin-1 characters, each at its own index.
constexpr auto latin1Units = [] {
    std::array<QChar, 256> units{};
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = QChar(char16_t(i));
    return units;
}();

// Each Latin-1 character as a text of its own, made once.
const std::array<QString, 256> latin1Texts = [] {
    std::array<QString, 256> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = QString::fromRawData(&latin1Units[i], 1);
    return texts;
}();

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
        // A listing numbers its fields with a qlonglong: read it as one, without a conversion.
        if (argument.metaType() == QMetaType::fromType<qlonglong>())
            return fieldValue(*static_cast<const qlonglong *>(argument.constData()));
        bool ok = false;
        const qlonglong number = argument.toLongLong(&ok);
        return ok ? fieldValue(number) : QString();
    }
    }
    return {};
}

qsizetype FieldSplitter::fieldCount()
{
    if (!m_counted)
        count();
    return m_count;
}

inline QStringView FieldSplitter::field(qsizetype number)
{
    if (!m_counted)
        count();
    if (number < 1 || number > m_count)
        return {};
    const QChar *const text = m_text.constData();
    if (number == m_last.number + 1 && m_cut == Cut::AtBlankRuns) {
        // The next field, as a listing reads them: past the blanks after the field read last,
        // up to the next blank. A field follows, so the first loop stops within the text.
        const qsizetype length = m_text.size();
        qsizetype start = m_last.end;
        while (isBlank(text[start]))
            ++start;
        qsizetype end = start + 1;
        while (end < length && !isBlank(text[end]))
            ++end;
        m_last = {number, start, end};
    } else {
        if (number < m_last.number && !m_landmarksMarked)
            markLandmarks();
        if (m_landmarksMarked) {
            const qsizetype landmark = (number - 1) / Stride;
            const qsizetype landmarkNumber = landmark * Stride + 1;
            if (number < m_last.number || landmarkNumber > m_last.number) {
                const qsizetype start = m_landmarks.at(landmark);
                m_last = {landmarkNumber, start, fieldEnd(start)};
            }
        }
        while (m_last.number < number)
            m_last = next(m_last);
    }
    return QStringView(text + m_last.start, m_last.end - m_last.start);
}

QVariant FieldSplitter::fieldValue(qsizetype number)
{
    const QStringView characters = field(number);
    if (characters.isNull())
        return QString();
    // A field of one Latin-1 character is handed out as a literal is, a text made once whose
    // characters are constant: nothing to allocate and no reference to count, which is all such
    // a field would cost. The value stays valid for ever and becomes a copy of its own when
    // changed.
    if (characters.size() == 1 && characters.front().unicode() < latin1Texts.size())
        return latin1Texts[characters.front().unicode()];
    // A caller that let go of the last field's value left its characters to us alone: write this
    // one over them. Sharing them with the value costs less than a string of its own would.
    if (m_value.isDetached() && m_value.capacity() >= characters.size()) {
        m_value.resize(characters.size());
        std::copy(characters.begin(), characters.end(), m_value.data());
    } else {
        m_value = characters.toString();
    }
    return m_value;
}

qsizetype FieldSplitter::fieldEnd(qsizetype start) const
{
    const QChar *const text = m_text.constData();
    const qsizetype length = m_text.size();
    switch (m_cut) {
    case Cut::AtBlankRuns: {
        qsizetype end = start;
        while (end < length && !isBlank(text[end]))
            ++end;
        return end;
    }
    case Cut::AtEach:
        return Text::pieceEnd(m_text, m_separator, start);
    case Cut::Whole:
        break;
    }
    return length;
}

FieldSplitter::Place FieldSplitter::next(const Place &place) const
{
    qsizetype start = 0;
    if (m_cut == Cut::AtBlankRuns) {
        start = place.end;
        while (isBlank(m_text[start])) // a field follows: its first character ends the run
            ++start;
    } else if (place.number > 0) {
        // Every field but the last ends at an occurrence, and the next starts just past it.
        start = place.end + m_separator.size();
    }
    return {place.number + 1, start, fieldEnd(start)};
}

void FieldSplitter::setSeparator(const QString &separator)
{
    if (separator == m_separator)
        return;
    m_separator = separator;
    m_cut = separator == u" " ? Cut::AtBlankRuns : separator.isEmpty() ? Cut::Whole : Cut::AtEach;
    m_counted = false;
}

void FieldSplitter::setText(const QString &text)
{
    // Compare data pointers first: writing the same shared text again is common and costs nothing.
    if (text.isSharedWith(m_text) || text == m_text)
        return;
    // Fields are read out of the text: keep a copy of characters the caller may free.
    m_text = text.data_ptr().isMutable() ? text : QString(text.constData(), text.size());
    m_counted = false;
}

// Counts the fields without keeping any: a listing of any length needs no room per field, and
// each field is found again, one step on from the one before, as it is read.
void FieldSplitter::count()
{
    m_counted = true;
    m_count = 0;
    m_last = {};
    m_landmarks = {};
    m_landmarksMarked = false;
    if (m_text.isEmpty())
        return;
    switch (m_cut) {
    case Cut::AtBlankRuns: {
        // A field starts at each character other than a blank that starts the text or follows a
        // blank. Each character is weighed against the one before it, not against what a loop
        // carried, so the compiler can weigh many at once.
        const char16_t *const text = QStringView(m_text).utf16();
        const qsizetype length = m_text.size();
        qsizetype starts = 1 - blank(text[0]);
        for (qsizetype i = 1; i < length; ++i)
            starts += blank(text[i - 1]) & (1 - blank(text[i]));
        m_count = starts;
        break;
    }
    case Cut::AtEach:
        for (qsizetype end = -m_separator.size(); end != m_text.size(); ++m_count)
            end = Text::pieceEnd(m_text, m_separator, end + m_separator.size());
        break;
    case Cut::Whole:
        m_count = 1;
        break;
    }
}

void FieldSplitter::markLandmarks()
{
    m_landmarks.reserve((m_count + Stride - 1) / Stride);
    Place place;
    while (place.number < m_count) {
        place = next(place);
        if ((place.number - 1) % Stride == 0)
            m_landmarks.append(place.start);
    }
    m_landmarksMarked = true;
}
