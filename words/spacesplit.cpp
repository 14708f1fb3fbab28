#include "words/spacesplit.h"

#include "words/pieces.h"

WordList spaceSplit(const QString &text)
{
    if (text.isEmpty())
        return {};
    WordList pieces(text, text.count(u' ') + 1);
    Words::forEachPiece(pieces.source(), u' ', [&pieces](QStringView piece) {
        pieces.appendPiece(piece);
        return true;
    });
    return pieces;
}
