#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// Rewards for reading certain books: each parameter entry names a big book id first.
class BookRewardLogic : public CustomActivityLogic {
public:
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;
    /// Every listed book has been counted; never without a progress array.
    bool IsFinish() override;
    /// The big book ids of the entries, in order.
    List<int> GetBigBookIds() const;
};

} // namespace Zandrel
