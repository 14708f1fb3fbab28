// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "display/glyphcoverage.h"
#include "display/markedtextlayout.h"
#include "display/markedtextview.h"
#include "window/frmmain.h"
#include "windowdriver.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <QToolTip>

#include <cmath>

using namespace Qt::StringLiterals;

class tst_frmMain : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startState();
    void windowFrame();
    void controls_data();
    void controls();
    void tabOrder();
    void emptyListShowsFocus();
    void accessKeys_data();
    void accessKeys();
    void escapeEndsProgram_data();
    void escapeEndsProgram();
    void closeBoxEndsProgram();
    void enterStartsNothing();
    void inputBeyondLimitIsTold_data();
    void inputBeyondLimitIsTold();
    void cutKeepsWholeCharacters_data();
    void cutKeepsWholeCharacters();
    void undoGoesStepsBack();
    void cutNoteReadableAtTheLine_data();
    void cutNoteReadableAtTheLine();
    void toolTipsReadable_data();
    void toolTipsReadable();
    void clearEmptiesListOnly();
    void methodButtons_data();
    void methodButtons();
    void positieLinesComeIntoView_data();
    void positieLinesComeIntoView();
    void longRowsScrollToTheirEnd_data();
    void longRowsScrollToTheirEnd();
    void joinBox_data();
    void joinBox();
    void longJoinFitsScreen();
    void everyTextShows_data();
    void everyTextShows();

private:
    template<typename T = QWidget>
    T *child(const char *name) const
    {
        return WindowDriver::control<T>(window.get(), name);
    }
    QStringList listItems() const { return WindowDriver::listItems(window.get()); }
    // Runs the event loop until the program ends, as main() does; returns its exit code.
    int runUntilProgramEnds(const std::function<void()> &action);
    static QLabel *visibleToolTip();

    std::unique_ptr<frmMain> window;
};

void tst_frmMain::init()
{
    window = std::make_unique<frmMain>();
    QVERIFY(WindowDriver::showActive(window.get()));
}

void tst_frmMain::cleanup()
{
    window.reset();
    QToolTip::hideText();
    QTRY_VERIFY_WITH_TIMEOUT(!visibleToolTip(), WindowDriver::windowTimeout);
}

QLabel *tst_frmMain::visibleToolTip()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->windowType() == Qt::ToolTip && widget->isVisible())
            return qobject_cast<QLabel *>(widget);
    }
    return nullptr;
}

int tst_frmMain::runUntilProgramEnds(const std::function<void()> &action)
{
    QTimer::singleShot(0, window.get(), action);
    // Fails the test instead of hanging when the program does not end.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(-1); });
    watchdog.start(10000);
    return QApplication::exec();
}

void tst_frmMain::startState()
{
    auto *txtString = child<QLineEdit>("txtString");
    QCOMPARE(window->windowTitle(), u"Form1"_s);
    QCOMPARE(txtString->text(), u"De kat krabt de krullen van de trap "_s);
    QCOMPARE(QApplication::focusWidget(), txtString);
    QCOMPARE(listItems(), QStringList());
    QCOMPARE(child<QListView>("lstString")->selectionMode(), QAbstractItemView::SingleSelection);
    QVERIFY(window->findChild<QObject *>(u"vsAwk1"_s));
}

void tst_frmMain::windowFrame()
{
    QCOMPARE(window->size(), QSize(406, 324));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

    // Run with QT_SCALE_FACTOR too: the window keeps its logical size and grows in device pixels.
    const qreal scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
            ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
            : 1.0;
    QCOMPARE(window->devicePixelRatio(), scale);
    QCOMPARE(window->grab().size(), QSize(406, 324) * scale);
}

void tst_frmMain::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");

    // Positions and sizes in logical pixels; labels size themselves to their caption.
    QTest::newRow("txtString") << u"txtString"_s << QString() << QRect(8, 8, 377, 19);
    QTest::newRow("lstString") << u"lstString"_s << QString() << QRect(8, 40, 193, 277);
    QTest::newRow("cmdAwk") << u"cmdAwk"_s << u"&Awk"_s << QRect(216, 56, 81, 33);
    QTest::newRow("cmdFunction") << u"cmdFunction"_s << u"&Function"_s << QRect(216, 96, 81, 33);
    QTest::newRow("cmdSplit") << u"cmdSplit"_s << u"&Split"_s << QRect(216, 136, 81, 33);
    QTest::newRow("cmdExit") << u"cmdExit"_s << u"E&xit"_s << QRect(216, 280, 81, 33);
    QTest::newRow("cmdClear") << u"cmdClear"_s << u"&Clear"_s << QRect(216, 240, 81, 33);
    QTest::newRow("cmdPositieAwk") << u"cmdPositieAwk"_s << u"Awk"_s << QRect(304, 56, 81, 33);
    QTest::newRow("lblheader1") << u"lblheader1"_s << u"Opdelen"_s << QRect(216, 40, -1, -1);
    QTest::newRow("lblHeader2") << u"lblHeader2"_s << u"Positie"_s << QRect(304, 40, -1, -1);
    QTest::newRow("cmdPositieFunction")
            << u"cmdPositieFunction"_s << u"Function"_s << QRect(304, 96, 81, 33);
    QTest::newRow("cmdPositieSplit")
            << u"cmdPositieSplit"_s << u"Split"_s << QRect(304, 136, 81, 33);
    QTest::newRow("cmdJoin") << u"cmdJoin"_s << u"&Join"_s << QRect(304, 176, 81, 33);
}

void tst_frmMain::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);

    auto *control = window->findChild<QWidget *>(name);
    QVERIFY(control);
    QVERIFY(control->isVisible());
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        QCOMPARE(button->text(), caption);
        QVERIFY(!button->isDefault());
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        geometry.setSize(label->sizeHint());
    }
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->grab().size(), geometry.size() * control->devicePixelRatio());
}

