#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The activity centre's entry of the newer gift ladder.
class GiftNewGiftLogic : public SystemActivityLogic {
public:
    bool IsShow() override;
    bool HaveRedPoint() override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;
};

/// The entry of the ice-break gift, with the time left of its stage.
class GiftNewIceLogic : public SystemActivityLogic {
public:
    bool IsShow() override;
    bool HaveRedPoint() override;
    int GetEndTime() override;
    void InitShow(const Ref<UIActivityItem>& activityItem) override;
    void UpdateShow(const Ref<UIActivityItem>& activityItem) override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;
};

/// The entry of the limit gift, with its deadline while it has one.
class GiftNewLimitGiftLogic : public SystemActivityLogic {
public:
    bool IsShow() override;
    bool HaveRedPoint() override;
    int GetEndTime() override;
    void UpdateShow(const Ref<UIActivityItem>& activityItem) override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;
};

} // namespace Zandrel
