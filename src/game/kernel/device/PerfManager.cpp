/*
 * Sorts the device into a performance level by its hardware and, where that is not conclusive, by
 * a measured frame rate. GetPerformanceLevel reads the stored level first and keeps its answer for
 * the run. StartCheckFPS only raises a flag; OnFrame then does the measuring and writes the result
 * to the preferences, not to the level in memory.
 */
#include "game/kernel/device/PerfManager.h"

#include "game/kernel/device/Hardware.h"
#include "game/kernel/util/Util.h"
#include "game/playerdata/ISavedPrefs.h"

namespace Zandrel {

namespace {

constexpr int MobileFrameRate = 60;

constexpr Hardware LeastAboveLow{.processorCount = 5, .videoMemory = 2000, .memory = 4000};
constexpr Hardware LeastForHigh{.processorCount = 5, .videoMemory = 4000, .memory = 8000};

bool Reaches(const Hardware& device, const Hardware& least) {
    return device.processorCount >= least.processorCount && device.videoMemory >= least.videoMemory &&
           device.memory >= least.memory;
}

void StoreLevel(EPerfLevel level) {
    ISavedPrefs::SetInt(ISavedPrefs::perfLevel, static_cast<int>(level), false);
}

} // namespace

void PerfManager::OnCreated() {
    SingletonObject::OnCreated();
    if (Util::IsMobile()) Time::SetTargetFrameRate(MobileFrameRate);
}

EPerfLevel PerfManager::GetPerformanceLevel() {
    if (curDeviceLevel != EPerfLevel::None) return curDeviceLevel;
    // The default 0 is NotCheck, so a level that was never stored reads the same as an open one.
    curDeviceLevel = static_cast<EPerfLevel>(ISavedPrefs::GetInt(ISavedPrefs::perfLevel, 0, false));
    if (curDeviceLevel == EPerfLevel::NotCheck) {
        curDeviceLevel = GetDevicePerformance();
        // An open level is not stored, so the hardware is looked at again in each run until a
        // measurement settles it.
        if (curDeviceLevel != EPerfLevel::NotCheck) StoreLevel(curDeviceLevel);
    }
    Log::Progress("#ERR#设备硬件性能：{}", EnumName(curDeviceLevel));
    return curDeviceLevel;
}

bool PerfManager::IsEnableSpineCover() {
    // A level that is still open counts as fast enough.
    return GetPerformanceLevel() != EPerfLevel::Low;
}

EPerfLevel PerfManager::GetDevicePerformance() {
    const Hardware& device = Hardware::Current();
    Log::Info("#ERR#cpu频率:{}", device.processorFrequency);
    Log::Info("#ERR#CPU核心数:{}", device.processorCount);
    if (device.processorCount < LeastAboveLow.processorCount) return EPerfLevel::Low;
    Log::Info("#ERR#显存:{}", device.videoMemory);
    Log::Info("#ERR#内存:{}", device.memory);
    if (Reaches(device, LeastForHigh)) return EPerfLevel::High;
    // All three figures must reach the bar. With 8 cores, 3000 MB of video memory and 6000 MB of
    // memory, a device misses High but passes the lower bar, so its level stays open.
    return Reaches(device, LeastAboveLow) ? EPerfLevel::NotCheck : EPerfLevel::Low;
}

void PerfManager::StartCheckFPS() {
    if (GetPerformanceLevel() == EPerfLevel::NotCheck) isStartFPS = true;
}

// It counts the frames that ran, drawn or not: a still lobby draws hardly any.
void PerfManager::OnFrame() {
    if (!isStartFPS) return;
    if (startFrame == 0) {
        startFrame = Time::FrameCount();
        startTime = Time::Real();
        Log::Info("#ERR#开始检测帧率");
    }
    const double elapsed = Time::Real() - startTime;
    if (elapsed < countTime) return;

    const int rate = Numbers::Round((Time::FrameCount() - startFrame) / elapsed);
    Log::Progress("#ERR#检测的平均帧率为 {}", rate);
    // Measuring never yields High. 450 frames in 10 seconds give 45 and Mid; 400 give 40, which is
    // not above the limit, and so Low.
    StoreLevel(rate > lowFrameLimit ? EPerfLevel::Mid : EPerfLevel::Low);
    isStartFPS = false;
    startFrame = 0;
}

void PerfManager::OnPause(bool paused) {
    // Starts the measurement over, since the time spent paused would drag the average down.
    if (!paused) startFrame = 0;
}

} // namespace Zandrel
