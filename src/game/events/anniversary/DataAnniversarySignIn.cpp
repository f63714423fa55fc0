/*
 * Turns the player's and the activity's JSON texts into check-in state, and answers from it what
 * can be checked in or claimed. Both texts go through Read into the same record type, and each
 * Init call takes only its own fields. HasReward combines the two halves, so its answer is
 * complete once both have been read.
 */
#include "game/events/anniversary/DataAnniversarySignIn.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/EventRecords.h"

namespace Zandrel {
namespace {

// An empty text gives nullopt silently and a malformed one logs a warning; either way the callers
// return with their fields unchanged.
std::optional<AnniversarySignInGetInfo> Read(const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
        return Json::Read<AnniversarySignInGetInfo>(text);
    } catch (const JsonError& fault) {
        Log::Warning("anniversary sign-in: the record does not read {0}", fault.what());
        return std::nullopt;
    }
}

} // namespace

void DataAnniversarySignIn::InitUserData(const std::string& extendInfo) {
    const auto info = Read(extendInfo);
    if (!info) return;
    // Less than a day between the last check-in and server time means today's is already made.
    m_iChecked = UtilTime::GetAbsDaysDifference(info->lastSignTime, UtilTime::GetServerTime()) < 1 ? 1 : 0;
    m_iCheckDays = info->totalDays;
    m_RewardClaimed.reset();
    if (info->addAwardIds.empty()) return;
    m_RewardClaimed.emplace();
    for (const std::string& part : Strings::Split(info->addAwardIds, ",")) {
        // An unreadable id is skipped and the rest still count: "3,x,5" yields 3 and 5.
        if (const auto id = Engine::Numbers::ParseInt(part))
            m_RewardClaimed->push_back(*id);
        else
            Log::Warning("anniversary sign-in: the claimed id {0} does not read", part);
    }
}

void DataAnniversarySignIn::InitExtendConfig(const std::string& extendConfig) {
    const auto info = Read(extendConfig);
    if (!info) return;
    m_MaxCheckDay = info->maxSignDay;
    for (const AnnSignAdditiveConfig& entry : info->addAwardConfig)
        m_totalReward.push_back({.m_iId = entry.taskId,
                                 .m_iSigninDays = entry.dayIndex,
                                 .awardStr = entry.awardStr,
                                 .m_iDoubleVip = entry.vipDouble});
}

int DataAnniversarySignIn::GetMaxDays() const {
    int most = 0;
    for (const auto& reward : m_totalReward) most = std::max(most, reward.m_iSigninDays);
    return most;
}

int DataAnniversarySignIn::GetMinDays() const {
    if (m_totalReward.empty()) return 0;
    // Starts from a real reward, because starting from 0 would make 0 the answer for positive
    // days.
    int least = m_totalReward[0].m_iSigninDays;
    for (const auto& reward : m_totalReward) least = std::min(least, reward.m_iSigninDays);
    return least;
}

bool DataAnniversarySignIn::IsCheckable() const {
    // With a maximum of 10, the tenth check-in ends it, even on a new day.
    return m_iCheckDays < m_MaxCheckDay && m_iChecked == 0;
}

bool DataAnniversarySignIn::IsClaimed(int rewardId) const {
    return m_RewardClaimed && m_RewardClaimed->Contains(rewardId);
}

bool DataAnniversarySignIn::HasReward() const {
    if (IsCheckable()) return true;
    return std::any_of(m_totalReward.begin(), m_totalReward.end(), [this](const auto& reward) {
        return m_iCheckDays >= reward.m_iSigninDays && !IsClaimed(reward.m_iId);
    });
}

} // namespace Zandrel