void tst_frmMain::tabOrder()
{
    const QStringList expected{u"txtString"_s,       u"lstString"_s,     u"cmdAwk"_s,
                               u"cmdFunction"_s,     u"cmdSplit"_s,      u"cmdExit"_s,
                               u"cmdClear"_s,        u"cmdPositieAwk"_s, u"cmdPositieFunction"_s,
                               u"cmdPositieSplit"_s, u"cmdJoin"_s};
    QStringList visited;
    for (qsizetype i = 0; i <= expected.size(); ++i) {
        visited.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // One more Tab wraps around to the text box.
    QCOMPARE(visited, expected + QStringList{u"txtString"_s});
}

// In the grab's device pixels, the bounds of what differs between two grabs inside rect.
static QRect changedWithin(const QImage &before, const QImage &after, QRect rect)
{
    const qreal ratio = after.devicePixelRatio();
    rect = QRect((QPointF(rect.topLeft()) * ratio).toPoint(),
                 (QSizeF(rect.size()) * ratio).toSize());
    QRect changed;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
        }
    }
    return changed;
}

void tst_frmMain::emptyListShowsFocus()
{
    auto *lstString = child<QListView>("lstString");
    QWidget *inside = lstString->viewport();
    const QRect insideRect(inside->mapTo(window.get(), QPoint()), inside->size());
    const QImage before = window->grab().toImage();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), lstString);
    const QImage focused = window->grab().toImage();
    // A frame around the whole inside of the list, not a mark at one place in it.
    const QRect changed = changedWithin(before, focused, insideRect);
    const QSize insideSize = (QSizeF(insideRect.size()) * focused.devicePixelRatio()).toSize();
    QVERIFY2(changed.width() > insideSize.width() * 9 / 10
                     && changed.height() > insideSize.height() * 9 / 10,
             qPrintable(u"changed %1x%2 of %3x%4"_s.arg(changed.width())
                                .arg(changed.height())
                                .arg(insideSize.width())
                                .arg(insideSize.height())));

    // It goes with the focus.
    QTest::keyClick(lstString, Qt::Key_Backtab);
    QVERIFY(!lstString->hasFocus());
    QVERIFY(changedWithin(before, window->grab().toImage(), insideRect).isEmpty());
}

void tst_frmMain::accessKeys_data()
{
    QTest::addColumn<char>("key");
    QTest::addColumn<QString>("button");

    QTest::newRow("Alt+A") << 'A' << u"cmdAwk"_s;
    QTest::newRow("Alt+F") << 'F' << u"cmdFunction"_s;
    QTest::newRow("Alt+S") << 'S' << u"cmdSplit"_s;
    QTest::newRow("Alt+C") << 'C' << u"cmdClear"_s;
    QTest::newRow("Alt+X") << 'X' << u"cmdExit"_s;
    QTest::newRow("Alt+J") << 'J' << u"cmdJoin"_s;
}

void tst_frmMain::accessKeys()
{
    QFETCH(char, key);
    QFETCH(QString, button);

    // Every button reports its clicks; only the one named may fire.
    QHash<QString, std::shared_ptr<QSignalSpy>> spies;
    for (QPushButton *each : window->findChildren<QPushButton *>()) {
        spies.insert(each->objectName(), std::make_shared<QSignalSpy>(each, &QPushButton::clicked));
        // Keep the test's own window open and the message box from blocking.
        each->disconnect(window.get());
    }
    QTest::keyClick(child<QLineEdit>("txtString"), key, Qt::AltModifier);
    // An access key animates the press, so the click arrives a moment later.
    QTRY_COMPARE_WITH_TIMEOUT(spies.value(button)->count(), 1, WindowDriver::windowTimeout);
    for (auto it = spies.cbegin(); it != spies.cend(); ++it)
        QCOMPARE(qMakePair(it.key(), int(it.value()->count())),
                 qMakePair(it.key(), it.key() == button ? 1 : 0));
}

void tst_frmMain::escapeEndsProgram_data()
{
    QTest::addColumn<QString>("focused");
    for (const char *name :
         {"txtString", "lstString", "cmdAwk", "cmdFunction", "cmdSplit", "cmdExit", "cmdClear",
          "cmdPositieAwk", "cmdPositieFunction", "cmdPositieSplit", "cmdJoin"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_frmMain::escapeEndsProgram()
{
    QFETCH(QString, focused);

    auto *control = window->findChild<QWidget *>(focused);
    QVERIFY(control);
    const int exitCode = runUntilProgramEnds([control] {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Escape);
    });
    QCOMPARE(exitCode, 0);
    QVERIFY(!window->isVisible());
}

void tst_frmMain::closeBoxEndsProgram()
{
    const int exitCode = runUntilProgramEnds([this] { window->close(); });
    QCOMPARE(exitCode, 0);
    QVERIFY(!window->isVisible());
}

void tst_frmMain::enterStartsNothing()
{
    // No default button: Enter in the text box or the list presses nothing...
    for (const char *name : {"txtString", "lstString"}) {
        QWidget *control = child(name);
        control->setFocus();
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(control, key);
    }
    QVERIFY(window->isVisible());
    QCOMPARE(listItems(), QStringList());

    // ...while on a focused button it presses that button, as Space does.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        auto *positie = child<QPushButton>("cmdPositieFunction");
        positie->setFocus();
        QSignalSpy clicked(positie, &QPushButton::clicked);
        QTest::keyClick(positie, key);
        QCOMPARE(clicked.size(), 1);
    }
    QCOMPARE(listItems(), QStringList(3, u"2 kat"_s));
}

enum Way { Type, CtrlV, Menu };

// The menu key in line, then P for Paste, as a keyboard user picks it.
static void pasteFromMenu(QLineEdit *line)
{
    QContextMenuEvent open(QContextMenuEvent::Keyboard, QPoint(4, 4),
                           line->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(line, &open);
    QMenu *menu = line->findChild<QMenu *>();
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowExposed(menu, WindowDriver::windowTimeout));
    QTest::keyClick(menu, Qt::Key_P);
    // The focus comes back from the menu, on X11 a moment later; the offscreen platform gives it
    // to no window.
    if (QGuiApplication::platformName() != u"offscreen")
        QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow(), WindowDriver::windowTimeout);
}

