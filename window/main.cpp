// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "window/frmmain.h"
#include "window/startup.h"

#include <QApplication>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    // Chosen before the application exists: Qt reads the platform when it starts.
    const QByteArray platform
            = Startup::preferredPlatform(Startup::Environment::current(argc, argv));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"tarvolin"_s);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(TARVOLIN_VERSION));
    // The Wayland app id, which desktops match with the installed desktop entry.
    QGuiApplication::setDesktopFileName(u"org.tarvolin.Tarvolin"_s);
    QApplication::setWindowIcon(Startup::applicationIcon());
    Startup::installTranslations(app);
    Startup::installAccessibility();

    Startup::announceRunning();
    frmMain window;
    Startup::closeOnTerminationRequest(window);
    window.show();
    return QApplication::exec();
}
