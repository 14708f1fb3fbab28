// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
// The display of texts dense with marks, and of emoji, as a person meets it: the Join box opened,
// laid out and painted; one long piece, and many, listed by the real window; one step of the list's
// horizontal scroll bar along that piece; and a repaint of its row. Each at four lengths, so
// that bench/run can tell how the time grows.
#include "benchtexts.h"
#include "benchwindow.h"
#include "display/markedtextview.h"
#include "window/frmmain.h"
#include "window/joinbox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using TextOfLength = QString (*)(qsizetype);

frmMain *window = nullptr;
// Counts the texts listed, over every run and repetition, so that each is new.
int64_t listed = 0;

// Counts the paints of the widgets it watches, so that a benchmark knows it measured one.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// The Join box for the pieces of a Split, as the window opens it: sized for its message, shown
// and painted.
std::unique_ptr<QWidget> openJoinBox(const QStringList &pieces, PaintCounter *counter)
{
    auto box = std::make_unique<JoinBox>(u"Tarvolin"_s, pieces, u";"_s, window);
    box->findChild<MarkedTextView *>()->installEventFilter(counter);
    box->show();
    QCoreApplication::processEvents();
    return box;
}

void joinBox(benchmark::State &state, TextOfLength make)
{
    const QStringList pieces = make(qsizetype(state.range(0))).split(u' ');
    PaintCounter counter;
    for (auto _ : state) {
        std::unique_ptr<QWidget> box = openJoinBox(pieces, &counter);
        state.PauseTiming();
        box.reset();
        state.ResumeTiming();
    }
    state.counters["paints"] = double(counter.paints) / double(state.iterations());
}

QListView *list()
{
    return window->findChild<QListView *>(u"lstString"_s);
}

// The text, different in its first characters each time, so that nothing laid out for an
// earlier one is of use.
QString fresh(const QString &text, int64_t round)
{
    QString unique = QString::number(round);
    return unique + text.sliced(qMin(unique.size(), text.size()));
}

// One long piece listed by the real window's button, laid out and painted.
void longPiece(benchmark::State &state, TextOfLength make, const char *button)
{
    const QString text = make(qsizetype(state.range(0)));
    auto *line = window->findChild<QLineEdit *>(u"txtString"_s);
    auto *press = window->findChild<QPushButton *>(QString::fromLatin1(button));
    PaintCounter counter;
    list()->viewport()->installEventFilter(&counter);
    for (auto _ : state) {
        state.PauseTiming();
        line->setText(fresh(text, ++listed));
        QCoreApplication::processEvents();
        state.ResumeTiming();
        press->click();
        QCoreApplication::processEvents();
    }
    list()->viewport()->removeEventFilter(&counter);
    state.counters["paints"] = double(counter.paints) / double(state.iterations());
}

// The long piece listed by Split, the list scrolled to its middle.
void listScrolledToMiddle(const QString &text)
{
    window->findChild<QLineEdit *>(u"txtString"_s)->setText(text);
    window->findChild<QPushButton *>(u"cmdSplit"_s)->click();
    QCoreApplication::processEvents();
    QScrollBar *bar = list()->horizontalScrollBar();
    bar->setValue(bar->maximum() / 2);
    QCoreApplication::processEvents();
}

// One click on the horizontal scroll bar's arrow, to the right and back in turn, repainted.
void scrollStep(benchmark::State &state, TextOfLength make)
{
    listScrolledToMiddle(make(qsizetype(state.range(0))));
    QScrollBar *bar = list()->horizontalScrollBar();
    PaintCounter counter;
    list()->viewport()->installEventFilter(&counter);
    bool right = true;
    for (auto _ : state) {
        bar->triggerAction(right ? QAbstractSlider::SliderSingleStepAdd
                                 : QAbstractSlider::SliderSingleStepSub);
        right = !right;
        QCoreApplication::processEvents();
    }
    list()->viewport()->removeEventFilter(&counter);
    state.counters["paints"] = double(counter.paints) / double(state.iterations());
    state.counters["range"] = double(bar->maximum());
}

