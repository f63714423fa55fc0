/*
 * Shrinks a window's body into the ad-free entrance and later restores it. MoveToButtonAnim keeps
 * the body as the sign of a running flight, and ResetUI clears it again.
 */
#include "game/ads/adfree/AdFreeFly.h"

#include "engine/motion/Tweens.h"
#include "game/ads/UIAdFreePanel.h"

namespace Zandrel {

bool AdFreeFly::CanFly() {
    return UIAdFreePanel::IsWindowShown();
}

void AdFreeFly::MoveToButtonAnim(const Ref<Node>& body, const OptionalRef<Graphic>& mask,
                                 const OptionalRef<UIMaskBlurShader>& blur, bool easeIn, Action<> landed) {
    // Callers check CanFly first, as the entrance is used here without a test.
    const Ref<UIAdFreePanel> entrance = UIAdFreePanel::Current();
    m_body = body;
    m_mask = mask;
    m_blur = blur;
    if (m_mask) m_mask->GetNode()->SetActive(false);
    if (m_blur) m_blur->GetNode()->SetActive(false);
    mSrcScale = body->LocalScale();
    m_srcPosition = body->LocalPosition();
    Tween move = Tweens::WorldMove(body, entrance->EntrancePosition(), Seconds);
    if (easeIn) move.Ease(EEase::InSine);
    Tweens::Scale(body, LandedScale, Seconds).OnComplete(std::move(landed));
}

void AdFreeFly::ResetUI() {
    if (!m_body) return;
    // The tweens end before the pose is restored; a running one would move the body away again.
    Tweens::Kill(m_body);
    m_body->SetLocalScale(mSrcScale);
    m_body->SetLocalPosition(m_srcPosition);
    if (m_mask) m_mask->GetNode()->SetActive(true);
    if (m_blur) m_blur->GetNode()->SetActive(true);
    m_body = nullptr;
}

} // namespace Zandrel
