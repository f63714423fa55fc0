/*
 * Keeps the player's bag of props and the head frames, merges rewards into them and takes spent
 * units out. The list of props and the dictionary by id share the same entry objects, so a changed
 * count shows in both, while adding and removing must touch both containers. Expired entries are
 * filtered out when reading or spending instead of being deleted on the spot. The totals of frames
 * and sculptures start from the free rows of the tables and grow with what is owned.
 */
#include "game/playerdata/props/DataCenterProp.h"

#include "game/config/Config.h"
#include "game/config/profile/ConfigHeadFrame.h"
#include "game/config/profile/ConfigHeadSculpture.h"
#include "game/config/profile/ConfigProp.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/RedDotLogic.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/LocalSwitch.h"
#include "game/profile/ProfileLogic.h"

namespace Zandrel {
namespace {

// Serves as the expiry of permanent entries in FindProp, so that dated ones win, and as the answer
// of GetLowestCoponLimit without coupons.
constexpr int NoLimit = std::numeric_limits<int>::max();

void Raise(int& total, int amount) {
    // Adds in 64 bits, so the sum itself cannot overflow.
    total = Numbers::Narrow(int64_t{total} + amount);
}

int CountOf(const DataCenterProp::Entries& entries) {
    int count = 0;
    // Adds up units, not entries: counts of 2 and 3 give 5.
    for (const auto& prop : entries) Raise(count, prop->propNum);
    return count;
}

int ExpiryOf(const List<int>& reward, int start) {
    const int64_t hours = reward.HasIndex(2) ? reward[2] : 0;
    if (hours < 1) return 0;
    // A start below 1 means now. With start 1000000 and 24 hours the result is 1000000 plus 24
    // times HOUR_SECOND.
    return Numbers::Narrow((start >= 1 ? start : UtilTime::GetServerTime()) + hours * UtilTime::HOUR_SECOND);
}

Shared<DataProp> FindExactly(const DataCenterProp::Entries& entries, int propId, int expireTime) {
    // The expiry is part of an entry's identity, so units of one id that end at different times
    // stay apart.
    return entries.Find([&](const auto& prop) { return prop->propId == propId && prop->expireTime == expireTime; });
}

int CountFree(const auto& table) {
    return table->FindAll([](const ConfigPricedRow& row) { return row.IsFree(); }).Count();
}

} // namespace

void DataCenterProp::InitInfo(const List<DataProp>& dataProps) {
    const Config& config = *Config::Get();
    m_lstHeadFrames.clear();
    m_lstProps.clear();
    m_dicProp.clear();
    m_iHeadFrameCount = CountFree(config.picture_frame);
    m_iHeadSculptrueCount = CountFree(config.head_sculpture);
    for (const DataProp& sent : dataProps) {
        // The bag gets its own copy, whose red point must exist before HasRedPoint reads it.
        const auto prop = MakeShared<DataProp>(sent);
        prop->InitRedPoint();
        // Frames are tried first, so an id that is in both tables becomes a frame and does not
        // enter the bag.
        if (const auto frame = config.picture_frame->GetFrameById(prop->propId)) {
            m_lstHeadFrames.push_back(prop);
            // Free frames are already in the total from CountFree and must not count twice.
            if (!frame->IsFree()) Raise(m_iHeadFrameCount, prop->propNum);
        } else if (config.prop->GetPropByPropType(prop->propId)) {
            AddEntry(prop);
            const auto sculpture = config.head_sculpture->GetConfigHeadSculpture(prop->propId);
            // A sculpture is a bag entry as well; the free ones were counted above.
            if (sculpture && !sculpture->IsFree()) Raise(m_iHeadSculptrueCount, prop->propNum);
        }
    }
}

void DataCenterProp::AddEntry(const Shared<DataProp>& prop) {
    m_lstProps.push_back(prop);
    m_dicProp.GetOrAdd(prop->propId).push_back(prop);
}

void DataCenterProp::AddProp(const List<int>& propData, int propTime) {
    const auto row = propData.Count() >= 2 ? Config::Get()->prop->GetPropByPropType(propData[0]) : nullptr;
    if (!row) return;
    const int id = propData[0];
    const int count = propData[1];
    const int expiry = ExpiryOf(propData, propTime);
    auto prop = FindExactly(m_dicProp.Get(id), id, expiry);
    // A new entry starts at 0 because the next line adds the count for new and existing entries
    // alike. Two rewards of one permanent unit end as one entry of 2.
    if (!prop) AddEntry(prop = DataProp::Create(id, 0, expiry, row->showBag == 1));
    Raise(prop->propNum, count);
    if (Config::Get()->head_sculpture->GetConfigHeadSculpture(id)) Raise(m_iHeadSculptrueCount, count);

    // Set before the refreshes, so that the mark is already in place when they run.
    prop->SetRedPoint(true);
    LogicMgr::Get()->m_ProfileLogic->RefreshRedPoint();
    LogicMgr::Get()->m_RedDotLogic->RefreshLobbyWindowRedDot();
}

void DataCenterProp::AddProp(const List<List<int>>& propData, int propTime) {
    for (const List<int>& reward : propData) AddProp(reward, propTime);
}

void DataCenterProp::AddHeadFrame(const List<int>& propData) {
    if (propData.empty() || !Config::Get()->picture_frame->GetFrameById(propData[0])) return;
    const int id = propData[0];
    const int expiry = ExpiryOf(propData, 0);
    Raise(m_iHeadFrameCount, 1);
    // A frame with the same expiry only gains a unit and is not marked as new again.
    if (const auto frame = FindExactly(m_lstHeadFrames, id, expiry)) {
        Raise(frame->propNum, 1);
        return;
    }
    // The flag under the frame's id marks it as new.
    ISavedPrefs::SetBool(Concat(id), true, true);
    LogicMgr::Get()->m_ProfileLogic->RefreshRedPoint();
    m_lstHeadFrames.push_back(DataProp::Create(id, 1, expiry, false));
}

void DataCenterProp::AddHeadFrame(const List<List<int>>& propData) {
    for (const List<int>& reward : propData) AddHeadFrame(reward);
}

DataCenterProp::Entries DataCenterProp::Usable(int propId) const {
    // Gives a new list of the same entries: removing from it leaves the bag alone, but changing an
    // entry's count does not.
    return m_dicProp.Get(propId).Filter(std::not_fn(IsPropDue));
}

Shared<DataProp> DataCenterProp::FindProp(int propId) const {
    const auto end = [](const Shared<DataProp>& prop) { return prop->IsLimit() ? prop->expireTime : NoLimit; };
    Shared<DataProp> best;
    // At time 100, expiries of 0, 500 and 300 yield 300. A negative expiry is skipped, since it
    // would otherwise pass for permanent. On a tie the later entry wins, and without a usable one
    // the result is null.
    for (const auto& prop : Usable(propId))
        if (prop->expireTime >= 0 && (!best || end(prop) <= end(best))) best = prop;
    return best;
}

Shared<DataProp> DataCenterProp::FindProp(int propId, int expireTime) const {
    const Entries group = m_dicProp.Get(propId);
    auto prop = FindExactly(group, propId, expireTime);
    // A dated request that finds no match gives null; a request for 0 falls back to the first
    // entry. RemoveProp can leave an empty group behind, hence the check. Due entries are not
    // filtered out here.
    return prop || expireTime != 0 || group.empty() ? prop : group[0];
}

DataCenterProp::Entries DataCenterProp::FindProps(int propId) {
    Entries* group = m_dicProp.Find(propId);
    if (!group) return {};
    // Sorts the stored group itself, which also decides the entry that FindProp falls back to for
    // expiry 0. The order of m_lstProps is untouched.
    group->Sort(
        [](const auto& a, const auto& b) { return a->IsLimit() && (!b->IsLimit() || a->expireTime < b->expireTime); });
    return *group;
}

void DataCenterProp::DecrProp(int propId, int expireTime) {
    const auto prop = FindProp(propId, expireTime);
    if (!prop) return;
    // The last unit takes the entry with it, so no entry of 0 stays behind.
    if (prop->propNum < 2)
        RemoveProp(prop);
    else
        --prop->propNum;
}

void DataCenterProp::DecrPropCount(int propId, int propCount) {
    // FindProps returns a copy of the group, so RemoveProp can shrink the stored one during the
    // loop. Taking 5 from counts of 2 and 4 removes the first entry and leaves 1 in the second. If
    // there are too few units, all usable ones go and the shortfall is not reported.
    for (const auto& prop : FindProps(propId)) {
        if (propCount < 1) break;
        if (IsPropDue(prop)) continue;
        // The break above guarantees at least 1 as the upper bound, which clamp needs; a negative
        // count yields nothing.
        const int taken = std::clamp(prop->propNum, 0, propCount);
        prop->propNum -= taken;
        propCount -= taken;
        if (prop->propNum < 1) RemoveProp(prop);
    }
}

// Takes the pointer by value, so the entry outlives its removal from the list and its id can still
// be read.
void DataCenterProp::RemoveProp(Shared<DataProp> prop) {
    if (m_lstProps.Remove(prop))
        m_dicProp[prop->propId].Remove(prop);
    else
        Log::Error("未找到道具{}", prop->propId);
}

bool DataCenterProp::HasProp(int propId) const {
    return !Usable(propId).empty();
}

int DataCenterProp::GetPropCount(int propId) const {
    return CountOf(Usable(propId));
}

bool DataCenterProp::HasChoiceTicket() const {
    return HasChoicePassTicket() || HasClothPassTicket();
}

bool DataCenterProp::HasChoicePassTicket() const {
    return HasProp(EPropId::ChoicePass);
}

bool DataCenterProp::HasClothPassTicket() const {
    return HasProp(EPropId::ClothPass);
}

Shared<DataProp> DataCenterProp::GetChoicePassProp() const {
    const Entries passes = Usable(EPropId::ChoicePass);
    // Permanent passes have expiry 0 and so lose to dated ones. The maximum of an empty range is
    // undefined, hence the check.
    return passes.empty() ? nullptr : std::ranges::max(passes, {}, [](const auto& prop) { return prop->expireTime; });
}

bool DataCenterProp::HasLimitTimeChoicePass() const {
    return Usable(EPropId::ChoicePass).Any(IsPropLimit);
}

int DataCenterProp::GetLimitTimeChoicePassCount() const {
    return CountOf(Usable(EPropId::ChoicePass).Filter(IsPropLimit));
}

bool DataCenterProp::HasDueProp() const {
    // Looks for entries that still run but end in less than a day; permanent ones fail the first
    // comparison. The 64-bit time keeps the addition from overflowing.
    return m_lstProps.Any([now = int64_t{UtilTime::GetServerTime()}](const auto& prop) {
        return prop->expireTime > now && prop->expireTime < now + UtilTime::DAY_SECOND;
    });
}

bool DataCenterProp::HasRedPoint() const {
    return m_lstProps.Any(
        [](const auto& prop) { return !IsPropDue(prop) && prop->showBag && prop->redPoint->State(); });
}

bool DataCenterProp::HasPropType(EPropType propType) const {
    return m_lstProps.Any([&](const auto& prop) {
        const auto row = Config::Get()->prop->GetPropByPropType(prop->propId);
        return row && EPropType(row->type) == propType;
    });
}

bool DataCenterProp::HasHeadFrame(int propId) const {
    return m_lstHeadFrames.Any([&](const auto& frame) { return frame->propId == propId; });
}

int DataCenterProp::GetLowestCoponLimit() const {
    int lowest = NoLimit;
    // Expired coupons count here too, as long as they are in the list.
    for (const auto& prop : m_lstProps)
        if (IsCopons(prop->propId)) lowest = std::min(lowest, Config::Get()->prop->GetUseLimit(prop->propId));
    return lowest;
}

bool DataCenterProp::IsPropDue(const Shared<DataProp>& prop) {
    // An entry is still usable in the very second of its expiry.
    return prop->IsLimit() && prop->expireTime < UtilTime::GetServerTime();
}

bool DataCenterProp::IsPropLimit(const Shared<DataProp>& prop) {
    return prop->IsLimit();
}

bool DataCenterProp::IsUseProp() {
    return ISavedPrefs::GetBool(ISavedPrefs::PropPriosity, false, true);
}

} // namespace Zandrel
