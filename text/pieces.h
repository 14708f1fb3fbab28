// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_TEXT_PIECES_H
#define TARVOLIN_TEXT_PIECES_H

#include <QStringView>

namespace Text {

// Hands take() every piece of text between occurrences of separator, in order,
// empty pieces included, until take() returns false. Occurrences are found
// from the left and never overlap, so a text with k of them has k + 1 pieces.
// separator must not be empty. Returns whether every piece was taken.
//
// A plain loop over the characters: QStringView::tokenize() cuts the same
// pieces, but more slowly on texts of one-letter words, where the cost of each
// piece is all there is. The worst-case texts of bench/bench_words.cpp are
// such texts: swap it in and compare with bench/run.
template<typename Take>
bool forEachPiece(QStringView text, QStringView separator, Take take)
{
    Q_ASSERT(!separator.isEmpty());
    const qsizetype length = text.size();
    const qsizetype width = separator.size();
    const QChar first = separator.front();
    const QStringView rest = separator.sliced(1);
    qsizetype start = 0;
    for (qsizetype i = 0; i + width <= length; ++i) {
        if (text[i] == first && (rest.isEmpty() || text.sliced(i + 1, width - 1) == rest)) {
            if (!take(text.sliced(start, i - start)))
                return false;
            start = i + width;
            i = start - 1;
        }
    }
    return take(text.sliced(start));
}

// Where the piece of text that starts at from ends: at the first occurrence of separator at or
// after from, else at the end of the text. Cutting at these ends, each next piece starting just
// past the occurrence that ended the one before, gives the pieces forEachPiece() gives.
inline qsizetype pieceEnd(QStringView text, QStringView separator, qsizetype from)
{
    qsizetype end = text.size();
    forEachPiece(text.sliced(from), separator, [&end, from](QStringView piece) {
        end = from + piece.size();
        return false;
    });
    return end;
}

} // namespace Text

#endif // TARVOLIN_TEXT_PIECES_H
