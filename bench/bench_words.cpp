// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
// The word logic on growing texts, with a complexity fit per method and shape.
#include "benchtexts.h"
#include "fieldsplitter/fieldsplitter.h"
#include "words/getword.h"
#include "words/spacesplit.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

using TextMaker = QString (*)(qsizetype);

void functionListing(benchmark::State &state, TextMaker make)
{
    const QString text = make(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(Words::functionListing(text, u' '));
    state.SetComplexityN(state.range(0));
}

void split(benchmark::State &state, TextMaker make)
{
    const QString text = make(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(Words::spaceSplit(text));
    state.SetComplexityN(state.range(0));
}

void join(benchmark::State &state, TextMaker make)
{
    const Words::WordList pieces = Words::spaceSplit(make(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(pieces.join(u";"));
    state.SetComplexityN(state.range(0));
}

void fieldSplitter(benchmark::State &state, TextMaker make)
{
    // A fresh copy each time, so the component cannot skip the split as unchanged.
    const QString text = make(state.range(0));
    FieldSplitter splitter;
    for (auto _ : state) {
        splitter.putProperty(FieldSplitterDispId::Separator, u" "_s);
        splitter.putProperty(FieldSplitterDispId::Text, QString(text.constData(), text.size()));
        const qlonglong count = splitter.getProperty(FieldSplitterDispId::FieldCount).toLongLong();
        for (qlonglong i = 1; i <= count; ++i)
            benchmark::DoNotOptimize(splitter.getProperty(FieldSplitterDispId::Field, {i}));
    }
    state.SetComplexityN(state.range(0));
}

void lengths(benchmark::internal::Benchmark *b)
{
    for (const int length : {1000, 32767, 262144, 1048576})
        b->Arg(length);
    b->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
}

} // namespace

BENCHMARK_CAPTURE(functionListing, worst, BenchTexts::worstCase)->Apply(lengths);
BENCHMARK_CAPTURE(functionListing, sample, BenchTexts::sampleRepeated)->Apply(lengths);
BENCHMARK_CAPTURE(split, worst, BenchTexts::worstCase)->Apply(lengths);
BENCHMARK_CAPTURE(split, sample, BenchTexts::sampleRepeated)->Apply(lengths);
BENCHMARK_CAPTURE(join, worst, BenchTexts::worstCase)->Apply(lengths);
BENCHMARK_CAPTURE(join, sample, BenchTexts::sampleRepeated)->Apply(lengths);
BENCHMARK_CAPTURE(fieldSplitter, worst, BenchTexts::worstCase)->Apply(lengths);
BENCHMARK_CAPTURE(fieldSplitter, sample, BenchTexts::sampleRepeated)->Apply(lengths);

BENCHMARK_MAIN();
