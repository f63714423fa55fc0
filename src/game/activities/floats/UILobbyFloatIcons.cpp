/*
 * Implements the other icons of the home page's floating column: online time, bonus rewards,
 * gifts, the two charge events, the chatroom and the wardrobe. A refresh asks the feature's logic
 * whether the icon shows, and a tap opens the feature through its window, logic or manager. Icons
 * with a clock or a red point also update in `OnFrame`, and remember the values last shown so that
 * labels and nodes are touched only on a change. A refresh of the online-time or gift icon resets
 * those values, which makes the next frame draw afresh.
 */
#include "game/activities/floats/UILobbyFloatIcons.h"

#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/activities/ConfigOnlineTime.h"
#include "game/config/shop/ConfigGift.h"
#include "game/events/BonusRewardLogic.h"
#include "game/events/accumulate/AccumulateChargeDayLogic.h"
#include "game/events/accumulate/AccumulateChargeNumLogic.h"
#include "game/events/bonus/UIBonusRewardsWindow.h"
#include "game/events/onlinetime/UIAccumOnlineTimeLogic.h"
#include "game/events/onlinetime/UIAccumOnlineTimeWindow.h"
#include "game/kernel/LevelStartor.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/net/push/SocketMsgReq.h"
#include "game/platform/AnalyticsEnums.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/shop/EGiftSourceType.h"
#include "game/shop/UIGiftLogic.h"
#include "game/shop/gifts/UIIceGiftDetailWindow.h"
#include "game/shop/gifts/UILimitlGiftDetailWindow.h"
#include "game/ui/UI.h"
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
    const auto onlineTime = LogicMgr::Get()->m_AccumOnlineTimeLogic;
    OwnNode().SetActive(onlineTime && onlineTime->IsShowFloatingPanel());
    // No real count or time is -1, so the pass that follows finds each value changed and draws it.
    m_iShownLeft = m_iShownCount = m_iShownCounted = m_iShownSecond = -1;
    // Fills in the badge and the time in the same call, so nothing old shows first.
    if (OwnNode().IsActiveSelf()) OnFrame();
}

void UILobbyFloatAccTimeIcon::OnFrame() {
    const auto onlineTime = LogicMgr::Get()->m_AccumOnlineTimeLogic;
    if (!onlineTime) return;
    // The count and the clock move by whole seconds: nothing is asked again in between.
    const int counted = onlineTime->GetShowOnlineTime(), now = UtilTime::GetServerTime();
    // `std::exchange` stores the new value and returns the old one, so each test also records what
    // it compared.
    if (counted == std::exchange(m_iShownCounted, counted) && now == std::exchange(m_iShownSecond, now)) return;
    // The event can end while the icon shows; it then hides itself without waiting for a refresh.
    if (!onlineTime->IsShowFloatingPanel()) return OwnNode().SetActive(false);
    const int count = onlineTime->GetRewardCount();
    if (count != std::exchange(m_iShownCount, count)) {
        // The badge shows the number up to `MostCounted`; above that the plain red point takes its
        // place. With a count of 0 both are off.
        imgRedPointCount->SetActive(count > 0 && count <= MostCounted);
        redPoint->SetActive(count > MostCounted);
        txtimgRedPoitnCount->SetText(Concat(count));
        // Kept for `RefreshRed`, which returns this state and does not count again. It is
        // therefore as fresh as the last pass through here.
        curRedPointState = count > 0;
    }
    // The time to the next step, by whole seconds; a step reached waits to be claimed. Past the last step there is no
    // time to show, only the badge.
    const auto& steps = Config::Get()->accumulate_time_task;
    const int step = onlineTime->FindNextStep();
    const auto row = steps->GetConfig(step);
    // Without a row there is no step to run, so the test for `row` must come first; the lines
    // below read `row` only while this holds.
    const bool running = row && onlineTime->GetOnlineTimeState(row->GetKeyID()) == UIAccumOnlineTimeLogic::Running;
    txtTime->OwnNode().SetActive(running ? step <= steps->values().Count() : step != steps->values().Count());
    // The condition is in minutes and the online time in seconds: a step of 5 minutes after 200
    // seconds leaves 300 - 200 = 100. Time beyond the step counts as 0.
    const int left = running ? std::max(0, row->condition * 60 - onlineTime->GetShowOnlineTime()) : 0;
    if (left == std::exchange(m_iShownLeft, left)) return;
    txtTime->SetText(running ? UtilString::ConvertSeconds(left, 1) : Text("^text_claim"));
}

