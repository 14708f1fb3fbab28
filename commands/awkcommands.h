#ifndef TARVOLIN_COMMANDS_AWKCOMMANDS_H
#define TARVOLIN_COMMANDS_AWKCOMMANDS_H

class WindowOperations;

namespace Commands {

// "&Awk": clears the list and lists every field the window's field splitter yields.
void listAwk(WindowOperations &window);
// Positie "Awk": appends the position line of field 2.
void positieAwk(WindowOperations &window);

} // namespace Commands

#endif // TARVOLIN_COMMANDS_AWKCOMMANDS_H
