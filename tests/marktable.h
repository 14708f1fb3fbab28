// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_TESTS_MARKTABLE_H
#define TARVOLIN_TESTS_MARKTABLE_H

// The characters a person cannot see or tell apart, and the mark each shows: one table for
// the list's and the Join box's tests alike, and how they look at what is painted.

#include <QHash>
#include <QImage>
#include <QString>
#include <QTest>

using namespace Qt::StringLiterals;

inline void addMarkTable()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("label");
    QTest::newRow("start-of-heading") << u"\u0001"_s << u"SOH"_s;
    QTest::newRow("tab") << u"\t"_s << u"TAB"_s;
    QTest::newRow("line-feed") << u"\n"_s << u"LF"_s;
    QTest::newRow("next-line") << u"\u0085"_s << u"NEL"_s;
    QTest::newRow("no-break-space") << u"\u00A0"_s << u"NBSP"_s;
    QTest::newRow("thin-space") << u"\u2009"_s << u"2009"_s;
    QTest::newRow("zero-width-space") << u"\u200B"_s << u"ZWSP"_s;
    QTest::newRow("left-to-right-mark") << u"\u200E"_s << u"LRM"_s;
    QTest::newRow("right-to-left-override") << u"\u202E"_s << u"RLO"_s;
    QTest::newRow("left-to-right-isolate") << u"\u2066"_s << u"LRI"_s;
    QTest::newRow("line-separator") << u"\u2028"_s << u"2028"_s;
    QTest::newRow("byte-order-mark") << u"\uFEFF"_s << u"BOM"_s;
    QTest::newRow("ideographic-space") << u"\u3000"_s << u"3000"_s;
    QTest::newRow("lone-surrogate") << QString(QChar(0xD800)) << u"D800"_s;
    QTest::newRow("tag-outside-a-flag") << u"\U000E0041"_s << u"E0041"_s;
    QTest::newRow("joiner-alone") << u"\u200D"_s << u"ZWJ"_s;
}

// The painted columns of a grab: from its first to its last painted one.
inline QImage ink(const QImage &row)
{
    const QRgb background = row.pixel(row.width() - 1, 0);
    int first = row.width();
    int last = -1;
    for (int x = 0; x < row.width(); ++x) {
        for (int y = 0; y < row.height(); ++y) {
            if (row.pixel(x, y) != background) {
                first = qMin(first, x);
                last = x;
                break;
            }
        }
    }
    return last < first ? QImage() : row.copy(first, 0, last - first + 1, row.height());
}

// The widest run of blank columns in image.
inline int widestGap(const QImage &image)
{
    const QRgb background = image.pixel(image.width() - 1, 0);
    int widest = 0;
    int blank = 0;
    for (int x = 0; x < image.width(); ++x) {
        bool painted = false;
        for (int y = 0; y < image.height() && !painted; ++y)
            painted = image.pixel(x, y) != background;
        blank = painted ? 0 : blank + 1;
        widest = qMax(widest, blank);
    }
    return widest;
}

// Whether marked, the ink of a text with one marked character, shows that mark: wider than
// plain (the ink of the text without it) by at least the label in the smallest font marks are
// drawn in, with no blank where the character stands, and unlike every mark seen before it,
// which it joins. Fails the current test otherwise: check QTest::currentTestFailed().
inline void verifyMark(const QImage &marked, const QImage &plain, const QString &label,
                       QHash<QString, QImage> &seen)
{
    QVERIFY(!marked.isNull() && !plain.isNull());
    QVERIFY2(marked.width() >= plain.width() + label.size() * 4,
             qPrintable(u"%1 px against %2"_s.arg(marked.width()).arg(plain.width())));
    QVERIFY2(widestGap(marked) <= widestGap(plain) + 2,
             qPrintable(u"a blank %1 px wide"_s.arg(widestGap(marked))));
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        QVERIFY2(it.value() != marked, qPrintable(u"looks like "_s + it.key()));
    seen.insert(label, marked);
}

#endif // TARVOLIN_TESTS_MARKTABLE_H
