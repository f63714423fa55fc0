#include "engine/gfx/Display.h"

#include <malloc.h>

#include <chrono>
#include <thread>

#include "engine/gfx/Camera.h"
#include "engine/gfx/FramePace.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/device/Device.h"
#include "engine/gfx/device/Program.h"
#include "engine/gfx/device/ScenePainter.h"
#include "engine/gfx/device/Window.h"
#include "engine/scene/Loop.h"

namespace Engine::Display {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::duration;

/// After a stall the game goes on from where it was instead of leaping ahead.
constexpr float LongestFrame = 0.25f;
constexpr int DefaultFrameRate = 60;
constexpr auto PausedWait = std::chrono::milliseconds(100);

struct State {
    std::optional<uint64_t> drawnChanges;
    bool drawing = false;
    bool drawRequested = false;
    bool headlessEffects = false;
    bool releaseAfterDraw = false;
    DisplayStats stats;
} s_state;

Clock::time_point s_lastFrame, s_frameDue;
FramePace s_pace;
/// What the last frame stepped left behind, to tell whether the next one changed anything.
uint64_t s_pacedChanges = 0;
int s_pacedDrawn = 0;

/// A still screen's frame comes periods later than the first one due; in a window input cuts that short, so it is
/// answered as soon as at sixty frames a second.
void WaitWhileStill(Clock::duration period) {
    const Clock::time_point due = s_frameDue + (s_pace.Periods() - 1) * period;
    if (!HasWindow()) return std::this_thread::sleep_until(due);
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now()).count();
    Window::WaitForEvents(int(left));
}

/// Whether the window is to show what was painted.
bool Paint(const Surface& screen) {
    const auto start = Clock::now();
    Device::TakeCounts();
    s_state.drawing = true;
    bool shows = true;
    try {
        shows = ScenePainter::PaintAll(screen);
    } catch (...) {
        s_state.drawing = false;
        throw;
    }
    s_state.drawing = false;
    const Device::Counts counts = Device::TakeCounts();
    s_state.stats = {s_state.stats.framesDrawn + 1,
                     s_state.stats.framesShown,
                     counts.drawCalls,
                     counts.triangles,
                     counts.pixels,
                     duration<double, std::milli>(Clock::now() - start).count()};
    return shows;
}

/// Freed memory that the allocator keeps for itself still counts against the game. Large blocks, such as pictures
/// on their way to the device, go straight back to the system when freed; the scraps that loading leaves behind are
/// handed back every ten seconds of frames, which takes a millisecond or so, and a few after a load.
constexpr int LargeBlock = 1 << 20;
constexpr int ReturnFreedEvery = 10 * DefaultFrameRate;
int s_framesSinceReturn = 0;

/// Large pictures unseen for a while leave the device once a second.
constexpr int ReleaseTexturesEvery = DefaultFrameRate;

/// The periods of the full rate that the loop's paced frames of a still screen skipped, so that what is done once a
/// second stays so.
int64_t s_skippedPeriods = 0;
int64_t s_secondsOfFrames = 0;

void ReturnFreedMemory() {
    const int64_t seconds = (Time::FrameCount() + s_skippedPeriods) / ReleaseTexturesEvery;
    if (std::exchange(s_secondsOfFrames, seconds) != seconds) {
        ScenePainter::ReleaseUnshownTextures();
        // Programs that no frame drew with for a while go with them, and the heap that they held goes back at once.
        if (Program::ReleaseUnused() > 0) s_framesSinceReturn = ReturnFreedEvery;
        // And the window's room for pixels, a screenful after a frame shown whole, once the screen is still.
        if (HasWindow()) Window::LetGoOfUnused();
    }
    if (++s_framesSinceReturn < ReturnFreedEvery) return;
    s_framesSinceReturn = 0;
    malloc_trim(0);
}

void DrawPhase() {
    ReturnFreedMemory();
    Device::DeleteDiscarded();
    if (std::exchange(s_state.drawRequested, false) || (HasWindow() && ScenePainter::HasRunningEffects()))
        Draw();
    else if (HasWindow())
        DrawIfChanged();
}

/// Each frame's draw lists take and free a megabyte or so of the heap. Were its free top handed back at once, every
/// frame would fault those pages in again: an eighth of a core in a window where only a small spot moves. What
/// stays free is handed back with the scraps above.
constexpr int KeptFreeHeap = 8 << 20;

/// Each thread that allocates would otherwise get an arena of its own, up to eight for each core, which keeps what its
/// thread freed: the loaders', the renderer's and the network's threads held over thirty arenas on fifteen cores, and
/// what they kept differed by tens of megabytes from one run of the same inputs to the next. The main thread keeps
/// the first; the others share the rest, and seldom allocate at the same moment.
constexpr int Arenas = 4;

[[maybe_unused]] const bool s_largeBlocksApart = mallopt(M_MMAP_THRESHOLD, LargeBlock);
[[maybe_unused]] const bool s_freeHeapKept = mallopt(M_TRIM_THRESHOLD, KeptFreeHeap);
[[maybe_unused]] const bool s_fewArenas = mallopt(M_ARENA_MAX, Arenas);
[[maybe_unused]] const bool s_joined = Loop::Join(EPhase::Draw, DrawPhase) && Loop::Join(EPhase::Reset, [] {
                                           s_state = {};
                                           s_pace.Reset();
                                       });

} // namespace

void OpenWindow(const WindowSettings& settings) {
    Window::Open(settings);
    Device::Open();
}

