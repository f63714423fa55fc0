#include <GLES3/gl3.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <thread>

#include "engine/canvas/Group.h"
#include "engine/canvas/KeptDrawing.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/device/Program.h"
#include "engine/gfx/device/ScenePainter.h"
#include "engine/gfx/device/Window.h"
#include "engine/scene/Loop.h"
#include "tools/drive/Command.h"
#include "tools/drive/Sight.h"

namespace Zandrel::Drive {
namespace {

/// The seconds since this process began, as the system counts them: what a player waits from the launch.
double SecondsSinceStart() {
    std::ifstream statFile("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(statFile)), {});
    // The name in parentheses may hold spaces; the fields are counted after it. The start is the 22nd field.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    constexpr int FieldsToStart = 19;
    for (int i = 0; i < FieldsToStart; ++i) fields >> field;
    double startTicks = 0, uptime = 0;
    fields >> startTicks;
    std::ifstream("/proc/uptime") >> uptime;
    return uptime - startTicks / sysconf(_SC_CLK_TCK);
}

/// Of every thread of the process, or of the calling one alone.
double ProcessorSeconds(int who = RUSAGE_SELF) {
    rusage usage{};
    getrusage(who, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void Elapsed(Driver&, const Line& line) {
    // The frames tell waiting from working: the boot's progress climbs a step a frame.
    std::cout << Format("{}: seconds={:.3f} frames_drawn={}\n", line.Count() > 0 ? line.Word(0) : "elapsed",
                        SecondsSinceStart(), Display::Stats().framesDrawn);
}

/// The client started with the command; without a window its first picture is only drawn when asked for.
void FirstFrame(Driver&, const Line&) {
    if (Display::Stats().framesDrawn == 0) Display::Draw();
    std::cout << Format("first frame: seconds={:.3f}\n", SecondsSinceStart());
}

/// The screen has no alpha, so only the colours count.
int Differing(const Bitmap& shown, const Bitmap& whole) {
    if (shown.Width() != whole.Width() || shown.Height() != whole.Height()) return whole.Width() * whole.Height();
    int differing = 0;
    const uint8_t *a = shown.Data(), *b = whole.Data();
    for (const uint8_t* end = a + 4 * size_t(whole.Width()) * whole.Height(); a != end; a += 4, b += 4)
        differing += std::memcmp(a, b, 3) != 0;
    return differing;
}

/// How many pixels of the screen's lasting picture, or of the window that keeps what was copied into it part by part,
/// differ from the screen painted whole.
int DifferingFromPaintedWhole() {
    Display::DrawIfChanged();
    RenderTexture* const picture = ScenePainter::LastingPicture();
    if (!picture) return 0;
    const Bitmap lasting = picture->ReadPixels();
    const bool windowKept = Display::HasWindow() && Window::KeepsDrawing();
    const Bitmap window = !windowKept             ? Bitmap()
                          : Window::TakesPixels() ? Window::ReadShown(Window::Viewport())
                                                  : Device::ReadWindow(Window::Viewport());
    const uint64_t revision = Texture::Revision();
    // Drawn afresh, so that a canvas's kept drawing that went stale shows as a difference, and with what is covered
    // drawn too, so that a node taken for hidden that shows does.
    KeptDrawing::SetEnabled(false);
    Node::HonourCovering(false);
    // At the size of the picture kept: a window that the display leaves no room for at the screen's full height
    // draws the screen smaller. Apart, so that a camera's target keeps what the frames left in it, and one that went
    // stale shows in a later check too.
    const Bitmap whole = Display::ScreenshotApart(lasting.Width(), lasting.Height());
    Node::HonourCovering(true);
    KeptDrawing::SetEnabled(true);
    ScenePainter::OverlookDrawingSince(revision);
    return std::max(Differing(lasting, whole), windowKept ? Differing(window, whole) : 0);
}

/// The renderer keeps the memory of a picture last drawn on until another is drawn on, even once the picture is
/// deleted: the screen painted whole for the check below would count in the memory read after it. A pixel of its own
/// is drawn on instead, which no frame shows.
void LetGoOfCheckedPicture() {
    static const auto spot = MakeShared<RenderTexture>(1, 1);
    Device::DeleteDiscarded();
    Device::Clear(Surface(*spot), Color::Clear());
    Device::Flush();
}

/// Painting only what changed must leave the screen as painting it whole would.
void ExpectSameAsPaintedWhole() {
    if (const int differing = DifferingFromPaintedWhole())
        throw Failure(Format("{} pixels differ from the screen painted whole", differing));
}

struct Drawn {
    int frames = 0;
    /// The share of the screen that the average frame drawn repainted, and the pixels it cleared, copied and shaded
    /// as a share of the screen's.
    double repaintedPercent = 0, shadedPercent = 0;
};

/// Frame by frame, by the journey's clock, each drawn only where it changed, and with `checkEach` checked against one
/// painted whole.
Drawn DrawFrames(Driver& driver, int frames, bool checkEach) {
    driver.Step();
    Display::Draw();
    double repainted = 0, shaded = 0;
    int drawn = 0;
    for (int frame = 1; frame <= frames; ++frame) {
        // A window draws within the frame; without one only what is asked for is drawn.
        const int before = Display::Stats().framesDrawn;
        driver.Step();
        Display::DrawIfChanged();
        if (Display::Stats().framesDrawn != before) {
            ++drawn;
            repainted += double(ScenePainter::LastRepainted().PixelCount()) / (Screen::Width() * Screen::Height());
            shaded += double(Display::Stats().pixels) / (Screen::Width() * Screen::Height());
        }
        if (!checkEach) continue;
        if (const int differing = DifferingFromPaintedWhole())
            throw Failure(Format("In frame {}, {} pixels differ from the screen painted whole", frame, differing));
    }
    return {drawn, 100 * repainted / std::max(drawn, 1), 100 * shaded / std::max(drawn, 1)};
}

void Repaints(Driver& driver, const Line& line) {
    const int frames = Numbers::Round(line.Number(0));
    if (frames <= 0) throw Failure("repaints FRAMES, more than none");
    const Drawn drawn = DrawFrames(driver, frames, true);
    std::cout << Format("repaints: frames={} drawn={} repainted_percent={:.1f}\n", frames, drawn.frames,
                        drawn.repaintedPercent);
}

/// What a screen left alone may cost at most: so many frames drawn, and so much of the screen repainted, or cleared,
/// copied and shaded, in the average one. The screen is compared with one painted whole only at the end, since painting
/// it whole with what is covered brings covered figures up to date, which would have the next frame drawn.
void Alone(Driver& driver, const Line& line) {
    const int frames = Numbers::Round(line.Number(0));
    if (frames <= 0) throw Failure("alone FRAMES, more than none");
    for (int i = 1; i < line.Count(); i += 2)
        if (i + 1 == line.Count() ||
            (line.Word(i) != "drawn" && line.Word(i) != "repainted" && line.Word(i) != "shaded"))
            throw Failure("alone FRAMES [drawn N] [repainted PERCENT] [shaded PERCENT]");
    const Drawn drawn = DrawFrames(driver, frames, false);
    ExpectSameAsPaintedWhole();
    std::cout << Format("alone: frames={} drawn={} repainted_percent={:.2f} shaded_percent={:.2f}\n", frames,
                        drawn.frames, drawn.repaintedPercent, drawn.shadedPercent);
    for (int i = 1; i < line.Count(); i += 2) {
        const double most = line.Number(i + 1);
        if (line.Word(i) == "drawn" && drawn.frames > most)
            throw Failure(Format("{} of {} frames were drawn, more than {}", drawn.frames, frames, most));
        if (line.Word(i) == "repainted" && drawn.repaintedPercent > most)
            throw Failure(Format("The frames drawn repainted {:.2f} % of the screen, more than {} %",
                                 drawn.repaintedPercent, most));
        if (line.Word(i) == "shaded" && drawn.shadedPercent > most)
            throw Failure(Format("The frames drawn cleared, copied and shaded {:.2f} % of the screen, more than {:g} %",
                                 drawn.shadedPercent, most));
    }
}

struct Sleeps {
    int threads = 0;
    int64_t count = 0;
};

/// How often the software renderer's threads, named by it, have gone to sleep so far. Each time the renderer must
/// finish work, however little, it hands it to all of them at once: each wakes, and sleeps again a few times in that
/// round as it waits for the others to begin and to end, and for the work they share.
Sleeps RendererSleeps() {
    Sleeps sleeps;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        constexpr std::string_view Prefix = "llvmpipe-";
        if (!name.starts_with(Prefix) || name.size() == Prefix.size() || !std::isdigit(name[Prefix.size()])) continue;
        ++sleeps.threads;
        std::ifstream status(task.path() / "status");
        for (std::string field; status >> field;)
            if (field == "voluntary_ctxt_switches:") {
                int64_t count = 0;
                status >> count;
                sleeps.count += count;
            }
    }
    return sleeps;
}

/// As the game runs when left alone: frames by the machine's clock, each drawn only when something changed. Every
/// thread of the client counts; the service is a process of its own.
void Idle(Driver& driver, const Line& line) {
    using Clock = std::chrono::steady_clock;
    const double seconds = line.Number(0);
    if (seconds <= 0) throw Failure("idle SECONDS, more than none");
    driver.Step();
    Display::Draw();
    // Headless that is often the first frame drawn, and drawn whole: the renderer's threads finish it before the
    // screen's own cost is counted, as they had gone on shading it into the seconds measured, a point of a core in five
    // seconds of a still screen.
    glFinish();
    const int drawnBefore = Display::Stats().framesDrawn;
    const Sleeps sleepsBefore = RendererSleeps();
    const double processorBefore = ProcessorSeconds(), mainBefore = ProcessorSeconds(RUSAGE_THREAD);
    const Clock::time_point start = Clock::now();
    const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    int frames = 0, repaintedNothing = 0;
    double repainted = 0, pixels = 0, triangles = 0, calls = 0;
    for (; Clock::now() < end; ++frames) {
        // A window draws within the frame; without one only what is asked for is drawn.
        const int drawn = Display::Stats().framesDrawn;
        Display::RunFrame();
        Display::DrawIfChanged();
        if (Display::Stats().framesDrawn == drawn) continue;
        repaintedNothing += ScenePainter::LastRepainted().IsEmpty();
        repainted += double(ScenePainter::LastRepainted().PixelCount()) / (Screen::Width() * Screen::Height());
        pixels += double(Display::Stats().pixels);
        triangles += Display::Stats().triangles;
        calls += Display::Stats().drawCalls;
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const double processor = ProcessorSeconds() - processorBefore, main = ProcessorSeconds(RUSAGE_THREAD) - mainBefore;
    const int drawn = Display::Stats().framesDrawn - drawnBefore;
    const Sleeps sleeps = RendererSleeps();
    const double wakeUps = sleeps.threads > 0 ? double(sleeps.count - sleepsBefore.count) / sleeps.threads : 0;
    ExpectSameAsPaintedWhole();
    // The check painted the screen whole and brought back pictures that had left the device unseen; they leave again,
    // so that the memory read next is what the screen left alone holds.
    ScenePainter::ReleaseUnshownTextures();
    // So do the programs that only the check drew with, and the heap that they held, as the next second's release would
    // hand it back.
    if (Program::ReleaseUnused() > 0) malloc_trim(0);
    LetGoOfCheckedPicture();
    // Drawn frames may repaint only the part of the screen that changed, and those that repainted nothing cost their
    // lists and comparison for no pixel. The pixels, triangles and calls are of the
    // average frame drawn; the pixels are those cleared, copied and shaded, as a share of the screen's. The main
    // thread's share is the game's own work, the rest mostly the renderer's threads, and their wake-ups are how often
    // each of them went to sleep in the average frame drawn.
    const double each = std::max(drawn, 1);
    std::cout << Format(
        "idle: seconds={:.1f} frames={} drawn={} repainted_nothing={} repainted_percent={:.1f} core_percent={:.2f} "
        "main_percent={:.2f} pixels_percent={:.1f} triangles={:.0f} draw_calls={:.0f} renderer_wakeups={:.1f}\n",
        wall, frames, drawn, repaintedNothing, 100 * repainted / each, 100 * processor / wall, 100 * main / wall,
        100 * pixels / each / (Screen::Width() * Screen::Height()), triangles / each, calls / each, wakeUps / each);
}

/// The least that a screen where anything moves can cost: frames by the machine's clock at sixty a second, each
/// changing one pixel of a picture of the screen's size and handing it to the renderer, with none of the game's work.
/// The software renderer wakes all of its threads for each, however little changed.
void Floor(Driver& driver, const Line& line) {
    using Clock = std::chrono::steady_clock;
    const double seconds = line.Number(0);
    if (seconds <= 0) throw Failure("floor SECONDS, more than none");
    driver.Step();
    Display::Draw();
    const auto picture = MakeShared<RenderTexture>(Screen::Width(), Screen::Height());
    const Surface surface(*picture);
    Device::Clear(surface, Color::Clear());
    glFinish();
    const Sleeps sleepsBefore = RendererSleeps();
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    const double processorBefore = ProcessorSeconds();
    const Clock::time_point start = Clock::now();
    const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    int frames = 0;
    for (Clock::time_point due = start; due < end; due += period, ++frames) {
        std::this_thread::sleep_until(due);
        Device::LimitTo(PixelRect{frames % picture->Width(), picture->Height() / 2, 1, 1});
        Device::Clear(surface, Color{float(frames % 2), 0, 0, 1});
        Device::LimitTo(std::nullopt);
        Device::Flush();
    }
    glFinish();
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const double processor = ProcessorSeconds() - processorBefore;
    const Sleeps sleeps = RendererSleeps();
    const double wakeUps = sleeps.threads > 0 ? double(sleeps.count - sleepsBefore.count) / sleeps.threads : 0;
    std::cout << Format(
        "floor: seconds={:.1f} frames={} core_percent={:.2f} renderer_threads={} "
        "renderer_wakeups={:.1f}\n",
        wall, frames, 100 * processor / wall, sleeps.threads, wakeUps / std::max(frames, 1));
}

/// A frame that takes longer than this misses the display's next refresh, and the player sees the move stutter.
constexpr double RefreshMilliseconds = 1000.0 / 60;

/// How long each frame of a move takes by the machine's clock, for `seconds` from now: its step, its drawing and the
/// renderer's work on it, waited for as a window's swap waits, since a picture is only seen once the renderer has done
/// with it. The frames are paced at sixty a second, as the game's window runs them, and each one steps the game by the
/// time since the last, as the game's does. The command that starts the move comes just before this one.
void Frames(Driver& driver, const Line& line) {
    using Clock = std::chrono::steady_clock;
    const double seconds = line.Number(0);
    if (seconds <= 0 || line.Count() > 2) throw Failure("frames SECONDS [LABEL], more than none");
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    // And of each, how long the renderer took to finish what the frame had handed it.
    List<double> times, waits;
    int drawn = 0;
    Clock::time_point due = Clock::now(), last = due - period;
    while (Clock::now() < end) {
        std::this_thread::sleep_until(due);
        const Clock::time_point start = Clock::now();
        const int before = Display::Stats().framesDrawn;
        if (Display::HasWindow()) Window::ReadEvents();
        Loop::Step(std::min(std::chrono::duration<float>(start - last).count(), 0.25f));
        // A window draws within the frame; without one only what is asked for is drawn.
        Display::DrawIfChanged();
        const Clock::time_point handedOn = Clock::now();
        glFinish();
        const Clock::time_point finish = Clock::now();
        drawn += Display::Stats().framesDrawn != before;
        times.push_back(std::chrono::duration<double, std::milli>(finish - start).count());
        waits.push_back(std::chrono::duration<double, std::milli>(finish - handedOn).count());
        last = start;
        due = std::max(due + period, finish);
    }
    // What the frames did is handed on to the driver's own, as `seconds` would.
    driver.Step();
    const auto late = std::count_if(times.begin(), times.end(), [](double time) { return time > RefreshMilliseconds; });
    times.Sort();
    waits.Sort();
    const auto percentile = [](const List<double>& sorted, int percent) {
        return sorted.empty() ? 0 : sorted[(sorted.Count() - 1) * percent / 100];
    };
    std::cout << Format(
        "{}: frames={} drawn={} median_ms={:.2f} p99_ms={:.2f} worst_ms={:.2f} late={} "
        "renderer_p99_ms={:.2f} renderer_worst_ms={:.2f}\n",
        line.WordOr(1, "frames"), times.Count(), drawn, percentile(times, 50), percentile(times, 99),
        percentile(times, 100), late, percentile(waits, 99), percentile(waits, 100));
}

/// Where the drawing of the screen left alone goes: frames by the machine's clock, as `idle` runs them, and then what
/// cleared, copied and shaded how much of the screen in the average frame drawn, the most first, and the changed
/// parts of the screen that came up most often. Timed, each also gets the time it took a frame and a pixel: with the
/// renderer's threads off (`LP_NUM_THREADS=0`) that is its work.
void Shading(Driver& driver, const Line& line) {
    const double seconds = line.Number(0);
    const bool timed = line.WordOr(1) == "timed";
    if (seconds <= 0 || (line.Count() > 1 && !timed)) throw Failure("shading SECONDS [timed], more than none");
    driver.Step();
    Display::Draw();
    Device::CountShading(true, timed);
    Device::TakeShading();
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    const int drawnBefore = Display::Stats().framesDrawn;
    std::map<std::string, int> parts;
    while (Clock::now() < end) {
        const int drawn = Display::Stats().framesDrawn;
        Display::RunFrame();
        Display::DrawIfChanged();
        if (Display::Stats().framesDrawn == drawn) continue;
        for (const PixelRect& part : ScenePainter::LastRepainted().Rects())
            ++parts[Format("{}x{} at {},{}", part.width, part.height, part.x, part.y)];
    }
    const double drawn = std::max(Display::Stats().framesDrawn - drawnBefore, 1);
    const double screen = double(Screen::Width()) * Screen::Height();
    const List<Device::Shading> shading = Device::TakeShading();
    Device::CountShading(false);
    std::cout << Format("shading: drawn={}\n", Display::Stats().framesDrawn - drawnBefore);
    for (const Device::Shading& each : shading) {
        const std::string time = timed ? Format(" in {:.3f} ms a frame, {:.1f} ns a pixel", 1e3 * each.seconds / drawn,
                                                each.pixels > 0 ? 1e9 * each.seconds / double(each.pixels) : 0.0)
                                       : std::string();
        std::cout << Format("  {:.2f} % of the screen, {:.0f} triangles{}: {}\n", 100 * each.pixels / drawn / screen,
                            each.triangles / drawn, time, each.what);
    }
    List<std::pair<int, std::string>> often;
    for (const auto& [part, count] : parts) often.push_back({count, part});
    often.Sort([](auto& a, auto& b) { return a.first > b.first; });
    for (int i = 0; i < std::min(often.Count(), 12); ++i)
        std::cout << Format("  part {} in {} frames\n", often[i].second, often[i].first);
}

/// Whether a large picture that is clear in places is shaded only where it holds colour: off, to measure what that
/// spares; the pictures are the same either way.
void ClearCut(Driver&, const Line& line) {
    const std::string state = line.WordOr(0);
    if (state != "on" && state != "off") throw Failure("clear-cut on|off");
    Device::CutClearPictures(state == "on");
    Loop::MarkChanged();
}

/// Takes what a path names, and all below it, out of the picture for the rest of this life of the client, unless the
/// game shows it again, to measure what the rest costs without it. The nodes are made inactive, as a window does with
/// what it does not show, so their disable hooks run, and the screen painted whole for a comparison leaves them out
/// too. With "children" it keeps the node's own drawing, as a panel's fill, border and shadow, and fades out all below
/// it instead, so that a panel sized by what it holds keeps its size.
void Hide(Driver& driver, const Line& line) {
    const std::string path = line.Word(0);
    const std::string what = line.WordOr(1);
    if (!what.empty() && what != "children") throw Failure("hide WINDOW[/id] [children]");
    const List<Ref<Node>> nodes = Sight::NodesAt(path);
    if (nodes.empty()) throw Failure(Format("nothing active at {} to hide", path));
    int hidden = 0;
    for (const Ref<Node>& node : nodes) {
        if (what.empty()) {
            node->SetActive(false);
            ++hidden;
            continue;
        }
        for (const Ref<Node>& child : node->Children()) {
            if (!child->IsActive()) continue;
            child->GetOrAdd<Group>()->SetAlpha(0);
            ++hidden;
        }
    }
    driver.Step();
    std::cout << Format("hidden: {} nodes at {}\n", hidden, path);
}

void Renderer(Driver& driver, const Line&) {
    driver.Step();
    // Drawing opens the device, without a window if there is none.
    Display::Draw();
    const auto text = [](GLenum name) {
        const auto* value = reinterpret_cast<const char*>(glGetString(name));
        return std::string(value ? value : "unknown");
    };
    // What the software renderer was told of its threads; without a count it starts one a core.
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::cout << Format("renderer: {} ({}, {}), threads={}\n", text(GL_RENDERER), text(GL_VENDOR), text(GL_VERSION),
                        threads ? threads : "unset");
}

const bool s_registeredSpeedCommands = Command::Register({
    {"elapsed", "[LABEL]", "prints the seconds since this life of the client began", Elapsed, false},
    {"first-frame", "", "starts the client, draws its first frame and prints the seconds since its life began",
     FirstFrame},
    {"idle", "SECONDS",
     "runs by the machine's clock, drawing only what changed, and prints the share of a core that it took and how "
     "often each of the software renderer's threads went to sleep in a frame drawn",
     Idle},
    {"floor", "SECONDS",
     "runs by the machine's clock at sixty frames a second, each changing one pixel and nothing else, and prints the "
     "share of a core that the renderer alone took",
     Floor},
    {"frames", "SECONDS [LABEL]",
     "runs by the machine's clock at sixty frames a second, and prints how long the frames took to step, draw and be "
     "done with by the renderer: the median, the 99th percentile, the worst, how many missed a refresh, and of the "
     "renderer's finishing alone the 99th percentile and the worst",
     Frames},
    {"shading", "SECONDS [timed]",
     "runs as idle does, and prints what cleared, copied and shaded how much of the screen, and the parts repainted; "
     "timed, also how long each took, waiting for the renderer around each",
     Shading},
    {"renderer", "", "prints the name of the graphics device that draws", Renderer},
    {"hide", "WINDOW[/id] [children]",
     "makes what it names and all below it inactive for the rest of the run, to measure the screen without it; with "
     "children, fades out all below it and keeps its own drawing and size",
     Hide},
    {"clear-cut", "on|off",
     "whether a large picture that is clear in places is shaded only where it holds colour, as by default", ClearCut},
    {"repaints", "FRAMES",
     "draws so many frames, each only where it changed, and checks each against the screen painted whole", Repaints},
    {"alone", "FRAMES [drawn N] [repainted PERCENT] [shaded PERCENT]",
     "draws so many frames, each only where it changed, and checks that at most N were drawn, that the average one "
     "repainted, or cleared, copied and shaded, at most that share of the screen, and that the screen then looks as "
     "if painted whole",
     Alone},
});

} // namespace
} // namespace Zandrel::Drive