void tst_frmMain::inputBeyondLimitIsTold_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<int>("way");
    QTest::addColumn<QString>("pasted"); // what the clipboard holds, for the ways that paste it
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("told"); // the tooltip at the line; none: no tooltip

    const QString sample = u"De kat krabt de krullen van de trap "_s;
    const QString long100k = u"0123456789"_s.repeated(10000);
    const QString full = u"a "_s.repeated(16383) + u"a"_s;
    const QString nearlyFull = full.chopped(1);
    const QString fullTold
            = u"This line is full: it holds at most 32,767 characters, and nothing was added."_s;

    QTest::newRow("paste 100,000 after the text")
            << sample << false << int(CtrlV) << long100k
            << sample + long100k.left(32767 - sample.size())
            << u"Only the first 32,731 of these 100,000 characters fit: this line holds at most "
               "32,767 characters."_s;
    QTest::newRow("paste 100,000 over the text")
            << sample << true << int(CtrlV) << long100k << long100k.left(32767)
            << u"Only the first 32,767 of these 100,000 characters fit: this line holds at most "
               "32,767 characters."_s;
    QTest::newRow("paste 100,000 from the context menu")
            << sample << false << int(Menu) << long100k
            << sample + long100k.left(32767 - sample.size())
            << u"Only the first 32,731 of these 100,000 characters fit: this line holds at most "
               "32,767 characters."_s;
    QTest::newRow("paste into a full line")
            << full << false << int(CtrlV) << u"xyz"_s << full << fullTold;
    QTest::newRow("type into a full line")
            << full << false << int(Type) << QString() << full << fullTold;
    QTest::newRow("paste that fits") << sample << false << int(CtrlV) << long100k.left(100)
                                     << sample + long100k.left(100) << QString();
    QTest::newRow("type the last character that fits")
            << nearlyFull << false << int(Type) << QString() << nearlyFull + u'x' << QString();
}

void tst_frmMain::inputBeyondLimitIsTold()
{
    QFETCH(QString, start);
    QFETCH(bool, selectAll);
    QFETCH(int, way);
    QFETCH(QString, pasted);
    QFETCH(QString, result);
    QFETCH(QString, told);

    auto *txtString = child<QLineEdit>("txtString");
    txtString->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    txtString->setText(start);
    if (selectAll)
        txtString->selectAll();
    if (!pasted.isNull()) {
        QGuiApplication::clipboard()->setText(pasted);
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::clipboard()->text(), pasted,
                                  WindowDriver::windowTimeout);
    }
    switch (Way(way)) {
    case Type:
        QTest::keyClick(txtString, Qt::Key_X);
        break;
    case CtrlV:
        QTest::keyClick(txtString, Qt::Key_V, Qt::ControlModifier);
        break;
    case Menu:
        pasteFromMenu(txtString);
        if (QTest::currentTestFailed())
            return;
        break;
    }
    QCOMPARE(txtString->text(), result);

    // At once: as soon as the events the key press left are handled, with no wait for a timer.
    QCoreApplication::processEvents();
    QLabel *tip = visibleToolTip();
    QVERIFY(!QApplication::activeModalWidget());
    if (told.isEmpty()) {
        QVERIFY2(!tip, qPrintable(tip ? tip->text() : QString()));
        return;
    }
    QVERIFY(tip);
    QCOMPARE(tip->text(), told);
    // At the line, where the person reads from: just below it, and from its start, or as near
    // as a narrow screen lets the tip come; not out along the line or beyond its end.
    const QRect line(txtString->mapToGlobal(QPoint()), txtString->size());
    const QRect at = tip->geometry();
    QVERIFY2(at.top() >= line.top() && at.top() <= line.bottom() + line.height()
                     && at.left() <= line.center().x() && at.right() >= line.left(),
             qPrintable(u"tip at %1,%2 %3x%4, line at %5,%6 on a screen %7x%8"_s.arg(at.x())
                                .arg(at.y())
                                .arg(at.width())
                                .arg(at.height())
                                .arg(line.x())
                                .arg(line.y())
                                .arg(tip->screen()->geometry().width())
                                .arg(tip->screen()->geometry().height())));
    QCOMPARE(txtString->text(), result);
}

namespace {

// The contrast of two colours as WCAG defines it, from 1 (the same) to 21 (black on white).
double contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        const auto linear = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The contrast of the text painted inside image against the colour most of it has: that of the
// pixel that stands out most, which in a readable text is the colour of its stems.
double textContrast(const QImage &image)
{
    QHash<QRgb, int> count;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++count[image.pixel(x, y)];
    }
    QRgb background = 0;
    int most = 0;
    for (auto it = count.cbegin(); it != count.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    double best = 1;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        best = qMax(best, contrast(QColor(background), QColor(it.key())));
    return best;
}

} // namespace

namespace {
// The ways in that can offer more than one character at once.
enum WayIn { PasteKeys, PasteMenu, InputMethod, DropIn, TypeKey };
} // namespace

void tst_frmMain::cutKeepsWholeCharacters_data()
{
    QTest::addColumn<int>("room");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<int>("way");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("told");

    const QString noneOf2 = u"None of these 2 characters fit: this line holds at most 32,767 "
                            "characters, and nothing was added."_s;
    const QString firstOf2 = u"Only the first 1 of these 2 characters fit: this line holds at "
                             "most 32,767 characters."_s;
    const QString emoji = u"\U0001F600b"_s;
    const QString flags = u"\U0001F1F3\U0001F1F1\U0001F1E7\U0001F1EA"_s;
    const QString family = u"\U0001F468\u200D\U0001F469\u200D\U0001F467x"_s;
    const QString accented = u"e\u0301\u0302x"_s;
    QTest::newRow("emoji, Ctrl+V") << 1 << emoji << int(PasteKeys) << QString() << noneOf2;
    QTest::newRow("emoji, menu") << 1 << emoji << int(PasteMenu) << QString() << noneOf2;
    QTest::newRow("emoji, input method") << 1 << emoji << int(InputMethod) << QString() << noneOf2;
    QTest::newRow("emoji, drop") << 1 << emoji << int(DropIn) << QString() << noneOf2;
    QTest::newRow("emoji, typed")
            << 1 << u"\U0001F600"_s << int(TypeKey) << QString()
            << u"This character does not fit: this line holds at most 32,767 characters, and "
               "nothing was added."_s;
    QTest::newRow("flag in half") << 3 << flags << int(PasteKeys) << QString() << noneOf2;
    QTest::newRow("one flag of two")
            << 6 << flags << int(PasteKeys) << u"\U0001F1F3\U0001F1F1"_s << firstOf2;
    QTest::newRow("joined family") << 7 << family << int(InputMethod) << QString() << noneOf2;
    QTest::newRow("a letter and its marks")
            << 2 << accented << int(PasteKeys) << QString() << noneOf2;
    QTest::newRow("the letter and its marks whole")
            << 3 << accented << int(DropIn) << u"e\u0301\u0302"_s << firstOf2;
}

