// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "window/startup.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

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

} // namespace Startup
