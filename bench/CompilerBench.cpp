/*
 * Times the script compiler, from text to command tree, on chapters of growing length and on one
 * very long line, both through CompileRepeatedly.
 */
#include <benchmark/benchmark.h>

#include "game/script/BookScriptParserList.h"
#include "game/script/WordListBook.h"
#include "game/script/support/SampleScript.h"

namespace Zandrel {

namespace {

void CompileRepeatedly(benchmark::State& state, const std::string& text) {
    WordListBook book(SampleWords);
    BookScriptParserList compiler;
    compiler.ParseContent("tale", 1, "");
    for (auto _ : state) {
        compiler.ParseContent("tale", 1, text);
        benchmark::DoNotOptimize(compiler.BuildCmdTree());
    }
}

/// Items are lines, and their rate must not fall with the length of the chapter.
void CompileChapter(benchmark::State& state) {
    const int64_t sceneLines = std::ranges::count(SampleScene, '\n');
    std::string text;
    // Whole scenes are added until the count is reached, so the text may run a little over it. The
    // sample needs at least one line break, or the loop would not end.
    for (int64_t lines = 0; lines < state.range(0); lines += sceneLines) text += SampleScene;
    CompileRepeatedly(state, text);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CompileChapter)->Arg(200)->Arg(2000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

void CompileOneLongLine(benchmark::State& state) {
    // The piece added below has 27 characters and no line break: for 16,384 bytes it goes in 607
    // times, which makes 16,395 before the closing "x)".
    std::string text = "Anna :";
    while (std::ssize(text) < state.range(0)) text += " on and on, # 1 (id time) {";
    CompileRepeatedly(state, text + "x)");
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CompileOneLongLine)->Arg(1 << 14)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Zandrel
