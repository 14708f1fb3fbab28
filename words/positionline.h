// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_WORDS_POSITIONLINE_H
#define TARVOLIN_WORDS_POSITIONLINE_H

#include <QString>
#include <QStringView>

namespace Words {

// The line the Positie commands append: the position 2, one space, the word.
QString positionLine(QStringView secondWord);

} // namespace Words

#endif // TARVOLIN_WORDS_POSITIONLINE_H
