/*
 * Fills and places a description bubble, then fades it through its opacity. The delayed hide runs
 * under a fixed name, so that a new show or an immediate hide can cancel a countdown that is still
 * running.
 */
#include "game/widgets/props/UIPropBubble.h"

#include "engine/canvas/text/Label.h"
#include "game/config/Config.h"
#include "game/config/profile/ConfigHeadFrame.h"
#include "game/config/profile/ConfigProp.h"
#include "game/kernel/nodes/Opacity.h"

namespace Zandrel {

REGISTER_COMPONENT(UIPropBubble)

namespace {

constexpr auto HideCall = "hide";
constexpr float StaySeconds = 3, FadeInSeconds = 0.3f, FadeOutSeconds = 0.2f;
constexpr float TextMargins = 40;
constexpr Vec2 ArrowOffset{0, -2};
/// Shares of the width.
constexpr float LeftTip = 0.3f, MiddleTip = 0.5f, RightTip = 0.7f;

} // namespace

void UIPropBubble::OnCreated() {
    Extend::SetOpacity(GetNode(), 0);
}

void UIPropBubble::ShowBubble(Vec3 pos, int propId, int posId, bool isClick) {
    const bool isProp = bool(Config::Get()->prop->GetPropByPropType(propId));
    if (!isProp && !Config::Get()->picture_frame->GetFrameById(propId)) return;

    SetActive(true);
    // The pivot and the arrow's anchors share this point, so the arrow stays at `pos` while the
    // body shifts. For a `posId` of -1, 30% of the width lies to the left of it and 70% to the
    // right.
    const Vec2 tip{posId == -1 ? LeftTip : posId == 1 ? RightTip : MiddleTip, 0};
    OwnNode().SetPivot(tip);
    arrow->SetAnchors(tip, tip);
    arrow->SetAnchoredPosition(ArrowOffset);
    descTxt->SetText(Concat("^text_", isProp ? "prop_des" : "head_des", propId));
    // Follows the text, so the text must be set first.
    OwnNode().SetHeight(descTxt->PreferredHeight() + TextMargins);
    OwnNode().SetPosition(pos);

    Extend::FadeTo(GetNode(), 1, FadeInSeconds);
    Delay::Cancel(this, HideCall);
    // Comes after the cancel, which would otherwise drop this new countdown too.
    if (isClick) HideBubble();
}

void UIPropBubble::HideBubble() {
    Delay::After(StaySeconds, {this, &UIPropBubble::FadeOut}, HideCall);
}

void UIPropBubble::HideBubbleImmediate() {
    Delay::Cancel(this, HideCall);
    FadeOut();
}

void UIPropBubble::FadeOut() {
    Extend::FadeTo(GetNode(), 0, FadeOutSeconds);
}

bool UIPropBubble::IsShow() const {
    return WasCreated() && OwnNode().Get<Graphic>()->Alpha() == 1;
}

} // namespace Zandrel
