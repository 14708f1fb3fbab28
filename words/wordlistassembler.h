// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_WORDS_WORDLISTASSEMBLER_H
#define TARVOLIN_WORDS_WORDLISTASSEMBLER_H

#include "words/wordlist.h"

#include <QStringView>

namespace Words {

// Makes a WordList of texts that stand on their own, given one at a time:
// each is copied into the list's source as it comes, so whoever reads texts
// one by one (the field splitter's fields) keeps none of them meanwhile, and
// the list is built in that one pass. Hints only reserve room; any number of
// texts of any length may be appended. take() hands over the list and leaves
// the assembler empty.
class WordListAssembler
{
public:
    explicit WordListAssembler(qsizetype lengthHint = 0, qsizetype countHint = 0);

    void append(QStringView text);
    WordList take();

private:
    void grow(qsizetype length);

    // The source is room for the texts: its first m_used characters are theirs, and the pieces
    // lie end to end in them, in order.
    WordList m_list;
    QChar *m_characters = nullptr; // the source's characters, writable
    qsizetype m_used = 0;
};

} // namespace Words

#endif // TARVOLIN_WORDS_WORDLISTASSEMBLER_H
