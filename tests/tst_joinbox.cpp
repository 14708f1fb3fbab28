// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
// The Join box as a person sees it: the whole message painted, under its title, within the
// screen, and copied exactly. CTest runs this once per screen size.
#include "display/markedtextview.h"
#include "marktable.h"
#include "window/frmmain.h"
#include "windowdriver.h"

#include <QClipboard>
#include <QLineEdit>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

using namespace Qt::StringLiterals;

class tst_JoinBox : public QObject
{
    Q_OBJECT

private slots:
    void messages_data();
    void messages();
    void compactOrScrolling_data();
    void compactOrScrolling();
    void fixedSize_data();
    void fixedSize();
    void marks_data();
    void marks();
    void markStartingPieceShown();
    void piecesOnOneLineInTheirOrder_data();
    void piecesOnOneLineInTheirOrder();
    void copyIsExact_data();
    void copyIsExact();
    void selectionGestures_data();
    void selectionGestures();
};

namespace {

// Short words, as a sentence has: 'De kat krabt de ...' cut to length characters.
QString sentenceOfLength(qsizetype length)
{
    QString text = u"De kat krabt de krullen van de trap "_s.repeated(length / 36 + 1);
    text.truncate(length);
    return text;
}

// What the open box showed, measured before it is closed, so that it always closes.
struct Painted
{
    bool found = false;
    bool scrolls = false; // the text scrolls
    QSize shownSize;      // else: the part of the view that shows
    QSize viewNeeds;      // and the size the text needs at the view's width
    QRect frame;          // the whole box, frame included
    QRect screen;         // the screen's available area
    bool okFocused = false;
    QString copied; // the clipboard after Ctrl+C
};

Painted pressJoinAndMeasure(frmMain *window)
{
    Painted painted;
    WindowDriver::pressAndReadModalBox(
            WindowDriver::control<QAbstractButton>(window, "cmdJoin"), [&painted](QWidget *box) {
                // Under a window manager the frame arrives a moment after the window: until
                // then X11 reports it 1 px wide. Qt 6.4's xcb plugin can also keep it at 1 px
                // when the frame arrives while the box is being shown (seen under openbox on a
                // busy 2-core machine), while the window's own frame margins are right: then
                // the frame is the box with those margins.
                const auto framed = [box] {
                    return box->frameGeometry().width() > 1
                            || !box->windowHandle()->frameMargins().isNull();
                };
                painted.found = QTest::qWaitForWindowExposed(box, WindowDriver::windowTimeout)
                        && QTest::qWaitFor(framed, WindowDriver::windowTimeout);
                painted.frame = box->frameGeometry().width() > 1
                        ? box->frameGeometry()
                        : box->geometry().marginsAdded(box->windowHandle()->frameMargins());
                painted.screen = box->screen()->availableGeometry();
                const QList<QAbstractButton *> buttons = box->findChildren<QAbstractButton *>();
                painted.okFocused = buttons.size() == 1 && box->focusWidget() == buttons.first();
                auto *scroller = box->findChild<QScrollArea *>();
                auto *view = box->findChild<MarkedTextView *>();
                if (scroller && view) {
                    painted.scrolls = scroller->verticalScrollBar()->isVisible();
                    painted.shownSize = view->visibleRegion().boundingRect().size();
                    painted.viewNeeds
                            = QSize(view->oneLineWidth() > view->width() ? view->width()
                                                                         : view->oneLineWidth(),
                                    view->heightForWidth(view->width()));
                }
                QGuiApplication::clipboard()->clear();
                QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
                painted.copied = QGuiApplication::clipboard()->text();
                box->close();
            });
    return painted;
}

// The room a title needs in a title bar: its text in bold, as many window managers draw it,
// and about 24 px each for the window menu and the minimise, maximise and close buttons.
int titleNeed(const QString &title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + 4 * 24;
}

} // namespace

void tst_JoinBox::messages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("split");

    QTest::newRow("never-split") << QString() << false;
    QTest::newRow("x-y-z") << u"x y z"_s << true;
    QTest::newRow("sample") << u"De kat krabt de krullen van de trap "_s << true;
    for (const int length : {60, 170, 600, 2000, 8000, 32767})
        QTest::addRow("%d-chars", length) << sentenceOfLength(length) << true;
    QTest::newRow("many-lines") << u"a\nb "_s.repeated(400) << true;
}

