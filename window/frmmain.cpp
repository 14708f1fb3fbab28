// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "window/frmmain.h"

#include "commands/awkcommands.h"
#include "commands/functioncommands.h"
#include "commands/splitcommands.h"
#include "fieldsplitter/fieldsplitter.h"
#include "resultrowdelegate.h"
#include "window/joinbox.h"
#include "window/resultlistmodel.h"
#include "window/resultlistview.h"
#include "window/textline.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

#include <iterator>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The layout is designed in twips; 15 of them make one logical pixel.
constexpr int px(int twips)
{
    return twips / 15;
}

constexpr int ButtonWidth = px(1215);
constexpr int ButtonHeight = px(495);
constexpr int OpdelenColumn = px(3240);
constexpr int PositieColumn = px(4560);

} // namespace

// The window's parts keep the names, captions and order the program has always had, because
// they are how the parts are found: by the tests, by accessibility tools and by users' own
// automation scripts, which know the window as it was first written. So the
// object names (frmMain, txtString, vsAwk1, lblheader1 beside lblHeader2...), the handlers'
// names (cmdAwk_Click...), the captions, the title "Form1", the layout in twips and the tab order
// (Exit before Clear, the order the controls were placed in) are the program's fixed interface,
// odd ones included: tidying one is a change to the program, not to its code.
//
// A title, a system menu and a close box, no minimise or maximise box. On Windows the fixed-size
// dialog hint gives the thin fixed border (without it the frame is a sizing one, only locked);
// the price is that the window keeps its pixel size when it moves to a screen of another DPI.
frmMain::frmMain(QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , txtString(new TextLine(u"Text1"_s, this))
    , lstString(new ResultListView(this))
    , cmdAwk(addButton(u"cmdAwk"_s, u"&Awk"_s, OpdelenColumn, px(840)))
    , cmdFunction(addButton(u"cmdFunction"_s, u"&Function"_s, OpdelenColumn, px(1440)))
    , cmdSplit(addButton(u"cmdSplit"_s, u"&Split"_s, OpdelenColumn, px(2040)))
    , cmdExit(addButton(u"cmdExit"_s, u"E&xit"_s, OpdelenColumn, px(4200)))
    , cmdClear(addButton(u"cmdClear"_s, u"&Clear"_s, OpdelenColumn, px(3600)))
    , cmdPositieAwk(addButton(u"cmdPositieAwk"_s, u"Awk"_s, PositieColumn, px(840)))
    , lblheader1(new QLabel(u"Opdelen"_s, this))
    , lblHeader2(new QLabel(u"Positie"_s, this))
    , cmdPositieFunction(addButton(u"cmdPositieFunction"_s, u"Function"_s, PositieColumn, px(1440)))
    , cmdPositieSplit(addButton(u"cmdPositieSplit"_s, u"Split"_s, PositieColumn, px(2040)))
    , cmdJoin(addButton(u"cmdJoin"_s, u"&Join"_s, PositieColumn, px(2640)))
    , m_lstStringItems(new ResultListModel(this))
    , m_vsAwk1(new FieldSplitter(this))
{
    setObjectName(u"frmMain"_s);
    setWindowTitle(u"Form1"_s);
    setFixedSize(px(6090), px(4860));

    txtString->setObjectName(u"txtString"_s);
    txtString->setGeometry(px(120), px(120), px(5655), px(285));
    // The line holds at most the largest 16-bit number of characters, so that every count,
    // position and list index of the word methods stays within 16 bits, as the window's design
    // has them. Far longer texts would also make every key press and every repaint of the line
    // cost many frames, and a Join far more (bench/bench_commands: typing). What does not fit
    // is told, never dropped silently.
    txtString->setMaxLength(std::numeric_limits<qint16>::max());
    // The line's note wraps to the list's column, below it, leaving the captions in view.
    txtString->setNoteWidth(px(2895));

    lstString->setObjectName(u"lstString"_s);
    lstString->setGeometry(px(120), px(600), px(2895), px(4155));
    lstString->setModel(m_lstStringItems);
    lstString->setItemDelegate(new ResultRowDelegate(lstString));
    lstString->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every row is one line of text: uniform rows keep long listings fast to lay out and scroll;
    // each row is as wide as the widest (ResultRowDelegate).
    lstString->setUniformItemSizes(true);

    lblheader1->setObjectName(u"lblheader1"_s);
    lblheader1->move(OpdelenColumn, px(600));
    lblheader1->adjustSize();
    lblHeader2->setObjectName(u"lblHeader2"_s);
    lblHeader2->move(PositieColumn, px(600));
    lblHeader2->adjustSize();

    m_vsAwk1->setObjectName(u"vsAwk1"_s);

    txtString->setAccessibleName(tr("Sentence"));
    lstString->setAccessibleName(tr("Words"));
    // The two columns share captions; the tooltips, which screen readers read as the
    // description too, tell the buttons apart.
    cmdAwk->setToolTip(tr("List every word, cut by the awk-style field splitter"));
    cmdFunction->setToolTip(tr("List every word, cut by GetWord"));
    cmdSplit->setToolTip(tr("List every word, cut at each space, and keep them for Join"));
    cmdExit->setToolTip(tr("Close the program"));
    cmdClear->setToolTip(tr("Empty the list"));
    cmdPositieAwk->setToolTip(tr("Add the second word, cut by the awk-style field splitter"));
    cmdPositieFunction->setToolTip(tr("Add the second word, cut by GetWord"));
    cmdPositieSplit->setToolTip(tr("Add the second word, cut at each space"));
    cmdJoin->setToolTip(tr("Show the words of the last Split joined with semicolons"));

    QWidget *const tabOrder[] = {txtString,          lstString,       cmdAwk,   cmdFunction,
                                 cmdSplit,           cmdExit,         cmdClear, cmdPositieAwk,
                                 cmdPositieFunction, cmdPositieSplit, cmdJoin};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // Esc anywhere in the window presses Exit, the window's cancel button.
    auto *cancel = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(cancel, &QShortcut::activated, cmdExit, &QPushButton::click);

    connect(cmdAwk, &QPushButton::clicked, this, &frmMain::cmdAwk_Click);
    connect(cmdFunction, &QPushButton::clicked, this, &frmMain::cmdFunction_Click);
    connect(cmdSplit, &QPushButton::clicked, this, &frmMain::cmdSplit_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmMain::cmdExit_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmMain::cmdClear_Click);
    connect(cmdPositieAwk, &QPushButton::clicked, this, &frmMain::cmdPositieAwk_Click);
    connect(cmdPositieFunction, &QPushButton::clicked, this, &frmMain::cmdPositieFunction_Click);
    connect(cmdPositieSplit, &QPushButton::clicked, this, &frmMain::cmdPositieSplit_Click);
    connect(cmdJoin, &QPushButton::clicked, this, &frmMain::cmdJoin_Click);

    frmMain_Load();
}

QPushButton *frmMain::addButton(const QString &name, const QString &caption, int left, int top)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setGeometry(left, top, ButtonWidth, ButtonHeight);
    // Enter presses the button that has the focus, as Space does; the window has no default
    // button, so Enter anywhere else presses nothing.
    button->setAutoDefault(true);
    return button;
}

