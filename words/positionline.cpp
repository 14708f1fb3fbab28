// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "words/positionline.h"

namespace Words {

QString positionLine(QStringView secondWord)
{
    return u"2 " + secondWord;
}

} // namespace Words
