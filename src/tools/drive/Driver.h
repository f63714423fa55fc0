#pragma once

#include "standin/SharedClock.h"
#include "tools/drive/Script.h"

namespace Zandrel::Drive {

struct Options {
    std::string home;
    /// Where `shot`, `film` and `gallery` put a picture or a folder that a script names by a relative path; the
    /// current folder when empty.
    std::string pictures;
    /// Written by the service once it listens; empty while there is no service.
    std::string settingsFile;
    int width = 1080, height = 1920;
    bool realtime = false;
    /// Draws in a window of the desktop, as the game does, instead of without a display.
    bool window = false;
    /// Where a life that is killed in the middle of a line tells the supervisor how far it got.
    int reportTo = -1;
    /// "K/N": a `gallery` line that names no window takes only the K-th of N parts of the whole gallery, so that the
    /// parts can play side by side; empty for the whole.
    std::string galleryPart;
};

/// How one life of the client ended. The script goes on in a new process after a restart or a kill.
struct Ending {
    enum class EKind { Done, Failed, Restart, Kill };

    EKind kind = EKind::Done;
    int nextLine = 0;
    /// The client's clock when the life ended, in Unix seconds: the next life goes on from there, however long the
    /// machine took to end one life and begin the next, and however far a busy machine's frames let the clock fall
    /// behind its own.
    double clockSeconds = 0;
};

/// Runs lines of a script against the client in this process. What does not hold throws `Failure`.
class Driver : public Object {
public:
    static constexpr float FrameSeconds = 1.f / 60;
    /// Seconds of game time that a line waits for what it needs.
    static constexpr float Patience = 30;

    /// Sets the client's clock to `clockSeconds`, in Unix seconds.
    Driver(Options options, double clockSeconds);

    /// Runs from a line until the script ends, fails or asks for a new process. Prints the report of a failure.
    Ending Run(const List<Line>& script, int firstLine);
    /// Runs one line, for commands that are made of others.
    void Do(std::string_view line);
    /// Ends this life after the current line.
    void EndLife(Ending::EKind kind) { m_ending = kind; }
    /// Kills the process by SIGKILL after so many more frames, in the middle of whatever line runs then.
    void KillAfterFrames(int frames) { m_framesBeforeKill = frames; }
    const Options& GetOptions() const { return m_options; }
    void StartClient();
    bool HasStarted() const { return m_started; }

    /// One frame, once no disk or peer is being waited for.
    void Step();
    void RunSeconds(float seconds);
    /// Frames that follow are this far apart, as on a phone that draws so many a second.
    void SetFrameRate(float perSecond) { m_frameSeconds = 1 / perSecond; }
    /// Moves the clock without a frame, the service's too.
    void SkipTime(double seconds);
    /// False when the time passed first.
    bool TryUntil(const std::function<bool()>& condition, float seconds = Patience);
    /// Fails with "`what` did not happen" when the time passed first.
    void RunUntil(const std::function<bool()>& condition, std::string_view what, float seconds = Patience);

    /// Points are in screen units, y up. More than one tap land in the same frame, or a frame apart.
    void TapAt(Vec2 point, int times = 1, bool apart = false);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);
    /// Waits until one of the nodes is at rest and a tap would reach it, scrolling to it if need be, and taps it.
    void Tap(const std::function<List<Ref<Node>>()>& candidates, std::string_view what, int times = 1,
             bool apart = false);
    void TapText(std::string_view text, int times = 1, bool apart = false);
    /// "WINDOW/id"; see `Sight::NodesAt`.
    void TapPath(std::string_view path, int times = 1, bool apart = false);
    /// The one of them that goes with a label of that text; see `Sight::NodesBy`.
    void TapPathBy(std::string_view path, std::string_view text, int times = 1, bool apart = false);
    void WaitFor(std::string_view window);
    /// Saves a PNG, and prints what `Sight::Blemishes` finds.
    void Shot(const std::string& file);
    /// Where a picture or a folder of pictures that a script names goes: a relative path lies in the pictures folder.
    std::string PicturePath(const std::string& named) const;

    /// Takes the first logged error or exception that contains the text off the record.
    bool TakeError(std::string_view text);
    /// The warnings and errors that the console has shown since the start, oldest first.
    const List<std::string>& Alarms() const { return m_alarms; }
    /// Lets exceptions that contain the text be caught without failing the run.
    void AllowException(std::string text) { m_allowedExceptions.push_back(std::move(text)); }
    /// The main thread's milliseconds for each frame since the last call.
    List<double> TakeFrameTimes() { return std::exchange(m_frameTimes, {}); }

private:
    void Execute(const Line& line);
    void FailOnException();
    void Report(const Line& line, std::string_view reason);
    [[noreturn]] void DieNow();

    Options m_options;
    SharedClock m_serviceClock;
    bool m_started = false;
    std::optional<Ending::EKind> m_ending;
    List<LogEntry> m_errors;
    List<std::string> m_alarms;
    List<std::string> m_allowedExceptions;
    std::optional<LogEntry> m_exception;
    List<double> m_frameTimes;
    float m_frameSeconds = FrameSeconds;
    int m_framesBeforeKill = 0;
    int m_line = 0;
};

} // namespace Zandrel::Drive
