// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "commands/splitcommands.h"

#include "commands/windowoperations.h"
#include "words/positionline.h"
#include "words/spacesplit.h"

using namespace Words;

namespace Commands {

void listSplit(WindowOperations &window)
{
    window.clear();
    window.setArrWords(spaceSplit(window.text()));
    window.appendItems(window.arrWords());
}

void positieSplit(WindowOperations &window)
{
    const WordList pieces = spaceSplit(window.text());
    // A text without a space has no second piece: show it as empty, as Positie "Function" does.
    const QStringView second = pieces.size() > 1 ? pieces.at(1) : QStringView();
    window.appendItem(positionLine(second));
}

void join(WindowOperations &window)
{
    window.showJoined(window.arrWords().toStringList(), QStringLiteral(";"));
}

} // namespace Commands
