// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "words/spacesplit.h"

#include "text/pieces.h"
#include "wordlistbuilder.h"

namespace Words {

WordList spaceSplit(const QString &text)
{
    if (text.isEmpty())
        return {};
    WordListBuilder pieces(text, text.count(u' ') + 1);
    Text::forEachPiece(pieces.source(), u" ", [&pieces](QStringView piece) {
        pieces.append(piece);
        return true;
    });
    return pieces.take();
}

} // namespace Words
