// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
// Whatever text is pasted, every button shows it code unit for code unit.
#include "display/visiblechars.h"
#include "marktable.h"
#include "window/frmmain.h"
#include "windowdriver.h"

#include <QClipboard>
#include <QLineEdit>
#include <QScrollBar>

using namespace Qt::StringLiterals;

class tst_HostileText : public QObject
{
    Q_OBJECT

private slots:
    void allButtons_data();
    void allButtons();
    void listMarks_data();
    void listMarks();
    void rowInItsOrder();
    void longRowEndsAsItsTail_data();
    void longRowEndsAsItsTail();
    void unpaintableMarked_data();
    void unpaintableMarked();
    void sequencesKeptWhole_data();
    void sequencesKeptWhole();
    void paintedPairsDiffer_data();
    void paintedPairsDiffer();
    void markStartingWordShown_data();
    void markStartingWordShown();
};

namespace {

QString units(std::initializer_list<char16_t> codeUnits)
{
    return QString(reinterpret_cast<const QChar *>(std::data(codeUnits)),
                   qsizetype(codeUnits.size()));
}

// Whether something is painted inside the text line's frame: what it shows can be seen, not
// pushed out of view (by a fallback font's glyphs, say). Colour glyphs count too.
bool showsText(QLineEdit *line)
{
    const QImage image = line->grab(line->rect().adjusted(3, 3, -3, -3)).toImage();
    const QColor base = line->palette().color(QPalette::Base);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - base.red()) + qAbs(c.green() - base.green())
                        + qAbs(c.blue() - base.blue())
                > 96)
                return true;
        }
    }
    return false;
}

} // namespace

void tst_HostileText::allButtons_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("function");
    QTest::addColumn<QStringList>("split");
    QTest::addColumn<QStringList>("awk");
    QTest::addColumn<QStringList>("positie"); // Awk, Function, Split
    QTest::addColumn<QString>("joined");

    // Each of these needs a fallback font, and the last one finds none among the tests' fonts
    // (tests/fontset), so every font is tried, also one whose glyphs are bitmaps only. First,
    // as a font is loaded once in a process: the first text to need one finds what is wrong
    // with it (a user's first text, pasted into the text line).
    const QString cat = u"\U0001F408"_s;
    const QString fallbacks = u"een\ttwee\ndrie"_s;
    const QString word = u"\u65E5\u672C\u8A9E"_s; // Japanese, in kanji
    QTest::newRow("tab-line-feed-emoji-and-cjk")
            << fallbacks + u' ' + cat + u' ' + word << QStringList{fallbacks, cat, word, QString()}
            << QStringList{fallbacks, cat, word}
            << QStringList{u"een"_s, u"twee"_s, u"drie"_s, cat, word}
            << QStringList{u"2 twee"_s, u"2 "_s + cat, u"2 "_s + cat}
            << QStringList{fallbacks, cat, word}.join(u';');

    const QString longest = u"a "_s.repeated(16383) + u"a"_s;
    const QStringList longestWords(16384, u"a"_s);
    QTest::newRow("longest-text") << longest << longestWords + QStringList{QString()}
                                  << longestWords << longestWords
                                  << QStringList{u"2 a"_s, u"2 a"_s, u"2 a"_s}
                                  << QString(longest).replace(u' ', u';');

    QTest::newRow("only-spaces") << u"     "_s << QStringList{QString()}
                                 << QStringList(6, QString()) << QStringList()
                                 << QStringList(3, u"2 "_s) << u";;;;;"_s;

    QTest::newRow("tabs-and-line-feeds")
            << u"a\tb\nc d"_s << QStringList{u"a\tb\nc"_s, u"d"_s, QString()}
            << QStringList{u"a\tb\nc"_s, u"d"_s} << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s}
            << QStringList{u"2 b"_s, u"2 d"_s, u"2 d"_s} << u"a\tb\nc;d"_s;

    QTest::newRow("carriage-return-is-a-letter")
            << u"a\r\nb c"_s << QStringList{u"a\r\nb"_s, u"c"_s, QString()}
            << QStringList{u"a\r\nb"_s, u"c"_s} << QStringList{u"a\r"_s, u"b"_s, u"c"_s}
            << QStringList{u"2 b"_s, u"2 c"_s, u"2 c"_s} << u"a\r\nb;c"_s;

    const QString dog = u"\U0001F415"_s;
    QTest::newRow("emoji-next-to-spaces")
            << cat + u' ' + dog + u' ' << QStringList{cat, dog, QString()}
            << QStringList{cat, dog, QString()} << QStringList{cat, dog}
            << QStringList{u"2 "_s + dog, u"2 "_s + dog, u"2 "_s + dog} << cat + u';' + dog + u';';

    const QString high = units({0xD800});
    const QString lowAfterX = units({u'x', 0xDC00});
    QTest::newRow("lone-surrogates")
            << high + u' ' + lowAfterX << QStringList{high, lowAfterX, QString()}
            << QStringList{high, lowAfterX} << QStringList{high, lowAfterX}
            << QStringList(3, u"2 "_s + lowAfterX) << high + u';' + lowAfterX;

    const QString withNul = units({u'a', 0, u'b'});
    QTest::newRow("nul-character") << withNul + u" c"_s << QStringList{withNul, u"c"_s, QString()}
                                   << QStringList{withNul, u"c"_s} << QStringList{withNul, u"c"_s}
                                   << QStringList(3, u"2 c"_s) << withNul + u";c"_s;

    const QString hebrew = u"\u05E9\u05DC\u05D5\u05DD"_s;
    const QString combined = u"e\u0301"_s;
    const QString override = u"\u202Eabc"_s;
    const QStringList mixed{hebrew, combined, override};
    QTest::newRow("right-to-left-and-combining")
            << mixed.join(u' ') << mixed + QStringList{QString()} << mixed << mixed
            << QStringList(3, u"2 "_s + combined) << mixed.join(u';');

    const QStringList separators{u"top\u2028hidden"_s, u"para\u2029graph"_s, u"next\u0085line"_s};
    QTest::newRow("line-and-paragraph-separators")
            << separators.join(u' ') << separators + QStringList{QString()} << separators
            << separators << QStringList(3, u"2 "_s + separators.at(1)) << separators.join(u';');

    const QStringList markup{u"<b>x</b>"_s, u"&amp;"_s, u"<i>y"_s, u"&Awk"_s, u"&&"_s};
    QTest::newRow("markup-and-ampersands")
            << markup.join(u' ') << markup + QStringList{QString()} << markup << markup
            << QStringList(3, u"2 &amp;"_s) << markup.join(u';');
}

