// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "words/wordlist.h"

#include "words/wordlistassembler.h"

namespace Words {

WordList WordList::fromStrings(const QStringList &texts)
{
    qsizetype total = 0;
    for (const QString &text : texts)
        total += text.size();
    WordListAssembler list(total, texts.size());
    for (const QString &text : texts)
        list.append(text);
    return list.take();
}

QStringList WordList::toStringList() const
{
    QStringList texts;
    texts.reserve(m_pieces.size());
    for (const QStringView piece : m_pieces)
        texts.append(piece.toString());
    return texts;
}

QString WordList::join(QStringView glue) const
{
    if (m_pieces.isEmpty())
        return {};
    qsizetype total = glue.size() * (m_pieces.size() - 1);
    for (const QStringView piece : m_pieces)
        total += piece.size();
    QString joined;
    joined.reserve(total);
    joined.append(m_pieces.first());
    for (qsizetype i = 1; i < m_pieces.size(); ++i) {
        joined.append(glue);
        joined.append(m_pieces.at(i));
    }
    return joined;
}

} // namespace Words
