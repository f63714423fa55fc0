/*
 * Plays script lines against the client within this process. `Run` passes each line to `Execute`,
 * which looks up the command and runs it, and the commands call back into the driver to tap, drag,
 * wait or take pictures. Those actions queue input and call `Step`, which moves the client on by
 * one frame and keeps the service's clock level with the client's. Exceptions that the client
 * catches itself arrive through the log listener and are rethrown as `Failure` after the frame or
 * the command in which they were logged.
 */
#include "tools/drive/Driver.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>

#include "app/Client.h"
#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/InputQueue.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/device/Window.h"
#include "engine/io/Files.h"
#include "tools/drive/Command.h"
#include "tools/drive/ServiceProcess.h"
#include "tools/drive/Sight.h"

namespace Zandrel::Drive {
namespace {

constexpr int ErrorsInReport = 8;
/// Screen units that a node may move in a frame and still count as at rest.
constexpr float RestingSpeed = 2;
constexpr float RevealMargin = 24;
/// What is covered by a transition needs no scrolling, so scrolling waits this long.
constexpr float SecondsBeforeScrolling = 0.5f;

template <class Clock>
double SecondsOn() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

/// Brings a node into sight. A node in sight that something floating covers is moved on through the view as a
/// person would scroll it clear: each try keeps it further from the view's edges than the last, and after the widest
/// the tries begin again.
void ScrollTo(const Ref<Node>& node, int tries) {
    constexpr int FramesAMargin = 20, Margins = 12;
    constexpr float MarginStep = 60;
    // Tries 0 to 19 use a margin of 24, tries 20 to 39 use 84, and so on up to 684; try 240 starts
    // again at 24.
    const float margin = RevealMargin + MarginStep * float(tries / FramesAMargin % Margins);
    for (Ref<Node> above = node->Parent(); above; above = above->Parent())
        if (const Ref<ScrollView> view = above->Get<ScrollView>(); view && node->IsInside(view->Content()))
            view->Reveal(node, margin);
}

} // namespace

Driver::Driver(Options options, double clockSeconds)
    : m_options(std::move(options)), m_serviceClock(ServiceProcess::ClockFile(m_options.home)) {
    Time::SetStepped(!m_options.realtime);
    // Skipping by the difference puts the client's clock on `clockSeconds`, and the service's
    // clock is set along with it.
    SkipTime(clockSeconds - Time::UnixMilliseconds() / 1000.0);
    // A fixed seed lets a script meet the same random numbers on each run.
    Random::Seed(1);
    // A window gives the screen its own shape.
    if (!Display::HasWindow()) Screen::SetShape(m_options.width, m_options.height);
    Log::OnEntry().Add(this, [this](const LogEntry& entry) {
        if (entry.level >= ELogLevel::Warning && !entry.progress) m_alarms.push_back(entry.text);
        if (entry.level < ELogLevel::Error) return;
        m_errors.push_back(entry);
        const auto isNamed = [&](const std::string& text) { return Strings::Contains(entry.text, text); };
        // Just the first exception is held until `FailOnException` takes it. An allowed one does
        // not fail the run but is still in `m_errors`, where `TakeError` can find it.
        if (entry.level == ELogLevel::Exception && !m_exception && !m_allowedExceptions.Any(isNamed))
            m_exception = entry;
    });
}

Ending Driver::Run(const List<Line>& script, int firstLine) {
    int index = firstLine;
    // The index moves on before `m_ending` is tested, so it names the line after the one that
    // ended this life: a restart asked for at index 4 returns 5.
    for (; index < script.Count() && !m_ending; ++index) {
        m_line = index;
        try {
            Execute(script[index]);
        } catch (const std::exception& error) {
            Report(script[index], error.what());
            m_ending = Ending::EKind::Failed;
        }
    }
    if (m_started && m_ending != Ending::EKind::Kill) Client::Stop();
    // Stopping the client can log an exception after the last `FailOnException`, so it is looked
    // for once more here.
    if (m_exception && m_ending != Ending::EKind::Failed) {
        std::cerr << "an exception was caught while the client stopped: " << m_exception->text << "\n";
        m_ending = Ending::EKind::Failed;
    }
    return {m_ending.value_or(Ending::EKind::Done), index, Time::UnixMilliseconds() / 1000.0};
}

// `m_line` stays on the script's own line, so a kill or a failure within these lines is put down
// to the line that called them.
void Driver::Do(std::string_view line) {
    for (const Line& parsed : Line::ParseScript(line)) Execute(parsed);
}

void Driver::Execute(const Line& line) {
    const Command* command = Command::Named(line.command);
    if (!command) throw Failure(Format("there is no command \"{}\"", line.command));
    if (command->check) command->check(line);
    if (command->needsClient) StartClient();
    command->run(*this, line);
    FailOnException();
}

void Driver::StartClient() {
    // The flag is set before the start, so a client that throws while starting still counts as
    // started: `Report` describes it and `Run` stops it.
    if (std::exchange(m_started, true)) return;
    Log::SetConsole(false);
    Client::Start();
    Step();
}

void Driver::FailOnException() {
    // Emptied before the throw, so the same exception cannot fail a later frame or command too.
    if (const std::optional<LogEntry> caught = std::exchange(m_exception, std::nullopt))
        throw Failure(Format("an exception was caught: {}\n{}", caught->text, caught->stack));
}

void Driver::Report(const Line& line, std::string_view reason) {
    std::cerr << Format("line {}: {}\n  {}\n", line.number, line.text, reason);
    if (!m_started) return;
    std::cerr << "open windows: " << Strings::Join(Sight::OpenWindows(), ", ") << "\n";
    // Shows the latest errors only: of 11, those from index 3 on.
    for (int i = std::max(0, m_errors.Count() - ErrorsInReport); i < m_errors.Count(); ++i)
        std::cerr << "logged: " << m_errors[i].text << "\n";
    // Beside the run's other pictures where it has a folder for them, where a person looks after a failure.
    const std::string file =
        Files::Join(m_options.pictures.empty() ? m_options.home : m_options.pictures, "failure.png");
    if (Guarded([&] { Shot(file); })) std::cerr << "screenshot: " << file << "\n";
}

void Driver::DieNow() {
    // The next life goes on after the interrupted line and does not repeat it.
    const Ending ending{Ending::EKind::Kill, m_line + 1, Time::UnixMilliseconds() / 1000.0};
    // Neither the kill nor `_Exit` flushes streams, so output still buffered would be lost.
    std::cout.flush();
    // The files being written stay as they are, half done or not.
    if (m_options.reportTo < 0 || write(m_options.reportTo, &ending, sizeof ending) != sizeof ending) std::_Exit(1);
    raise(SIGKILL);
    std::_Exit(1);
}

void Driver::Step() {
    // Zero means that no kill is planned. With 1, the next call dies before it draws.
    if (m_framesBeforeKill > 0 && --m_framesBeforeKill == 0) DieNow();
    if (m_options.realtime) {
        Display::RequestDraw();
        Display::RunFrame();
    } else {
        // As the game's own frames do: a window that another one uncovered shows nothing there until it is drawn whole
        // again, which only its events ask for.
        if (Display::HasWindow()) Window::ReadEvents();
        // Waiting here for the workers keeps what a frame shows from depending on the speed of the
        // disk or of a peer.
        if (!Workers::Drain()) throw Failure("a disk or a peer has not answered for too long");
        // Timing starts after the wait, so the figure covers the frame's own work. Frames in real
        // time are not recorded.
        const double start = SecondsOn<std::chrono::steady_clock>();
        Loop::Step(m_frameSeconds);
        m_frameTimes.push_back((SecondsOn<std::chrono::steady_clock>() - start) * 1000);
    }
    m_serviceClock.Set(Time::UnixMilliseconds());
    FailOnException();
}

void Driver::SkipTime(double seconds) {
    Time::Skip(seconds);
    m_serviceClock.Set(Time::UnixMilliseconds());
}

void Driver::RunSeconds(float seconds) {
    TryUntil([] { return false; }, seconds);
}

bool Driver::TryUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before any frame, so one that already holds costs no time, and once
    // more after the last frame. Half a frame is taken off the deadline so that rounding cannot
    // add a frame: one second at 60 frames a second takes 60 steps.
    for (const double end = Time::Real() + seconds - m_frameSeconds / 2; !condition(); Step())
        if (Time::Real() >= end) return false;
    return true;
}

