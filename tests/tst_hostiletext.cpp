// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
// Whatever text is pasted, every button shows it code unit for code unit.
#include "window/frmmain.h"
#include "windowdriver.h"

#include <QClipboard>
#include <QLineEdit>
#include <QStyledItemDelegate>

using namespace Qt::StringLiterals;

class tst_HostileText : public QObject
{
    Q_OBJECT

private slots:
    void allButtons_data();
    void allButtons();
    void symbols_data();
    void symbols();
};

namespace {

QString units(std::initializer_list<char16_t> codeUnits)
{
    return QString(reinterpret_cast<const QChar *>(std::data(codeUnits)),
                   qsizetype(codeUnits.size()));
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

    const QString cat = u"\U0001F408"_s;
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

    // Every row is painted on one line, with each character still there: what would break
    // or hide the row shows as a symbol of its own, in a font that has it.
    auto *list = control<QListView>(&window, "lstString");
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QString item = list->model()->index(row, 0).data().toString();
        const QString painted = static_cast<QStyledItemDelegate *>(list->itemDelegate())
                                        ->displayText(item, QLocale());
        QCOMPARE(painted.size(), item.size());
        for (const QChar c : painted) {
            QVERIFY2(c.category() != QChar::Other_Control && c.category() != QChar::Separator_Line
                             && c.category() != QChar::Separator_Paragraph,
                     qPrintable(painted));
        }
    }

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

void tst_HostileText::symbols_data()
{
    QTest::addColumn<QChar>("character");
    QTest::addColumn<QChar>("symbol");

    // Control characters show as their control pictures, which every machine the tests run on
    // has a font for: Symbola on Linux (the tests install it, the package recommends it), Segoe
    // UI Symbol on Windows, the host's fonts under Wine. (Without any, they would show as the
    // replacement mark.)
    QTest::newRow("nul") << QChar(0) << QChar(0x2400);
    QTest::newRow("tab") << QChar(u'\t') << QChar(0x2409);
    QTest::newRow("line-feed") << QChar(u'\n') << QChar(0x240A);
    QTest::newRow("carriage-return") << QChar(u'\r') << QChar(0x240D);
    QTest::newRow("delete") << QChar(0x7F) << QChar(0x2421);
    QTest::newRow("next-line") << QChar(0x85) << QChar(0x2424);
    QTest::newRow("c1-without-picture") << QChar(0x80) << QChar(QChar::ReplacementCharacter);
    QTest::newRow("line-separator") << QChar(0x2028) << QChar(0x21B5);
    QTest::newRow("paragraph-separator") << QChar(0x2029) << QChar(0x00B6);
    QTest::newRow("letter") << QChar(u'a') << QChar(u'a');
    QTest::newRow("combining-accent") << QChar(0x0301) << QChar(0x0301);
    QTest::newRow("right-to-left-override") << QChar(0x202E) << QChar(0x202E);
    QTest::newRow("lone-surrogate") << QChar(0xD800) << QChar(0xD800);
}

// What the list paints for a character that would break or hide its row.
void tst_HostileText::symbols()
{
    QFETCH(QChar, character);
    QFETCH(QChar, symbol);

    frmMain window;
    auto *list = WindowDriver::control<QListView>(&window, "lstString");
    const auto *delegate = static_cast<QStyledItemDelegate *>(list->itemDelegate());
    const QString item = QString(u'x') + character + u'y';
    const QString expected = QString(u'x') + symbol + u'y';
    QCOMPARE(delegate->displayText(item, QLocale()), expected);
}

QTEST_MAIN(tst_HostileText)
#include "tst_hostiletext.moc"
