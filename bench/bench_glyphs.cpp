// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
// What asking the font which characters it cannot paint, and which sequences and marks it shows,
// adds to a row's marks, against the marks alone and the layout that draws them.
#include "benchtexts.h"
#include "display/glyphcoverage.h"
#include "display/markedtextlayout.h"
#include "display/paintedmarks.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype Longest = 32767; // the longest text the line takes

QString repeated(const QString &sample, qsizetype length)
{
    QString text = sample.repeated(length / sample.size() + 1);
    text.truncate(length);
    return text;
}

// A mark every other character.
QString markDense()
{
    return repeated(u"a\tb\u00A0c d\u00A0\te "_s, Longest);
}

// Ideographs, kana, emoji and a flag, most of them from fallback fonts.
QString cjkAndEmoji()
{
    return repeated(u"猫は\U0001F408が好き \U0001F600 中国語の文字 \U0001F1F3\U0001F1F1 한국어 "_s,
                    Longest);
}

// Sequences, skin tones and flags, without a letter between them.
QString emojiDense()
{
    return BenchTexts::emojiDense(Longest);
}

// Letters with accents, some of them combining, and Arabic that joins.
QString combiningAndJoined()
{
    return repeated(u"Cafe\u0301 na\u0308ive \u1EC7 x\u0323\u0301 \u0628\u0628\u0644\u0627 "_s,
                    Longest);
}

using TextMaker = QString (*)();

void visibleMarks(benchmark::State &state, TextMaker make)
{
    const QString text = make();
    for (auto _ : state)
        benchmark::DoNotOptimize(VisibleChars::marks(text));
}

// The cache warm, as every row after the first that shows these characters finds it.
void glyphMarks(benchmark::State &state, TextMaker make)
{
    const QString text = make();
    const QFont font = QApplication::font();
    GlyphCoverage::marks(text, font);
    for (auto _ : state)
        benchmark::DoNotOptimize(GlyphCoverage::marks(text, font));
}

// Each time a font not seen before, so every distinct character is judged.
void glyphMarksCold(benchmark::State &state, TextMaker make)
{
    const QString text = make();
    QFont font = QApplication::font();
    int size = 100;
    for (auto _ : state) {
        font.setPixelSize(++size);
        benchmark::DoNotOptimize(GlyphCoverage::marks(text, font));
    }
}

// The marks as the font paints them, the cache warm.
void paintedMarks(benchmark::State &state, TextMaker make)
{
    const QString text = make();
    const QFont font = QApplication::font();
    PaintedMarks::marks(text, font);
    for (auto _ : state)
        benchmark::DoNotOptimize(PaintedMarks::marks(text, font));
}

// Each time a font not seen before, so every distinct character and cluster is judged.
void paintedMarksCold(benchmark::State &state, TextMaker make)
{
    const QString text = make();
    QFont font = QApplication::font();
    int size = 100;
    for (auto _ : state) {
        font.setPixelSize(++size);
        benchmark::DoNotOptimize(PaintedMarks::marks(text, font));
    }
}

void layout(benchmark::State &state, TextMaker make)
{
    const QString text = make();
    const QFont font = QApplication::font();
    const QList<VisibleChars::Mark> marks = GlyphCoverage::marks(text, font);
    for (auto _ : state) {
        MarkedTextLayout marked(MarkedText(text, marks), font);
        benchmark::DoNotOptimize(marked.oneLine()->naturalWidth());
    }
}

} // namespace

BENCHMARK_CAPTURE(visibleMarks, markDense, markDense)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(glyphMarks, markDense, markDense)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(layout, markDense, markDense)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(visibleMarks, cjkAndEmoji, cjkAndEmoji)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(glyphMarks, cjkAndEmoji, cjkAndEmoji)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(glyphMarksCold, cjkAndEmoji, cjkAndEmoji)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(layout, cjkAndEmoji, cjkAndEmoji)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(paintedMarks, markDense, markDense)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(paintedMarks, cjkAndEmoji, cjkAndEmoji)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(paintedMarksCold, cjkAndEmoji, cjkAndEmoji)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(glyphMarks, emojiDense, emojiDense)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(paintedMarks, emojiDense, emojiDense)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(paintedMarksCold, emojiDense, emojiDense)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(layout, emojiDense, emojiDense)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(glyphMarks, combiningAndJoined, combiningAndJoined)
        ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(paintedMarks, combiningAndJoined, combiningAndJoined)
        ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(paintedMarksCold, combiningAndJoined, combiningAndJoined)
        ->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
