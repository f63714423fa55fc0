#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Animator;
}

namespace Zandrel {

/// Calls an action, by the clip's name, whenever a clip of the animator on its node gets to its end.
class AnimatorEvent : public Component {
public:
    /// Replaces the clip's earlier action. Nothing is registered for a clip that the animator does not have.
    void AnimatorAddEvent(const Ref<Animator>& animator, const std::string& clipName, Action<> action);
    void EndEvent(const std::string& clipName);

private:
    Dict<std::string, Action<>> callDic;
};

namespace Extend {

/// `AnimatorAddEvent` on the animator's own `AnimatorEvent`, which is added when it is missing.
void SetAnimatorEvent(const Ref<Animator>& animator, const std::string& clipName, Action<> action);

} // namespace Extend

} // namespace Zandrel
