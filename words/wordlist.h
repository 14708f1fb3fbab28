#ifndef TARVOLIN_WORDS_WORDLIST_H
#define TARVOLIN_WORDS_WORDLIST_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// An ordered list of texts that are pieces of one source text. The pieces are
// views into the source, which the list keeps alive and never changes, so a
// listing of any length costs one scan and one array instead of a string each.
// Copies share the source.
class WordList
{
public:
    WordList() = default;
    // Takes texts that stand on their own, joined into one source.
    static WordList fromStrings(const QStringList &texts);

    qsizetype size() const { return m_pieces.size(); }
    bool isEmpty() const { return m_pieces.isEmpty(); }
    QStringView at(qsizetype i) const { return m_pieces.at(i); }
    const QList<QStringView> &pieces() const { return m_pieces; }

    QStringList toStringList() const;
    QString join(QStringView glue) const;

    // For building a list: the source first, then pieces of it.
    explicit WordList(const QString &source, qsizetype reserve = 0);
    void appendPiece(QStringView piece) { m_pieces.append(piece); }
    const QString &source() const { return m_source; }

private:
    QString m_source;
    QList<QStringView> m_pieces;
};

#endif // TARVOLIN_WORDS_WORDLIST_H
