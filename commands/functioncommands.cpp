// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "commands/functioncommands.h"

#include "commands/windowoperations.h"
#include "words/getword.h"
#include "words/positionline.h"

using namespace Words;

namespace Commands {

void listFunction(WindowOperations &window)
{
    window.clear();
    window.appendItems(functionListing(window.text(), u' '));
}

void positieFunction(WindowOperations &window)
{
    window.appendItem(positionLine(GetWord(window.text(), 2, u' ')));
}

} // namespace Commands