// Cut at the line's limit, what is kept ends with a whole character, as a person sees it, and the
// note counts such characters, however the text comes in.
void tst_frmMain::cutKeepsWholeCharacters()
{
    QFETCH(int, room);
    QFETCH(QString, offered);
    QFETCH(int, way);
    QFETCH(QString, kept);
    QFETCH(QString, told);

    auto *line = child<QLineEdit>("txtString");
    line->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString start = QString(line->maxLength() - room, u'a');
    line->setText(start);
    line->setFocus();
    line->end(false);
    QGuiApplication::clipboard()->setText(offered);
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::clipboard()->text(), offered,
                              WindowDriver::windowTimeout);
    switch (WayIn(way)) {
    case PasteKeys:
        QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
        break;
    case PasteMenu:
        pasteFromMenu(line);
        if (QTest::currentTestFailed())
            return;
        break;
    case InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(offered);
        QApplication::sendEvent(line, &commit);
        break;
    }
    case DropIn: {
        QMimeData data;
        data.setText(offered);
        const QPoint at(line->width() - 4, line->height() / 2);
        // As a drag brings it: in, over the line, then dropped.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(line, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(line, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(line, &drop);
        break;
    }
    case TypeKey: {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, offered);
        QApplication::sendEvent(line, &press);
        break;
    }
    }
    // A drop puts it where it lands, among the a's.
    QCOMPARE(line->text().size(), start.size() + kept.size());
    QCOMPARE(QString(line->text()).remove(u'a'), kept);
    QTRY_VERIFY_WITH_TIMEOUT(visibleToolTip(), WindowDriver::windowTimeout);
    QCOMPARE(visibleToolTip()->text(), told);
}

// Undo and redo go back and forth by whole steps, with the keys and with the context menu, also
// after pastes of the longest text the line holds.
void tst_frmMain::undoGoesStepsBack()
{
    auto *line = child<QLineEdit>("txtString");
    line->clear();
    line->setFocus();
    const QString longest(line->maxLength(), u'x');
    const QStringList pasted{u"one"_s, longest, u"two"_s, longest, u"three"_s};
    for (const QString &text : pasted) {
        QGuiApplication::clipboard()->setText(text);
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::clipboard()->text(), text,
                                  WindowDriver::windowTimeout);
        line->selectAll();
        QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(line->text(), text);
    }
    QTest::keyClicks(line, u" and four"_s);
    QCOMPARE(line->text(), u"three and four"_s);
    // The typing is one step, as in any line edit.
    QTest::keySequence(line, QKeySequence::Undo);
    QCOMPARE(line->text(), u"three"_s);
    QTest::keySequence(line, QKeySequence::Undo);
    QCOMPARE(line->text(), longest);
    QTest::keySequence(line, QKeySequence::Undo);
    QCOMPARE(line->text(), u"two"_s);
    QTest::keySequence(line, QKeySequence::Redo);
    QCOMPARE(line->text(), longest);

    // The menu's Undo, picked as a keyboard user picks it.
    QContextMenuEvent open(QContextMenuEvent::Keyboard, QPoint(4, 4),
                           line->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(line, &open);
    QMenu *menu = line->findChild<QMenu *>();
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowExposed(menu, WindowDriver::windowTimeout));
    QTest::keyClick(menu, Qt::Key_U);
    QTRY_COMPARE_WITH_TIMEOUT(line->text(), u"two"_s, WindowDriver::windowTimeout);
    QTest::keySequence(line, QKeySequence::Undo);
    QTest::keySequence(line, QKeySequence::Undo);
    QCOMPARE(line->text(), u"one"_s);
}

void tst_frmMain::cutNoteReadableAtTheLine_data()
{
    QTest::addColumn<QPoint>("corner"); // the screen's corner the window is moved to, or (0, 0)

    QTest::newRow("where the window opens") << QPoint(0, 0);
    QTest::newRow("half out at the right edge") << QPoint(1, 0);
    QTest::newRow("the line at the bottom right") << QPoint(1, 1);
}

