#include "game/storywindows/choices/UIBookGiftOptionWindow.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Delay.h"
#include "game/config/WorldParam.h"
#include "game/kernel/util/UtilString.h"
#include "game/net/HttpMsgReq.h"
#include "game/storywindows/choices/UIPayFrameWindow.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

constexpr int IconSize = 295, FreeRewardOperation = 2;
/// Seconds for each character of the line as it is typed.
constexpr float TypingPace = 0.03f;

} // namespace

REGISTER_COMPONENT(UIBookGiftOptionWindow)

void UIBookGiftOptionWindow::OnCreated() {
    UIWindow::OnCreated();
    btnFree->onClick.Add(this, &UIBookGiftOptionWindow::OnClickFreeReward);
}

void UIBookGiftOptionWindow::ShowWindow(const std::string& role, const std::string& content) {
    Show();
    // TODO(shop): UINewGiftLimitDetailPanel::InitPanel in its single form on the first show, RefreshPanel on every one.
    m_bFirstInit = false;
    m_sRoleName = role;
    m_sContent = content;
    panelChoice->SetActive(false);
    roleName->SetText(role);
    dialogue->SetText(content);
    // TODO(storywindows): type the line out on the dialogue board; until then the offer follows after as long.
    const float typing = std::max(0.1f, float(content.size()) * TypingPace);
    Delay::Cancel(this, "typing");
    Delay::After(typing, {this, [this] { panelChoice->SetActive(true); }}, "typing");
    const List<int> reward = UtilString::SplitToInt(WorldParam("free_gift_reward", std::string("3,10")), ',');
    if (reward.Count() >= 2) {
        imgIcon->RefreshShow(reward, {}, IconSize);
        txtCount->SetText("{0}", reward[1]);
    }
    payFrame->RefreshDiamondLabel(false);
}

bool UIBookGiftOptionWindow::IsChoiceShown() const {
    return panelChoice->IsActive();
}

void UIBookGiftOptionWindow::OnClickFreeReward() {
    HttpMsgReq::SendOneTimeGift(FreeRewardOperation);
}

void UIBookGiftOptionWindow::OnFreeRewardClaimed(const std::string& awardStr) {
    // TODO(shop): UIGiftLogic::HanldeClaimFreeReward marks the free reward as claimed.
    btnFree->SetInteractable(false);
    UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(awardStr, 0);
}

} // namespace Zandrel
