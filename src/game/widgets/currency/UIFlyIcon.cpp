/*
 * Flies a reward icon along a bent path to its counter in one timed sequence, then runs the
 * caller's callback and destroys the icon. `Init` has to come before `PlayFlyIcon`, which takes
 * the start of the path and the delay from it.
 */
#include "game/widgets/currency/UIFlyIcon.h"

#include "engine/canvas/images/Image.h"
#include "engine/motion/Tweens.h"
#include "game/ui/UtilUI.h"

namespace Zandrel {

REGISTER_COMPONENT(UIFlyIcon)

namespace {

/// In seconds of the flight.
constexpr float CountsAt = 0.49f, VanishesAt = 0.5f, FlightSeconds = 0.58f;
constexpr float EndScale = 0.6f;
/// How far the middle of the path lies off the straight line, in the world.
constexpr Vec3 Bow{-0.5f, 0, 0};

} // namespace

void UIFlyIcon::Init(Vec3 startPos, const Shared<Sprite>& sprite, float interval) {
    m_StartPos = startPos;
    m_fInterval = interval;
    OwnNode().SetPosition(startPos);
    imgIcon->SetSprite(sprite);
    imgIcon->SetNativeSize();
    SetActive(false);
}

void UIFlyIcon::PlayFlyIcon(Vec3 endPos, int currency, int added, int start, bool refresh, Action<> callBack) {
    m_EndPos = endPos;
    propId = currency;
    addCount = added;
    startNum = start;
    needRefresh = refresh;
    m_CallBack = std::move(callBack);

    const Vec3 middle = (m_StartPos + m_EndPos) / 2 + Bow;
    // The times of `CallAt` count from the start of the sequence, hence the added interval: with
    // 0.2 the counter jumps at 0.69, the picture goes at 0.7 and the flight ends at 0.78.
    Sequence::Start(this)
        .Ease(EEase::InOutSine)
        .Wait(m_fInterval)
        .Call({this, [this] { SetActive(true); }})
        .Append(Tweens::Scale(GetNode(), EndScale, FlightSeconds))
        .Join(Tweens::WorldPath(GetNode(), {middle, m_EndPos}, FlightSeconds))
        .CallAt(m_fInterval + CountsAt,
                {this, [this] { UtilUI::Get()->ShowNumJump(propId, addCount, startNum, needRefresh); }})
        .CallAt(m_fInterval + VanishesAt, {this, [this] { imgIcon->SetActive(false); }})
        .OnComplete({this, &UIFlyIcon::Land});
}

void UIFlyIcon::Land() {
    // Fetched before the callback, which may destroy this icon; afterwards only the local is used.
    const Ref<Node> node = GetNode();
    m_CallBack();
    if (node) node->DestroyNow();
}

} // namespace Zandrel
