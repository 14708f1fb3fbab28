// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
// Thousands of presses in mixed order on varied texts: the window keeps answering and
// the list always holds exactly what the last commands put there.
#include "expectedwords.h"
#include "window/frmmain.h"
#include "windowdriver.h"

#include <QLineEdit>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

class tst_LongUse : public QObject
{
    Q_OBJECT

private slots:
    void mixedPresses();
};

namespace {

QString randomText(QRandomGenerator &random)
{
    static const QStringList parts{u"a"_s,
                                   u"kat"_s,
                                   u" "_s,
                                   u" "_s,
                                   u"  "_s,
                                   u"\t"_s,
                                   u"\n"_s,
                                   u"&"_s,
                                   u"<b>"_s,
                                   u"\U0001F408"_s,
                                   u"e\u0301"_s,
                                   u"\u05E9"_s,
                                   QString(QChar(0xD800))};
    QString text;
    for (int n = random.bounded(12); n > 0; --n)
        text += parts.at(random.bounded(int(parts.size())));
    return text;
}

} // namespace

void tst_LongUse::mixedPresses()
{
    using namespace WindowDriver;
    frmMain window;
    QVERIFY(showActive(&window));
    auto *txtString = control<QLineEdit>(&window, "txtString");

    const char *const buttons[]
            = {"cmdAwk",        "cmdFunction",        "cmdSplit",        "cmdClear",
               "cmdPositieAwk", "cmdPositieFunction", "cmdPositieSplit", "cmdJoin"};
    QRandomGenerator random(6);
    QStringList list;
    QStringList stored;
    int joins = 0;

    for (int i = 0; i < 10000; ++i) {
        if (i % 7 == 0)
            txtString->setText(randomText(random));
        const QString text = txtString->text();
        const QByteArray button = buttons[random.bounded(int(std::size(buttons)))];

        if (button == "cmdJoin") {
            const SeenBox box = pressAndReadModalBox(control<QAbstractButton>(&window, "cmdJoin"),
                                                     [](QWidget *box) { box->close(); });
            QVERIFY2(box.found, qPrintable(u"press %1"_s.arg(i)));
            QCOMPARE(box.text, stored.join(u';'));
            ++joins;
            continue;
        }
        press(&window, button.constData());
        using namespace ExpectedWords;
        if (button == "cmdAwk")
            list = awk(text);
        else if (button == "cmdFunction")
            list = function(text);
        else if (button == "cmdSplit")
            list = stored = split(text);
        else if (button == "cmdClear")
            list.clear();
        else if (button == "cmdPositieAwk")
            list.append(positionLine(awk(text)));
        else if (button == "cmdPositieFunction")
            list.append(positionLine(pieces(text)));
        else
            list.append(positionLine(split(text)));

        const QStringList shown = listItems(&window);
        if (shown != list)
            QFAIL(qPrintable(u"press %1 (%2) on \"%3\": list differs"_s.arg(i).arg(
                    QString::fromLatin1(button), text)));
    }
    QVERIFY(joins > 0);
    QVERIFY(window.isVisible());

    press(&window, "cmdExit");
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(tst_LongUse)
#include "tst_longuse.moc"