void tst_HostileText::allButtons()
{
    QFETCH(QString, text);
    QFETCH(QStringList, function);
    QFETCH(QStringList, split);
    QFETCH(QStringList, awk);
    QFETCH(QStringList, positie);
    QFETCH(QString, joined);

    using namespace WindowDriver;
    frmMain window;
    QVERIFY(showActive(&window));

    // Pasted as a user would, replacing the start-up sentence.
    auto *txtString = control<QLineEdit>(&window, "txtString");
    QApplication::clipboard()->setText(text);
    txtString->selectAll();
    txtString->paste();
    QCOMPARE(txtString->text(), text);

    press(&window, "cmdFunction");
    QCOMPARE(listItems(&window), function);
    press(&window, "cmdClear");
    QCOMPARE(listItems(&window), QStringList());
    press(&window, "cmdSplit");
    QCOMPARE(listItems(&window), split);
    // Seen once the text line has given the focus, and its text cursor, to the button.
    if (!text.trimmed().isEmpty())
        QVERIFY(showsText(txtString));

    const SeenBox box = pressAndReadModalBox(control<QAbstractButton>(&window, "cmdJoin"),
                                             [](QWidget *box) { box->close(); });
    QVERIFY(box.found);
    QCOMPARE(box.text, joined);

    press(&window, "cmdAwk");
    QCOMPARE(listItems(&window), awk);
    press(&window, "cmdPositieAwk");
    press(&window, "cmdPositieFunction");
    press(&window, "cmdPositieSplit");
    QCOMPARE(listItems(&window), awk + positie);
    QCOMPARE(txtString->text(), text);

    press(&window, "cmdExit");
    QVERIFY(!window.isVisible());
}

