#include <GLES3/gl3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/gfx/Display.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/device/ScenePainter.h"
#include "tools/drive/Command.h"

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

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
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

/// Painting only what changed must leave the screen as painting it whole would.
void ExpectSameAsPaintedWhole() {
    Display::DrawIfChanged();
    const Bitmap lasting = ScenePainter::ScreenSurface().texture->ReadPixels();
    const Bitmap whole = Display::Screenshot();
    int differing = 0;
    for (int y = 0; y < whole.Height(); ++y)
        for (int x = 0; x < whole.Width(); ++x)
            differing += lasting.GetPixel(x, y).WithAlpha(1) != whole.GetPixel(x, y).WithAlpha(1);
    if (differing > 0) throw Failure(Format("{} pixels differ from the screen painted whole", differing));
}

/// As the game runs when left alone: frames by the machine's clock, each drawn only when something changed. Every
/// thread of the client counts; the service is a process of its own.
void Idle(Driver& driver, const Line& line) {
    using Clock = std::chrono::steady_clock;
    const double seconds = line.Number(0);
    if (seconds <= 0) throw Failure("idle SECONDS, more than none");
    driver.Step();
    Display::Draw();
    const int drawnBefore = Display::Stats().framesDrawn;
    const double processorBefore = ProcessorSeconds();
    const Clock::time_point start = Clock::now();
    const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    int frames = 0;
    double repainted = 0;
    for (; Clock::now() < end; ++frames) {
        Display::RunFrame();
        const int drawn = Display::Stats().framesDrawn;
        Display::DrawIfChanged();
        if (Display::Stats().framesDrawn == drawn) continue;
        repainted += double(ScenePainter::LastRepainted().PixelCount()) / (Screen::Width() * Screen::Height());
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const int drawn = Display::Stats().framesDrawn - drawnBefore;
    ExpectSameAsPaintedWhole();
    // Drawn frames may repaint only the part of the screen that changed.
    std::cout << Format("idle: seconds={:.1f} frames={} drawn={} repainted_percent={:.1f} core_percent={:.2f}\n", wall,
                        frames, drawn, drawn ? 100 * repainted / drawn : 0.0,
                        100 * (ProcessorSeconds() - processorBefore) / wall);
}

void Renderer(Driver& driver, const Line&) {
    driver.Step();
    // Drawing opens the device, without a window if there is none.
    Display::Draw();
    const auto text = [](GLenum name) {
        const auto* value = reinterpret_cast<const char*>(glGetString(name));
        return std::string(value ? value : "unknown");
    };
    std::cout << Format("renderer: {} ({}, {})\n", text(GL_RENDERER), text(GL_VENDOR), text(GL_VERSION));
}

const bool s_registered = Command::Register({
    {"elapsed", "[LABEL]", "prints the seconds since this life of the client began", Elapsed, false},
    {"first-frame", "", "starts the client, draws its first frame and prints the seconds since its life began",
     FirstFrame},
    {"idle", "SECONDS",
     "runs by the machine's clock, drawing only what changed, and prints the share of a core that it took", Idle},
    {"renderer", "", "prints the name of the graphics device that draws", Renderer},
});

} // namespace
} // namespace Zandrel::Drive
