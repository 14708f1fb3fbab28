// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
// What a screen reader learns from the window through Qt's accessibility interface.
#include "window/frmmain.h"
#include "window/startup.h"
#include "windowdriver.h"

#include <QAccessible>
#include <QLineEdit>

using namespace Qt::StringLiterals;

class tst_Accessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void controls_data();
    void controls();
    void sameCaptionsDescribedApart_data();
    void sameCaptionsDescribedApart();
    void listItems();
    void joinBoxText();

private:
    std::unique_ptr<frmMain> window;
};

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(object);
    if (!interface)
        qFatal("no accessible interface");
    return interface;
}

// Every text that the interface or its descendants offer a screen reader.
QStringList spokenTexts(QAccessibleInterface *interface)
{
    QStringList texts{interface->text(QAccessible::Name), interface->text(QAccessible::Value)};
    if (QAccessibleTextInterface *text = interface->textInterface())
        texts.append(text->text(0, text->characterCount()));
    for (int i = 0; i < interface->childCount(); ++i)
        texts += spokenTexts(interface->child(i));
    return texts;
}

} // namespace

// As the program does when it starts.
void tst_Accessibility::initTestCase()
{
    Startup::installAccessibility();
}

void tst_Accessibility::init()
{
    window = std::make_unique<frmMain>();
    QVERIFY(WindowDriver::showActive(window.get()));
}

void tst_Accessibility::cleanup()
{
    window.reset();
}

void tst_Accessibility::controls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");

    QTest::newRow("txtString") << u"txtString"_s << QAccessible::EditableText << u"Sentence"_s;
    QTest::newRow("lstString") << u"lstString"_s << QAccessible::List << u"Words"_s;
    const QList<std::pair<const char *, QString>> buttons{{"cmdAwk", u"Awk"_s},
                                                          {"cmdFunction", u"Function"_s},
                                                          {"cmdSplit", u"Split"_s},
                                                          {"cmdExit", u"Exit"_s},
                                                          {"cmdClear", u"Clear"_s},
                                                          {"cmdPositieAwk", u"Awk"_s},
                                                          {"cmdPositieFunction", u"Function"_s},
                                                          {"cmdPositieSplit", u"Split"_s},
                                                          {"cmdJoin", u"Join"_s}};
    for (const auto &[button, name] : buttons)
        QTest::newRow(button) << QString::fromLatin1(button) << QAccessible::Button << name;
    QTest::newRow("lblheader1") << u"lblheader1"_s << QAccessible::StaticText << u"Opdelen"_s;
    QTest::newRow("lblHeader2") << u"lblHeader2"_s << QAccessible::StaticText << u"Positie"_s;
}

void tst_Accessibility::controls()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);

    QAccessibleInterface *interface = accessible(window->findChild<QWidget *>(control));
    QCOMPARE(interface->role(), role);
    QCOMPARE(interface->text(QAccessible::Name), name);
    if (role == QAccessible::Button)
        QVERIFY(!interface->text(QAccessible::Description).isEmpty());
}

void tst_Accessibility::sameCaptionsDescribedApart_data()
{
    QTest::addColumn<QString>("opdelen");
    QTest::addColumn<QString>("positie");

    QTest::newRow("Awk") << u"cmdAwk"_s << u"cmdPositieAwk"_s;
    QTest::newRow("Function") << u"cmdFunction"_s << u"cmdPositieFunction"_s;
    QTest::newRow("Split") << u"cmdSplit"_s << u"cmdPositieSplit"_s;
}

// The two columns share their captions, so a screen reader names both buttons of a pair alike:
// only the description says which one lists every word and which adds the second.
void tst_Accessibility::sameCaptionsDescribedApart()
{
    QFETCH(QString, opdelen);
    QFETCH(QString, positie);

    QAccessibleInterface *listing = accessible(window->findChild<QWidget *>(opdelen));
    QAccessibleInterface *position = accessible(window->findChild<QWidget *>(positie));
    QCOMPARE(listing->text(QAccessible::Name), position->text(QAccessible::Name));
    const QString description = listing->text(QAccessible::Description);
    QVERIFY(!description.isEmpty());
    QVERIFY2(position->text(QAccessible::Description) != description, qPrintable(description));
}

void tst_Accessibility::listItems()
{
    using namespace WindowDriver;
    control<QLineEdit>(window.get(), "txtString")->setText(u"x  y"_s);
    press(window.get(), "cmdFunction");
    press(window.get(), "cmdPositieSplit");

    QAccessibleInterface *list = accessible(control<QWidget>(window.get(), "lstString"));
    QStringList spoken;
    for (int i = 0; i < list->childCount(); ++i)
        spoken.append(list->child(i)->text(QAccessible::Name));
    QCOMPARE(spoken, (QStringList{u"x"_s, QString(), u"2 "_s}));
}

void tst_Accessibility::joinBoxText()
{
    using namespace WindowDriver;
    const QString text = u"a <b>b</b> & c"_s;
    control<QLineEdit>(window.get(), "txtString")->setText(text);
    press(window.get(), "cmdSplit");

    // An alert, as the toolkit's message box is, that a reader announces with its message.
    QStringList spoken;
    QAccessible::Role role = QAccessible::NoRole;
    QString described;
    QAccessible::Role messageRole = QAccessible::NoRole;
    QString messageText;
    const SeenBox box = pressAndReadModalBox(
            control<QAbstractButton>(window.get(), "cmdJoin"), [&](QWidget *box) {
                QAccessibleInterface *alert = accessible(box);
                spoken = spokenTexts(alert);
                role = alert->role();
                described = alert->text(QAccessible::Description);
                QAccessibleInterface *message = accessible(box->findChild<MarkedTextView *>());
                messageRole = message->role();
                if (message->textInterface())
                    messageText = message->textInterface()->text(0, -1);
                box->close();
            });
    QVERIFY(box.found);
    QCOMPARE(role, QAccessible::AlertMessage);
    QCOMPARE(described, u"a;<b>b</b>;&;c"_s);
    // The message within it, a read-only text of the message's own characters.
    QCOMPARE(messageRole, QAccessible::EditableText);
    QCOMPARE(messageText, u"a;<b>b</b>;&;c"_s);
    QVERIFY2(spoken.contains(u"a;<b>b</b>;&;c"_s), qPrintable(spoken.join(u" | ")));
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