bool UILobbyFloatAccTimeIcon::RefreshRed() {
    return curRedPointState;
}

void UILobbyFloatAccTimeIcon::OnClickIcon() {
    UI::Get()->GetWindow<UIAccumOnlineTimeWindow>()->ShowWindow();
}

void UILobbyFloatBonusIcon::InitType() {
    iconType = LobbyFloatRedPointType::BonusRewards;
}

void UILobbyFloatBonusIcon::RefreshIcon() {
    const auto bonus = LogicMgr::Get()->m_BonusRewardLogic;
    OwnNode().SetActive(bonus && bonus->IsOpen());
    // The badge is worked out only while the icon is on; `RefreshBadge` still checks the logic for
    // itself.
    if (OwnNode().IsActiveSelf()) RefreshBadge();
}

// At most one of the three marks shows: the plain point when lit with nothing to count, the number
// from 1 to `MostCounted`, the exclamation mark above that. An unlit badge counts as 0, which
// turns all three off.
void UILobbyFloatBonusIcon::RefreshBadge() {
    const auto bonus = LogicMgr::Get()->m_BonusRewardLogic;
    const bool lit = bonus && bonus->GetIsHaveRedPoint();
    const int count = lit ? bonus->GetRewardCount() : 0;
    imgRedPoint->SetActive(lit && count == 0);
    imgRedPointCount->SetActive(count > 0 && count <= MostCounted);
    imgRedPointExclamation->SetActive(count > MostCounted);
    txtRedPointCount->SetText(Concat(count));
}

bool UILobbyFloatBonusIcon::RefreshRed() {
    const auto bonus = LogicMgr::Get()->m_BonusRewardLogic;
    return bonus && bonus->GetIsHaveRedPoint();
}

void UILobbyFloatBonusIcon::OnClickIcon() {
    UI::Get()->GetWindow<UIBonusRewardsWindow>()->ShowWindow({});
    TATools::SendBonusRewardsClick(BonusIconClick);
}

void UILobbyFloatGiftIcon::InitType() {
    iconType = LobbyFloatRedPointType::Gift;
}

// Takes the gift to show from the gift logic and keeps it for the look, the clock and the tap,
// which all go by its type. Without a gift the icon is switched off and the rest is skipped.
void UILobbyFloatGiftIcon::RefreshIcon() {
    const auto gifts = LogicMgr::Get()->m_GiftLogic;
    m_gift = gifts ? gifts->GetFloatGift() : nullptr;
    OwnNode().SetActive(bool(m_gift));
    // Lets the next frame write the new gift's time at once, even within the same second.
    m_iShownSecond = -1;
    if (!m_gift) return;
    RefreshLook();
    // The time shows but for a limit gift without end; none shows for the older starter gift, nor while the player's
    // limited gift has no time limit.
    bool timed = m_gift->type != OlderStarterGiftType;
    // `gifts` needs no check here: `m_gift` is set only when it exists.
    if (m_gift->type == UIGiftLogic::LimitGiftType && gifts->IsGiftPermanent()) timed = false;
    if (UserData().IsUnlimitGiftTime()) timed = false;
    textLimitGiftTime->OwnNode().SetActive(timed);
}

