#pragma once

#include "game/activities/ActivityLogic.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

/// The activity that invites a guest to bind the account, and opens the binding window.
class BindRewardLogic : public SystemActivityLogic {
public:
    static constexpr auto RedPointKey = "bindRewardRedPoint";

    bool HaveRedPoint() override;
    /// Only for guests.
    bool IsShow() override;
    /// The banner, with the binding call on its button.
    void InitShow(const Ref<UIActivityItem>& activityItem) override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;
    void InitShow(const Ref<Label>& buttonText, const Ref<Node>& buttonImage);
    void OnClickItem();
};

} // namespace Zandrel
