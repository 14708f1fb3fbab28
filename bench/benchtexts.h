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

// unit over and over, cut to length.
inline QString repeatedTo(const QString &unit, qsizetype length)
{
    QString text = unit.repeated(length / unit.size() + 1);
    text.truncate(length);
    return text;
}

// Marks in every word: each has a tab, a no-break space and a zero-width space.
inline QString markDense(qsizetype length)
{
    return repeatedTo(u"a\tb\u00A0c\u200Bd e\u00A0\tf\u200Bg "_s, length);
}

// One piece full of marks, without a space: 'ab<TAB><NBSP>' over and over.
inline QString markedPiece(qsizetype length)
{
    return repeatedTo(u"ab\t\u00A0"_s, length);
}

// Many long pieces full of marks: 'ab<TAB><NBSP>' 75 times, then a space, over and over.
inline QString longMarkedPieces(qsizetype length)
{
    return repeatedTo(u"ab\t\u00A0"_s.repeated(75) + u' ', length);
}

// The same piece in right-to-left letters.
inline QString markedRightToLeftPiece(qsizetype length)
{
    return repeatedTo(u"\u05D0\u05D1\t\u00A0"_s, length);
}

// One right-to-left piece full of marked direction controls: 'א<RLO>' over and over.
inline QString rightToLeftControls(qsizetype length)
{
    return repeatedTo(u"\u05D0\u202E"_s, length);
}

// One mixed piece: Latin words inside Arabic, numbers inside Hebrew, between no-break spaces.
inline QString mixedPiece(qsizetype length)
{
    return repeatedTo(u"\u0645\u0631\u062D\u0628\u0627\u00A0hello\u00A0world\u00A0"
                      u"\u0628\u0627\u0644\u0639\u0627\u0644\u0645\u00A0"
                      u"\u05E9\u05DC\u05D5\u05DD\u00A012.50\u00A0\u05E2\u05D5\u05DC\u05DD\u00A0"_s,
                      length);
}

// Short words without a mark: 'ab cd ' over and over.
inline QString plainWords(qsizetype length)
{
    return repeatedTo(u"ab cd "_s, length);
}

// Emoji as people send them, a space between each: joined sequences, skin tones, flags of two
// letters and of tags, a presentation selector and a keycap.
inline QString emojiDense(qsizetype length)
{
    return repeatedTo(u"\U0001F468\u200D\U0001F469\u200D\U0001F467 \U0001F44D\U0001F3FD "
                      u"\U0001F1F3\U0001F1F1 "
                      u"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F "
                      u"\U0001F3F3\uFE0F\u200D\U0001F308 \u2764\uFE0F #\uFE0F\u20E3 "
                      u"\U0001F9D1\U0001F3FE\u200D\U0001F4BB "
                      u"\U0001F469\u200D\u2764\uFE0F\u200D\U0001F468 \U0001F1EF\U0001F1F5 "_s,
                      length);
}

// The same emoji in one piece, without a space.
inline QString emojiPiece(qsizetype length)
{
    return emojiDense(length).remove(u' ');
}

} // namespace BenchTexts

#endif // TARVOLIN_BENCH_BENCHTEXTS_H
