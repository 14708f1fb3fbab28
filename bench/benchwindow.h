// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#ifndef TARVOLIN_BENCH_BENCHWINDOW_H
#define TARVOLIN_BENCH_BENCHWINDOW_H

// The main of a suite that measures the real window: the application (offscreen unless a platform
// is given), one frmMain shown for every benchmark of the suite, then the benchmarks.

#include "window/frmmain.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace BenchWindow {

// Runs the suite's benchmarks with window pointing at the shown main window.
inline int run(int argc, char **argv, frmMain *&window)
{
    // The offscreen platform says this of every window it shows.
    static const QtMessageHandler toolkit = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
                if (!message.contains(QLatin1StringView("propagateSizeHints")))
                    toolkit(type, context, message);
            });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto mainWindow = std::make_unique<frmMain>();
    mainWindow->show();
    QCoreApplication::processEvents();
    window = mainWindow.get();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window = nullptr;
    return 0;
}

} // namespace BenchWindow

#endif // TARVOLIN_BENCH_BENCHWINDOW_H
