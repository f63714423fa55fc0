/*
 * Measures how long a picked photo takes to show up in the feedback form, and how much of that
 * time the main thread spends. The benchmark opens the form once, hands it the same Base64 text in
 * each iteration, and steps the loop itself until the form shows as many pictures as it holds.
 * Waiting happens between the timed spans, so it counts towards the wall time alone.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "BenchScene.h"
#include "engine/core/Workers.h"
#include "engine/gfx/Bitmap.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/Paths.h"
#include "engine/scene/Scenes.h"
#include "game/kernel/LevelStartor.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/social/feedback/UIFeedBackUploadImageItem.h"
#include "game/social/feedback/UIFeedbackSendPanel.h"
#include "game/social/feedback/UIFeedbackWindow.h"
#include "game/support/InstalledContent.h"
#include "game/support/PackedGame.h"
#include "game/ui/UI.h"
#include "support/TempFolder.h"

using namespace Zandrel;

namespace {

constexpr auto SceneName = "SocialBench";
constexpr int PhotoWidth = 4000, PhotoHeight = 3000;

/// A camera's photo as the album hands it over: the Base64 text of its JPEG file.
std::string CameraPhoto() {
    Bitmap photo(PhotoWidth, PhotoHeight);
    for (int y = 0; y < PhotoHeight; ++y) {
        uint8_t* row = photo.Row(y);
        for (int x = 0; x < PhotoWidth; ++x, row += 4) {
            // Each channel wraps at 256: x = 37 gives 259, which is stored as 3. The changing
            // pattern keeps the JPEG large, where a flat colour would shrink to very little.
            row[0] = uint8_t(x * 7), row[1] = uint8_t(y * 3), row[2] = uint8_t((x ^ y) & 0xFF), row[3] = 255;
        }
    }
    return Base64::Encode(photo.EncodeJpeg(85));
}

/// From a picked 4000 × 3000 photo to its thumbnail on screen: the wall time, and the main thread's share of it.
void PickedPhotoToItem(benchmark::State& state) {
    const BenchScene scene(SceneName);
    const std::string photo = CameraPhoto();
    const Ref<UIFeedbackWindow> window = UI::Get()->ShowWindow<UIFeedbackWindow>();
    window->Panel()->MetProblemClick();
    BenchScene::Settle();
    const Ref<UIFeedbackSendPanel> form = window->Panel()->SendPanel();
    double mainThread = 0;
    int frames = 0;
    for (auto _ : state) {
        const auto begun = std::chrono::steady_clock::now();
        form->OnNativeUploadPhotoSucess(photo);
        mainThread += std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        bool shown = false;
        while (!shown) {
            // Outside both timed spans, so that time spent waiting is not charged to the main
            // thread.
            Workers::WaitForProgress(0.001);
            const auto step = std::chrono::steady_clock::now();
            Loop::Step();
            mainThread += std::chrono::duration<double>(std::chrono::steady_clock::now() - step).count();
            ++frames;
            shown = form->ShownPictures() == form->Pictures().Count();
        }
    }
    // An average per photo: 0.5 s over 5 iterations gives 100 ms.
    state.counters["main_ms"] = benchmark::Counter(mainThread * 1000 / state.iterations());
    state.counters["frames"] = benchmark::Counter(double(frames) / state.iterations());
}
// By default the library goes by the main thread's CPU time, which leaves out work done on other
// threads.
BENCHMARK(PickedPhotoToItem)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace
