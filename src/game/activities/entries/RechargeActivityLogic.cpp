/*
 * Tracks how many boosted purchases of each top-up item are used. Entries parses item and quota
 * from the activity's parameters, and an entry's position there is also the position of its count
 * in the progress list. AddProcess raises those counts, while IsFinish and GetInfullActivityValue
 * compare them with the quotas.
 */
#include "game/activities/entries/RechargeActivityLogic.h"

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "game/activities/UIActivityWindow.h"
#include "game/config/Config.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/shop/EVipSourceType.h"
#include "game/shop/UIShopWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {

List<RechargeActivityLogic::Entry> RechargeActivityLogic::Entries() const {
    List<Entry> entries;
    if (!activity) return entries;
    for (const List<std::string>& fields : activity->m_param) {
        const List<std::string> numbers = fields.empty() ? List<std::string>() : Strings::Split(fields[0], ',');
        const auto number = [&](std::size_t index) {
            return index < numbers.size() ? Numbers::ParseInt(numbers[index]).value_or(0) : 0;
        };
        // With a quota index of 2, "101,4,5" gives item 101 and quota 5. Missing or unreadable
        // numbers become 0, and the entry stays so that positions still match the counts.
        entries.push_back({number(0), number(m_quotaIndex)});
    }
    return entries;
}

void RechargeActivityLogic::OnClickItem(const Ref<UIActivityItem>& activityItem) {
    // Looks the centre up when the shop is done, not now, since the centre or the whole UI may be
    // gone by then.
    const auto refresh = [] {
        if (const auto centre = UI::Get() ? UI::Get()->FindWindow<UIActivityWindow>() : Ref<UIActivityWindow>())
            centre->UpdateShow();
    };
    UI::Get()->GetWindow<UIShopWindow>()->ShowWindow({this, refresh}, EVipSourceType::RechargeDouble);
}

void RechargeActivityLogic::AddProcess(const List<int>& param) {
    if (param.empty() || !activity) return;
    const List<Entry> entries = Entries();
    activity->GetProcess();
    List<int>& counts = activity->m_processArray;
    // Stops at the shorter list. Two entries for the same item both go up with one purchase.
    for (std::size_t i = 0; i < entries.size() && i < counts.size(); ++i)
        if (entries[i].itemId == param[0]) ++counts[i];
}

bool RechargeActivityLogic::IsFinish() {
    if (!activity) return true;
    const List<Entry> entries = Entries();
    const List<int>& counts = activity->m_processArray;
    // A missing count reads as 0, so an entry with quota 3 is open until its count reaches 3, and
    // one with quota 0 is full from the start.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if ((i < counts.size() ? counts[i] : 0) < entries[i].quota) return false;
    return true;
}

int RechargeActivityLogic::GetInfullActivityValue(int itemId) {
    // Purchases are counted only while the activity runs, and the service boosts them only then: an ended one, still
    // held until the next list, boosts nothing.
    if (!IsValid()) return 0;
    const List<Entry> entries = Entries();
    const List<int>& counts = activity->GetProcess();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Passes over full entries, so the first entry of the item with quota left decides.
        if (entries[i].itemId != itemId || (i < counts.size() ? counts[i] : 0) >= entries[i].quota) continue;
        const auto& infull = Config::Get()->infull_config;
        const auto row = infull ? infull->GetInfullConfigById(itemId) : nullptr;
        if (!row) return 0;
        const List<std::string> rewards = Strings::Split(infull->GetRewardNum(row), '|');
        // The first part of the reward text is the bonus: "300|20" gives 300.
        return rewards.empty() ? 0 : Numbers::ParseInt(rewards[0]).value_or(0);
    }
    return 0;
}

} // namespace Zandrel
