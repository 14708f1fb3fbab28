// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_TESTS_EXPECTEDWORDS_H
#define TARVOLIN_TESTS_EXPECTEDWORDS_H

#include <QString>
#include <QStringList>

// What each of the three methods shows for a text, written down from how the methods behave,
// in the plainest terms (QString::split), never from the program's code, so that a fault in the
// code is not repeated here. The command tests hold these rules to fixed examples; the long-use
// test and the fuzz target hold the program to these rules on any text.
namespace ExpectedWords {

// The pieces between single spaces: a text with k spaces has k + 1, empty ones included.
inline QStringList pieces(const QString &text)
{
    return text.split(u' ');
}

// Function: word 1, 2, ... in turn, up to and including the first empty word; the word past
// the last piece is empty, so a listing always ends with an empty item.
inline QStringList function(const QString &text)
{
    QStringList listed;
    for (const QString &piece : pieces(text)) {
        listed.append(piece);
        if (piece.isEmpty())
            return listed;
    }
    return listed << QString();
}

// Split: every piece between single spaces; the empty text has none.
inline QStringList split(const QString &text)
{
    return text.isEmpty() ? QStringList() : pieces(text);
}

// Awk: the runs of characters other than space, tab and line feed.
inline QStringList awk(QString text)
{
    text.replace(u'\t', u' ').replace(u'\n', u' ');
    return text.split(u' ', Qt::SkipEmptyParts);
}

// The line each Positie button appends: "2 ", then the method's second word, empty if none.
// Function's second word is the second piece, positionLine(pieces(text)), even where its
// listing ends before it; Split's is positionLine(split(text)), Awk's positionLine(awk(text)).
inline QString positionLine(const QStringList &words)
{
    return u"2 " + words.value(1);
}

} // namespace ExpectedWords

#endif // TARVOLIN_TESTS_EXPECTEDWORDS_H
