/*
 * Keeps one action per clip name and looks it up when the animator reports that clip as finished.
 */
#include "game/kernel/nodes/AnimatorEvent.h"

#include "engine/motion/Animator.h"

namespace Zandrel {

void AnimatorEvent::AnimatorAddEvent(const Ref<Animator>& animator, const std::string& clipName, Action<> action) {
    if (!animator->HasClip(clipName)) return;
    callDic.Set(clipName, std::move(action));
    // Dropping the earlier subscription keeps it single; with two clips registered, each action
    // would otherwise run twice.
    animator->OnFinished.RemoveAllOf(this);
    animator->OnFinished.Add(this, &AnimatorEvent::EndEvent);
}

void AnimatorEvent::EndEvent(const std::string& clipName) {
    callDic.Get(clipName)();
}

void Extend::SetAnimatorEvent(const Ref<Animator>& animator, const std::string& clipName, Action<> action) {
    animator->OwnNode().GetOrAdd<AnimatorEvent>()->AnimatorAddEvent(animator, clipName, std::move(action));
}

} // namespace Zandrel