void UILobbyFloatGiftIcon::RefreshLook() {
    const auto atlases = UIAtlasMgr::Get();
    const int type = m_gift->type;
    // An earlier gift may have left the tip scaled, so it starts again from 1.
    imgLimitGiftTips->OwnNode().SetLocalScale(1);
    const bool limited = type == OlderLimitGiftType || type == UIGiftLogic::LimitGiftType;
    const bool iceBreak = type == OlderStarterGiftType || type == UIGiftLogic::IceBreakGiftType;
    if (limited || iceBreak) {
        // The older and newer gifts of a kind share one icon. Another type, or a sprite that is
        // not found, leaves the present picture in place.
        if (const auto sprite = atlases->GetSpriteByName(limited ? LimitedIcon : IceBreakIcon, EAtlasType::Lobby))
            imgIcon->SetSprite(sprite);
    }
    // Only the older starter gift, and a limit gift without end, carry a tip.
    const char* tip = nullptr;
    float scale = 1;
    if (type == OlderStarterGiftType) {
        tip = StarterTip;
        scale = StarterTipScale;
    } else if (type == UIGiftLogic::LimitGiftType && LogicMgr::Get()->m_GiftLogic->IsGiftPermanent()) {
        tip = SpecialPacksTip;
    }
    imgLimitGiftTips->OwnNode().SetActive(tip != nullptr);
    if (!tip) return;
    if (const auto sprite = atlases->GetSpriteByName(tip, EAtlasType::MulLanguage)) imgLimitGiftTips->SetSprite(sprite);
    // The size is taken from the sprite just set, so this has to follow `SetSprite`; the scale is
    // then applied on top of it.
    imgLimitGiftTips->SetNativeSize();
    imgLimitGiftTips->OwnNode().SetLocalScale(scale);
}

void UILobbyFloatGiftIcon::OnFrame() {
    const auto gifts = LogicMgr::Get()->m_GiftLogic;
    if (!m_gift || !gifts) return;
    // The clock moves by whole seconds: nothing is laid out again in between.
    const int now = UtilTime::GetServerTime();
    if (now == std::exchange(m_iShownSecond, now)) return;
    // Called by the gift logic when the gift is over. Dropping `m_gift` makes later frames and
    // taps return early, and nothing below reads it after the calls that receive this.
    const Action<> gone{this, [this] {
                            m_gift = nullptr;
                            OwnNode().SetActive(false);
                        }};
    if (m_gift->type == UIGiftLogic::IceBreakGiftType) {
        // The starter gift gets a refresh callback as well as `gone`, so the logic can have the
        // icon chosen and drawn again without taking it away.
        gifts->RefreshIceBreakTime(textLimitGiftTime->GetNode(), textLimitGiftTime,
                                   {this, &UILobbyFloatGiftIcon::RefreshIcon}, gone);
    } else if (m_gift->type == UIGiftLogic::LimitGiftType) {
        gifts->RefreshLimitGiftTime(textLimitGiftTime->GetNode(), textLimitGiftTime, gone);
    } else {
        // The older gifts run on the player's own limited-gift clock.
        DataCenterUser& user = UserData();
        if (!user.IsValidLimitGiftTime()) {
            // The record is cleared before the refresh, so that `GetFloatGift` is asked again only
            // once the expired gift has been removed.
            user.ClearLimitGift();
            // The icon is refreshed only while the lobby is the current scene.
            if (Scenes::Current() == EnumName(EDomain::Lobby)) RefreshIcon();
        } else if (user.IsLimitGiftTime()) {
            textLimitGiftTime->SetLiteralText(user.GetLimitGiftTimeStr());
        }
    }
}

