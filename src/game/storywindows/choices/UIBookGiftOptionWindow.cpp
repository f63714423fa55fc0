/*
 * Types out a role's line and then uncovers a panel with a limited pack and a free reward.
 * ShowWindow fills in the whole panel while it is still hidden, and the end of the typing reveals
 * it. A tap on the free button only sends the request; OnFreeRewardClaimed handles the grant and
 * hands the reward to the gift logic. Showing and hiding each raise a static signal.
 */
#include "game/storywindows/choices/UIBookGiftOptionWindow.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Label.h"
#include "engine/canvas/text/TextAnimation.h"
#include "game/config/WorldParam.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/shop/UIGiftLogic.h"
#include "game/shop/gifts/UINewGiftPanels.h"
#include "game/storywindows/choices/UIPayFrameWindow.h"
#include "game/storywindows/lines/StoryLines.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

constexpr int IconSize = 295, FreeRewardOperation = 2;
constexpr std::string_view TypeWriter = "TypeWriter";

} // namespace

REGISTER_COMPONENT(UIBookGiftOptionWindow)

void UIBookGiftOptionWindow::OnCreated() {
    UIWindow::OnCreated();
    btnFree->onClick.Add(this, &UIBookGiftOptionWindow::OnClickFreeReward);
}

void UIBookGiftOptionWindow::ShowWindow(const std::string& role, const std::string& content) {
    Show();
    // The exchange reads the flag and clears it in one step: the first showing builds the pack
    // panel, later ones only refresh it.
    if (std::exchange(m_bFirstInit, false))
        limitGiftDetailPanel->InitPanel(false);
    else
        limitGiftDetailPanel->RefreshPanel();
    m_sRoleName = role;
    m_sContent = content;
    // Hidden before the typing starts, since a window shown again would still have the panel open
    // from last time.
    panelChoice->SetActive(false);
    roleName->SetText(role);
    dialogue->SetText(content);
    // The offer comes once the role has had its say.
    const Ref<TextAnimation> typing = dialogue->GetNode()->GetOrAdd<TextAnimation>();
    // The animation stays on the label between showings, so without this each showing would add
    // one more handler.
    typing->onFinished.RemoveAllOf(this);
    typing->onFinished.Add(this, [this](const std::string&) { panelChoice->SetActive(true); });
    // Paced like a role's line: short lines take about as long as one of eighty units.
    typing->Play(TypeWriter, 1 / StoryLines::TypingTime(Strings::Length16(content)));
    // The fallback "3,10" becomes {3, 10}, and the count reads "10". With fewer than two numbers
    // the icon and count stay as they were.
    const List<int> reward = UtilString::SplitToInt(WorldParam("free_gift_reward", std::string("3,10")), ',');
    if (reward.Count() >= 2) {
        imgIcon->RefreshShow(reward, {}, IconSize);
        txtCount->SetText("{0}", reward[1]);
    }
    payFrame->RefreshDiamondLabel(false);
    OnShowWindow();
}

void UIBookGiftOptionWindow::Hide() {
    UIWindow::Hide();
    OnHideWindow();
}

bool UIBookGiftOptionWindow::IsChoiceShown() const {
    return panelChoice->IsActive();
}

void UIBookGiftOptionWindow::OnClickFreeReward() {
    // Granted by the service before an answer lost on the way back: it goes once more for the first answer.
    SendAgainWhenLost(HttpMsgReq::SendOneTimeGift(FreeRewardOperation), HttpMsgId::ONE_TIME_OPERATE);
}

void UIBookGiftOptionWindow::OnFreeRewardClaimed(const std::string& awardStr, int propTime) {
    // Switched off before the gift logic shows the reward, so that this button takes no further
    // tap for it.
    btnFree->SetInteractable(false);
    if (const auto gifts = LogicMgr::Get()->m_GiftLogic) gifts->HanldeClaimFreeReward(awardStr, propTime);
}

} // namespace Zandrel
