// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_WORDS_SPACESPLIT_H
#define TARVOLIN_WORDS_SPACESPLIT_H

#include "words/wordlist.h"

#include <QString>

namespace Words {

// All pieces of text cut at every single space, empty pieces included.
// The empty text has no pieces at all.
WordList spaceSplit(const QString &text);

} // namespace Words

#endif // TARVOLIN_WORDS_SPACESPLIT_H
