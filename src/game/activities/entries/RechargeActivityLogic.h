#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// An activity that boosts a number of purchases of top-up items. Each parameter entry starts with "item,a,b,...":
/// the item's pay id, and among the rest the entry's quota of purchases; its progress counts those made so far.
class RechargeActivityLogic : public CustomActivityLogic {
public:
    /// Counts a purchase of the item `param[0]` in every entry of that item.
    void AddProcess(const List<int>& param) override;
    /// Opens the shop on its top-ups; the centre is brought up to date once the shop is done.
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;
    /// Every quota is used up; true without entries.
    bool IsFinish() override;
    /// The bonus that the activity adds to a purchase of the item now; 0 when it does not run or no entry of the item
    /// has quota left.
    int GetInfullActivityValue(int itemId);

protected:
    /// Which element of an entry's first field is its quota.
    explicit RechargeActivityLogic(int quotaIndex) : m_quotaIndex(quotaIndex) {}

private:
    struct Entry {
        int itemId = 0;
        int quota = 0;
    };
    List<Entry> Entries() const;

    int m_quotaIndex;
};

} // namespace Zandrel
