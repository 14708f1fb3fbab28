// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
// The list commands on the real window at the longest text the box holds,
// against the floor: the same items put into a bare list widget as fast as Qt allows;
// and a key typed into the box at that length and, with its limit lifted, far beyond.
#include "benchtexts.h"
#include "benchwindow.h"
#include "window/frmmain.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <algorithm>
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

// One character typed at the end of the text line, laid out and painted, and taken out again
// untimed.
void typing(benchmark::State &state)
{
    const auto length = qsizetype(state.range(0));
    auto *line = window->findChild<QLineEdit *>(u"txtString"_s);
    const int limit = line->maxLength();
    line->setMaxLength(int(std::max<qsizetype>(limit, length)));
    line->setText(BenchTexts::sampleRepeated(length - 1));
    line->setFocus();
    QCoreApplication::processEvents();
    const auto key = [line](Qt::Key code, const QString &text) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QCoreApplication::sendEvent(line, &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
        QCoreApplication::sendEvent(line, &release);
        QCoreApplication::processEvents();
    };
    for (auto _ : state) {
        key(Qt::Key_X, u"x"_s);
        state.PauseTiming();
        key(Qt::Key_Backspace, QString());
        state.ResumeTiming();
    }
    state.counters["length"] = double(line->text().size() + 1);
    line->setMaxLength(limit);
    line->clear();
}

} // namespace

BENCHMARK(typing)->Arg(Longest)->Arg(1048576)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(command, function, "cmdFunction")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(command, split, "cmdSplit")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(command, awk, "cmdAwk")->Unit(benchmark::kMillisecond);
BENCHMARK(floor)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return BenchWindow::run(argc, argv, window);
}