// The long piece's row repainted where the list shows it.
void rowPaint(benchmark::State &state, TextOfLength make)
{
    listScrolledToMiddle(make(qsizetype(state.range(0))));
    const QRect row = list()->visualRect(list()->model()->index(0, 0));
    const QRect shown = row.intersected(list()->viewport()->rect());
    for (auto _ : state)
        list()->viewport()->repaint(shown);
}

void lengths(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Arg(2048)->Arg(8192)->Arg(16384)->Arg(32767)->Unit(benchmark::kMillisecond);
}

// A listing is quick beside putting its new text into the line, which is not measured: a fixed
// number of listings, or a quick one would be repeated until the untimed part took minutes.
void listings(benchmark::internal::Benchmark *benchmark)
{
    lengths(benchmark);
    benchmark->Iterations(20);
}

} // namespace

BENCHMARK_CAPTURE(joinBox, dense, BenchTexts::markDense)->Apply(lengths);
BENCHMARK_CAPTURE(joinBox, piece, BenchTexts::markedPiece)->Apply(lengths);
BENCHMARK_CAPTURE(joinBox, plain, BenchTexts::plainWords)->Apply(lengths);
BENCHMARK_CAPTURE(joinBox, rtlPiece, BenchTexts::markedRightToLeftPiece)->Apply(lengths);
BENCHMARK_CAPTURE(joinBox, rtlControls, BenchTexts::rightToLeftControls)->Apply(lengths);
BENCHMARK_CAPTURE(joinBox, mixed, BenchTexts::mixedPiece)->Apply(lengths);
BENCHMARK_CAPTURE(joinBox, emoji, BenchTexts::emojiDense)->Apply(lengths);
BENCHMARK_CAPTURE(longPiece, split, BenchTexts::markedPiece, "cmdSplit")->Apply(listings);
BENCHMARK_CAPTURE(longPiece, function, BenchTexts::markedPiece, "cmdFunction")->Apply(listings);
BENCHMARK_CAPTURE(longPiece, manyRows, BenchTexts::longMarkedPieces, "cmdSplit")->Apply(listings);
BENCHMARK_CAPTURE(longPiece, rtlSplit, BenchTexts::markedRightToLeftPiece, "cmdSplit")
        ->Apply(listings);
BENCHMARK_CAPTURE(longPiece, rtlControlsSplit, BenchTexts::rightToLeftControls, "cmdSplit")
        ->Apply(listings);
BENCHMARK_CAPTURE(longPiece, mixedSplit, BenchTexts::mixedPiece, "cmdSplit")->Apply(listings);
BENCHMARK_CAPTURE(longPiece, emojiFunction, BenchTexts::emojiPiece, "cmdFunction")->Apply(listings);
BENCHMARK_CAPTURE(scrollStep, piece, BenchTexts::markedPiece)->Apply(lengths);
BENCHMARK_CAPTURE(scrollStep, emojiPiece, BenchTexts::emojiPiece)->Apply(lengths);
BENCHMARK_CAPTURE(scrollStep, rtlPiece, BenchTexts::markedRightToLeftPiece)->Apply(lengths);
BENCHMARK_CAPTURE(scrollStep, rtlControls, BenchTexts::rightToLeftControls)->Apply(lengths);
BENCHMARK_CAPTURE(scrollStep, mixed, BenchTexts::mixedPiece)->Apply(lengths);
BENCHMARK_CAPTURE(rowPaint, piece, BenchTexts::markedPiece)->Apply(lengths);
BENCHMARK_CAPTURE(rowPaint, rtlPiece, BenchTexts::markedRightToLeftPiece)->Apply(lengths);
BENCHMARK_CAPTURE(rowPaint, rtlControls, BenchTexts::rightToLeftControls)->Apply(lengths);
BENCHMARK_CAPTURE(rowPaint, mixed, BenchTexts::mixedPiece)->Apply(lengths);
BENCHMARK_CAPTURE(rowPaint, emojiPiece, BenchTexts::emojiPiece)->Apply(lengths);

int main(int argc, char **argv)
{
    return BenchWindow::run(argc, argv, window);
}
