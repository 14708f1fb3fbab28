// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
// The Join box's message as a person sees it and a screen reader reads it: where its lines
// break, what each line paints and where, the boxes it gives of its characters, and Home and End.
#include "display/displayaccessibility.h"
#include "display/markedtext.h"
#include "display/markedtextview.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextEdit>

using namespace Qt::StringLiterals;

class tst_MarkedTextView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void linesBreakBetweenPieces_data();
    void linesBreakBetweenPieces();
    void homeAndEndSelectALine_data();
    void homeAndEndSelectALine();
};

namespace {

QString repeatedTo(const QString &words, qsizetype length)
{
    QString text = words.repeated(length / words.size() + 1);
    text.truncate(length);
    return text;
}

const QString arabic
        = u"\u0645\u0631\u062D\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645 \u0643\u062A\u0628"_s;

struct View
{
    std::unique_ptr<QWidget> window;
    MarkedTextView *view = nullptr;
};

// The pieces of text (cut at each space, as Split cuts) joined by semicolons, wrapped to width
// in a font of pixelSize, with a margin around the text as the Join box has.
View viewOf(const QString &text, int width, int pixelSize)
{
    View made;
    made.window = std::make_unique<QWidget>();
    made.view = new MarkedTextView(text.split(u' '), u";"_s, made.window.get());
    QFont font = made.view->font();
    font.setPixelSize(pixelSize);
    made.view->setFont(font);
    made.view->setWrapping(true);
    made.view->setAutoFillBackground(true);
    made.view->setBackgroundRole(QPalette::Base);
    made.view->setForegroundRole(QPalette::Text);
    const int margin = pixelSize / 3;
    made.view->setContentsMargins(margin, margin, margin, margin);
    made.view->resize(width + 2 * margin, made.view->heightForWidth(width + 2 * margin));
    made.window->resize(made.view->size());
    made.window->show();
    return made;
}

// Each line's first position and the one after its last character, as a screen reader reads the
// lines.
QList<std::pair<qsizetype, qsizetype>> linesOf(const MarkedTextView &view)
{
    QList<std::pair<qsizetype, qsizetype>> lines;
    for (qsizetype at = 0; at < view.text().size();) {
        const auto line = view.lineRange(at);
        if (line.second <= at)
            break;
        lines.append(line);
        at = line.second;
    }
    return lines;
}

// The width of piece on one line in the view's font, its marks included.
qreal widthOf(const QString &piece, const QFont &font)
{
    MarkedTextView alone({piece}, u";"_s);
    alone.setFont(font);
    return alone.oneLineWidth() - 1; // the cursor's pixel after it
}

} // namespace

void tst_MarkedTextView::initTestCase()
{
    QAccessible::installFactory(&DisplayAccessibility::create);
}

void tst_MarkedTextView::linesBreakBetweenPieces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("pixelSize");

    QString rtl;
    for (int i = 0; i < 8; ++i)
        rtl += arabic
                + u" \u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD\t\u05D8\u05D5\u05D1 "_s;
    const QList<std::pair<const char *, QString>> texts = {
            {"sentence", repeatedTo(u"De kat krabt de krullen van de trap "_s, 600)},
            {"bridge", repeatedTo(u"Over de brug staat een huis met krullen "_s, 600)},
            {"marks", repeatedTo(u"het begin\u00A0en\u200Beind van een\twoord en\u2009zo "_s, 600)},
            {"long-pieces",
             repeatedTo(u"kort langewoordzonderspaties\tmaarmeteentab\tennogeen "
                        u"x\u00A0y\u00A0z een-heel-lang-woord-met-streepjes-erin "_s,
                        600)},
            {"mixed",
             repeatedTo(u"De kat \u0645\u0631\u062D\u0628\u0627 krabt de \u05E9\u05DC\u05D5\u05DD "
                        u"\u05E2\u05D5\u05DC\u05DD krullen "_s,
                        600)},
            {"right-to-left", rtl},
            {"emoji", repeatedTo(u"hi \U0001F600 \U0001F469\u200D\U0001F4BB \u2764\uFE0F "_s, 300)},
    };
    for (const auto &[name, text] : texts) {
        for (const int pixelSize : {13, 26}) {
            for (const int width : {120, 237, 333, 611}) {
                QTest::addRow("%s-%dpx-w%d", name, pixelSize, width)
                        << text << width * pixelSize / 13 << pixelSize;
            }
        }
    }
    QTest::newRow("right-to-left-longest") << repeatedTo(rtl, 32767) << 583 << 13;
    const QString rtlPiece
            = QString(arabic).replace(u' ', u'\u00A0') + u"\u00A0\u05E9\u05DC\u05D5\u05DD\t"_s;
    // Widths at which a line broken between letters that join, laid out alone, was too wide.
    for (const int width : {113, 126, 139, 150, 217, 230, 568, 583})
        QTest::addRow("right-to-left-one-piece-w%d", width)
                << repeatedTo(rtlPiece, 4000) << width << 13;
    // A character from a fallback font, whose line stands a fraction of a pixel low on its own.
    for (int pixelSize = 10; pixelSize <= 60; ++pixelSize) {
        QTest::addRow("fallback-%dpx", pixelSize) << u"\u2B2A"_s << 400 << pixelSize;
        QTest::addRow("fallback-in-text-%dpx", pixelSize) << u"ab \u2B2A cd"_s << 400 << pixelSize;
    }
}

