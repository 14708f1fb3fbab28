// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_DISPLAY_MARKEDTEXT_H
#define TARVOLIN_DISPLAY_MARKEDTEXT_H

#include "display/visiblechars.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <utility>
#include <vector>

QT_BEGIN_NAMESPACE
class QFont;
QT_END_NAMESPACE

// A text with its marks, made once and read by its layout, its painter, its view and a screen
// reader alike: its characters, the marks that stand for some of them (VisibleChars' and the
// font's, PaintedMarks), the boundaries between its graphemes and the places where a cursor
// may stand (between graphemes, and either side of every mark, never inside one).
class MarkedText
{
public:
    MarkedText() = default;
    MarkedText(const QString &text, const QList<VisibleChars::Mark> &marks);
    // The text with the marks the font shows it with.
    static MarkedText inFont(const QString &text, const QFont &font);
    // The pieces joined by separator, each piece marked on its own, as if alone; the
    // separators get no marks.
    static MarkedText ofPieces(const QStringList &pieces, const QString &separator,
                               const QFont &font);

    const QString &text() const { return m_text; }
    qsizetype size() const { return m_text.size(); }
    const QList<VisibleChars::Mark> &marks() const { return m_marks; }
    // The first mark at or after position (marks().size() if none).
    qsizetype firstMarkFrom(qsizetype position) const;

    bool isGraphemeBoundary(qsizetype at) const { return m_graphemes[std::size_t(at)]; }
    bool isStop(qsizetype at) const { return m_stops[std::size_t(at)]; }
    // Where the cursor may stand next, step stops from position, within the text.
    qsizetype nextStop(qsizetype position, int step) const;
    // The segment of the given kind (a grapheme, a word, a sentence) that holds position,
    // as [start, end).
    std::pair<qsizetype, qsizetype> segmentAt(QTextBoundaryFinder::BoundaryType type,
                                              qsizetype position) const;

    // The characters from start to end with their marks and boundaries, as a text of its own.
    MarkedText sliced(qsizetype start, qsizetype end) const;

    // Whether the text has right-to-left characters of its own: only then can its direction,
    // or the bidirectional rules, move anything. Marked characters do not count; they are
    // shown as neutral marks.
    bool hasRightToLeft() const;
    // The same of the characters from start to end.
    bool hasRightToLeft(qsizetype start, qsizetype end) const;
    // The direction of the first strong character no mark covers; left to right when none.
    Qt::LayoutDirection ownDirection() const;

private:
    void findStops();

    QString m_text;
    QList<VisibleChars::Mark> m_marks;
    std::vector<bool> m_graphemes; // a boundary before each code unit, and at the end
    std::vector<bool> m_stops;
};

#endif // TARVOLIN_DISPLAY_MARKEDTEXT_H