namespace {

// The list of a window showing one row, text; the window is shown and active.
QListView *listWithRow(frmMain &window, const QString &text)
{
    window.show();
    if (!QTest::qWaitForWindowActive(&window, WindowDriver::windowTimeout))
        return nullptr;
    WindowDriver::control<QLineEdit>(&window, "txtString")->setText(text);
    WindowDriver::press(&window, "cmdSplit");
    auto *list = WindowDriver::control<QListView>(&window, "lstString");
    return list->model()->rowCount() == 1 ? list : nullptr;
}

QImage grabRow(const QString &text)
{
    frmMain window;
    QListView *list = listWithRow(window, text);
    if (!list)
        return {};
    return list->viewport()->grab(list->visualRect(list->model()->index(0, 0))).toImage();
}

} // namespace

void tst_HostileText::listMarks_data()
{
    addMarkTable();
}

// Each invisible character shows in its row as a mark where it stands, the marks of different
// characters differ, and the row and what Ctrl+C copies from it keep the character.
void tst_HostileText::listMarks()
{
    QFETCH(QString, character);
    QFETCH(QString, label);
    static QHash<QString, QImage> seen;

    const QString text = u"x"_s + character + u"y"_s;
    const QList<VisibleChars::Mark> marks = VisibleChars::marks(text);
    QCOMPARE(marks, QList<VisibleChars::Mark>({{1, character.size(), label}}));

    frmMain window;
    QListView *list = listWithRow(window, text);
    QVERIFY(list);
    QCOMPARE(list->model()->index(0, 0).data().toString(), text);
    list->setFocus();
    list->setCurrentIndex(list->model()->index(0, 0));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), text);

    verifyMark(ink(grabRow(text)), ink(grabRow(u"xy"_s)), label, seen);
}

// An override shows as a mark and reverses nothing: the row ends in "def" as the same row with
// another mark does.
void tst_HostileText::rowInItsOrder()
{
    const QImage overridden = ink(grabRow(u"abc\u202Edef"_s));
    const QImage other = ink(grabRow(u"abc\u202Ddef"_s));
    QVERIFY(!overridden.isNull() && !other.isNull());
    const int tail = QFontMetrics(QApplication::font()).horizontalAdvance(u"def"_s);
    QCOMPARE(overridden.copy(overridden.width() - tail, 0, tail, overridden.height()),
             other.copy(other.width() - tail, 0, tail, other.height()));
}

void tst_HostileText::longRowEndsAsItsTail_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tail"); // what the row shows last, alone in a row of its own

    // Marks before it, which are whole pixels wide, so that the tail stands on the same pixels
    // as alone; long enough that the row is laid out in many pieces, one of them starting where
    // the tail does, or just before it.
    const QString tail = u"x\u00A0y"_s;
    const QString marks = u"\t\u00A0"_s.repeated(128);
    QTest::newRow("marks-then-a-mark") << marks + tail << tail;
    QTest::newRow("a-piece-ends-inside") << marks.sliced(1) + tail << tail;
    // Right to left, the row's start stands at its right end.
    const QString hebrew = u"\u05D0\u00A0\u05D1"_s;
    QTest::newRow("right-to-left") << hebrew + marks << hebrew;
}

// A long row scrolled to its end shows there what the same characters show alone: the part in
// view is painted, with its marks where they stand and in their order.
void tst_HostileText::longRowEndsAsItsTail()
{
    QFETCH(QString, text);
    QFETCH(QString, tail);

    QImage scrolled;
    {
        frmMain window;
        QListView *list = listWithRow(window, text);
        QVERIFY(list);
        QScrollBar *bar = list->horizontalScrollBar();
        QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() > 0,
                                 WindowDriver::windowTimeout); // once the list has laid itself out
        bar->setValue(bar->maximum());
        const QRect row = list->visualRect(list->model()->index(0, 0));
        scrolled = ink(list->viewport()->grab(row.intersected(list->viewport()->rect())).toImage());
    }
    const QImage alone = ink(grabRow(tail));
    QVERIFY(!scrolled.isNull() && !alone.isNull());
    QVERIFY(scrolled.width() > alone.width());
    QCOMPARE(scrolled.copy(scrolled.width() - alone.width(), 0, alone.width(), alone.height()),
             alone);
}

namespace {

// How many pixels differ between a and b, laid over each other at their left edges; a pixel
// that only one of them has counts.
int differingPixels(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < qMax(a.height(), b.height()); ++y) {
        for (int x = 0; x < qMax(a.width(), b.width()); ++x) {
            if (!a.valid(x, y) || !b.valid(x, y) || a.pixel(x, y) != b.pixel(x, y))
                ++count;
        }
    }
    return count;
}

} // namespace

