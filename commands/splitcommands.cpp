#include "commands/splitcommands.h"

#include "commands/windowoperations.h"
#include "words/positionline.h"
#include "words/spacesplit.h"

namespace Commands {

void listSplit(WindowOperations &window)
{
    window.clear();
    window.setArrWords(spaceSplit(window.text()));
    window.appendItems(window.arrWords());
}

void positieSplit(WindowOperations &window)
{
    const QStringList pieces = spaceSplit(window.text());
    // A text without a space has no second piece: show it as empty, as Positie "Function" does.
    window.appendItems({positionLine(pieces.value(1))});
}

void join(WindowOperations &window)
{
    window.showMessage(joinWords(window.arrWords(), u";"));
}

} // namespace Commands
