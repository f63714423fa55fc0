#pragma once

#include <deque>

#include "game/kernel/Prelude.h"
#include "game/net/records/social/ProfileRecords.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Zandrel {

class UIHeadPanel;

/// The heads of those who liked a profile, floating up one after another for as long as it is active.
class FlyHeadIcon : public Component {
public:
    void Refresh(const List<LikeUserInfo>& users);

private:
    void OnActivated() override;
    void Restart();
    Routine FloatHeads();

    /// One of each for every slot.
    List<Ref<Animator>> animList;
    List<Ref<UIHeadPanel>> headList;
    FIELDS(FlyHeadIcon, animList, headList)

    /// Whoever is shown goes to the back.
    std::deque<LikeUserInfo> userQueue;
    RoutineHandle m_loop;
};

} // namespace Zandrel
