// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_COMMANDS_FUNCTIONCOMMANDS_H
#define TARVOLIN_COMMANDS_FUNCTIONCOMMANDS_H

namespace Commands {

class WindowOperations;

// "&Function": clears the list, then lists every word GetWord yields,
// up to and including the first empty one.
void listFunction(WindowOperations &window);
// Positie "Function": appends the position line of GetWord's second word.
void positieFunction(WindowOperations &window);

} // namespace Commands

#endif // TARVOLIN_COMMANDS_FUNCTIONCOMMANDS_H
