#pragma once

#include "engine/motion/Curve.h"
#include "game/ui/UIWindow.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Zandrel {

struct ConfigWheelGift;

/// The reading wheel at the end of a chapter read for the first time. Its spin sends the chapter's completion; the
/// reply brings the drawn cell (`PrizesBack`), the wheel turns to it, the reward window shows the prize, and closing
/// that runs `callback`, which goes on with the chapter's end.
class UIBookWheelWindow : public UIWindow {
public:
    /// After `datas` is set.
    void Show() override;
    void PrizesBack(int num);
    /// The completion failed for good: the mask lifts and the spin may be tried again.
    void OnSpinFailed();

    void OnClickClaim();
    void OnClickRecode();
    void OnClickFinish();
    bool IsSpinning() const;

    /// The eight prizes, in cell order.
    List<Shared<ConfigWheelGift>> datas;
    /// What follows the wheel.
    Action<> callback;

protected:
    void OnCreated() override;

private:
    Routine Opening();
    Routine Spin(int num);
    void SetEffects(bool on);

    Ref<Node> imageWheel, mask, dianji, caidai, ct;
    Ref<Button> buttonClaim, buttonRecord;
    List<Ref<Node>> staticEffects;
    Ref<Animator> anim, arrowTween, lightFrameAllTween;
    Curve wheelAnimationCurve;
    FIELDS(UIBookWheelWindow, imageWheel, mask, dianji, caidai, ct, buttonClaim, buttonRecord, staticEffects, anim,
           arrowTween, lightFrameAllTween, wheelAnimationCurve)

    RoutineHandle m_spin;
};

} // namespace Zandrel
