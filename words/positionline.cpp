#include "words/positionline.h"

QString positionLine(QStringView secondWord)
{
    return u"2 " + secondWord;
}
