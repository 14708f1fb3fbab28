// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "words/getword.h"

#include "text/pieces.h"
#include "wordlistbuilder.h"

namespace Words {

QString GetWord(QStringView text, qsizetype wordNumber, QChar separator)
{
    const qsizetype pieceCount = text.count(separator) + 1;
    if (wordNumber > pieceCount || wordNumber < 1)
        return {};
    if (wordNumber == pieceCount)
        return text.sliced(text.lastIndexOf(separator) + 1).toString();

    // Strip the leading pieces, each with its separator, until the wanted one.
    qsizetype start = 0;
    qsizetype end = 0;
    for (qsizetype n = 0; n < wordNumber; ++n) {
        start = n == 0 ? 0 : end + 1;
        end = text.indexOf(separator, start);
    }
    return text.sliced(start, end - start).toString();
}

WordList functionListing(const QString &text, QChar separator)
{
    WordListBuilder words(text, text.count(separator) + 2);
    const bool allWords = Text::forEachPiece(words.source(), QStringView(&separator, 1),
                                             [&words](QStringView piece) {
                                                 words.append(piece);
                                                 return !piece.isEmpty();
                                             });
    // Every piece held a word: the word past the last one is empty and ends the listing.
    if (allWords)
        words.append(QStringView());
    return words.take();
}

} // namespace Words
