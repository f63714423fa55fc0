/*
 * Game time is a pair of sums that grow once a frame, while real and wall time are each an offset
 * added to a machine clock. When time is stepped, the machine clocks are left out and the offsets
 * alone hold it, moved by the seconds of each frame or skip.
 */
#include "engine/core/Time.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace Engine::Time {
namespace {

/// A long stall counts as no more than this, so that motion does not jump.
constexpr float LongestFrame = 1.f / 3;

template <class Clock>
double Read() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

/// A clock of the machine that can be stopped and moved.
template <class Clock>
class Hand {
public:
    explicit Hand(double offset) : m_offset(offset) {}

    double Now(bool stepped) const { return m_offset + (stepped ? 0 : Read<Clock>()); }
    void Move(double seconds) { m_offset += seconds; }
    // Folds the clock's reading into the offset or takes it out again, so that time neither jumps
    // nor counts the stepped stretch. With an offset of -100 and a reading of 130 the time is 30;
    // stepping makes the offset 30, and leaving at a reading of 150 makes it -120, still 30.
    void Switch(bool stepped) { Move(stepped ? Read<Clock>() : -Read<Clock>()); }

private:
    std::atomic<double> m_offset;
};

Hand<std::chrono::steady_clock> s_real(-Read<std::chrono::steady_clock>());
Hand<std::chrono::system_clock> s_wall(0);
std::atomic<bool> s_stepped = false;
int s_frame = 0;
int s_targetFrameRate = 60;
float s_scale = 1;
float s_delta = 0;
float s_unscaledDelta = 0;
double s_now = 0;
double s_unscaledNow = 0;

} // namespace

int FrameCount() {
    return s_frame;
}

float Delta() {
    return s_delta;
}

float Now() {
    return static_cast<float>(s_now);
}

double PreciseNow() {
    return s_now;
}

float UnscaledDelta() {
    return s_unscaledDelta;
}

float UnscaledNow() {
    return static_cast<float>(s_unscaledNow);
}

double Real() {
    return s_real.Now(s_stepped);
}

int64_t UnixMilliseconds() {
    return static_cast<int64_t>(s_wall.Now(s_stepped) * 1000);
}

int64_t UnixSeconds() {
    return UnixMilliseconds() / 1000;
}

int UtcOffsetSeconds(int64_t unixSeconds) {
    const std::time_t moment = unixSeconds;
    std::tm local;
    // `localtime_r` need not look at the time zone setting again by itself, so a zone changed
    // during the run could be missed.
    tzset();
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

float Scale() {
    return s_scale;
}

void SetScale(float scale) {
    s_scale = scale > 0 ? scale : 0;
}

int TargetFrameRate() {
    return s_targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    s_targetFrameRate = framesPerSecond;
}

void BeginFrame(float seconds) {
    if (s_stepped) Skip(seconds);
    ++s_frame;
    // A stall of 2 seconds counts as a third of a second here, but a stepped frame counts in full.
    s_unscaledDelta = s_stepped ? seconds : std::min(seconds, LongestFrame);
    s_delta = s_unscaledDelta * s_scale;
    s_unscaledNow += s_unscaledDelta;
    s_now += s_delta;
}

void SetStepped(bool stepped) {
    // Switching twice the same way would count the clock's reading twice.
    if (stepped == s_stepped) return;
    s_real.Switch(stepped);
    s_wall.Switch(stepped);
    s_stepped = stepped;
}

bool IsStepped() {
    return s_stepped;
}

void Skip(double seconds) {
    s_real.Move(seconds);
    s_wall.Move(seconds);
}

} // namespace Engine::Time