// The note of a cut paste is readable (the palette's tooltip text on its tooltip background, as
// WCAG asks of text), stands at the line inside the screen wherever the window is, and wraps to
// the list's column rather than spreading over the window, its captions and beyond.
void tst_frmMain::cutNoteReadableAtTheLine()
{
    QFETCH(QPoint, corner);

    auto *txtString = child<QLineEdit>("txtString");
    const QRect room = window->screen()->availableGeometry();
    if (!corner.isNull()) {
        const QRect frame = window->frameGeometry();
        const int lineBottom = txtString->mapTo(window.get(), QPoint(0, txtString->height())).y();
        QPoint to = window->pos();
        to.setX(room.right() - frame.width() / 2);
        if (corner.y() > 0)
            to.setY(room.bottom() - (window->geometry().top() - frame.top()) - lineBottom - 4);
        window->move(to);
        QTRY_COMPARE_WITH_TIMEOUT(window->pos(), to, WindowDriver::windowTimeout);
    }
    QGuiApplication::clipboard()->setText(u"0123456789"_s.repeated(10000));
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::clipboard()->text().size(), 100000,
                              WindowDriver::windowTimeout);
    QTest::keyClick(txtString, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QLabel *note = visibleToolTip();
    QVERIFY(note);

    const QRect line(txtString->mapToGlobal(QPoint()), txtString->size());
    const QRect at = note->frameGeometry();
    const QString where
            = u"note at %1,%2 %3x%4, line at %5,%6 %7x%8, screen %9,%10 %11x%12"_s.arg(at.x())
                      .arg(at.y())
                      .arg(at.width())
                      .arg(at.height())
                      .arg(line.x())
                      .arg(line.y())
                      .arg(line.width())
                      .arg(line.height())
                      .arg(room.x())
                      .arg(room.y())
                      .arg(room.width())
                      .arg(room.height());
    QVERIFY2(room.contains(at), qPrintable(where));
    // Just below the line, or just above it where the screen ends, and under its visible part.
    const bool below = at.top() > line.bottom() && at.top() <= line.bottom() + 2;
    const bool above = at.bottom() < line.top() && at.bottom() >= line.top() - 2;
    QVERIFY2(below || above, qPrintable(where));
    QVERIFY2(at.left() >= qMin(line.left(), room.right() - at.width() + 1)
                     && at.left() <= qMin(line.right(), room.right()),
             qPrintable(where));
    QVERIFY2(at.width() <= line.width(), qPrintable(where));
    for (const char *caption : {"lblheader1", "lblHeader2"}) {
        const auto *label = child<QLabel>(caption);
        QVERIFY2(!at.intersects(QRect(label->mapToGlobal(QPoint()), label->size())),
                 qPrintable(where + u" covers "_s + label->text()));
    }
    // Wrapped, not cut: every line of it is there.
    QVERIFY2(note->height() >= note->heightForWidth(note->width()), qPrintable(where));

    const double seen = textContrast(note->grab(note->contentsRect()).toImage());
    QVERIFY2(seen >= 4.5, qPrintable(u"contrast %1:1"_s.arg(seen, 0, 'f', 1)));
}

void tst_frmMain::toolTipsReadable_data()
{
    QTest::addColumn<QByteArray>("button");

    for (const char *button :
         {"cmdAwk", "cmdFunction", "cmdSplit", "cmdPositieAwk", "cmdPositieFunction",
          "cmdPositieSplit", "cmdJoin", "cmdClear", "cmdExit"}) {
        QTest::newRow(button) << QByteArray(button);
    }
}

// A button's tooltip, which tells the two columns' buttons of one caption apart, can be read as
// the note of a cut paste can (under Wine the theme's tooltip text is a faint grey).
void tst_frmMain::toolTipsReadable()
{
    QFETCH(QByteArray, button);

    auto *control = child<QPushButton>(button.constData());
    const QPoint at = control->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, control->mapToGlobal(at));
    QCoreApplication::sendEvent(control, &help);
    QLabel *tip = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((tip = visibleToolTip()), WindowDriver::windowTimeout);
    QCOMPARE(tip->text(), control->toolTip());

    // Inside the tip's border, which the theme draws.
    const int border
            = tip->style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, tip) + 1;
    const QRect text = tip->rect().adjusted(border, border, -border, -border);
    const double seen = textContrast(tip->grab(text).toImage());
    QVERIFY2(seen >= 4.5, qPrintable(u"contrast %1:1"_s.arg(seen, 0, 'f', 1)));
}

void tst_frmMain::clearEmptiesListOnly()
{
    QTest::mouseClick(child<QPushButton>("cmdClear"), Qt::LeftButton);
    QCOMPARE(listItems(), QStringList());

    QTest::mouseClick(child<QPushButton>("cmdFunction"), Qt::LeftButton);
    QVERIFY(!listItems().isEmpty());
    QTest::mouseClick(child<QPushButton>("cmdClear"), Qt::LeftButton);
    QCOMPARE(listItems(), QStringList());
    QCOMPARE(child<QLineEdit>("txtString")->text(), u"De kat krabt de krullen van de trap "_s);
}

void tst_frmMain::methodButtons_data()
{
    QTest::addColumn<Qt::Key>("accessKey");
    QTest::addColumn<QString>("listButton");
    QTest::addColumn<QStringList>("sampleListing");
    QTest::addColumn<QString>("positieButton");
    QTest::addColumn<QString>("laterText");
    QTest::addColumn<QString>("positionLine");
    QTest::addColumn<QStringList>("laterListing");

    const QStringList sample{u"De"_s,      u"kat"_s, u"krabt"_s, u"de"_s,
                             u"krullen"_s, u"van"_s, u"de"_s,    u"trap"_s};
    QTest::newRow("function") << Qt::Key_F << u"cmdFunction"_s << sample + QStringList{QString()}
                              << u"cmdPositieFunction"_s << u"x y"_s << u"2 y"_s
                              << QStringList{u"x"_s, u"y"_s, QString()};
    QTest::newRow("split") << Qt::Key_S << u"cmdSplit"_s << sample + QStringList{QString()}
                           << u"cmdPositieSplit"_s << u" x"_s << u"2 x"_s
                           << QStringList{QString(), u"x"_s};
    QTest::newRow("awk") << Qt::Key_A << u"cmdAwk"_s << sample << u"cmdPositieAwk"_s << u"  x\ty"_s
                         << u"2 y"_s << QStringList{u"x"_s, u"y"_s};
}

// Each method's pair of buttons: the list button starts the list afresh, the Positie button
// adds its line below whatever is there, and both read the text as it is at the press.
void tst_frmMain::methodButtons()
{
    QFETCH(Qt::Key, accessKey);
    QFETCH(QString, listButton);
    QFETCH(QStringList, sampleListing);
    QFETCH(QString, positieButton);
    QFETCH(QString, laterText);
    QFETCH(QString, positionLine);
    QFETCH(QStringList, laterListing);

    auto *txtString = child<QLineEdit>("txtString");
    QTest::keyClick(txtString, accessKey, Qt::AltModifier);
    QTRY_COMPARE_WITH_TIMEOUT(listItems(), sampleListing, WindowDriver::windowTimeout);

    txtString->setText(laterText);
    auto *positie = child<QPushButton>(positieButton.toLatin1().constData());
    QTest::mouseClick(positie, Qt::LeftButton);
    QTest::mouseClick(positie, Qt::LeftButton);
    const QStringList withLines = sampleListing + QStringList{positionLine, positionLine};
    QCOMPARE(listItems(), withLines);

    QTest::mouseClick(child<QPushButton>(listButton.toLatin1().constData()), Qt::LeftButton);
    QCOMPARE(listItems(), laterListing);
}

