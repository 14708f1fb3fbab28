// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
// A bidirectional text laid out in pieces stands where the toolkit's layout of it whole stands:
// every cursor position, every line's width and height, on one line and wrapped, for random
// texts of right-to-left, left-to-right and neutral characters and marks; no window.
#include "display/bidiparagraph.h"
#include "display/markedtext.h"
#include "display/markedtextlayout.h"
#include "display/standinblocks.h"
#include "display/visiblechars.h"

#include <QFont>
#include <QRandomGenerator>
#include <QTest>
#include <QTextLayout>

#include <cmath>

using namespace Qt::StringLiterals;

class tst_BidiLines : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void asTheToolkitLaysItOut_data();
    void asTheToolkitLaysItOut();

private:
    QFont m_font;
};

namespace {

QString randomText(QRandomGenerator &random, QStringView alphabet, int length)
{
    const QList<uint> characters = alphabet.toUcs4();
    QString text;
    for (int i = 0; i < length; ++i)
        text += QChar::fromUcs4(char32_t(characters[random.bounded(int(characters.size()))]));
    return text;
}

// The toolkit's layout of the characters from start to end alone on one line, as the layout
// made each line before it was laid out in pieces.
std::unique_ptr<TextBlock> whole(const StandInBlocks &blocks, qsizetype start, qsizetype end)
{
    std::unique_ptr<TextBlock> block = blocks.make(start, end);
    block->layout.beginLayout();
    QTextLine line = block->layout.createLine();
    line.setNumColumns(int(end - start));
    block->layout.endLayout();
    return block;
}

QString describe(const QString &text)
{
    QStringList codes;
    for (QChar c : text)
        codes.append(QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0'));
    return codes.join(u' ');
}

} // namespace

void tst_BidiLines::initTestCase()
{
    m_font = QFont(u"DejaVu Sans"_s);
    m_font.setPixelSize(15);
}

void tst_BidiLines::asTheToolkitLaysItOut_data()
{
    QTest::addColumn<QString>("alphabet");
    QTest::addColumn<qreal>("width");
    const struct
    {
        const char *name;
        const char16_t *alphabet;
    } alphabets[] = {
            {"Hebrew with marks", u"\u05D0\u05D1\u05D2\u05E9 \t\u00A0\u200B*,.()"},
            // No two letters that make a ligature (lam and alef, f and i): the layout breaks a line
            // by the characters' advances, and may break inside one, where the toolkit never does.
            {"Arabic words, Latin, digits",
             u"\u0627\u0633\u0645\u0639\u064A\u0628\u064E \u00A0abcxi 12.5%()"},
            {"numbers in Hebrew", u"\u05E9\u05DC\u05D5\u05DD 0123456789.,-+%$ \u00A0"},
            {"direction controls", u"\u05D0\u202E\u202B\u2067\u2069\u200F a1"},
    };
    for (const auto &alphabet : alphabets) {
        for (const qreal width : {-1.0, 90.0, 200.0}) {
            QTest::addRow("%s, %s", alphabet.name,
                          width < 0 ? "one line" : qPrintable(u"%1 px"_s.arg(width)))
                    << QString::fromUtf16(alphabet.alphabet) << width;
        }
    }
}

// Each line where the toolkit's layout of that line alone stands: its breaks as the toolkit
// breaks the text, its width and height, and the cursor at each position. Wrapped, a line
// whose own levels are not the text's (a number or a neutral whose direction comes from the
// line before) is reordered as the whole text is, as Unicode's rules say, and left out.
void tst_BidiLines::asTheToolkitLaysItOut()
{
    QFETCH(QString, alphabet);
    QFETCH(qreal, width);
    QRandomGenerator random(quint32(qHash(alphabet) + uint(width)));
    int compared = 0;
    for (int count = 0; count < 150; ++count) {
        const QString text = randomText(random, alphabet, 5 + random.bounded(120));
        const MarkedText marked(text, VisibleChars::marks(text));
        if (!marked.hasRightToLeft())
            continue;
        const MarkedTextLayout layout(marked, m_font);
        const BidiParagraph paragraph(text, marked.marks(), marked.ownDirection());
        const StandInBlocks blocks(marked, m_font, marked.ownDirection());
        const std::shared_ptr<const LaidOutLines> lines
                = width < 0 ? layout.oneLine() : layout.wrapped(width, width);
        // The toolkit's breaks, on the text whole.
        std::unique_ptr<TextBlock> broken = blocks.make(0, text.size());
        broken->layout.beginLayout();
        for (QTextLine line = broken->layout.createLine(); line.isValid();
             line = broken->layout.createLine()) {
            if (width < 0)
                line.setNumColumns(int(text.size()));
            else
                line.setLineWidth(width);
        }
        broken->layout.endLayout();
        // Where the toolkit fills a line to within a pixel of its width, it may leave out what
        // its last glyph paints beyond its advance: it asks for that only when the font's
        // smallest right bearing says it may matter, and admits that this can make a line a
        // little too wide (qtextlayout.cpp). This layout always counts it, and may then break
        // a word earlier. Where the toolkit breaks between letters that join, the line laid out
        // alone shows its last letter as a word's end, and may be wider than the width: this
        // layout then breaks earlier, where that line fits. Those texts are compared no further.
        if (width > 0 && [&] {
                for (int l = 0; l < qMin(int(lines->lines.size()), broken->layout.lineCount());
                     ++l) {
                    const QTextLine expected = broken->layout.lineAt(l);
                    const qsizetype end = expected.textStart() + expected.textLength();
                    if (lines->lines[std::size_t(l)].end == end)
                        continue;
                    // The toolkit's line alone, spaces at its end left out.
                    qsizetype ink = end;
                    while (ink > expected.textStart() + 1 && text.at(ink - 1) == u' ')
                        --ink;
                    return expected.naturalTextWidth() > width - 1
                            || whole(blocks, expected.textStart(), ink)
                                       ->layout.lineAt(0)
                                       .naturalTextWidth()
                            > width;
                }
                return false;
            }())
            continue;
        QCOMPARE(int(lines->lines.size()), broken->layout.lineCount());
        for (int l = 0; l < int(lines->lines.size()); ++l) {
            const TextLine &line = lines->lines[std::size_t(l)];
            const QTextLine expected = broken->layout.lineAt(l);
            QCOMPARE(line.start, qsizetype(expected.textStart()));
            QCOMPARE(line.end, qsizetype(expected.textStart() + expected.textLength()));
            if (width > 0) {
                const MarkedText alone = marked.sliced(line.start, line.end);
                const BidiParagraph own(alone.text(), alone.marks(), marked.ownDirection());
                std::vector<BidiParagraph::Run> runs = own.visualRuns(0, alone.size());
                for (BidiParagraph::Run &run : runs) {
                    run.start += line.start;
                    run.end += line.start;
                }
                if (runs != paragraph.visualRuns(line.start, line.end))
                    continue;
            }
            const std::unique_ptr<TextBlock> shown = whole(blocks, line.start, line.end);
            const QTextLine toolkit = shown->layout.lineAt(0);
            const QString where = u"%1, line %2 (%3 to %4)"_s.arg(describe(text))
                                          .arg(l)
                                          .arg(line.start)
                                          .arg(line.end);
            QVERIFY2(line.naturalWidth == toolkit.naturalTextWidth(),
                     qPrintable(where
                                + u" width %1, the toolkit %2"_s.arg(line.naturalWidth)
                                          .arg(toolkit.naturalTextWidth())));
            QVERIFY2(line.ascent == toolkit.ascent() && line.descent == toolkit.descent(),
                     qPrintable(where));
            for (qsizetype p = line.start; p <= line.end; ++p) {
                if (!marked.isGraphemeBoundary(p))
                    continue;
                const qreal x = layout.cursorToX(*lines, p, l, 0);
                const qreal expectedX = toolkit.cursorToX(int(p - line.start));
                QVERIFY2(std::abs(x - expectedX) < 1e-9,
                         qPrintable(u"%1, position %2: %3, the toolkit %4"_s.arg(where)
                                            .arg(p)
                                            .arg(x)
                                            .arg(expectedX)));
            }
            ++compared;
        }
    }
    QVERIFY(compared > 0);
}

QTEST_MAIN(tst_BidiLines)
#include "tst_bidilines.moc"