void tst_JoinBox::messages()
{
    QFETCH(QString, text);
    QFETCH(bool, split);

    frmMain window;
    QVERIFY(WindowDriver::showActive(&window));
    WindowDriver::control<QLineEdit>(&window, "txtString")->setText(text);
    if (split)
        WindowDriver::press(&window, "cmdSplit");
    const QString message = QString(text).replace(u' ', u';');

    const Painted painted = pressJoinAndMeasure(&window);
    QVERIFY(painted.found);
    if (!painted.scrolls) {
        QVERIFY2(painted.shownSize.width() >= painted.viewNeeds.width()
                         && painted.shownSize.height() >= painted.viewNeeds.height(),
                 qPrintable(u"shown %1 x %2, text needs %3 x %4"_s.arg(painted.shownSize.width())
                                    .arg(painted.shownSize.height())
                                    .arg(painted.viewNeeds.width())
                                    .arg(painted.viewNeeds.height())));
    }
    QVERIFY2(painted.screen.contains(painted.frame),
             qPrintable(u"box at %1,%2 %3 x %4"_s.arg(painted.frame.x())
                                .arg(painted.frame.y())
                                .arg(painted.frame.width())
                                .arg(painted.frame.height())));
    QVERIFY2(painted.frame.width() >= titleNeed(u"Tarvolin"_s),
             qPrintable(u"box %1 px wide, its title needs %2"_s.arg(painted.frame.width())
                                .arg(titleNeed(u"Tarvolin"_s))));
    QVERIFY(painted.okFocused);
    QCOMPARE(painted.copied, message);
}

namespace {

// Opens the Join box for text, hands it to look, and closes it.
void withJoinBox(const QString &text, const std::function<void(QWidget *)> &look)
{
    frmMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window, WindowDriver::windowTimeout));
    WindowDriver::control<QLineEdit>(&window, "txtString")->setText(text);
    WindowDriver::press(&window, "cmdSplit");
    bool looked = false;
    WindowDriver::pressAndReadModalBox(
            WindowDriver::control<QAbstractButton>(&window, "cmdJoin"), [&](QWidget *box) {
                if (QTest::qWaitForWindowExposed(box, WindowDriver::windowTimeout)) {
                    look(box);
                    looked = true;
                }
                box->close();
            });
    QVERIFY(looked);
}

QImage grabMessage(const QString &text)
{
    QImage image;
    withJoinBox(text, [&image](QWidget *box) {
        auto *view = box->findChild<MarkedTextView *>();
        if (view)
            image = view->grab().toImage();
    });
    return image;
}

// The painted columns of image, up to its last painted one, the last width of them.
QImage lastColumns(const QImage &image, int width)
{
    const QRgb background = image.pixel(0, 0);
    for (int x = image.width() - 1; x >= 0; --x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) != background)
                return image.copy(x + 1 - width, 0, width, image.height());
        }
    }
    return {};
}

// What the clipboard holds, read back as another program reads it where there is one to ask.
QString clipboardSeenByOthers()
{
    if (QGuiApplication::platformName() != u"xcb"_s)
        return QGuiApplication::clipboard()->text();
    QProcess xclip;
    xclip.start(u"xclip"_s, {u"-o"_s, u"-selection"_s, u"clipboard"_s});
    // The program asks us for the text: keep serving events while it waits.
    if (!QTest::qWaitFor([&xclip] { return xclip.state() == QProcess::NotRunning; }, 20000))
        return u"(xclip did not end)"_s;
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

} // namespace

void tst_JoinBox::compactOrScrolling_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("compact");
    QTest::newRow("short-on-one-line") << u"x y z"_s << true;
    QTest::newRow("long-wraps") << sentenceOfLength(2000) << false;
    QTest::newRow("longest-scrolls") << sentenceOfLength(32767) << false;
}