void Driver::RunUntil(const std::function<bool()>& condition, std::string_view what, float seconds) {
    if (!TryUntil(condition, seconds)) throw Failure(Format("waited {} s in vain for {}", seconds, what));
}

void Driver::TapAt(Vec2 point, int times, bool apart) {
    // A single tap holds the pointer down for a frame of its own. Otherwise press and release
    // share a frame: three taps take three frames when apart, and one when not.
    if (times == 1 && !apart) {
        InputQueue::PushPointerDown(point);
        Step();
        InputQueue::PushPointerUp(point);
        Step();
        return;
    }
    for (int tap = 0; tap < times; ++tap) {
        InputQueue::PushPointerDown(point);
        InputQueue::PushPointerUp(point);
        if (apart) Step();
    }
    if (!apart) Step();
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    InputQueue::PushPointerDown(from);
    Step();
    // 0.3 seconds make 18 moves, and even the shortest drag has two. The last move lands exactly
    // on `to`, so the release adds no jump.
    const int moves = std::max(2, Numbers::Round(seconds / FrameSeconds));
    for (int move = 1; move <= moves; ++move) {
        InputQueue::PushPointerMove(Lerp(from, to, static_cast<float>(move) / moves));
        Step();
    }
    InputQueue::PushPointerUp(to);
    Step();
}

