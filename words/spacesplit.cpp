#include "words/spacesplit.h"

#include "words/pieces.h"

QStringList spaceSplit(QStringView text)
{
    QStringList pieces;
    if (text.isEmpty())
        return pieces;
    pieces.reserve(text.count(u' ') + 1);
    Words::forEachPiece(text, u' ', [&pieces](QStringView piece) {
        pieces.append(piece.toString());
        return true;
    });
    return pieces;
}

QString joinWords(const QStringList &pieces, QStringView glue)
{
    return pieces.join(glue);
}
