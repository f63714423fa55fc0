#include <unistd.h>

#include <fstream>
#include <iostream>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/canvas/Canvas.h"
#include "engine/gfx/Display.h"
#include "engine/io/Files.h"
#include "engine/templates/Template.h"
#include "game/resources/install/UIInstaller.h"
#include "tools/drive/Command.h"
#include "tools/drive/Sight.h"

namespace Zandrel::Drive {
namespace {

void Wait(Driver& driver, const Line& line) {
    const std::string& path = line.Word(0);
    driver.RunUntil([&] { return !Sight::NodesAt(path).empty(); }, path,
                    line.Count() > 1 ? line.Number(1) : Driver::Patience);
}

void Gone(Driver& driver, const Line& line) {
    driver.RunUntil([&] { return Sight::NodesAt(line.Word(0)).empty(); }, line.Word(0) + " to go");
}

void RunSeconds(Driver& driver, const Line& line) {
    if (line.Count() == 1) return driver.RunSeconds(line.Number(0));
    if (line.Count() != 3 || line.Word(1) != "at" || line.Number(2) <= 0)
        throw Failure("seconds N, or seconds N at FRAMES_A_SECOND");
    driver.SetFrameRate(line.Number(2));
    try {
        driver.RunSeconds(line.Number(0));
    } catch (...) {
        driver.SetFrameRate(1 / Driver::FrameSeconds);
        throw;
    }
    driver.SetFrameRate(1 / Driver::FrameSeconds);
}

/// Whether a clip whose name holds the text is sounding, and loud enough to be heard.
bool Heard(std::string_view clip) {
    return Audio::Playing().Any([&](const Audio::PlayingSound& sound) {
        return sound.clip && sound.volume > 0 && Strings::Contains(sound.clip->name, clip);
    });
}

void Expect(Driver& driver, const Line& line) {
    const std::string kind = line.IsQuoted(0) ? "" : line.Word(0);
    if (kind == "quit") return driver.RunUntil(Loop::IsQuitRequested, "the game to quit");

    const std::string& text = line.Word(kind.empty() ? 0 : 1);
    if (kind.empty()) {
        driver.RunUntil([&] { return !Sight::LabelsWith(text, true).empty(); }, Concat('"', text, '"'));
    } else if (kind == "sound") {
        driver.RunUntil([&] { return Heard(text); }, Format("the sound \"{}\"", text));
    } else if (kind == "no" && line.Count() > 2 && !line.IsQuoted(1) && line.Word(1) == "sound") {
        if (Heard(line.Word(2))) throw Failure(Format("the sound \"{}\" is heard", line.Word(2)));
    } else if (kind == "no" && line.Count() > 2 && !line.IsQuoted(1) && line.Word(1) == "error") {
        if (driver.TakeError(line.Word(2))) throw Failure(Format("the error \"{}\" was logged", line.Word(2)));
    } else if (kind == "no") {
        if (!Sight::LabelsWith(text, true).empty()) throw Failure(Format("\"{}\" shows", text));
    } else if (kind == "error") {
        driver.RunUntil([&] { return driver.TakeError(text); }, Format("the error \"{}\"", text));
    } else if (kind == "exception") {
        driver.AllowException(text);
    } else {
        throw Failure(Format("\"{}\" is nothing to expect; a text needs quotes", kind));
    }
}

void Tree(Driver& driver, const Line& line) {
    if (line.Count() > 0) driver.WaitFor(line.Word(0));
    std::cout << Sight::Tree(line.Count() > 0 ? Sight::NodesAt(line.Word(0)).front() : Ref<Node>());
}

double ResidentMegabytes() {
    double totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * getpagesize() / (1 << 20);
}

void Stats(Driver& driver, const Line& line) {
    List<double> times = driver.TakeFrameTimes();
    times.Sort();
    const auto percentile = [&](int percent) { return times.empty() ? 0 : times[(times.Count() - 1) * percent / 100]; };
    Display::Draw();
    std::cout << Format(
        "{}frames={} median_ms={:.3f} p99_ms={:.3f} worst_ms={:.3f} draw_calls={} nodes={} memory_mb={:.1f}\n",
        line.Count() > 0 ? line.Word(0) + ": " : "", times.Count(), percentile(50), percentile(99), percentile(100),
        Display::Stats().drawCalls, Loop::NodeCount(), ResidentMegabytes());
}

void Preview(Driver& driver, const Line& line) {
    constexpr int AboveEverything = 30000;
    // The global objects come up, and the installer's nodes go, with the login scene.
    driver.RunUntil([] { return Scenes::Current() != UIInstaller::SceneName; }, "the end of the installation");
    const Ref<Node> root = Node::Create("Preview");
    // The start goes on behind the sheet, and may change scenes while a script scrolls or waits.
    root->KeepAcrossScenes();
    const Ref<Canvas> canvas = root->Add<Canvas>();
    canvas->SetSortingOrder(AboveEverything);
    if (!Template(Files::StemOf(line.Word(0)), Files::Read(line.Word(0))).Instantiate(canvas->GetNode()))
        throw Failure("the template does not load");
    driver.Step();
}

const bool s_registered = Command::Register({
    {"wait", "WINDOW[/id] [SECONDS]", "runs frames until it is there", Wait},
    {"gone", "WINDOW[/id]", "runs frames until it is not there", Gone},
    {"seconds", "N [at FRAMES_A_SECOND]", "runs frames for that long, 60 a second unless told otherwise", RunSeconds},
    {"expect", "[no] \"text\" | [no] error \"text\" | [no] sound \"clip\" | exception \"text\" | quit",
     "waits for a text or \"^key\" to show, a logged error or a clip to be heard, or with no checks that it is not "
     "so now; lets such exceptions be caught from now on, or waits for the game to quit",
     Expect},
    {"tree", "[WINDOW[/id]]", "prints the visible nodes", Tree},
    {"shot", "FILE", "saves a PNG, and names texts that do not fit",
     [](Driver& driver, const Line& line) { driver.Shot(line.Word(0)); }},
    {"stats", "[LABEL]", "prints the frame times since the last stats, draw calls and memory", Stats},
    {"preview", "FILE", "shows a template file above everything", Preview},
});

} // namespace
} // namespace Zandrel::Drive