void tst_HostileText::unpaintableMarked_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("other"); // another the fonts cannot paint

    // No font of tests/fontset has these, so each would be the same box.
    QTest::newRow("thai-letter") << u"\u0E01"_s << u"0E01"_s << u"\u56FD"_s;
    QTest::newRow("ideograph") << u"\u56FD"_s << u"56FD"_s << u"\u0E01"_s;
    QTest::newRow("phoenician") << u"\U00010900"_s << u"10900"_s << u"\U0001091B"_s;
    // These the fonts have, as glyphs that paint nothing.
    QTest::newRow("braille-blank") << u"\u2800"_s << u"2800"_s << u"\U0001D159"_s;
    QTest::newRow("null-notehead") << u"\U0001D159"_s << u"1D159"_s << u"\u2800"_s;
}

// A character the font Qt picks cannot paint shows its code point in its row, and its row
// looks unlike the row of another such character.
void tst_HostileText::unpaintableMarked()
{
    QFETCH(QString, character);
    QFETCH(QString, label);
    QFETCH(QString, other);
    static QHash<QString, QImage> seen;

    const QImage marked = ink(grabRow(u"x"_s + character + u"y"_s));
    verifyMark(marked, ink(grabRow(u"xy"_s)), label, seen);
    if (QTest::currentTestFailed())
        return;
    const int differing = differingPixels(marked, ink(grabRow(u"x"_s + other + u"y"_s)));
    QVERIFY2(differing >= 15, qPrintable(u"%1 pixels differ"_s.arg(differing)));
}

void tst_HostileText::sequencesKeptWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<qsizetype>>("marked"); // where a mark stands

    using Marks = QList<qsizetype>;
    QTest::newRow("family-emoji") << u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s << Marks{};
    QTest::newRow("skin-tone-and-joiner") << u"\U0001F469\U0001F3FD\u200D\U0001F4BB"_s << Marks{};
    QTest::newRow("persian-non-joiner")
            << u"\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645"_s << Marks{};
    QTest::newRow("devanagari-joiner") << u"\u0915\u094D\u200D\u0937"_s << Marks{};
    QTest::newRow("latin-joiner") << u"a\u200Db"_s << Marks{1};
    QTest::newRow("joiner-at-the-end") << u"\U0001F468\u200D"_s << Marks{2};
    QTest::newRow("emoji-presentation") << u"\u2764\uFE0F"_s << Marks{};
    QTest::newRow("keycap") << u"#\uFE0F\u20E3"_s << Marks{};
    QTest::newRow("selector-first") << u"\uFE0Fx"_s << Marks{0};
    QTest::newRow("second-selector") << u"0\uFE00\uFE01"_s << Marks{2}; // a listed pair first
    QTest::newRow("flag-tags")
            << u"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F"_s
            << Marks{};
    QTest::newRow("hidden-ascii-tags") << u"hi\U000E0068\U000E0069"_s << Marks{2, 4};
}

// A joiner or selector that makes a sequence whole is left to the font; alone, it is marked.
void tst_HostileText::sequencesKeptWhole()
{
    QFETCH(QString, text);
    QFETCH(QList<qsizetype>, marked);
    QList<qsizetype> positions;
    for (const VisibleChars::Mark &mark : VisibleChars::marks(text))
        positions.append(mark.position);
    QCOMPARE(positions, marked);
}

namespace {

// Row row of what button lists for text, grabbed; null if the list has no such row.
QImage grabListed(const QString &text, const char *button, int row)
{
    frmMain window;
    window.show();
    if (!QTest::qWaitForWindowActive(&window, WindowDriver::windowTimeout))
        return {};
    WindowDriver::control<QLineEdit>(&window, "txtString")->setText(text);
    WindowDriver::press(&window, button);
    auto *list = WindowDriver::control<QListView>(&window, "lstString");
    if (row >= list->model()->rowCount())
        return {};
    return list->viewport()->grab(list->visualRect(list->model()->index(row, 0))).toImage();
}

} // namespace

