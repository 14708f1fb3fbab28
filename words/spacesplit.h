#ifndef TARVOLIN_WORDS_SPACESPLIT_H
#define TARVOLIN_WORDS_SPACESPLIT_H

#include "words/wordlist.h"

#include <QString>

// All pieces of text cut at every single space, empty pieces included.
// The empty text has no pieces at all.
WordList spaceSplit(const QString &text);

#endif // TARVOLIN_WORDS_SPACESPLIT_H