namespace {
// The ways a user can close the Join box.
enum Dismissal { Ok, Enter, Escape, Close };
} // namespace

void tst_frmMain::joinBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("split");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("dismissal");

    QTest::newRow("sample-ok") << u"De kat krabt de krullen van de trap "_s << true
                               << u"De;kat;krabt;de;krullen;van;de;trap;"_s << int(Ok);
    QTest::newRow("markup-shown-literally-enter")
            << u"<b>x</b> &amp; y"_s << true << u"<b>x</b>;&amp;;y"_s << int(Enter);
    QTest::newRow("never-split-escape") << u"x y"_s << false << QString() << int(Escape);
    QTest::newRow("empty-text-close") << QString() << true << QString() << int(Close);
}

void tst_frmMain::joinBox()
{
    QFETCH(QString, text);
    QFETCH(bool, split);
    QFETCH(QString, message);
    QFETCH(int, dismissal);

    child<QLineEdit>("txtString")->setText(text);
    if (split)
        QTest::mouseClick(child<QPushButton>("cmdSplit"), Qt::LeftButton);
    const QStringList listed = listItems();

    const WindowDriver::SeenBox seen = WindowDriver::pressAndReadModalBox(
            child<QPushButton>("cmdJoin"), [dismissal](QWidget *box) {
                switch (Dismissal(dismissal)) {
                case Ok:
                    QTest::mouseClick(box->findChild<QAbstractButton *>(), Qt::LeftButton);
                    break;
                case Enter:
                    QTest::keyClick(box, Qt::Key_Return);
                    break;
                case Escape:
                    QTest::keyClick(box, Qt::Key_Escape);
                    break;
                case Close:
                    box->close();
                    break;
                }
            });
    QVERIFY(seen.found);
    QCOMPARE(seen.title, u"Tarvolin"_s);
    QCOMPARE(seen.text, message);
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.buttonCount, 1);
    QVERIFY(seen.modal);
    QVERIFY(!QApplication::activeModalWidget());
    // Dismissing the box, with Esc too, leaves the program running and the list as it was.
    QVERIFY(window->isVisible());
    QCOMPARE(listItems(), listed);
}

void tst_frmMain::longJoinFitsScreen()
{
    const QString longest = u"a "_s.repeated(16383) + u"a"_s;
    QCOMPARE(longest.size(), 32767);
    child<QLineEdit>("txtString")->setText(longest);
    QTest::mouseClick(child<QPushButton>("cmdSplit"), Qt::LeftButton);

    const WindowDriver::SeenBox seen
            = WindowDriver::pressAndReadModalBox(child<QPushButton>("cmdJoin"), [](QWidget *box) {
                  QTest::keyClick(box, Qt::Key_Escape);
              });
    QVERIFY(seen.found);
    QCOMPARE(seen.text, QString(longest).replace(u' ', u';'));
    QCOMPARE(seen.title, u"Tarvolin"_s);
    QCOMPARE(seen.buttonCount, 1);
    QVERIFY(seen.fitsScreen);
    QVERIFY(seen.okVisible);
}

void tst_frmMain::positieLinesComeIntoView_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QByteArray>("positie");
    QTest::newRow("awk") << "cmdAwk"_ba
                         << "cmdPositieAwk"_ba;
    QTest::newRow("function") << "cmdFunction"_ba
                              << "cmdPositieFunction"_ba;
    QTest::newRow("split") << "cmdSplit"_ba
                           << "cmdPositieSplit"_ba;
}

void tst_frmMain::positieLinesComeIntoView()
{
    QFETCH(QByteArray, list);
    QFETCH(QByteArray, positie);

    auto *lstString = child<QListView>("lstString");
    const auto rowVisible = [lstString](int row) {
        const QRect rect = lstString->visualRect(lstString->model()->index(row, 0));
        return lstString->viewport()->rect().contains(rect);
    };
    child<QLineEdit>("txtString")->setText(u"a "_s.repeated(500));
    for (int round = 0; round < 2; ++round) {
        // A listing is shown from its first row, wherever the list was scrolled to before.
        WindowDriver::press(window.get(), list.constData());
        QVERIFY(lstString->model()->rowCount() > 400);
        QVERIFY(rowVisible(0));
        // A Positie line lands below the visible rows and is scrolled into view.
        WindowDriver::press(window.get(), positie.constData());
        const int last = lstString->model()->rowCount() - 1;
        QCOMPARE(lstString->model()->index(last, 0).data().toString(), u"2 a"_s);
        QVERIFY(rowVisible(last));
        QVERIFY(!rowVisible(0));
    }
}

namespace {

// Whether something is painted in image, unlike background: a glyph, a mark or a colour glyph.
bool hasInk(const QImage &image, const QColor &background)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - background.red()) + qAbs(c.green() - background.green())
                        + qAbs(c.blue() - background.blue())
                > 96)
                return true;
        }
    }
    return false;
}

// Our Qt for Windows draws emoji with the colour font, a box for a character no font has where
// the font's missing glyph is blank, and keeps the text clear of the frame; on Linux the
// distribution's Qt and fontconfig take Symbola for emoji, whose emoji reach the frame.
#ifdef Q_OS_WIN
constexpr bool ourQtForWindows = true;
#else
constexpr bool ourQtForWindows = false;
#endif

} // namespace

void tst_frmMain::longRowsScrollToTheirEnd_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("text");

    const auto repeatedTo = [](const QString &unit, qsizetype length) {
        return unit.repeated(length / unit.size() + 1).left(length);
    };
    const QString plain = repeatedTo(u"abcdefghij"_s, 3000);
    const QString marked = repeatedTo(u"ab\t\u00A0"_s, 32767);
    const QString markDense = repeatedTo(u"a\tb\u00A0c\u200Bd e\u00A0\tf\u200Bg "_s, 32767);
    for (const char *button : {"cmdFunction", "cmdSplit", "cmdAwk"}) {
        // Function's listing ends with an empty row, Split's with the piece after the last space.
        QTest::addRow("%s, a row of 3,000", button) << QByteArray(button) << plain;
        QTest::addRow("%s, a row of 32,767 with marks", button) << QByteArray(button) << marked;
        QTest::addRow("%s, 32,767 dense with marks", button) << QByteArray(button) << markDense;
        QTest::addRow("%s, a long row among short ones", button)
                << QByteArray(button) << u"a b "_s + plain + u" c d"_s;
    }
}

