// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
// The list commands on the real window at the longest text the box holds,
// against the floor: the same items put into a bare list widget as fast as Qt allows.
#include "benchtexts.h"
#include "window/frmmain.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype Longest = 32767;

frmMain *window = nullptr;

void command(benchmark::State &state, const char *button)
{
    window->findChild<QLineEdit *>(u"txtString"_s)->setText(BenchTexts::worstCase(Longest));
    auto *press = window->findChild<QPushButton *>(QString::fromLatin1(button));
    auto *list = window->findChild<QListView *>(u"lstString"_s);
    for (auto _ : state) {
        press->click();
        // Let the list lay itself out and paint, as it would for the user.
        QCoreApplication::processEvents();
    }
    state.counters["items"] = double(list->model()->rowCount());
}

void floor(benchmark::State &state)
{
    QListWidget list;
    list.setUniformItemSizes(true);
    list.resize(193, 277);
    list.show();
    QStringList items = QStringList(Longest / 2 + 1, u"a"_s);
    items.last().clear();
    for (auto _ : state) {
        list.clear();
        list.addItems(items);
        QCoreApplication::processEvents();
    }
    state.counters["items"] = double(list.count());
}

} // namespace

BENCHMARK_CAPTURE(command, function, "cmdFunction")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(command, split, "cmdSplit")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(command, awk, "cmdAwk")->Unit(benchmark::kMillisecond);
BENCHMARK(floor)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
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
    return 0;
}
