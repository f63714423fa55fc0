#pragma once

#include <cstdint>

/// The one clock. Game time is scaled and stands still within a frame; real and wall time go on during a pause.
namespace Engine::Time {

int FrameCount();
/// Seconds of game time in this frame, and since the start.
float Delta();
float Now();
/// `Now` without the loss of precision that a long run brings.
double PreciseNow();
/// The same, untouched by the time scale.
float UnscaledDelta();
float UnscaledNow();
/// Seconds since the start.
double Real();

/// The device's wall clock. Safe on any thread.
int64_t UnixMilliseconds();
int64_t UnixSeconds();
/// How far the device's time zone is ahead of UTC at that moment.
int UtcOffsetSeconds(int64_t unixSeconds);

float Scale();
void SetScale(float scale);
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Begins a frame that took this long. Only the loop calls it.
void BeginFrame(float seconds);
/// A stepped clock moves real and wall time only by `BeginFrame` and `Skip`, which makes a run repeatable.
void SetStepped(bool stepped);
bool IsStepped();
/// Moves real and wall time without a frame, as time in the background does.
void Skip(double seconds);

} // namespace Engine::Time
