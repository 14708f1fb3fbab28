// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_WORDS_GETWORD_H
#define TARVOLIN_WORDS_GETWORD_H

#include "words/wordlist.h"

#include <QString>
#include <QStringView>

// The program's own word extractor: the pieces of a text between single
// separator characters, counted from 1. Every piece counts, empty ones too.

namespace Words {

// Piece wordNumber of text, or the empty text when there are fewer pieces.
QString GetWord(QStringView text, qsizetype wordNumber, QChar separator);

// What the "&Function" command lists: GetWord(text, n, separator) for
// n = 1, 2, ... up to and including the first empty result, in one pass.
WordList functionListing(const QString &text, QChar separator);

} // namespace Words

#endif // TARVOLIN_WORDS_GETWORD_H
