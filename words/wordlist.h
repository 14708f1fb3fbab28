// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_WORDS_WORDLIST_H
#define TARVOLIN_WORDS_WORDLIST_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace Words {

class WordListAssembler;
class WordListBuilder;

// An ordered list of texts that are pieces of one source text. The pieces are
// views into the source, which the list owns and never changes, so a listing
// of any length costs one scan and one array instead of a string each. Copies
// share the source. Only the word functions cut a source into pieces; anyone
// may make a list of texts that stand on their own, with fromStrings() or,
// one text at a time, with a WordListAssembler.
class WordList
{
public:
    WordList() = default;
    static WordList fromStrings(const QStringList &texts);

    qsizetype size() const { return m_pieces.size(); }
    bool isEmpty() const { return m_pieces.isEmpty(); }
    QStringView at(qsizetype i) const { return m_pieces.at(i); }
    const QList<QStringView> &pieces() const { return m_pieces; }
    // The text every piece is a view into; it lives as long as any copy of the list.
    const QString &source() const { return m_source; }

    QStringList toStringList() const;
    QString join(QStringView glue) const;

private:
    friend class WordListAssembler;
    friend class WordListBuilder;

    QString m_source;
    QList<QStringView> m_pieces;
};

} // namespace Words

#endif // TARVOLIN_WORDS_WORDLIST_H
