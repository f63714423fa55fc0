/*
 * Plays the queued users over the slots in turn, in one routine. A new list or an activation
 * clears the slots and replaces that routine, so two never compete for them.
 */
#include "game/widgets/rollers/FlyHeadIcon.h"

#include "engine/canvas/Group.h"
#include "engine/motion/Animator.h"
#include "game/profile/UIHeadPanel.h"

namespace Zandrel {

REGISTER_COMPONENT(FlyHeadIcon)

void FlyHeadIcon::Refresh(const List<LikeUserInfo>& users) {
    userQueue.assign(users.begin(), users.end());
    Restart();
}

void FlyHeadIcon::OnActivated() {
    Restart();
}

void FlyHeadIcon::Restart() {
    for (const Ref<Animator>& slot : animList) {
        slot->Stop();
        slot->OwnNode().SetLocalPosition({});
        slot->OwnNode().GetOrAdd<Group>()->SetAlpha(0);
    }
    m_loop.Stop();
    // While the node is inactive the new queue just waits for `OnActivated`.
    if (OwnNode().IsActive() && !animList.empty()) m_loop = StartRoutine(FloatHeads());
}

Routine FlyHeadIcon::FloatHeads() {
    constexpr float ShortestGap = 3.5f, LongestGap = 4;
    co_await NextFrame();
    for (int slot = 0; !userQueue.empty(); slot = (slot + 1) % animList.Count()) {
        // Turns the queue by one, so it never runs empty. Users A, B and C on two slots appear as
        // A in 0, B in 1, C in 0, A in 1.
        userQueue.push_back(userQueue.front());
        userQueue.pop_front();
        const LikeUserInfo& user = userQueue.back();
        animList[slot]->Play();
        headList[slot]->RefreshShow(user.headFrame, user.headIcon, user.userId);
        co_await Seconds(Random::Range(ShortestGap, LongestGap));
    }
}

} // namespace Zandrel
