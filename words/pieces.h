// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_WORDS_PIECES_H
#define TARVOLIN_WORDS_PIECES_H

#include <QStringView>

namespace Words {

// Hands take() every piece of text between single separator characters, in
// order, empty pieces included, until take() returns false. A text with k
// separators has k + 1 pieces. Returns whether every piece was taken.
template<typename Take>
bool forEachPiece(QStringView text, QChar separator, Take take)
{
    const QChar *const begin = text.data();
    const QChar *const end = begin + text.size();
    const QChar *start = begin;
    for (const QChar *c = begin; c != end; ++c) {
        if (*c == separator) {
            if (!take(QStringView(start, c)))
                return false;
            start = c + 1;
        }
    }
    return take(QStringView(start, end));
}

} // namespace Words

#endif // TARVOLIN_WORDS_PIECES_H
