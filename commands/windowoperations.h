// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_COMMANDS_WINDOWOPERATIONS_H
#define TARVOLIN_COMMANDS_WINDOWOPERATIONS_H

#include "words/wordlist.h"

#include <QString>
#include <QStringList>

class FieldSplitterDispatch;

namespace Commands {

// What the main window offers the command procedures. The commands know the
// window only through this, so they run the same against a stand-in in tests.
class WindowOperations
{
public:
    virtual ~WindowOperations() = default;

    // The current text of the input line, read afresh on every call.
    virtual QString text() const = 0;
    // Adds items at the end of the result list, in order, as one update.
    virtual void appendItems(const Words::WordList &items) = 0;
    void appendItem(const QString &item) { appendItems(Words::WordList::fromStrings({item})); }
    // Runs the window's Clear command.
    virtual void clear() = 0;
    // The stored word list of the window.
    virtual Words::WordList arrWords() const = 0;
    virtual void setArrWords(const Words::WordList &words) = 0;
    // The window's field-splitter component.
    virtual FieldSplitterDispatch &vsAwk1() = 0;
    // Shows pieces joined by separator in the program's modal message box, and returns once it
    // is dismissed. The message is pieces.join(separator); the box is told which is which.
    virtual void showJoined(const QStringList &pieces, const QString &separator) = 0;

protected:
    WindowOperations() = default;
    Q_DISABLE_COPY_MOVE(WindowOperations)
};

} // namespace Commands

#endif // TARVOLIN_COMMANDS_WINDOWOPERATIONS_H
