/*
 * Decides whether a gift variant may be offered at this moment. Each special kind first tests its
 * own rule and then falls back on the common test of account day and player layer. The cyclic kind
 * finds its period on demand, the dated kind during parsing, and both keep it in the row for the
 * getters.
 */
#include "game/config/offers/ConfigGeneralGift.h"

#include "game/kernel/util/UtilTime.h"

namespace Zandrel {

bool ConfigGeneralGiftCommon::CheckValid() {
    if (layers.empty()) return false;
    DataCenterUser& user = *DataCenter::Get()->m_dataCenterUser;
    const int day = user.GetLifeDay();
    // Both ends count: lifeDay 3 with maxLifeDay 7 lets in days 3 to 7.
    return day >= lifeDay && (maxLifeDay == 0 || day <= maxLifeDay) && Strings::Contains(layers, user.m_UserLayer);
}

bool ConfigGeneralGiftCyclic::CheckValid() {
    const int now = UtilTime::GetServerTime();
    if (now < UtilTime::ConvertToSeconds(startTime)) return false;
    SetCycleTime();
    // Needs SetCycleTime before it, as cycleStartTime is 0 until then.
    const int64_t offerEnd = cycleStartTime + int64_t{validDuration} * UtilTime::HOUR_SECOND;
    return cycle > 0 && now <= offerEnd && ConfigGeneralGiftCommon::CheckValid();
}

void ConfigGeneralGiftCyclic::SetCycleTime() {
    if (cycleStartTime != 0) return;
    cycleStartTime = cycleEndTime = UtilTime::ConvertToSeconds(startTime);
    // The start is already set here, so the early return above keeps this from being logged at
    // every check.
    if (cycle <= 0) return Log::Error("The cyclic gift {} has a cycle of {} days", giftId, cycle);

    const int64_t length = int64_t{cycle} * UtilTime::DAY_SECOND;
    // The floor of 0 keeps the first cycle when the start still lies ahead.
    const int64_t elapsed = std::max<int64_t>(UtilTime::GetServerTime() - cycleStartTime, 0);
    // Leaves out the unfinished part of a cycle: with a cycle of 7 days and 17 days elapsed, the
    // start moves on by 14.
    cycleStartTime += elapsed - elapsed % length;
    cycleEndTime = cycleStartTime + length;
}

int64_t ConfigGeneralGiftCyclic::GetStartTime() const {
    return cycleStartTime;
}

int64_t ConfigGeneralGiftCyclic::GetEndTime() const {
    return cycleEndTime;
}

bool ConfigGeneralGiftOnce::CheckValid() {
    return validDuration <= 0 && ConfigGeneralGiftCommon::CheckValid();
}

void ConfigGeneralGiftOperate::Parse(const CSV& csv, int line) {
    ConfigGeneralGiftCommon::Parse(csv, line);
    const auto dateAt = [this](int index) {
        return validTime.HasIndex(index) ? DateTime::Parse(validTime[index]) : std::nullopt;
    };
    const auto start = dateAt(0);
    const auto end = dateAt(1);
    if (!start || !end) return Log::Error("生效时间配置不满足条件");
    startTime = UtilTime::ConvertToSeconds(*start);
    endTime = UtilTime::ConvertToSeconds(*end);
}

bool ConfigGeneralGiftOperate::CheckValid() {
    const int now = UtilTime::GetServerTime();
    return now >= startTime && now <= endTime && ConfigGeneralGiftCommon::CheckValid();
}

int64_t ConfigGeneralGiftOperate::GetStartTime() const {
    return startTime;
}

int64_t ConfigGeneralGiftOperate::GetEndTime() const {
    return endTime;
}

} // namespace Zandrel
