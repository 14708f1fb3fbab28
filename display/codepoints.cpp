// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "display/codepoints.h"

#include "unicodetables.h"

namespace CodePoints {

QString hexLabel(char32_t c)
{
    // The length is settled first, four digits up to U+FFFF, five up to U+FFFFF and six beyond,
    // then filled from the last digit backwards, so leading zeros come by themselves: U+9 gives
    // "0009".
    QString label(c > 0xFFFF ? (c > 0xFFFFF ? 6 : 5) : 4, Qt::Uninitialized);
    QChar *out = label.data() + label.size();
    for (qsizetype i = 0; i < label.size(); ++i, c >>= 4)
        *--out = QLatin1Char("0123456789ABCDEF"[c & 0xF]);
    return label;
}

bool isVariationSelector(char32_t c)
{
    for (const UnicodeTables::CodeRange &range : UnicodeTables::VariationSelectors) {
        if (range.first <= c && c <= range.last)
            return true;
    }
    return false;
}

bool isRightToLeft(char32_t c)
{
    // Directional controls such as U+202E have classes of their own and give false.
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