// However long a row, the list scrolls sideways to its last character, by the scroll bar, the
// keys and the wheel, and gives it the room it paints in, so that nothing is cut short.
void tst_frmMain::longRowsScrollToTheirEnd()
{
    QFETCH(QByteArray, button);
    QFETCH(QString, text);

    auto *list = child<QListView>("lstString");
    child<QLineEdit>("txtString")->setText(text);
    WindowDriver::press(window.get(), button.constData());

    // The widest row as it is painted: its marked layout on one line, in the list's font.
    const QFont font = list->font();
    qreal widest = 0;
    int widestRow = 0;
    const QStringList rows = listItems();
    for (int row = 0; row < rows.size(); ++row) {
        const MarkedTextLayout layout(
                MarkedText(rows.at(row), GlyphCoverage::marks(rows.at(row), font)), font);
        const qreal width = layout.oneLine()->naturalWidth();
        if (width > widest) {
            widest = width;
            widestRow = row;
        }
    }
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int needs = qCeil(widest) + 2 * margin;
    QScrollBar *bar = list->horizontalScrollBar();
    const int viewWidth = list->viewport()->width();
    QTRY_VERIFY2(
            bar->maximum() + viewWidth >= needs,
            qPrintable(u"scrolls to %1 of %2 px"_s.arg(bar->maximum() + viewWidth).arg(needs)));
    // Not far beyond it either: the estimate of the widest row is close to what is painted. It
    // sums the characters' advances one by one, each perhaps rounded to the 1/64 px fonts measure
    // in where the layout rounds the whole (GDI at a scale of 2: 15 px over 3,000 characters).
    const int slack
            = 2 * list->fontMetrics().averageCharWidth() + 2 + int(rows.at(widestRow).size() / 64);
    QVERIFY2(bar->maximum() + viewWidth <= qMax(needs + slack, viewWidth),
             qPrintable(u"scrolls to %1 for %2 px"_s.arg(bar->maximum() + viewWidth).arg(needs)));

    // Scrolled to the end, the widest row has its room and its last characters are painted.
    const QModelIndex index = list->model()->index(widestRow, 0);
    list->scrollTo(index);
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    const QRect rect = list->visualRect(index);
    QVERIFY2(rect.width() >= needs, qPrintable(u"%1 of %2 px"_s.arg(rect.width()).arg(needs)));
    const int end = rect.left() + margin + qCeil(widest);
    QVERIFY2(end > 0 && end <= viewWidth, qPrintable(u"ends at %1"_s.arg(end)));
    const int tail = 3 * list->fontMetrics().averageCharWidth();
    QVERIFY(hasInk(
            list->viewport()->grab(QRect(end - tail, rect.top(), tail, rect.height())).toImage(),
            list->palette().color(QPalette::Base)));

    // The keys and the wheel with Shift step along it, and back.
    if (needs <= viewWidth)
        return;
    list->setFocus();
    bar->setValue(0);
    QTest::keyClick(list, Qt::Key_Right);
    const int step = bar->value();
    QVERIFY2(step > 0 && step < viewWidth, qPrintable(QString::number(step)));
    QTest::keyClick(list, Qt::Key_Left);
    QCOMPARE(bar->value(), 0);
    const QPoint at = list->viewport()->rect().center();
    QWheelEvent wheel(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::ShiftModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(list->viewport(), &wheel);
    QVERIFY2(bar->value() > 0 && bar->value() < viewWidth,
             qPrintable(QString::number(bar->value())));
}

void tst_frmMain::everyTextShows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("colour"); // what the colour emoji font paints
    QTest::addColumn<QString>("family");     // the line's first font, where not the window's

    // Each needs a fallback font: the first font has none of these characters. Under Windows
    // the fallbacks are tried in the order of their names, so the tests' fonts hold one whose
    // Windows metrics are four ems tall (it blanked the text line) and a colour font whose
    // glyphs are bitmaps only (at a scale other than 1 it made lines ten times as tall).
    for (const char16_t c : {u'\u200B', u'\u200C', u'\u200D', u'\u2007', u'\u2009', u'\u200A',
                             u'\u202F', u'\u2060', u'\uFEFF'}) {
        QTest::addRow("a U+%04X b", unsigned(c))
                << u"a"_s + QChar(c) + u"b"_s << QStringList() << QString();
    }
    const QString family = u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s;
    const QString flag = u"\U0001F1F3\U0001F1F1"_s;
    const QString thumb = u"\U0001F44D\U0001F3FD"_s;
    // One glyph of grey figures in the colour font, which hue cannot tell from outlines.
    QTest::newRow("family") << family << QStringList() << QString();
    QTest::newRow("flag") << flag << QStringList{flag} << QString();
    QTest::newRow("skin tone") << thumb << QStringList{thumb} << QString();
    QTest::newRow("cat") << u"a\U0001F408b"_s << QStringList{u"\U0001F408"_s} << QString();
    QTest::newRow("emoji and a letter") << u"\U0001F600 %1 %2 \u2764\uFE0F x"_s.arg(thumb, flag)
                                        << QStringList{thumb, flag} << QString();
    // No font has these: the font's missing glyph, or a box where that is blank.
    QTest::newRow("private use") << u"a\uE000b"_s << QStringList() << QString();
    QTest::newRow("unassigned") << u"a\u0378b"_s << QStringList() << QString();
    // A font whose missing glyph is blank, as the colour emoji font's is (and, under Wine, that of
    // the serif fontconfig gives for the dialog font where Tahoma is missing): a box instead.
    if (ourQtForWindows) {
        QTest::newRow("private use, blank missing glyph")
                << u"a\uE000b"_s << QStringList() << u"Noto Color Emoji"_s;
    }
}

