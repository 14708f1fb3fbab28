// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_WINDOW_STARTUP_H
#define TARVOLIN_WINDOW_STARTUP_H

#include <QByteArray>
#include <QIcon>
#include <QString>

QT_BEGIN_NAMESPACE
class QCoreApplication;
class QWidget;
QT_END_NAMESPACE

namespace Startup {

// What the platform choice depends on: the session's environment and the command line.
struct Environment
{
    QByteArray sessionType;        // XDG_SESSION_TYPE
    QByteArray display;            // DISPLAY
    QByteArray waylandDisplay;     // WAYLAND_DISPLAY
    QByteArray qpaPlatform;        // QT_QPA_PLATFORM
    bool platformArgument = false; // -platform on the command line

    static Environment current(int argc, char **argv);
};

// The platform plugins to ask Qt for, in order, or empty to leave the choice to Qt.
// On a Wayland session with an X server beside it the window goes through X: there the
// desktop draws the title bar, and most desktops honour "no minimise, no maximise", which Qt's
// own Wayland decorations ignore (what each desktop draws is in the README). Wayland remains
// the fallback; an explicit choice always wins.
QByteArray preferredPlatform(const Environment &environment);

// The program's icon, for every window it opens: the icon theme's org.tarvolin.Tarvolin where the
// desktop has it installed, else the sizes built into the program (the build tree, Windows).
QIcon applicationIcon();

// Installs Qt's own translations and ours for the user's locale, so the toolkit's texts
// (the text box's context menu, the box buttons) follow the desktop's language.
void installTranslations(QCoreApplication &application);

// Makes the program's widgets present themselves to screen readers as they are meant to, through
// one accessibility factory installed once: the Join box as an alert, the display's widgets as
// the display layer has them (DisplayAccessibility). Called once, before the first window.
void installAccessibility();

// Closes window, as its close box does, when the system asks the program to end (SIGTERM on
// Unix, as when the session ends), so that it ends the same way, with status 0.
void closeOnTerminationRequest(QWidget &window);

// On Windows, holds a named mutex for as long as the program runs: the installer and the
// uninstaller look for it and wait until the program is closed instead of replacing or removing
// files in use (Windows refuses some of them, and the rest would go). Elsewhere nothing.
void announceRunning();

} // namespace Startup

#endif // TARVOLIN_WINDOW_STARTUP_H
