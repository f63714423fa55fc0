#pragma once

#include "engine/canvas/Graphic.h"
#include "game/ui/WindowMotion.h"

namespace Zandrel {

/// The base of the covers that stay up while the scene changes. They are no windows of `UI`: `LoadTransitonManager`
/// makes a fresh one for each use.
class BaseLoadingWindow : public Component {
public:
    virtual void Show();
    /// The entrance has ended; with the type `None` that is inside `Show`.
    virtual void OnShowAnimFinish();
    /// Calls back once the exit has ended and the cover is inactive.
    virtual void Hide(Action<> finished);

    std::string windowName;
    EPopupWindowType showAnimType = EPopupWindowType::None;
    EPopupWindowType hideAnimType = EPopupWindowType::None;

protected:
    void OnCreated() override;

    bool m_bUseAlpha = true;
    float m_fTweenTime = 0.2f;
    /// What moves and fades; by default the root.
    OptionalRef<Node> animGroup;
    /// Skeletons outside `animGroup` that fade along with it.
    List<Ref<Graphic>> arrSpine;
    FIELDS(BaseLoadingWindow, showAnimType, hideAnimType, m_bUseAlpha, m_fTweenTime, animGroup)

private:
    void PlayShowAnim();
    void PlayHideAnim();
    void HideReally();
    WindowMotion& Motion();
    void FadeSkeletons(float alpha);

    std::optional<WindowMotion> m_motion;
    Action<> hideFinishCB;
};

} // namespace Zandrel
