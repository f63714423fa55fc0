#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

enum class EPerfLevel {
    None = -1,    ///< not asked yet in this run
    NotCheck = 0, ///< the hardware leaves it open, and the frame rate has not been measured
    Low = 1,
    Mid = 2,
    High = 3,
};
ENUM_NAMES(EPerfLevel, None, NotCheck, Low, Mid, High)

/// Rates the device once, so that blur, particles and animated covers can be left out on a slow one.
class PerfManager : public SingletonObject<PerfManager> {
public:
    /// The same throughout a run: a measured level applies from the next one.
    EPerfLevel GetPerformanceLevel();
    bool IsEnableSpineCover();
    /// Measures the frame rate and stores the level that it shows, if the level is still open.
    void StartCheckFPS();

private:
    /// In frames a second, and in seconds.
    static constexpr int lowFrameLimit = 40;
    static constexpr float countTime = 10;

    void OnCreated() override;
    void OnFrame() override;
    void OnPause(bool paused) override;

    /// `Low`, `High` or `NotCheck`.
    static EPerfLevel GetDevicePerformance();

    EPerfLevel curDeviceLevel = EPerfLevel::None;
    bool isStartFPS = false;
    /// 0 until the measurement's first frame.
    int startFrame = 0;
    double startTime = 0;
};

} // namespace Zandrel
