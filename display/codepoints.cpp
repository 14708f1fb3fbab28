// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "display/codepoints.h"

#include "unicodetables.h"

#include <array>
#include <iterator>

namespace CodePoints {

namespace {

struct Range
{
    char32_t first;
    char32_t last;
};

// The name aliases abbreviate the variation selectors, and only them, as VS<n> and FVS<n>.
constexpr bool namesSelector(const char16_t *label)
{
    if (label[0] == u'F')
        ++label;
    return label[0] == u'V' && label[1] == u'S' && u'0' <= label[2] && label[2] <= u'9';
}

// The variation selectors as ranges of consecutive code points, read from the generated
// abbreviations when the program is compiled.
template<std::size_t Count>
constexpr std::array<Range, Count> selectorRanges()
{
    std::array<Range, Count> ranges{};
    std::size_t count = 0;
    for (const UnicodeTables::Abbreviation &a : UnicodeTables::Abbreviations) {
        if (!namesSelector(a.label))
            continue;
        if (count > 0 && ranges[count - 1].last + 1 == a.code)
            ranges[count - 1].last = a.code;
        else if (count < Count)
            ranges[count++] = {a.code, a.code};
        else
            ++count; // counted only
    }
    return ranges;
}

constexpr std::size_t countSelectorRanges()
{
    std::size_t count = 0;
    char32_t last = 0;
    for (const UnicodeTables::Abbreviation &a : UnicodeTables::Abbreviations) {
        if (!namesSelector(a.label))
            continue;
        if (count == 0 || last + 1 != a.code)
            ++count;
        last = a.code;
    }
    return count;
}

constexpr auto SelectorRanges = selectorRanges<countSelectorRanges()>();

} // namespace

QString hexLabel(char32_t c)
{
    QString label(c > 0xFFFF ? (c > 0xFFFFF ? 6 : 5) : 4, Qt::Uninitialized);
    QChar *out = label.data() + label.size();
    for (qsizetype i = 0; i < label.size(); ++i, c >>= 4)
        *--out = QLatin1Char("0123456789ABCDEF"[c & 0xF]);
    return label;
}

bool isVariationSelector(char32_t c)
{
    for (const Range &range : SelectorRanges) {
        if (range.first <= c && c <= range.last)
            return true;
    }
    return false;
}

bool isRightToLeft(char32_t c)
{
    switch (QChar::direction(c)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
        return true;
    default:
        return false;
    }
}

} // namespace CodePoints
