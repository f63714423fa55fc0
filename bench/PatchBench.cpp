#include <benchmark/benchmark.h>

#include "engine/patch/DebugInfo.h"
#include "engine/patch/Scripts.h"
#include "game/hotfix/FrameworkFix.h"
#include "game/kernel/util/DateTime.h"
#include "game/kernel/util/UtilString.h"

using namespace Zandrel;

namespace {

/// Twenty methods that a script can replace, of several kinds.
constexpr const char* TwentyMethods[] = {"DateTime.Year",
                                         "DateTime.Month",
                                         "DateTime.Day",
                                         "DateTime.Hour",
                                         "DateTime.Minute",
                                         "DateTime.Second",
                                         "DateTime.DayOfWeek",
                                         "DateTime.ToString",
                                         "UtilString.StrToInt",
                                         "UtilString.StrToFloat",
                                         "UtilString.MD5Encode",
                                         "UtilString.str2HexStr",
                                         "UtilString.CombineReward",
                                         "UtilString.combAwardStr",
                                         "UtilString.GetFitstNumberIndex",
                                         "Util.CalcFileMd5",
                                         "UtilString.RemoveString",
                                         "UtilAesEncrypt.AesDecrypt2",
                                         "UtilAesEncrypt.AesEncrypt(std::string_view)",
                                         "Util.GetMD5HashFromFile"};

std::string ReplaceAll(int count) {
    std::string chunk;
    for (int i = 0; i < count; ++i)
        chunk += Format(
            "local ok, e = pcall(Patch.Replace, \"{}\", function(original, ...) return original(...) end) if not ok "
            "then print(e) end\n",
            TwentyMethods[i]);
    return chunk;
}

/// What a start without a script pays: a new environment with the game's tools bound, and no look into the
/// program's symbols or debug information.
void StartWithoutScript(benchmark::State& state) {
    for (auto _ : state) FrameworkFix::StartPatches();
    Patch::Scripts::Close();
}
BENCHMARK(StartWithoutScript)->Unit(benchmark::kMicrosecond);

/// What twenty replacements add to a start: the first run pays for reading the program's symbols and debug
/// information, as the boot does.
void TwentyReplacementsAtStart(benchmark::State& state) {
    Patch::DebugInfo::SetNamespace("Zandrel");
    for (auto _ : state) {
        Patch::Scripts::Open();
        Patch::Scripts::Run(ReplaceAll(20), "bench");
    }
    state.counters["replaced"] = Patch::Scripts::ReplacedCount();
    Patch::Scripts::Close();
}
BENCHMARK(TwentyReplacementsAtStart)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(TwentyReplacementsAtStart)->Name("TwentyReplacementsAgain")->Unit(benchmark::kMillisecond);

/// The same call with nothing replaced, replaced by a function that answers at once, and by one that calls the
/// original.
void PatchedCall(benchmark::State& state) {
    Patch::DebugInfo::SetNamespace("Zandrel");
    Patch::Scripts::Open();
    if (state.range(0) == 1) Patch::Scripts::Run(R"(Patch.Replace("DateTime.Year", function() return 7 end))", "bench");
    if (state.range(0) == 2)
        Patch::Scripts::Run(R"(Patch.Replace("DateTime.Year", function(original, self) return original(self) end))",
                            "bench");
    const DateTime day(2024, 1, 5);
    for (auto _ : state) benchmark::DoNotOptimize(day.Year());
    Patch::Scripts::Close();
}
BENCHMARK(PatchedCall)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kNanosecond);

} // namespace