bool HasWindow() {
    return Window::IsOpen();
}

void SetIcon(const Bitmap& icon) {
    if (HasWindow() && !icon.IsEmpty()) Window::SetIcon(icon);
}

void RunUntilQuit() {
    while (!Loop::IsQuitRequested()) RunFrame();
}

void RunFrame() {
    const bool wasPaused = Loop::IsPaused();
    const duration<float> period(1.f / (Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : DefaultFrameRate));
    const auto step = std::chrono::duration_cast<Clock::duration>(period);
    std::this_thread::sleep_until(wasPaused ? Clock::now() + PausedWait : s_frameDue);
    if (!wasPaused && s_pace.IsStill()) WaitWhileStill(step);
    if (HasWindow()) Window::ReadEvents();
    if (Loop::IsPaused() || Loop::IsQuitRequested()) return;

    const auto now = Clock::now();
    const bool fresh = wasPaused || s_lastFrame == Clock::time_point();
    if (fresh) s_pace.Reset();
    const duration<float> elapsed = fresh ? period : duration<float>(now - s_lastFrame);
    s_lastFrame = now;
    s_frameDue = now - s_frameDue < step ? s_frameDue + step : now + step;
    s_skippedPeriods += s_pace.Periods() - 1;
    Loop::Step(std::min(elapsed.count(), LongestFrame));
    // Changes made between frames, as by a driver's input or its drawing, count as this frame's.
    const uint64_t changes = Loop::ChangeCount();
    s_pace.Note(changes != std::exchange(s_pacedChanges, changes) ||
                s_state.stats.framesDrawn != std::exchange(s_pacedDrawn, s_state.stats.framesDrawn));
}

Bitmap Screenshot() {
    return Screenshot(Screen::Width(), Screen::Height());
}

Bitmap Screenshot(int width, int height) {
    if (s_state.drawing) throw Error("A screenshot cannot be taken while drawing");
    // Its own picture, not one from the pool that would keep a screenful of memory for a while after the read; it
    // leaves the device as soon as it is read, not with the next frame's discards, which a memory reading taken before
    // that frame would count.
    auto picture = MakeShared<RenderTexture>(width, height);
    if (!HasWindow()) s_state.drawnChanges = Loop::ChangeCount();
    Texture::CountDrawing(false);
    Program::CountUses(false);
    try {
        Paint(Surface(*picture));
    } catch (...) {
        Texture::CountDrawing(true);
        Program::CountUses(true);
        throw;
    }
    Texture::CountDrawing(true);
    Program::CountUses(true);
    Bitmap bitmap = Device::ReadTexture(picture->DeviceName(), picture->Width(), picture->Height());
    picture = nullptr;
    Device::DeleteDiscarded();
    // The screen has no alpha: what is left of it lies on black.
    for (uint8_t *pixel = bitmap.Data(), *end = bitmap.Row(bitmap.Height()); pixel != end; pixel += 4) pixel[3] = 255;
    return bitmap;
}

Bitmap ScreenshotApart(int width, int height) {
    struct Kept {
        Shared<RenderTexture> target, pixels;
    };
    List<Kept> kept;
    // A target that holds nothing, as a film painted straight onto the screen, is let go again.
    List<Shared<RenderTexture>> empty;
    for (const Ref<Camera>& camera : Camera::All()) {
        const Shared<RenderTexture> target = camera ? camera->Target() : Shared<RenderTexture>();
        if (target && !target->IsUploaded() && !empty.Contains(target)) empty.push_back(target);
        if (!target || !target->IsUploaded() || kept.Any([&](const Kept& k) { return k.target == target; })) continue;
        auto pixels = MakeShared<RenderTexture>(target->Width(), target->Height());
        Device::LimitTo(std::nullopt);
        Device::Copy(Surface(*target), Surface(*pixels));
        kept.push_back({target, std::move(pixels)});
    }
    Bitmap whole = Screenshot(width, height);
    for (const Kept& each : kept) {
        Device::LimitTo(std::nullopt);
        Device::Copy(Surface(*each.pixels), Surface(*each.target));
    }
    kept.clear();
    for (const Shared<RenderTexture>& target : empty) target->LetGo();
    Device::DeleteDiscarded();
    return whole;
}

void Draw() {
    if (s_state.drawing) return;
    // Taken first: what an effect's callback changes must show in the next frame.
    s_state.drawnChanges = Loop::ChangeCount();
    // Without a change the window keeps showing the last frame, and the renderer's threads sleep on.
    if (Paint(ScenePainter::ScreenSurface()) && HasWindow()) {
        Window::Present();
        ++s_state.stats.framesShown;
    } else {
        Device::Flush();
    }
    if (std::exchange(s_state.releaseAfterDraw, false)) {
        ScenePainter::ReleaseUnshownTextures();
        Device::DeleteDiscarded();
    }
}

void DrawIfChanged() {
    if (s_state.drawnChanges != Loop::ChangeCount()) Draw();
}

void RequestDraw() {
    s_state.drawRequested = true;
}

void ReleaseLetGoAfterDraw() {
    s_state.releaseAfterDraw = true;
}

bool SupportsEffects() {
    return HasWindow() || s_state.headlessEffects;
}

void SetHeadlessEffects(bool supported) {
    s_state.headlessEffects = supported;
}

DisplayStats Stats() {
    DisplayStats stats = s_state.stats;
    stats.textureBytes = Texture::UploadedBytes();
    return stats;
}

} // namespace Engine::Display