// A short message stands on one line in a box no higher than it needs, as a label would; a long
// one wraps in a frame within the box's width, and scrolls when it is taller than the frame.
void tst_JoinBox::compactOrScrolling()
{
    QFETCH(QString, text);
    QFETCH(bool, compact);
    withJoinBox(text, [compact](QWidget *box) {
        auto *view = box->findChild<MarkedTextView *>();
        auto *scroller = box->findChild<QScrollArea *>();
        QVERIFY(view && view->isVisible() && scroller);
        QVERIFY(view->width() <= scroller->viewport()->width());
        QCOMPARE(scroller->frameShape() == QFrame::NoFrame, compact);
        QCOMPARE(view->lineCount() == 1, compact);
        QCOMPARE(scroller->verticalScrollBar()->isVisible(),
                 view->height() > scroller->viewport()->height());
        if (compact) {
            QCOMPARE(view->height(), view->heightForWidth(view->width()));
            QVERIFY2(box->height()
                             < 3 * box->findChild<QAbstractButton *>()->height() + view->height(),
                     qPrintable(QString::number(box->height())));
        }
    });
}

void tst_JoinBox::fixedSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("short") << u"x y z"_s;
    QTest::newRow("long-wraps") << sentenceOfLength(2000);
    QTest::newRow("longest-scrolls") << sentenceOfLength(32767);
}

// As the toolkit's message box, the box has a fixed size, so that the window manager offers
// neither resize nor maximize: made smaller, it would hide part of the message.
void tst_JoinBox::fixedSize()
{
    QFETCH(QString, text);
    withJoinBox(text, [](QWidget *box) {
        QCOMPARE(box->minimumSize(), box->maximumSize());
        QCOMPARE(box->size(), box->minimumSize());
        if (QGuiApplication::platformName() != u"xcb"_s)
            return;
        // What the window manager offers, once it has said what it offers.
        QString offered;
        const auto read = [&offered, box] {
            QProcess xprop;
            xprop.start(u"xprop"_s,
                        {u"-id"_s, QString::number(box->winId()), u"_NET_WM_ALLOWED_ACTIONS"_s});
            if (!xprop.waitForFinished(WindowDriver::windowTimeout))
                return false;
            offered = QString::fromUtf8(xprop.readAllStandardOutput());
            return offered.contains(u"_NET_WM_ACTION_CLOSE"_s);
        };
        QVERIFY2(QTest::qWaitFor(read, WindowDriver::windowTimeout), qPrintable(offered));
        QVERIFY2(!offered.contains(u"_NET_WM_ACTION_RESIZE"_s), qPrintable(offered));
        QVERIFY2(!offered.contains(u"_NET_WM_ACTION_MAXIMIZE"_s), qPrintable(offered));
    });
}

void tst_JoinBox::marks_data()
{
    addMarkTable();
}

// Each invisible character shows as a mark where it stands, the marks of different characters
// differ, and the text and its copy keep the character.
void tst_JoinBox::marks()
{
    QFETCH(QString, character);
    QFETCH(QString, label);
    static QHash<QString, QImage> seen;

    const QString text = u"x"_s + character + u"y"_s;
    QImage image;
    QString shown;
    QString copied;
    withJoinBox(text, [&](QWidget *box) {
        auto *view = box->findChild<MarkedTextView *>();
        QVERIFY(view);
        image = view->grab().toImage();
        shown = view->text();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        copied = QGuiApplication::clipboard()->text();
    });
    QCOMPARE(shown, text);
    QCOMPARE(copied, text);
    verifyMark(ink(image), ink(grabMessage(u"xy"_s)), label, seen);
}

// A piece that starts with a combining mark shows the mark as a mark of its own, as it has no
// base there; the text and its copy keep the mark.
void tst_JoinBox::markStartingPieceShown()
{
    const QString text = u"x \u0301y"_s;
    QImage image;
    QString copied;
    withJoinBox(text, [&](QWidget *box) {
        auto *view = box->findChild<MarkedTextView *>();
        QVERIFY(view);
        image = view->grab().toImage();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        copied = QGuiApplication::clipboard()->text();
    });
    const QImage marked = ink(image);
    const QImage plain = ink(grabMessage(u"x y"_s));
    QVERIFY(!marked.isNull() && !plain.isNull());
    QVERIFY2(marked.width() >= plain.width() + 4 * 4,
             qPrintable(u"%1 px against %2"_s.arg(marked.width()).arg(plain.width())));
    QVERIFY(copied.contains(u"\u0301y"_s));
}

void tst_JoinBox::piecesOnOneLineInTheirOrder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sameTail"); // the same text with another mark
    QTest::addColumn<QString>("tail");     // what both show last, in this order

    QTest::newRow("separators") << u"ab\u00A0cd ef\u2028gh ij"_s << u"ab\u00A0cd ef\u2029gh ij"_s
                                << u"gh;ij"_s;
    QTest::newRow("override") << u"abc\u202Edef ghi"_s << u"abc\u202Ddef ghi"_s << u"def;ghi"_s;
}

// One line of pieces and semicolons, each piece's characters in their order: a control in one
// piece moves nothing.
void tst_JoinBox::piecesOnOneLineInTheirOrder()
{
    QFETCH(QString, text);
    QFETCH(QString, sameTail);
    QFETCH(QString, tail);

    int lines = 0;
    int height = 0;
    withJoinBox(text, [&](QWidget *box) {
        auto *view = box->findChild<MarkedTextView *>();
        QVERIFY(view);
        lines = view->lineCount();
        height = view->height();
    });
    QCOMPARE(lines, 1);
    const QFontMetrics metrics(QApplication::font());
    QVERIFY2(height < 2 * metrics.lineSpacing(), qPrintable(QString::number(height)));

    const int tailWidth = metrics.horizontalAdvance(tail);
    const QImage shown = lastColumns(grabMessage(text), tailWidth);
    QVERIFY(!shown.isNull());
    QCOMPARE(shown, lastColumns(grabMessage(sameTail), tailWidth));
}

namespace {
enum Focus { OnOk, InMessage, InScrollingText };
enum Selection { Nothing, All, Part };
} // namespace

void tst_JoinBox::copyIsExact_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("focus");
    QTest::addColumn<int>("selection");
    QTest::addColumn<QString>("copied");

    const QString text = u"ab\u00A0cd ef\u2028gh ij"_s;
    const QString message = u"ab\u00A0cd;ef\u2028gh;ij"_s;
    const QString part = message.sliced(1, 7); // from the 'b', the no-break space inside
    const QString longText = text + u" "_s + sentenceOfLength(600);
    const QString longMessage = QString(longText).replace(u' ', u';');
    QTest::newRow("ok") << text << int(OnOk) << int(Nothing) << message;
    QTest::newRow("message") << text << int(InMessage) << int(Nothing) << message;
    QTest::newRow("message-all") << text << int(InMessage) << int(All) << message;
    QTest::newRow("message-part") << text << int(InMessage) << int(Part) << part;
    QTest::newRow("part-then-ok") << text << int(OnOk) << int(Part) << part;
    QTest::newRow("scrolling-ok") << longText << int(OnOk) << int(Nothing) << longMessage;
    QTest::newRow("scrolling-text")
            << longText << int(InScrollingText) << int(Nothing) << longMessage;
    QTest::newRow("scrolling-all") << longText << int(InScrollingText) << int(All) << longMessage;
    QTest::newRow("scrolling-part") << longText << int(InScrollingText) << int(Part) << part;
}

// Ctrl+C copies the message's own characters from wherever the focus is: the selected ones,
// or all when nothing is selected, never what is drawn for them.
void tst_JoinBox::copyIsExact()
{
    QFETCH(QString, text);
    QFETCH(int, focus);
    QFETCH(int, selection);
    QFETCH(QString, copied);

    QString inApplication;
    QString outside;
    withJoinBox(text, [&](QWidget *box) {
        auto *view = box->findChild<MarkedTextView *>();
        QVERIFY(view);
        switch (Focus(focus)) {
        case OnOk:
            break;
        case InMessage:
            QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(1, view->height() / 2));
            break;
        case InScrollingText:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            break;
        }
        box->activateWindow();
        if (focus != OnOk)
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), view,
                                      WindowDriver::windowTimeout);
        switch (Selection(selection)) {
        case Nothing:
            break;
        case All:
            QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
            QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
            break;
        case Part:
            QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
            QTest::keyClick(view, Qt::Key_Right);
            for (int i = 0; i < 7; ++i)
                QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
            break;
        }
        if (focus == OnOk)
            QCOMPARE(QApplication::focusWidget(), box->findChild<QAbstractButton *>());
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        inApplication = QGuiApplication::clipboard()->text();
        outside = clipboardSeenByOthers();
    });
    QCOMPARE(inApplication, copied);
    QCOMPARE(outside, copied);
}