// A line of a joined message ends after the separator between two pieces, or inside a piece
// that does not fit on a line (at the piece's own places to break where it has one), never
// inside one that fits; each line is painted within the text's area, its last character where
// its box says, and every box lies within its line and the view.
void tst_MarkedTextView::linesBreakBetweenPieces()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, pixelSize);

    const View made = viewOf(text, width, pixelSize);
    const MarkedTextView &view = *made.view;
    const QString message = view.text();
    const QStringList pieces = text.split(u' ');
    QList<std::pair<qsizetype, qsizetype>> pieceSpans;
    for (qsizetype at = 0; const QString &piece : pieces) {
        pieceSpans.append({at, at + piece.size()});
        at += piece.size() + 1;
    }
    const auto pieceAt = [&](qsizetype position) {
        for (qsizetype i = 0; i < pieceSpans.size(); ++i) {
            if (pieceSpans[i].first < position && position < pieceSpans[i].second)
                return i;
        }
        return qsizetype(-1);
    };

    const QList<std::pair<qsizetype, qsizetype>> lines = linesOf(view);
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.back().second, message.size());
    QCOMPARE(lines.size(), view.lineCount());
    const QRect area = view.contentsRect();
    const int lineHeight = area.height() / view.lineCount();
    QCOMPARE(lineHeight * view.lineCount(), area.height());

    for (const auto &[start, end] : lines) {
        const qsizetype inside = pieceAt(end);
        if (inside < 0)
            continue;
        const QString piece = pieces[inside];
        QVERIFY2(widthOf(piece, view.font()) > area.width(),
                 qPrintable(u"a line ends at %1, inside '%2', which fits"_s.arg(end).arg(piece)));
        // Where the piece has its own places to break on the line (where its characters alone
        // may break, and either side of a mark), the line ends at one. A piece with right-to-left
        // characters breaks where the toolkit breaks it as it lays it out, its marks as
        // stand-ins (BidiLines).
        if (view.markedText().hasRightToLeft(pieceSpans[inside].first, pieceSpans[inside].second))
            continue;
        const auto [from, to] = pieceSpans[inside];
        QList<qsizetype> own;
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, piece);
        for (qsizetype at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary())
            own.append(from + at);
        for (const VisibleChars::Mark &mark : view.markedText().marks()) {
            if (mark.position >= from && mark.position < to)
                own << mark.position << mark.position + mark.length;
        }
        const bool ownOnLine = std::any_of(own.cbegin(), own.cend(),
                                           [&](qsizetype at) { return at > start && at <= end; });
        QVERIFY2(!ownOnLine || own.contains(end),
                 qPrintable(u"a line ends at %1 inside '%2', not where it may break"_s.arg(end).arg(
                         piece)));
    }

    // A line starts with a separator only where the one before it had no room for it.
    for (qsizetype l = 1; l < lines.size(); ++l) {
        const qsizetype start = lines[l].first;
        if (std::none_of(pieceSpans.cbegin(), pieceSpans.cend(),
                         [start](const auto &span) { return span.second == start; }))
            continue;
        int right = area.left();
        for (qsizetype at = lines[l - 1].first; at < lines[l - 1].second; ++at)
            right = qMax(right, view.characterRect(at).right() + 1);
        QVERIFY2(right + QFontMetricsF(view.font()).horizontalAdvance(u';') > area.right() + 1,
                 qPrintable(u"the line at %1 starts with the separator the line before had "
                            u"room for"_s.arg(start)));
    }

    // Every box within its line and the view.
    QStringList outside;
    for (int l = 0; l < lines.size(); ++l) {
        const QRect row(area.left(), area.top() + l * lineHeight, area.width(), lineHeight);
        for (qsizetype at = lines[l].first; at < lines[l].second;
             at = view.markedText().nextStop(at, 1)) {
            const QRect box = view.characterRect(at);
            QVERIFY2(box.top() >= row.top() && box.bottom() <= row.bottom(),
                     qPrintable(u"box of %1 from %2 to %3, its line from %4 to %5"_s.arg(at)
                                        .arg(box.top())
                                        .arg(box.bottom())
                                        .arg(row.top())
                                        .arg(row.bottom())));
            if (!view.rect().contains(box))
                outside.append(u"%1 at %2..%3"_s.arg(at).arg(box.left()).arg(box.right()));
        }
    }
    QVERIFY2(outside.isEmpty(),
             qPrintable(u"boxes beyond a view %1 wide: %2"_s.arg(view.width())
                                .arg(outside.join(u", "_s))));

    // What is painted: every line within the text's area, its last character on its own line;
    // and the same after asking how high the text would be at other widths.
    const QImage image = made.view->grab().toImage();
    for (const int other : {width / 2, width * 2}) {
        MarkedTextView fresh(pieces, u";"_s);
        fresh.setFont(view.font());
        fresh.setWrapping(true);
        fresh.setContentsMargins(view.contentsMargins());
        QCOMPARE(view.heightForWidth(other), fresh.heightForWidth(other));
    }
    QCOMPARE(view.lineCount(), lines.size());
    QCOMPARE(made.view->grab().toImage(), image);
    const qreal ratio = image.devicePixelRatio();
    const QRgb background = made.view->palette().color(QPalette::Base).rgb();
    const auto inkIn = [&](const QRect &box) {
        const QRect pixels(QPoint(qFloor(box.left() * ratio), qFloor(box.top() * ratio)),
                           QPoint(qCeil((box.right() + 1) * ratio) - 1,
                                  qCeil((box.bottom() + 1) * ratio) - 1));
        for (int y = qMax(0, pixels.top()); y <= qMin(image.height() - 1, pixels.bottom()); ++y) {
            for (int x = qMax(0, pixels.left()); x <= qMin(image.width() - 1, pixels.right());
                 ++x) {
                if (image.pixel(x, y) != background)
                    return true;
            }
        }
        return false;
    };
    // A glyph's side bearing may reach a pixel beyond its advance, as in any text.
    QVERIFY2(!inkIn(QRect(area.right() + 2, 0, view.width() - area.right() - 2, view.height())),
             "ink right of the text");
    QVERIFY2(!inkIn(QRect(0, 0, area.left() - 1, view.height())), "ink left of the text");
    for (const auto &[start, end] : lines) {
        const QChar last = message.at(end - 1);
        if (last == u';')
            QVERIFY2(inkIn(view.characterRect(end - 1)),
                     qPrintable(u"nothing painted at the end of the line %1-%2"_s.arg(start).arg(
                             end)));
    }
}

