/*
 * Draws one plot point's heart and reports taps on it. Refresh stores the index and the listener,
 * places the heart along the bar and sets its icon; RefreshState can later change the icon alone.
 * Click and long press both end in the same call to the listener, with the latest state.
 */
#include "game/storywindows/hud/UIPlotPointTipsHeart.h"

#include "engine/canvas/CanvasKit.h"
#include "game/interpreter/BookScriptCmd.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/widgets/buttons/CustomButton.h"

namespace Zandrel {

REGISTER_COMPONENT(UIPlotPointTipsHeart)

void UIPlotPointTipsHeart::OnCreated() {
    if (!clickArea) return;
    if (const auto button = clickArea->Get<CustomButton>()) {
        button->onClick.Add(this, &UIPlotPointTipsHeart::OnClickHeartBtn);
        button->OnLongPress.Add(this, &UIPlotPointTipsHeart::OnLongPress);
    } else if (const auto plain = clickArea->Get<Button>()) {
        plain->onClick.Add(this, &UIPlotPointTipsHeart::OnClickHeartBtn);
    }
}

void UIPlotPointTipsHeart::Refresh(int index, const Shared<BookScriptCmd>& cmd, int total, float progressWidth,
                                   EPlotPointState state, PlotPointHeartEvent* heartEvent) {
    mHeartCmd = cmd;
    mIndex = index;
    mHeartEvent = heartEvent;
    // Command 30 of 120 on a bar 600 wide gives 0.25, so x is 150. Without a command or a positive
    // total the heart stands at 0.
    const double share = total > 0 && cmd ? double(cmd->index) / double(total) : 0;
    mAnchorPosX = float(share * progressWidth);
    const Ref<Node> node = GetNode();
    node->SetAnchoredPosition({mAnchorPosX, node->AnchoredPosition().y});
    RefreshState(state);
    SetActive(true);
    node->SetActive(true);
}

void UIPlotPointTipsHeart::RefreshState(EPlotPointState state) {
    mState = state;
    // A state outside the table takes the nearest end's sprite, while mState keeps the value as
    // given.
    const int which = std::clamp(int(state), 0, int(heartIconName.size()) - 1);
    if (const auto sprite = UIAtlasMgr::Get()->GetSpriteByName(heartIconName[which], EAtlasType::Game)) {
        iconHeart->SetSprite(sprite);
        iconHeart->SetNativeSize();
    }
}

void UIPlotPointTipsHeart::OnClickHeartBtn() {
    if (mHeartEvent) mHeartEvent->OnClickHeart(mIndex, mState);
}

void UIPlotPointTipsHeart::OnLongPress() {
    OnClickHeartBtn();
}

} // namespace Zandrel
