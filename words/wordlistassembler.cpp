// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "words/wordlistassembler.h"

#include <algorithm>
#include <cstring>

namespace Words {

WordListAssembler::WordListAssembler(qsizetype lengthHint, qsizetype countHint)
{
    m_list.m_pieces.reserve(countHint);
    grow(lengthHint);
}

void WordListAssembler::append(QStringView text)
{
    if (text.size() > m_list.m_source.size() - m_used)
        grow(std::max(2 * m_list.m_source.size(), m_used + text.size()));
    // Straight into room made beforehand: QString::append() would check and grow on every text.
    QChar *const at = m_characters + m_used;
    // A word of a letter or two, the most of a listing, costs less than a call to memcpy would.
    if (text.size() <= 2) {
        for (qsizetype i = 0; i < text.size(); ++i)
            at[i] = text[i];
    } else {
        std::memcpy(static_cast<void *>(at), text.data(), size_t(text.size()) * sizeof(QChar));
    }
    m_list.m_pieces.append(QStringView(at, text.size()));
    m_used += text.size();
}

WordList WordListAssembler::take()
{
    m_list.m_source.truncate(m_used);
    m_characters = nullptr;
    m_used = 0;
    return std::exchange(m_list, {});
}

void WordListAssembler::grow(qsizetype length)
{
    m_list.m_source.resize(length);
    m_characters = m_list.m_source.data();
    // The characters have moved: the pieces lie end to end, so their sizes place them anew.
    const QChar *start = m_characters;
    for (QStringView &piece : m_list.m_pieces) {
        piece = QStringView(start, piece.size());
        start += piece.size();
    }
}

} // namespace Words
