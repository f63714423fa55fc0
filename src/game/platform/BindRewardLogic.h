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
    // TODO(activities): the activity item calls these with its button's parts.
    void InitShow(const Ref<Label>& buttonText, const Ref<Node>& buttonImage);
    void OnClickItem();
};

} // namespace Zandrel
