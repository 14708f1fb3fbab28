// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_BENCH_BENCHTEXTS_H
#define TARVOLIN_BENCH_BENCHTEXTS_H

#include <QString>

namespace BenchTexts {

using namespace Qt::StringLiterals;

// 'a a a ...': one word per two characters, the most words a text can hold.
inline QString worstCase(qsizetype length)
{
    QString text = u"a "_s.repeated((length + 1) / 2);
    text.truncate(length);
    return text;
}

// The start-up sentence over and over.
inline QString sampleRepeated(qsizetype length)
{
    const QString sample = u"De kat krabt de krullen van de trap "_s;
    QString text = sample.repeated(length / sample.size() + 1);
    text.truncate(length);
    return text;
}

} // namespace BenchTexts

#endif // TARVOLIN_BENCH_BENCHTEXTS_H
