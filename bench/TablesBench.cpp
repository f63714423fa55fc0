#include <benchmark/benchmark.h>

#include "game/config/Config.h"
#include "game/config/texts/ConfigMulLanguage.h"
#include "game/kernel/LevelStartor.h"
#include "game/support/PackedTables.h"

using namespace Zandrel;

namespace {

/// Both passes over the packed content, as a start of the game makes them.
void TablesOfTheGame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Loop::Reset();
        OfferPackedTables();
        LevelStartor::SetupGlobal();
        state.ResumeTiming();
        Config::Get()->LoadResourcesConfig();
        Config::Get()->Load();
    }
    Loop::Reset();
}
BENCHMARK(TablesOfTheGame)->Unit(benchmark::kMillisecond)->Iterations(20);

/// The time must grow in step with the number of rows.
void TableOfManyRows(benchmark::State& state) {
    std::string text = "wordKey\tlanEn\tlanFr\tminVersion\n";
    for (int row = 0; row < state.range(0); ++row) text += Format("^text_{0}\tLine {0}\tLigne {0}\t\n", row);
    ConfigExcerptLanguageList table;
    for (auto _ : state) table.LoadContent("many", text);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(TableOfManyRows)->RangeMultiplier(10)->Range(1000, 100'000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
