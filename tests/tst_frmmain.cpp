// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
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
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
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
    void cutNoteReadableAtTheLine_data();
    void cutNoteReadableAtTheLine();
    void clearEmptiesListOnly();
    void methodButtons_data();
    void methodButtons();
    void positieLinesComeIntoView_data();
    void positieLinesComeIntoView();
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
    case Menu: {
        // The menu key, then P for Paste, as a keyboard user picks it.
        QContextMenuEvent open(QContextMenuEvent::Keyboard, QPoint(4, 4),
                               txtString->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(txtString, &open);
        QMenu *menu = txtString->findChild<QMenu *>();
        QVERIFY(menu);
        QVERIFY(QTest::qWaitForWindowExposed(menu, WindowDriver::windowTimeout));
        QTest::keyClick(menu, Qt::Key_P);
        // The focus comes back from the menu, on X11 a moment later; the offscreen platform
        // gives it to no window.
        if (QGuiApplication::platformName() != u"offscreen")
            QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow(), WindowDriver::windowTimeout);
        break;
    }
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

} // namespace

void tst_frmMain::everyTextShows_data()
{
    QTest::addColumn<QString>("text");

    // Each needs a fallback font: the first font has none of these characters. Under Windows
    // the fallbacks are tried in the order of their names, so the tests' fonts hold one whose
    // Windows metrics are four ems tall (it blanked the text line) and a colour font whose
    // glyphs are bitmaps only (at a scale other than 1 it made lines ten times as tall).
    for (const char16_t c : {u'\u200B', u'\u200C', u'\u200D', u'\u2007', u'\u2009', u'\u200A',
                             u'\u202F', u'\u2060', u'\uFEFF'}) {
        QTest::addRow("a U+%04X b", unsigned(c)) << u"a"_s + QChar(c) + u"b"_s;
    }
    QTest::newRow("flag") << u"\U0001F1F3\U0001F1F1"_s;
    QTest::newRow("skin tone") << u"\U0001F44D\U0001F3FD"_s;
    QTest::newRow("emoji and a letter")
            << u"\U0001F600 \U0001F44D\U0001F3FD \U0001F1F3\U0001F1F1 \u2764\uFE0F x"_s;
}

// Whatever fonts a character comes from, the text line, its list row and the Join box show
// it, on lines of the font's height.
void tst_frmMain::everyTextShows()
{
    QFETCH(QString, text);

    auto *txtString = child<QLineEdit>("txtString");
    txtString->setText(text);
    txtString->setCursorPosition(0);
    QTest::mouseClick(child<QPushButton>("cmdSplit"), Qt::LeftButton);
    // Inside the frame, after the focus (and the caret) went to the button.
    QVERIFY(hasInk(txtString->grab(txtString->rect().adjusted(3, 3, -3, -3)).toImage(),
                   txtString->palette().color(QPalette::Base)));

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
