#pragma once

#include "engine/canvas/Graphic.h"
#include "game/kernel/Prelude.h"
#include "game/widgets/effects/UIMaskBlurShader.h"

namespace Zandrel {

/// An ad-free offer that shrinks into the entrance on the reading screen as it closes. The backdrop goes first; at
/// the end everything is put back as it was, for the next time the offer opens.
class AdFreeFly {
public:
    /// The float window is up and its entrance can be flown to.
    static bool CanFly();

    /// `landed` closes the offer; `Restore` follows it.
    void MoveToButtonAnim(const Ref<Node>& body, const OptionalRef<Graphic>& mask,
                          const OptionalRef<UIMaskBlurShader>& blur, bool easeIn, Action<> landed);
    void ResetUI();
    bool IsFlying() const { return m_body != nullptr; }

    static constexpr float Seconds = 0.333f;
    static constexpr float LandedScale = 0.15f;

private:
    Ref<Node> m_body;
    OptionalRef<Graphic> m_mask;
    OptionalRef<UIMaskBlurShader> m_blur;
    Vec3 mSrcScale;
    Vec3 m_srcPosition;
};

} // namespace Zandrel
