#ifndef TARVOLIN_WORDS_SPACESPLIT_H
#define TARVOLIN_WORDS_SPACESPLIT_H

#include <QString>
#include <QStringList>
#include <QStringView>

// All pieces of text cut at every single space, empty pieces included.
// The empty text has no pieces at all.
QStringList spaceSplit(QStringView text);

// The pieces with glue between every two neighbours.
QString joinWords(const QStringList &pieces, QStringView glue);

#endif // TARVOLIN_WORDS_SPACESPLIT_H
