/*
 * Keeps the player's progress and claims in the spending rebate and decides from them which tiers
 * have a reward waiting. Progress and both kinds of claims are stored by type under the same text
 * key, and a tier is looked up by its type and order. The activity's logic feeds spending into
 * that state, derives the red dot from it and writes the time on the activity's item. Until the
 * state exists, spending is not recorded and the dot is on.
 */
#include "game/events/rebate/ActivityCcLogic.h"

#include "engine/canvas/text/Label.h"
#include "game/activities/centre/UIActivityItem.h"
#include "game/config/Texts.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {
namespace {

constexpr int NeedsVip = 1, NeedsPassUpgrade = 2, NeedsDiamondCard = 3;
constexpr int RemainDayLimit = 1;

// The three dictionaries share this key, so reads and writes have to build it here to meet.
std::string Key(int type) {
    return Concat(type);
}

void Add(Dict<std::string, List<int>>& claimed, int type, int order) {
    List<int>& orders = claimed.GetOrAdd(Key(type));
    // An order is stored once, so marking the same claim twice changes nothing.
    if (!orders.Contains(order)) orders.push_back(order);
}

bool Has(const Dict<std::string, List<int>>& claimed, int type, int order) {
    // Looks up without creating a list, unlike Add; a type with no claims gives false.
    const List<int>* orders = claimed.Find(Key(type));
    return orders && orders->Contains(order);
}

// Both an empty string and "0" stand for no extra reward.
bool HasExtra(const DataCcReward& tier) {
    return !tier.extraRewardStr.empty() && tier.extraRewardStr != "0";
}

} // namespace

void DataCc::AddProcess(int type, int value) {
    // Adds to the sum and doesn't replace it, so the same spending passed twice counts twice.
    m_progress.GetOrAdd(Key(type)) += value;
}

int DataCc::GetProgress(int type) const {
    return m_progress.Get(Key(type), 0);
}

void DataCc::AddBaseReward(int type, int order) {
    Add(m_getedReward, type, order);
}

void DataCc::AddExtraReward(int type, int order) {
    Add(m_getedExtraReward, type, order);
}

bool DataCc::GetedBaseReward(int type, int order) const {
    return Has(m_getedReward, type, order);
}

bool DataCc::GetedExtraReward(int type, int order) const {
    return Has(m_getedExtraReward, type, order);
}

bool DataCc::HasFinishedRebate(const DataCcReward& tier) const {
    // Reaching the amount exactly is enough: with a condition of 100, progress of 60 and then 40
    // finishes the tier.
    return GetProgress(tier.type) >= tier.condition;
}

bool DataCc::ExtraConditionMet(int extraCondtion) {
    auto& user = UserData();
    switch (extraCondtion) {
        case NeedsVip: return user.IsVip();
        case NeedsPassUpgrade: return user.m_iBuyAdvancement == 1;
        case NeedsDiamondCard: return user.isDiamondVip();
        default: return false;
    }
}

// The base reward is looked at first and needs no membership. Once it is claimed, only an extra
// reward that is unclaimed and whose condition is met still counts, so a player without the
// membership gets no dot for it.
bool DataCc::HasReward(const DataCcReward& tier) const {
    if (!HasFinishedRebate(tier)) return false;
    if (!GetedBaseReward(tier.type, tier.order)) return true;
    if (!HasExtra(tier) || GetedExtraReward(tier.type, tier.order)) return false;
    return ExtraConditionMet(tier.extraCondtion);
}

// Turns false as soon as the base reward is claimed, even if the membership is still missing.
bool DataCc::HasExtraRewardWithoutSpecial(const DataCcReward& tier) const {
    return HasFinishedRebate(tier) && !GetedBaseReward(tier.type, tier.order) && HasExtra(tier) &&
           !ExtraConditionMet(tier.extraCondtion);
}

bool DataCc::IsValid() const {
    // Only a reset value of 1 makes the state age; with others it stays valid. An update at
    // exactly today's zero hour still counts as today's.
    return m_resetReward != 1 || m_updateTime >= UtilTime::GetDayZeroHourSecond(0, 0);
}

void ActivityCcLogic::AddProcess(const List<int>& param) {
    // Takes the type from the first number and the amount from the second; shorter lists are
    // ignored.
    if (m_dataCc && param.Count() >= 2) m_dataCc->AddProcess(param[0], param[1]);
}

bool ActivityCcLogic::HaveRedPoint() {
    if (!m_dataCc) return true;
    return m_dataCc->m_rewardList.Any([this](const DataCcReward& tier) { return m_dataCc->HasReward(tier); });
}

void ActivityCcLogic::InitShow(const Ref<UIActivityItem>& item) {
    InitTimedShow(item);
}

void ActivityCcLogic::UpdateShow(const Ref<UIActivityItem>& item) {
    // The common update goes first, so the time text written by the second call is the one that
    // stays.
    CustomActivityLogic::UpdateShow(item);
    HandleCumulativeConsumptionShow(item);
}

void ActivityCcLogic::HandleCumulativeConsumptionShow(const Ref<UIActivityItem>& item) {
    if (!activity) return;
    const int now = UtilTime::GetServerTime();
    // Both ends are inclusive and the running time is tested first. With an end of 200 and a hide
    // time of 300, 200 still shows the countdown and 201 to 300 the ended text. Outside both spans
    // the item is left as it is.
    if (activity->startTime <= now && now <= activity->endTime) {
        item->txtTime->SetText(
            UtilString::GetRemainTimeStr(activity->endTime, RemainDayLimit, EMulTextType::FirstUpper));
    } else if (activity->showTime <= now && now <= activity->hideTime) {
        item->txtTime->SetText(Text("^text_rebate_end"));
        item->imgShade->SetActive(false);
    }
}

void ActivityCcLogic::OnClickItem(const Ref<UIActivityItem>&) {
    // The click only sends the request for the state; no window is opened here.
    HttpMsgReq::SendCcGetInfoReq();
}

} // namespace Zandrel
