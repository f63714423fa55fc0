#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Group;
} // namespace Engine

namespace Zandrel {

/// Fades a speech bubble in, background first, and out, content first.
class UIBubbleAnim : public Component {
public:
    void PlayShowAnim(Action<> callback = {});
    void PlayHideAnim(Action<> callback = {});
    /// Both are false during a fade.
    bool IsShow() const;
    bool IsHide() const;

private:
    Ref<Group> cgBg, cgContent;
    /// A factor on every duration.
    float m_rate = 0.5f;
    FIELDS(UIBubbleAnim, cgBg, cgContent, m_rate)
};

} // namespace Zandrel