void tst_MarkedTextView::homeAndEndSelectALine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");

    QTest::newRow("right-to-left") << arabic << 600;
    QTest::newRow("right-to-left-lines")
            << repeatedTo(arabic + u" \u05E9\u05DC\u05D5\u05DD "_s, 400) << 300;
    QTest::newRow("left-to-right") << u"De kat krabt de krullen"_s << 600;
    QTest::newRow("left-to-right-lines") << repeatedTo(u"De kat krabt de krullen "_s, 400) << 300;
    QTest::newRow("mixed") << u"abc \u05E9\u05DC\u05D5\u05DD def "_s + arabic << 600;
}

// Home then Shift+End, and End then Shift+Home, select the cursor's whole line, whichever way it
// reads, as in the toolkit's read-only text.
void tst_MarkedTextView::homeAndEndSelectALine()
{
    QFETCH(QString, text);
    QFETCH(int, width);

    const View made = viewOf(text, width, 13);
    MarkedTextView &view = *made.view;
    view.setFocus();
    const QList<std::pair<qsizetype, qsizetype>> lines = linesOf(view);
    for (const auto &[start, end] : lines) {
        const qsizetype inside = start + (end - start) / 2;
        for (const auto &[first, second] :
             {std::pair(Qt::Key_Home, Qt::Key_End), std::pair(Qt::Key_End, Qt::Key_Home)}) {
            view.select(inside, inside);
            QTest::keyClick(&view, first);
            QTest::keyClick(&view, second, Qt::ShiftModifier);
            const qsizetype last
                    = end < view.text().size() && view.text().at(end - 1).isSpace() ? end - 1 : end;
            QCOMPARE(std::pair(view.selectionStart(), view.selectionEnd()), std::pair(start, last));
        }
    }
    if (lines.size() > 1)
        return;
    // On one line, as a read-only QTextEdit selects the same text.
    QTextEdit edit;
    edit.setReadOnly(true);
    edit.setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    edit.setPlainText(view.text());
    edit.resize(width * 2, 100);
    edit.show();
    edit.setFocus();
    for (const auto &[first, second] :
         {std::pair(Qt::Key_Home, Qt::Key_End), std::pair(Qt::Key_End, Qt::Key_Home)}) {
        QTextCursor cursor = edit.textCursor();
        cursor.setPosition(2);
        edit.setTextCursor(cursor);
        QTest::keyClick(edit.viewport(), first);
        QTest::keyClick(edit.viewport(), second, Qt::ShiftModifier);
        view.select(2, 2);
        QTest::keyClick(&view, first);
        QTest::keyClick(&view, second, Qt::ShiftModifier);
        QCOMPARE(view.selectedText(), edit.textCursor().selectedText());
    }
}

QTEST_MAIN(tst_MarkedTextView)
#include "tst_markedtextview.moc"
