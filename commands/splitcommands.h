// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_COMMANDS_SPLITCOMMANDS_H
#define TARVOLIN_COMMANDS_SPLITCOMMANDS_H

namespace Commands {

class WindowOperations;

// "&Split": clears the list, stores the space-split pieces in arrWords and lists them.
void listSplit(WindowOperations &window);
// Positie "Split": appends the position line of the second piece; arrWords stays as it is.
void positieSplit(WindowOperations &window);
// "&Join": shows the stored pieces glued with ";" in the message box, the one place that knows
// the glue.
void join(WindowOperations &window);

} // namespace Commands

#endif // TARVOLIN_COMMANDS_SPLITCOMMANDS_H
