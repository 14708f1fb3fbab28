#ifndef TARVOLIN_WINDOW_MESSAGEBOX_H
#define TARVOLIN_WINDOW_MESSAGEBOX_H

#include <QString>

class QWidget;

namespace MessageBox {

// Shows text in a modal box with one OK button and no icon, and returns once
// the user dismisses it. The text is shown literally, never as markup. A text
// too long for an ordinary message box goes into a scrolling view that fits the screen.
void show(QWidget *parent, const QString &title, const QString &text);

} // namespace MessageBox

#endif // TARVOLIN_WINDOW_MESSAGEBOX_H