void Driver::Tap(const std::function<List<Ref<Node>>()>& candidates, std::string_view what, int times, bool apart) {
    const double scrollFrom = Time::Real() + SecondsBeforeScrolling;
    std::optional<Vec2> point;
    int tries = 0;
    const auto isAtRest = [&] {
        // Asked for again on each frame, since nodes may appear, move or vanish while the line
        // waits.
        const List<Ref<Node>> nodes = candidates();
        const Ref<Node> node = nodes.Find(Sight::IsReachable);
        // Scrolling starts only when there are candidates but none can be reached. The frame count
        // picks a different one in turn, so a candidate that can never be uncovered does not hold
        // up the others.
        if (!node && !nodes.empty() && Time::Real() >= scrollFrom)
            ScrollTo(nodes[Time::FrameCount() % nodes.Count()], tries++);
        // The point is cleared on a frame without a reachable node, so rest takes two frames in a
        // row with points less than 2 units apart. The first test therefore never succeeds.
        const std::optional<Vec2> before = std::exchange(point, std::nullopt);
        if (node) point = Sight::PointOf(*node);
        return point && before && (*point - *before).Length() < RestingSpeed;
    };
    if (!TryUntil(isAtRest))
        throw Failure(Concat(what, candidates().empty() ? " is not there" : " is covered, hidden or disabled"));
    // `point` is set here, because `isAtRest` is true only with one.
    TapAt(*point, times, apart);
}

void Driver::TapText(std::string_view text, int times, bool apart) {
    const auto candidates = [&] {
        List<Ref<Node>> nodes;
        for (const Ref<Label>& label : Sight::LabelsWith(text, true)) nodes.push_back(label->GetNode());
        return nodes;
    };
    Tap(candidates, Concat('"', text, '"'), times, apart);
}

void Driver::TapPath(std::string_view path, int times, bool apart) {
    Tap([&] { return Sight::NodesAt(path); }, path, times, apart);
}

void Driver::TapPathBy(std::string_view path, std::string_view text, int times, bool apart) {
    Tap([&] { return Sight::NodesBy(path, text); }, Concat(path, " by \"", text, '"'), times, apart);
}

void Driver::WaitFor(std::string_view window) {
    RunUntil([&] { return !Sight::NodesAt(window).empty(); }, window);
}

void Driver::Shot(const std::string& file) {
    // Pending layout is settled first, so that the picture and the blemishes show the same
    // positions. Blemishes are printed but do not fail the line.
    Layout::Flush();
    Files::Write(file, Display::Screenshot().EncodePng(), {.sync = false});
    for (const std::string& complaint : Sight::Blemishes())
        std::cerr << Files::NameOf(file) << ": " << complaint << "\n";
}

std::string Driver::PicturePath(const std::string& named) const {
    if (m_options.pictures.empty() || std::filesystem::path(named).is_absolute()) return named;
    return Files::Join(m_options.pictures, named);
}

bool Driver::TakeError(std::string_view text) {
    const int index = m_errors.FindIndex([&](const LogEntry& entry) { return Strings::Contains(entry.text, text); });
    // One entry goes per call, so an error logged twice must be taken twice. `m_alarms` still
    // lists it.
    if (index >= 0) m_errors.RemoveAt(index);
    return index >= 0;
}

} // namespace Zandrel::Drive
