#include "words/getword.h"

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

QStringList functionListing(QStringView text, QChar separator)
{
    QStringList words;
    qsizetype start = 0;
    while (true) {
        const qsizetype end = text.indexOf(separator, start);
        const QStringView piece = end < 0 ? text.sliced(start) : text.sliced(start, end - start);
        words.append(piece.toString());
        if (piece.isEmpty())
            return words;
        if (end < 0)
            break;
        start = end + 1;
    }
    // Every piece held a word: the word past the last one is empty and ends the listing.
    words.append(QString());
    return words;
}
