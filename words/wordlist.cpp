#include "words/wordlist.h"

WordList::WordList(const QString &source, qsizetype reserve)
    : m_source(source)
{
    m_pieces.reserve(reserve);
}

WordList WordList::fromStrings(const QStringList &texts)
{
    qsizetype total = 0;
    for (const QString &text : texts)
        total += text.size();
    QString source;
    source.reserve(total);
    for (const QString &text : texts)
        source.append(text);

    WordList list(source, texts.size());
    const QChar *next = list.m_source.constData();
    for (const QString &text : texts) {
        list.m_pieces.append(QStringView(next, text.size()));
        next += text.size();
    }
    return list;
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
