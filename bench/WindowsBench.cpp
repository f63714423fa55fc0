/*
 * Measures what an alert costs: its first showing, a later one, and what a thousand of them leave
 * behind in nodes and memory. Each benchmark holds a WindowScene, which starts the game in a
 * temporary home and puts the former state back at its end. Frames pass only when the code steps
 * the loop, so each measurement covers a fixed number of them.
 */
#include <benchmark/benchmark.h>

#include <fstream>

#include <unistd.h>

#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/Paths.h"
#include "engine/scene/Scenes.h"
#include "game/config/Config.h"
#include "game/kernel/DataGameParam.h"
#include "game/kernel/LevelStartor.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/support/InstalledContent.h"
#include "game/support/PackedGame.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/dialogs/UIAlertWindow.h"
#include "support/TempFolder.h"

using namespace Zandrel;

namespace {

constexpr auto SceneName = "WindowsBench";
/// Longer than an alert's motions.
constexpr int FramesToSettle = 30;

/// A scene with a window manager and no windows, on a home of its own.
struct WindowScene {
    WindowScene() {
        Paths::SetHome(folder / "home");
        StartOnPackedContent();
        // The name may still be registered from an earlier benchmark of the same run, as each
        // builds its own WindowScene.
        if (!Scenes::Exists(SceneName))
            Scenes::Register(SceneName, [] { UI::CreateForScene(EDomain::None)->ignoreDomain = true; });
        Scenes::Load(SceneName);
        Settle();
    }
    // The loop shuts down first, while the store and the temporary home are still there for it.
    // The former home returns only after pending writes are flushed.
    ~WindowScene() {
        Loop::Shutdown();
        Files::Flush();
        KeyValueStore::CloseMain();
        Paths::SetHome(formerHome);
        Log::SetConsole(true);
        Time::SetStepped(false);
    }

    static void Settle() {
        for (int frame = 0; frame < FramesToSettle; ++frame) Loop::Step();
    }
    static void OpenAndClose() {
        Dialogs::Alert("^text_net_connect_timeout");
        Loop::Step();
        UI::Get()->FindWindow<UIAlertWindow>()->OnClickConfirmBtn();
        Settle();
    }

    // Read before the constructor's body changes the home. The folder below is destroyed only
    // after the destructor's body has closed the store.
    const std::string formerHome = Paths::Home();
    const TempFolder folder;
};

double ResidentMegabytes() {
    double totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    // The file counts in pages, and its second number is the resident part: 25,600 pages of 4,096
    // bytes make 100 MB.
    return residentPages * getpagesize() / (1 << 20);
}

/// Loading the alert's template and showing it, up to its first frame. The budget is 8 ms.
void AlertFirstShowing(benchmark::State& state) {
    const WindowScene scene;
    for (auto _ : state) {
        Dialogs::Alert("^text_net_connect_timeout");
        Loop::Step();
        state.PauseTiming();
        UI::Get()->RemoveWindow<UIAlertWindow>();
        WindowScene::Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(AlertFirstShowing)->Unit(benchmark::kMillisecond);

/// Showing the alert again, once it is loaded. The budget is 1 ms.
void AlertLaterShowing(benchmark::State& state) {
    const WindowScene scene;
    // One showing before the loop, so that loading the alert is not part of the timing.
    WindowScene::OpenAndClose();
    for (auto _ : state) {
        Dialogs::Alert("^text_net_connect_timeout");
        Loop::Step();
        state.PauseTiming();
        UI::Get()->FindWindow<UIAlertWindow>()->OnClickConfirmBtn();
        WindowScene::Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(AlertLaterShowing)->Unit(benchmark::kMillisecond);

/// Nodes and memory after a thousand answered alerts, beyond those after the first.
void AlertOpenedAndClosedAThousandTimes(benchmark::State& state) {
    const WindowScene scene;
    for (auto _ : state) {
        WindowScene::OpenAndClose();
        const int nodes = Loop::NodeCount();
        const double megabytes = ResidentMegabytes();
        // Starts at 1 because the showing before the baseline was the first: 999 more make a
        // thousand.
        for (int time = 1; time < 1000; ++time) WindowScene::OpenAndClose();
        state.counters["extra_nodes"] = Loop::NodeCount() - nodes;
        state.counters["extra_mb"] = ResidentMegabytes() - megabytes;
    }
}
BENCHMARK(AlertOpenedAndClosedAThousandTimes)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