void frmMain::frmMain_Load()
{
    txtString->setText(u"De kat krabt de krullen van de trap "_s);
    txtString->setFocus();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    event->accept();
    frmMain_Unload();
}

void frmMain::frmMain_Unload()
{
    // Closing the window ends the program, whatever else may still be open.
    QCoreApplication::quit();
}

QString frmMain::text() const
{
    return txtString->text();
}

void frmMain::appendItems(const Words::WordList &items)
{
    const bool wasEmpty = m_lstStringItems->rowCount() == 0;
    m_lstStringItems->append(items);
    // A listing is read from its first row; a line added below it must come into view.
    if (wasEmpty)
        lstString->scrollToTop();
    else
        lstString->scrollTo(m_lstStringItems->index(m_lstStringItems->rowCount() - 1));
}

void frmMain::clear()
{
    cmdClear_Click();
}

Words::WordList frmMain::arrWords() const
{
    return m_arrWords;
}

void frmMain::setArrWords(const Words::WordList &words)
{
    m_arrWords = words;
}

FieldSplitterDispatch &frmMain::vsAwk1()
{
    return *m_vsAwk1;
}

void frmMain::showJoined(const QStringList &pieces, const QString &separator)
{
    JoinBox box(u"Tarvolin"_s, pieces, separator, this);
    box.exec();
}

void frmMain::cmdAwk_Click()
{
    Commands::listAwk(*this);
}

void frmMain::cmdFunction_Click()
{
    Commands::listFunction(*this);
}

void frmMain::cmdSplit_Click()
{
    Commands::listSplit(*this);
}

void frmMain::cmdExit_Click()
{
    close();
}

void frmMain::cmdClear_Click()
{
    m_lstStringItems->clear();
}

void frmMain::cmdPositieAwk_Click()
{
    Commands::positieAwk(*this);
}

void frmMain::cmdPositieFunction_Click()
{
    Commands::positieFunction(*this);
}

void frmMain::cmdPositieSplit_Click()
{
    Commands::positieSplit(*this);
}

void frmMain::cmdJoin_Click()
{
    Commands::join(*this);
}