void tst_HostileText::paintedPairsDiffer_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row"); // of Function's listing
    QTest::addColumn<QString>("other");
    QTest::addColumn<int>("otherRow");

    // Texts that a list of sequences tells apart but the fonts painted alike, each beside the
    // text it looked like.
    const QString family = u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s;
    QTest::newRow("family-drawn-as-parts")
            << family << 0 << u"\U0001F468\U0001F469\U0001F467"_s << 0;
    QTest::newRow("rainbow-flag-drawn-as-parts")
            << u"\U0001F3F3\uFE0F\u200D\U0001F308"_s << 0 << u"\U0001F3F3\U0001F308"_s << 0;
    QTest::newRow("dog-joiner-cat")
            << u"\U0001F436\u200D\U0001F431"_s << 0 << u"\U0001F436\U0001F431"_s << 0;
    QTest::newRow("copyright-joiner-registered")
            << u"\u00A9\u200D\u00AE"_s << 0 << u"\u00A9\u00AE"_s << 0;
    QTest::newRow("beh-joiner-beh") << u"\u0628\u200D\u0628"_s << 0 << u"\u0628\u0628"_s << 0;
    QTest::newRow("heart-selector-as-text") << u"\u2764\uFE0F"_s << 0 << u"\u2764"_s << 0;
    QTest::newRow("intersection-selector") << u"\u2229\uFE00"_s << 0 << u"\u2229"_s << 0;
    QTest::newRow("zero-selector") << u"0\uFE00"_s << 0 << u"0"_s << 0;
    QTest::newRow("tamil-non-joiner")
            << u"\u0BA4\u0BCD\u200C\u0BA4"_s << 0 << u"\u0BA4\u0BCD\u0BA4"_s << 0;
    QTest::newRow("mark-starts-piece") << u"x \u0301y"_s << 1 << u"y"_s << 0;
    QTest::newRow("mark-repeated") << u"x\u0301\u0301y"_s << 0 << u"x\u0301y"_s << 0;
    QTest::newRow("mark-on-blank-braille") << u"x\u2800\u0301y"_s << 0 << u"x\u2800y"_s << 0;
    QTest::newRow("hieroglyph-controls") << u"x\U00013430y"_s << 0 << u"x\U00013431y"_s << 0;
    QTest::newRow("marks-above-for-currency") << u"x\u0890y"_s << 0 << u"x\u0891y"_s << 0;
    QTest::newRow("mongolian-selector-alone") << u"\u1820\u180C"_s << 0 << u"\u1820"_s << 0;
}

// Each text's row in Function's listing looks unlike the other's: told apart by what the fonts
// paint, not by what they may.
void tst_HostileText::paintedPairsDiffer()
{
    QFETCH(QString, text);
    QFETCH(int, row);
    QFETCH(QString, other);
    QFETCH(int, otherRow);
    const QImage shown = ink(grabListed(text, "cmdFunction", row));
    const QImage otherShown = ink(grabListed(other, "cmdFunction", otherRow));
    QVERIFY(!shown.isNull() && !otherShown.isNull());
    const int differing = differingPixels(shown, otherShown);
    QVERIFY2(differing >= 15, qPrintable(u"%1 pixels differ"_s.arg(differing)));
}

void tst_HostileText::markStartingWordShown_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<int>("row");      // of the word that starts with the mark
    QTest::addColumn<int>("plainRow"); // of that word without it

    QTest::newRow("function") << "cmdFunction"_ba << 1 << 1;
    QTest::newRow("split") << "cmdSplit"_ba << 1 << 1;
    QTest::newRow("awk") << "cmdAwk"_ba << 1 << 1;
}

// A word that starts with a combining mark shows the mark, as a mark of its own, in every
// listing: it has no base to be drawn on.
void tst_HostileText::markStartingWordShown()
{
    QFETCH(QByteArray, button);
    QFETCH(int, row);
    QFETCH(int, plainRow);
    const QImage marked = ink(grabListed(u"x \u0301y"_s, button.constData(), row));
    const QImage plain = ink(grabListed(u"x y"_s, button.constData(), plainRow));
    QVERIFY(!marked.isNull() && !plain.isNull());
    QVERIFY2(marked.width() >= plain.width() + 4 * 4,
             qPrintable(u"%1 px against %2"_s.arg(marked.width()).arg(plain.width())));
}

QTEST_MAIN(tst_HostileText)
#include "tst_hostiletext.moc"
