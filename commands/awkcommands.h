// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_COMMANDS_AWKCOMMANDS_H
#define TARVOLIN_COMMANDS_AWKCOMMANDS_H

namespace Commands {

class WindowOperations;

// "&Awk": clears the list and lists every field the window's field splitter yields.
void listAwk(WindowOperations &window);
// Positie "Awk": appends the position line of field 2.
void positieAwk(WindowOperations &window);

} // namespace Commands

#endif // TARVOLIN_COMMANDS_AWKCOMMANDS_H
