// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_WINDOW_FRMMAIN_H
#define TARVOLIN_WINDOW_FRMMAIN_H

// Tarvolin shows three ways of cutting a sentence into words side by side.
// The program is layered, and each layer only knows the ones below it:
//   window/         frmMain: the controls, start-up, shutdown, Clear and Exit
//   display/        a text shown with every character visible: the list's
//                   rows, the Join box's selectable, readable view; it knows
//                   only Qt, none of the layers below
//   commands/       one procedure per word command, speaking to the window
//                   through WindowOperations
//   words/          the word logic on plain text (GetWord, space split, join)
//   fieldsplitter/  the awk-style field splitter behind its automation interface
//   text/           the one loop that cuts a text at a separator, under both
//                   words/ and fieldsplitter/

#include "commands/windowoperations.h"

#include <QWidget>

QT_BEGIN_NAMESPACE
class QLabel;
class QPushButton;
QT_END_NAMESPACE

class FieldSplitter;
class ResultListModel;
class ResultListView;
class TextLine;

class frmMain : public QWidget, public Commands::WindowOperations
{
    Q_OBJECT

public:
    explicit frmMain(QWidget *parent = nullptr);

    // WindowOperations
    QString text() const override;
    void appendItems(const Words::WordList &items) override;
    void clear() override;
    Words::WordList arrWords() const override;
    void setArrWords(const Words::WordList &words) override;
    FieldSplitterDispatch &vsAwk1() override;
    void showJoined(const QStringList &pieces, const QString &separator) override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QPushButton *addButton(const QString &name, const QString &caption, int left, int top);
    void frmMain_Load();
    void frmMain_Unload();

    void cmdAwk_Click();
    void cmdFunction_Click();
    void cmdSplit_Click();
    void cmdExit_Click();
    void cmdClear_Click();
    void cmdPositieAwk_Click();
    void cmdPositieFunction_Click();
    void cmdPositieSplit_Click();
    void cmdJoin_Click();

    TextLine *txtString;
    ResultListView *lstString;
    QPushButton *cmdAwk;
    QPushButton *cmdFunction;
    QPushButton *cmdSplit;
    QPushButton *cmdExit;
    QPushButton *cmdClear;
    QPushButton *cmdPositieAwk;
    QLabel *lblheader1;
    QLabel *lblHeader2;
    QPushButton *cmdPositieFunction;
    QPushButton *cmdPositieSplit;
    QPushButton *cmdJoin;
    ResultListModel *m_lstStringItems;
    FieldSplitter *m_vsAwk1;
    Words::WordList m_arrWords;
};

#endif // TARVOLIN_WINDOW_FRMMAIN_H
