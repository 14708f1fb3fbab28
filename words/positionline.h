#ifndef TARVOLIN_WORDS_POSITIONLINE_H
#define TARVOLIN_WORDS_POSITIONLINE_H

#include <QString>
#include <QStringView>

// The line the Positie commands append: the position 2, one space, the word.
QString positionLine(QStringView secondWord);

#endif // TARVOLIN_WORDS_POSITIONLINE_H
