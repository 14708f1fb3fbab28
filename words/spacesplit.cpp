#include "words/spacesplit.h"

QStringList spaceSplit(QStringView text)
{
    QStringList pieces;
    if (text.isEmpty())
        return pieces;
    pieces.reserve(text.count(u' ') + 1);
    for (const QStringView piece : text.tokenize(u' '))
        pieces.append(piece.toString());
    return pieces;
}

QString joinWords(const QStringList &pieces, QStringView glue)
{
    return pieces.join(glue);
}
