// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "window/startup.h"

#include "display/displayaccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QDirIterator>
#include <QLibraryInfo>
#include <QLocale>
#include <QSocketNotifier>
#include <QTranslator>
#include <QWidget>

#include <cstring>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace Startup {

Environment Environment::current(int argc, char **argv)
{
    Environment environment;
    environment.sessionType = qgetenv("XDG_SESSION_TYPE");
    environment.display = qgetenv("DISPLAY");
    environment.waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    environment.qpaPlatform = qgetenv("QT_QPA_PLATFORM");
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            environment.platformArgument = true;
    }
    return environment;
}

QByteArray preferredPlatform(const Environment &environment)
{
    if (environment.platformArgument || !environment.qpaPlatform.isEmpty())
        return {};
    const bool wayland
            = environment.sessionType == "wayland" || !environment.waylandDisplay.isEmpty();
    if (wayland && !environment.display.isEmpty())
        return "xcb;wayland";
    return {};
}

QIcon applicationIcon()
{
    QIcon builtIn;
    QDirIterator sizes(u":/icons"_s, {u"org.tarvolin.Tarvolin.png"_s}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (sizes.hasNext())
        builtIn.addFile(sizes.next());
    return QIcon::fromTheme(u"org.tarvolin.Tarvolin"_s, builtIn);
}

void installTranslations(QCoreApplication &application)
{
    const QLocale locale;
    auto *qt = new QTranslator(&application);
    if (qt->load(locale, u"qtbase"_s, u"_"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    auto *ours = new QTranslator(&application);
    if (ours->load(locale, u"tarvolin"_s, u"_"_s, u":/i18n"_s))
        QCoreApplication::installTranslator(ours);
}

namespace {

// An alert, as the toolkit's message box is to a screen reader: its name is the title and its
// description the message, which a reader speaks when the box opens.
QAccessibleInterface *accessibleFor(const QString &className, QObject *object)
{
    if (className == u"JoinBox"_s && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::AlertMessage);
    return DisplayAccessibility::create(className, object);
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(accessibleFor);
}

#ifdef Q_OS_UNIX
namespace {

// A signal handler may do next to nothing: it writes one byte that the event loop then reads.
int terminationSockets[2] = {-1, -1};

void onTerminationSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(terminationSockets[1], &byte, 1);
}

} // namespace

void closeOnTerminationRequest(QWidget &window)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, terminationSockets) != 0)
        return;
    auto *notifier = new QSocketNotifier(terminationSockets[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
        char byte;
        [[maybe_unused]] const ssize_t read = ::read(terminationSockets[0], &byte, 1);
        window.close();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
}
#else
void closeOnTerminationRequest(QWidget &)
{
    // Windows ends a program through its windows: the close box and WM_CLOSE.
}
#endif

#ifdef Q_OS_WIN
void announceRunning()
{
    // Global: another user's session runs the same installed files. Never closed: Windows
    // releases it when the process ends, however it ends. The name is the installer's too.
    ::CreateMutexW(nullptr, FALSE, L"Global\\org.tarvolin.Tarvolin");
}
#else
void announceRunning() { }
#endif

} // namespace Startup