// Whatever fonts a character comes from, the text line, its list row and the Join box show
// it, on lines of the font's height: in the line, each character has ink where it stands (in
// colour where the colour emoji font paints it), and the text keeps clear of the frame.
void tst_frmMain::everyTextShows()
{
    QFETCH(QString, text);
    QFETCH(QStringList, colour);
    QFETCH(QString, family);

    auto *txtString = child<QLineEdit>("txtString");
    if (!family.isEmpty()) {
        QFont font = txtString->font();
        font.setFamilies({family});
        txtString->setFont(font);
    }
    txtString->setText(text);
    txtString->setCursorPosition(0);
    QTest::mouseClick(child<QPushButton>("cmdSplit"), Qt::LeftButton);
    // Where each character stands: the cursor's place before and after it, once the line is
    // laid out as painted.
    txtString->grab();
    struct Piece
    {
        QString text;
        int left;
        int right;
    };
    QList<Piece> characters;
    const auto cursorX = [txtString](int position) {
        txtString->setCursorPosition(position);
        const QRect cursor = txtString->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        return cursor.x() + cursor.width() / 2; // the rectangle has the cursor in its middle
    };
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype from = 0, to; (to = graphemes.toNextBoundary()) > 0; from = to)
        characters.append({text.mid(from, to - from), cursorX(int(from)), cursorX(int(to))});
    txtString->setCursorPosition(0);

    // Inside the frame, after the focus (and the caret) went to the button: the frame's inner
    // edges where the line is empty, beyond the text.
    const QImage line = txtString->grab().toImage();
    const qreal ratio = line.devicePixelRatio();
    const QColor base = txtString->palette().color(QPalette::Base);
    const auto isBase = [&](int x, int y) {
        const QColor c = line.pixelColor(x, y);
        return qAbs(c.red() - base.red()) + qAbs(c.green() - base.green())
                + qAbs(c.blue() - base.blue())
                <= 24;
    };
    const int empty = line.width() - 1 - qRound(8 * ratio);
    QVERIFY(characters.last().right * ratio < empty);
    int top = 0;
    while (top < line.height() && !isBase(empty, top))
        ++top;
    int bottom = line.height() - 1;
    while (bottom > top && !isBase(empty, bottom))
        --bottom;
    QVERIFY2(bottom - top > 2,
             qPrintable(u"no room inside the frame: %1 to %2"_s.arg(top).arg(bottom)));
    const auto inside = [&](int left, int right) {
        return line.copy(QRect(QPoint(qRound(left * ratio), top),
                               QPoint(qRound(right * ratio) - 1, bottom)));
    };
    int firstInk = bottom + 1;
    int lastInk = top - 1;
    for (int y = top; y <= bottom; ++y) {
        for (int x = qRound(characters.first().left * ratio);
             x < qRound(characters.last().right * ratio); ++x) {
            if (!isBase(x, y)) {
                firstInk = qMin(firstInk, y);
                lastInk = qMax(lastInk, y);
            }
        }
    }
    // With the window's font: QLineEdit sets the baseline by the line's own font, so letters
    // from a taller fallback font stand above that font's ascent.
    QVERIFY2(!ourQtForWindows || !family.isEmpty() || (firstInk > top && lastInk < bottom),
             qPrintable(u"ink from row %1 to %2, inside the frame %3 to %4"_s.arg(firstInk)
                                .arg(lastInk)
                                .arg(top)
                                .arg(bottom)));
    for (const Piece &piece : std::as_const(characters)) {
        const char32_t first = piece.text.toUcs4().first();
        const QChar::Category category = QChar::category(first);
        if (category == QChar::Separator_Space || category == QChar::Other_Format)
            continue; // shows as nothing, as it should
        const QString where = u"U+%1 at %2 to %3"_s.arg(uint(first), 4, 16, QChar(u'0'))
                                      .arg(piece.left)
                                      .arg(piece.right);
        QVERIFY2(piece.right > piece.left, qPrintable(where));
        const QImage seen = inside(piece.left, piece.right);
        QVERIFY2(hasInk(seen, base), qPrintable(where + u" paints nothing"_s));
        if (ourQtForWindows && colour.contains(piece.text)) {
            bool coloured = false;
            for (int y = 0; y < seen.height() && !coloured; ++y) {
                for (int x = 0; x < seen.width() && !coloured; ++x)
                    coloured = seen.pixelColor(x, y).hsvSaturation() > 96;
            }
            QVERIFY2(coloured, qPrintable(where + u" is not in colour"_s));
        }
    }

    const int lineSpacing = QFontMetrics(QApplication::font()).lineSpacing();
    auto *list = child<QListView>("lstString");
    const QStringList pieces = listItems();
    QCOMPARE(pieces.join(u' '), text);
    for (int row = 0; row < pieces.size(); ++row) {
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QVERIFY2(rect.height() <= 2 * lineSpacing,
                 qPrintable(u"row %1 is %2 px tall"_s.arg(row).arg(rect.height())));
        QVERIFY2(hasInk(list->viewport()->grab(rect).toImage(),
                        list->palette().color(QPalette::Base)),
                 qPrintable(u"row %1"_s.arg(row)));
    }

    int joinLine = 0;
    bool joinInk = false;
    const WindowDriver::SeenBox seen
            = WindowDriver::pressAndReadModalBox(child<QPushButton>("cmdJoin"), [&](QWidget *box) {
                  if (auto *view = box->findChild<MarkedTextView *>()) {
                      joinLine = view->heightForWidth(view->width()) / qMax(1, view->lineCount());
                      joinInk = hasInk(view->grab().toImage(),
                                       view->palette().color(view->backgroundRole()));
                  }
                  box->close();
              });
    QVERIFY(seen.found);
    QVERIFY2(joinLine > 0 && joinLine <= 2 * lineSpacing,
             qPrintable(u"a line of the Join box is %1 px tall"_s.arg(joinLine)));
    QVERIFY(joinInk);
}

QTEST_MAIN(tst_frmMain)
#include "tst_frmmain.moc"