// Opens the window that belongs to the gift's type, with the float given as its source. The two
// older types open their windows directly. The newer ones go through the gift logic, which also
// receives `refresh`, and then the tap is reported. Any other type does nothing.
void UILobbyFloatGiftIcon::OnClickIcon() {
    const auto gifts = LogicMgr::Get()->m_GiftLogic;
    if (!m_gift || !gifts) return;
    // Goes through the lobby logic instead of calling `RefreshIcon` directly, so the column learns
    // of the change too.
    const Action<> refresh{
        this, [] { LogicMgr::Get()->m_newLobbyLogic->RefreshLobbyCaseFloat(LobbyFloatRedPointType::Gift); }};
    switch (m_gift->type) {
        case OlderLimitGiftType:
            UI::Get()->GetWindow<UILimitlGiftDetailWindow>()->ShowWindow(EGiftSourceType::Window_Float);
            break;
        case OlderStarterGiftType:
            UI::Get()->GetWindow<UIIceGiftDetailWindow>()->ShowWindow(EGiftSourceType::Window_Float);
            break;
        case UIGiftLogic::LimitGiftType:
            gifts->ShowLimitGiftWindow(EGiftSourceType::Window_Float, refresh, {}, "");
            TATools::SendBtnClick(Format("{}_LimitGift", EnumName(BtnName::window_lobby)));
            break;
        case UIGiftLogic::IceBreakGiftType:
            gifts->ShowIceBreakWindow(EGiftSourceType::Window_Float, refresh, {}, "");
            TATools::SendBtnClick(Format("{}_IceBreak", EnumName(BtnName::window_lobby)));
            break;
        default: break;
    }
}

// Shared by both charge icons; the derived class supplies the logic through `Charge`. No logic
// counts as not enabled.
void UILobbyFloatChargeIcon::RefreshIcon() {
    AccumulateChargeLogic* charge = Charge();
    isShow = charge && charge->IsEnable();
    // The new state is stored as it is compared, so the node is switched only when the answer
    // differs from the last one.
    if (isShow != std::exchange(preIsShow, isShow)) OwnNode().SetActive(isShow);
}

// Serves both the frame check below and callers that want the state: the point is switched on a
// change, while the current answer is returned each time.
bool UILobbyFloatChargeIcon::RefreshRed() {
    AccumulateChargeLogic* charge = Charge();
    hasRed = charge && charge->HaveRedPoint();
    if (hasRed != std::exchange(preHasRed, hasRed)) redPoint->SetActive(hasRed);
    return hasRed;
}

void UILobbyFloatChargeIcon::OnFrame() {
    // Asking on every frame is not needed for a red point. `m_redPointFrames` is a divisor here
    // and must not be zero.
    if (Time::FrameCount() % m_redPointFrames == 0) RefreshRed();
}

void UILobbyFloatChargeIcon::OnClickIcon() {
    // Does nothing when the event's logic does not exist.
    if (AccumulateChargeLogic* charge = Charge()) charge->ShowWindow();
}

void UILobbyFloatAccNumIcon::InitType() {
    iconType = LobbyFloatRedPointType::AccumulateChargeNum;
}

// Lends the logic as a plain pointer, null when there is none. The shared methods fetch it anew on
// each call and do not keep it.
AccumulateChargeLogic* UILobbyFloatAccNumIcon::Charge() const {
    return LogicMgr::Get()->m_AccumulateChargeNumLogic.Get();
}

void UILobbyFloatAccDayIcon::InitType() {
    iconType = LobbyFloatRedPointType::AccumulateChargeDay;
}

AccumulateChargeLogic* UILobbyFloatAccDayIcon::Charge() const {
    return LogicMgr::Get()->m_AccumulateChargeDayLogic.Get();
}

void UILobbyFloatChatroomIcon::InitType() {
    iconType = LobbyFloatRedPointType::Chatroom;
}

// Has no condition to check: each refresh switches the icon on.
void UILobbyFloatChatroomIcon::RefreshIcon() {
    OwnNode().SetActive(true);
}

void UILobbyFloatChatroomIcon::OnClickIcon() {
    // A tap sends a request to join and opens no window here.
    SocketMsgReq::SendChatJoinReq();
}

void UILobbyFloatWardrobeIcon::InitType() {
    iconType = LobbyFloatRedPointType::Wardrobe;
}

void UILobbyFloatWardrobeIcon::RefreshIcon() {
    OwnNode().SetActive(true);
}

void UILobbyFloatWardrobeIcon::OnClickIcon() {
    // The manager is told that the player came from the lobby.
    WardrobeMgr::Get()->Enter(EWardrobeEnterSource::Lobby);
}

} // namespace Zandrel
