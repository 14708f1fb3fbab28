// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_WORDS_WORDLISTBUILDER_H
#define TARVOLIN_WORDS_WORDLISTBUILDER_H

#include "words/wordlist.h"

namespace Words {

// Cuts a WordList out of its source; private to the word functions. The list
// takes its own copy of a source whose characters it cannot keep alive (raw
// data or a literal), so no piece can outlive the text it points into.
class WordListBuilder
{
public:
    explicit WordListBuilder(const QString &source, qsizetype reserve = 0)
    {
        m_list.m_source = source.data_ptr().isMutable()
                ? source
                : QString(source.constData(), source.size());
        m_list.m_pieces.reserve(reserve);
    }

    const QString &source() const { return m_list.m_source; }

    // piece: a view into source().
    void append(QStringView piece)
    {
        Q_ASSERT(piece.isNull()
                 || (piece.data() >= m_list.m_source.constData()
                     && piece.data() + piece.size()
                             <= m_list.m_source.constData() + m_list.m_source.size()));
        m_list.m_pieces.append(piece);
    }

    WordList take() { return std::move(m_list); }

private:
    WordList m_list;
};

} // namespace Words

#endif // TARVOLIN_WORDS_WORDLISTBUILDER_H