namespace {
enum Gesture { Drag, DoubleClick, TripleClick, ShiftRight, SelectAllKeys, SelectAllAtOnce };

// Whether the selection's colour is painted in box of image.
bool highlighted(const QImage &image, const QRect &box, QRgb highlight)
{
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (image.valid(x, y) && image.pixel(x, y) == highlight)
                return true;
        }
    }
    return false;
}
} // namespace

void tst_JoinBox::selectionGestures_data()
{
    QTest::addColumn<int>("gesture");
    QTest::addColumn<QString>("selected");

    // The message is "ab\u00A0cd;ef;gh".
    QTest::newRow("drag") << int(Drag) << u"ab\u00A0cd"_s;
    QTest::newRow("double-click-word") << int(DoubleClick) << u"ef"_s;
    QTest::newRow("triple-click-all") << int(TripleClick) << u"ab\u00A0cd;ef;gh"_s;
    QTest::newRow("shift-right") << int(ShiftRight) << u"ab\u00A0"_s;
    QTest::newRow("ctrl-a") << int(SelectAllKeys) << u"ab\u00A0cd;ef;gh"_s;
    QTest::newRow("ctrl-a-as-the-box-opens") << int(SelectAllAtOnce) << u"ab\u00A0cd;ef;gh"_s;
}

// What a person does to select in the message selects what they meant: it is painted selected,
// copied, and the X primary selection where there is one.
void tst_JoinBox::selectionGestures()
{
    QFETCH(int, gesture);
    QFETCH(QString, selected);

    const QString text = u"ab\u00A0cd ef gh"_s;
    const QString message = u"ab\u00A0cd;ef;gh"_s;
    const qsizetype start = message.indexOf(selected);
    QString got;
    QString copied;
    QString primary;
    bool startPainted = false;
    bool afterPainted = false;
    withJoinBox(text, [&](QWidget *box) {
        auto *view = box->findChild<MarkedTextView *>();
        QVERIFY(view);
        const auto at
                = [view](qsizetype position) { return view->characterRect(position).center(); };
        const QPoint home(view->characterRect(0).left(), at(0).y());
        QGuiApplication::clipboard()->clear(QClipboard::Selection);
        switch (Gesture(gesture)) {
        case Drag:
            QTest::mousePress(view, Qt::LeftButton, {}, home);
            QTest::mouseMove(view, at(3));
            QTest::mouseMove(view, QPoint(view->characterRect(5).left(), at(5).y()));
            QTest::mouseRelease(view, Qt::LeftButton, {},
                                QPoint(view->characterRect(5).left(), at(5).y()));
            break;
        case DoubleClick:
            QTest::mouseDClick(view, Qt::LeftButton, {}, at(7));
            break;
        case TripleClick:
            QTest::mouseDClick(view, Qt::LeftButton, {}, at(7));
            QTest::mouseClick(view, Qt::LeftButton, {}, at(7));
            break;
        case ShiftRight:
            QTest::mouseClick(view, Qt::LeftButton, {}, home);
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
            break;
        case SelectAllKeys:
            QTest::mouseClick(view, Qt::LeftButton, {}, at(7));
            QTest::keySequence(view, QKeySequence::SelectAll);
            break;
        case SelectAllAtOnce:
            // The focus is on OK when the box opens.
            QVERIFY(qobject_cast<QAbstractButton *>(QApplication::focusWidget()));
            QTest::keySequence(QApplication::focusWidget(), QKeySequence::SelectAll);
            break;
        }
        got = view->selectedText();
        const QImage image = view->grab().toImage();
        const QRgb highlight = view->palette().color(QPalette::Active, QPalette::Highlight).rgb();
        startPainted = highlighted(image, view->characterRect(start), highlight);
        const qsizetype end = start + selected.size();
        afterPainted
                = end < message.size() && highlighted(image, view->characterRect(end), highlight);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        copied = QGuiApplication::clipboard()->text();
        if (QGuiApplication::clipboard()->supportsSelection())
            primary = QGuiApplication::clipboard()->text(QClipboard::Selection);
        else
            primary = selected;
    });
    QCOMPARE(got, selected);
    QVERIFY(startPainted);
    QVERIFY(!afterPainted);
    QCOMPARE(copied, selected);
    QCOMPARE(primary, selected);
}

QTEST_MAIN(tst_JoinBox)
#include "tst_joinbox.moc"
