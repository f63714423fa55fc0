#include "game/activities/floats/UILobbyFloatIcons.h"

#include "game/events/BonusRewardLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/net/push/SocketMsgReq.h"
#include "game/platform/TATools.h"
#include "game/wardrobe/WardrobeMgr.h"

namespace Zandrel {

REGISTER_COMPONENT(UILobbyFloatAccTimeIcon)
REGISTER_COMPONENT(UILobbyFloatBonusIcon)
REGISTER_COMPONENT(UILobbyFloatGiftIcon)
REGISTER_COMPONENT(UILobbyFloatAccNumIcon)
REGISTER_COMPONENT(UILobbyFloatAccDayIcon)
REGISTER_COMPONENT(UILobbyFloatChatroomIcon)
REGISTER_COMPONENT(UILobbyFloatWardrobeIcon)

namespace {

constexpr int BonusIconClick = 0;

} // namespace

void UILobbyFloatAccTimeIcon::InitType() {
    iconType = LobbyFloatRedPointType::AccumOnlineTime;
}

void UILobbyFloatAccTimeIcon::RefreshIcon() {
    // TODO(events): shown while UIAccumOnlineTimeLogic::IsShowFloatingPanel(), counting down to FindNextStep()'s
    // step, with a badge of GetRewardCount(). The online-time rewards never run yet.
    OwnNode().SetActive(false);
}

void UILobbyFloatAccTimeIcon::OnClickIcon() {
    // TODO(events): UIAccumOnlineTimeWindow::ShowWindow().
}

void UILobbyFloatBonusIcon::InitType() {
    iconType = LobbyFloatRedPointType::BonusRewards;
}

void UILobbyFloatBonusIcon::RefreshIcon() {
    const auto bonus = LogicMgr::Get()->m_BonusRewardLogic;
    OwnNode().SetActive(bonus && bonus->IsOpen());
}

bool UILobbyFloatBonusIcon::RefreshRed() {
    // TODO(events): BonusRewardLogic::GetIsHaveRedPoint(), with GetRewardCount() as a dot, a number or an
    // exclamation mark.
    return false;
}

void UILobbyFloatBonusIcon::OnClickIcon() {
    // TODO(events): UIBonusRewardsWindow::ShowWindow() with no action, before the click is counted.
    TATools::SendBonusRewardsClick(BonusIconClick);
}

void UILobbyFloatGiftIcon::InitType() {
    iconType = LobbyFloatRedPointType::Gift;
}

void UILobbyFloatGiftIcon::RefreshIcon() {
    // TODO(shop): shown while UIGiftLogic::GetFloatGift() has a gift, with its picture and time left by gift type.
    OwnNode().SetActive(false);
}

void UILobbyFloatGiftIcon::OnClickIcon() {
    // TODO(shop): the gift's window by its type, from the source Window_Float.
}

void UILobbyFloatAccNumIcon::InitType() {
    iconType = LobbyFloatRedPointType::AccumulateChargeNum;
}

void UILobbyFloatAccNumIcon::RefreshIcon() {
    // TODO(events): shown while AccumulateChargeNumLogic::IsAccumulateChargeNumEnable(), its red point read every
    // 20th frame.
    OwnNode().SetActive(false);
}

void UILobbyFloatAccNumIcon::OnClickIcon() {
    // TODO(events): AccumulateChargeNumLogic::ShowAccumulateChargeNumWindow().
}

void UILobbyFloatAccDayIcon::InitType() {
    iconType = LobbyFloatRedPointType::AccumulateChargeDay;
}

void UILobbyFloatAccDayIcon::RefreshIcon() {
    // TODO(events): shown while AccumulateChargeDayLogic::IsAccumulateChargeDayEnable(), its red point read every
    // second frame.
    OwnNode().SetActive(false);
}

void UILobbyFloatAccDayIcon::OnClickIcon() {
    // TODO(events): AccumulateChargeDayLogic::ShowAccumulateChargeDayWindow().
}

void UILobbyFloatChatroomIcon::InitType() {
    iconType = LobbyFloatRedPointType::Chatroom;
}

void UILobbyFloatChatroomIcon::RefreshIcon() {
    // TODO(activities): always shown, once the floating column no longer covers the home page's "See all" buttons;
    // until then the room is entered from the activity centre's entry.
    OwnNode().SetActive(false);
}

void UILobbyFloatChatroomIcon::OnClickIcon() {
    SocketMsgReq::SendChatJoinReq();
}

void UILobbyFloatWardrobeIcon::InitType() {
    iconType = LobbyFloatRedPointType::Wardrobe;
}

void UILobbyFloatWardrobeIcon::RefreshIcon() {
    // TODO(activities): always shown, once the floating column no longer covers the home page's "See all" buttons
    // (it stands over the top charts' one); until then the wardrobe is entered from the profile page.
    OwnNode().SetActive(false);
}

void UILobbyFloatWardrobeIcon::OnClickIcon() {
    WardrobeMgr::Get()->Enter(EWardrobeEnterSource::Lobby);
}

} // namespace Zandrel
