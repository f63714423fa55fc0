#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The chat room's entry among the activities: a tap asks the push channel to join, and the join's answer opens the
/// room.
class ChatRoomLogic : public SystemActivityLogic {
public:
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;
};

} // namespace Zandrel
