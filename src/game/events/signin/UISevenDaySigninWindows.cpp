/*
 * Fills the pop-up windows around the loop calendar: the list of levels, the next level, the
 * rules, the make-up of missed days and the VIP offer. Apart from the rules, each window fetches
 * the current sign-in record from the task centre in Show and reads levels and weekly rewards from
 * config. Show must therefore run before their buttons and frame updates have anything to work on.
 * Lists of rows and chips share ItemAt and HideFrom, which reuse clones between openings. Claims,
 * make-ups and refusals are sent from here.
 */
#include "game/events/signin/UISevenDaySigninWindows.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/skeleton/SkeletonGraphic.h"
#include "engine/templates/Theme.h"
#include "game/activities/EPopUpType.h"
#include "game/activities/TaskCenterLogic.h"
#include "game/activities/popups/LobbyPopupLogic.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/signin/ConfigSevenDaySignin.h"
#include "game/config/signin/ConfigSevenDaySigninLevel.h"
#include "game/events/CountedText.h"
#include "game/events/signin/DataSevenDaySignin.h"
#include "game/events/signin/SevenDaySigninClaim.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/Util.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/shop/EVipSourceType.h"
#include "game/shop/ShopLogic.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"
#include "game/widgets/props/UIPropIcon.h"
#include "game/widgets/scrolling/ScrollExtension.h"

namespace Zandrel {
namespace {

constexpr int Week = 7;
constexpr auto VipInk = "gold";
constexpr auto NormalInk = "rose";

Shared<DataSevenDaySignin> SigninState() {
    return LogicMgr::Get()->m_TaskCenterLogic->GetSevenDaySigninin();
}

/// A day's first gift: a prop id and its count, or nothing.
List<int> FirstGift(const std::string& reward) {
    const List<List<int>> entries = UtilString::SplitStrToIntArr2(reward);
    return entries.empty() || entries[0].Count() < 2 ? List<int>() : entries[0];
}

// Lists the seven days in order, so index 0 holds day 1; an entry is still the raw reward string,
// which FirstGift parses.
List<std::string> WeekOf(const ConfigSevenDaySignInLoop& loop, bool vip) {
    List<std::string> days;
    for (int day = 1; day <= Week; ++day) days.push_back(vip ? loop.GetVipReward(day) : loop.GetReward(day));
    return days;
}

/// Rows and chips are made from their template on first need and reused in order.
template <class T>
Ref<T> ItemAt(List<Ref<T>>& made, int index, const Ref<T>& templ, const Ref<Node>& parent) {
    while (made.Count() <= index) made.push_back(templ->GetNode()->Clone(parent)->template Get<T>());
    // Shown before the caller fills it, so a filler that finds no usable data can hide the item
    // again, and an item hidden last time returns.
    made[index]->SetActive(true);
    return made[index];
}

template <class T>
void HideFrom(List<Ref<T>>& made, int count) {
    for (int i = count; i < made.Count(); ++i) made[i]->SetActive(false);
}

} // namespace

REGISTER_COMPONENT(UISevenDaySigninDetailRewardItem)
REGISTER_COMPONENT(UISevenDaySigninDetailItem)
REGISTER_COMPONENT(UISevenDaySigninDetailsWindow)
REGISTER_COMPONENT(UISevenDaySigninLevelRewardItem)
REGISTER_COMPONENT(UISevenDaySigninLevelWindow)
REGISTER_COMPONENT(UISevenDaySigninTipItem)
REGISTER_COMPONENT(UISevenDaySigninRuleWindow)
REGISTER_COMPONENT(UISevenDaySigninSupplyWindow)
REGISTER_COMPONENT(UISevenDaySigninVipWindow)

void ShowLevelLook(const ConfigSevenDaySigninLevel& level, const Ref<Label>& number, const Ref<Image>& icon) {
    number->SetText(Concat(level.level));
    // A level without a font of its own leaves the label's current font in place. The icon
    // likewise stays as it is when no sprite is found.
    if (const std::string font = level.GetFont(); !font.empty()) number->SetFont(font);
    number->SetOutlineColor(Util::HexToColor(level.GetOutLineColor()));
    if (const auto sprite = UIAtlasMgr::Get()->GetSpriteByName(level.GetIcon(), EAtlasType::Lobby))
        icon->SetSprite(sprite);
}

// Every level

void UISevenDaySigninDetailRewardItem::InitShow(const List<int>& reward, bool vip) {
    // FirstGift returns an empty list for a day without a usable gift, and the chip then hides
    // instead of reading a count that is not there.
    if (reward.Count() < 2) return SetActive(false);
    imgIcon->RefreshShow(reward);
    txtCount->SetText(Concat(reward[1]));
    txtCount->SetColor(Theme::ColorOf(vip ? VipInk : NormalInk));
}

void UISevenDaySigninDetailItem::InitShow(const Shared<ConfigSevenDaySignInLoop>& loop,
                                          const Shared<DataSevenDaySignin>& data) {
    const auto level = Config::Get()->seven_day_signin_level->GetConfigByLevel(loop->level);
    // The loop row gives the rewards and the level row the look and the days needed; without the
    // latter the whole row is hidden.
    if (!level) {
        Log::Warning("sign-in: no level row {0}", loop->level);
        return SetActive(false);
    }
    ShowLevelLook(*level, txtLevel, imgIcon);
    txtDay->SetText(CountedText("^text_loop_signin_days_needed", level->day, {level->day}));
    imgCurrentBg->SetActive(loop->level == data->m_iLevel);
    // The plain and the VIP week have separate chip lists because each list's clones live under
    // their own panel.
    ShowChips(normalItems, normalRewardPanel, WeekOf(*loop, false), false);
    ShowChips(vipItems, vipRewardPanel, WeekOf(*loop, true), true);
}

void UISevenDaySigninDetailItem::ShowChips(List<Ref<UISevenDaySigninDetailRewardItem>>& chips, const Ref<Node>& panel,
                                           const List<std::string>& rewards, bool vip) {
    for (int i = 0; i < rewards.Count(); ++i)
        ItemAt(chips, i, uISevenDaySigninDetailRewardItem, panel)->InitShow(FirstGift(rewards[i]), vip);
    HideFrom(chips, rewards.Count());
}

void UISevenDaySigninDetailsWindow::Show() {
    UIPopupWindow::Show();
    m_DataSevenDaySignin = SigninState();
    const int maxLevel = Config::Get()->seven_day_signin_level->GetMaxLevel();
    int shown = 0;
    for (int level = 1; level <= maxLevel; ++level) {
        const auto loop = Config::Get()->seven_day_signin_loop->GetConfigByLevel(level);
        if (!loop) {
            Log::Warning("sign-in: no loop week for level {0}", level);
            continue;
        }
        ItemAt(detailItems, level - 1, uISevenDaySigninDetailItem, content)->InitShow(loop, m_DataSevenDaySignin);
        // Rows are indexed by level, not by how many were filled, so this keeps the highest level
        // placed. If levels 1, 2 and 4 have a loop week, shown ends as 4 and HideFrom starts at
        // index 4, leaving level 4's row visible.
        shown = level;
    }
    HideFrom(detailItems, shown);
    // The layout is rebuilt before the jump, which needs the rows at their final positions.
    UtilUI::ForceRefresh(content);
    const int row = m_DataSevenDaySignin->m_iLevel - 1;
    // The index check covers a level with no row, such as level 0, which gives index -1; the list
    // then stays where it is.
    if (detailItems.HasIndex(row)) ScrollExtension::JumpToTarget(scroll, detailItems[row]->GetNode(), 0);
}

void UISevenDaySigninDetailsWindow::HandleEscape() {
    OnClickClose();
}

// The next level

void UISevenDaySigninLevelRewardItem::ShowReward(const List<int>& reward) {
    if (reward.Count() < 2) return SetActive(false);
    imgIcon->RefreshShow(reward);
    txtCount->SetText(Concat(reward[1]));
}

void UISevenDaySigninLevelWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnDetail->onClick.Add(this, &UISevenDaySigninLevelWindow::OnClickDetail);
}

void UISevenDaySigninLevelWindow::Show() {
    UIPopupWindow::Show();
    m_DataSevenDaySignin = SigninState();
    const auto& levels = *Config::Get()->seven_day_signin_level;
    const int current = m_DataSevenDaySignin->m_iLevel;
    // Previews the level after the current one and stops at the top. With a maximum of 5, level 2
    // previews 3, while level 5 previews itself and its next-level tip is hidden below.
    const int shownLevel = std::min(current + 1, levels.GetMaxLevel());
    const auto level = levels.GetConfigByLevel(shownLevel);
    if (!level) {
        Log::Warning("sign-in: no level row {0}", shownLevel);
        return;
    }
    ShowLevelLook(*level, txtLevel, imgIcon);
    txtNextLevelTip->SetActive(!levels.IsMax(current));
    // Days still to sign before the previewed level: a level that starts at 30 days, with 12
    // signed, leaves 18. The singular text is chosen by this number, not by the days signed.
    const int needed = level->day - m_DataSevenDaySignin->m_iSigninDays;
    txtNextLevelTip->SetText(CountsAsOne(needed) ? "^text_next_level_tip" : "^text_next_level_tips", needed,
                             shownLevel);
    const auto loop = Config::Get()->seven_day_signin_loop->GetConfigByLevel(shownLevel);
    // A missing loop week becomes an empty list, so nothing is filled and HideFrom clears the
    // chips of an earlier opening.
    const List<std::string> week = loop ? WeekOf(*loop, UserData().IsVip()) : List<std::string>();
    for (int i = 0; i < week.Count(); ++i)
        ItemAt(rewardItems, i, uISevenDaySigninLevelRewardItem, rewardPanel)->ShowReward(FirstGift(week[i]));
    // Needed after each fill, because the window keeps its chips between openings.
    HideFrom(rewardItems, week.Count());
}

void UISevenDaySigninLevelWindow::OnClickDetail() {
    UI::Get()->GetWindow<UISevenDaySigninDetailsWindow>()->Show();
}

// The rules

void UISevenDaySigninTipItem::InitShow(const std::string& number, const std::string& tip) {
    txtNum->SetText(number);
    txtTip->SetText(tip);
}

void UISevenDaySigninRuleWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnDetail->onClick.Add(this, &UISevenDaySigninRuleWindow::OnClickDetail);
}

void UISevenDaySigninRuleWindow::Show() {
    UIPopupWindow::Show();
    if (!m_bInit) InitShow();
}

void UISevenDaySigninRuleWindow::InitShow() {
    // The rules do not depend on the player, so the rows are built on the first Show only and
    // later openings reuse them.
    m_bInit = true;
    // Numbers and text keys both count from 1: index 0 shows "1、" with the key ending in tip1.
    // Raising TipCount needs a text under the matching key.
    for (int i = 0; i < TipCount; ++i)
        ItemAt(tips, i, uISevenDaySigninTipItem, tipsPanel)
            ->InitShow(Format("{0}、", i + 1), Concat("^text_loop_signin_tip", i + 1));
}

void UISevenDaySigninRuleWindow::HandleEscape() {
    OnClickClose();
}

void UISevenDaySigninRuleWindow::OnClickDetail() {
    UI::Get()->GetWindow<UISevenDaySigninDetailsWindow>()->Show();
}

// The make-up

void UISevenDaySigninSupplyWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnRecover->onClick.Add(this, &UISevenDaySigninSupplyWindow::OnClickRecover);
    btnCancel->onClick.Add(this, &UISevenDaySigninSupplyWindow::OnClickCancel);
}

void UISevenDaySigninSupplyWindow::Show() {
    UIPopupWindow::Show();
    m_DataSevenDaySignin = SigninState();
    const int days = m_DataSevenDaySignin->m_iSigninDays;
    // Padded to three digits like the calendar's counter, so 7 days read 007.
    txtDay->SetText(Format("{0:03}", days));
    txtCurrentDay->SetText(CountsAsOne(days) ? "^text_day" : "^text_days");
    const auto& levels = *Config::Get()->seven_day_signin_level;
    if (const auto current = levels.GetConfigByLevel(m_DataSevenDaySignin->m_iLevel))
        ShowLevelLook(*current, txtLevel, imgIconCurrent);
    // The first level is shown beside the current one.
    if (const auto first = levels.GetConfigByLevel(1)) ShowLevelLook(*first, txtZeroLevel, imgIconZero);
    RefreshCost();
}

void UISevenDaySigninSupplyWindow::RefreshCost() {
    // Two prices are kept: the one reckoned here and the one on screen. ShowServiceCost changes
    // only the second, so OnFrame does not overwrite it. If 20 was reckoned and the service says
    // 40, the window keeps 40 while the reckoning stays at 20; once that changes, RefreshCost
    // replaces both.
    m_iReckonedCost = m_DataSevenDaySignin->GetSupplyCost();
    m_iShownCost = m_iReckonedCost;
    txtCost->SetText(Concat(m_iShownCost));
}

void UISevenDaySigninSupplyWindow::ShowServiceCost(int cost) {
    m_iShownCost = cost;
    txtCost->SetText(Concat(m_iShownCost));
}

// The price doubles with each missed day, so it changes at the player's midnight while the window is open; past a
// week of missed days there is nothing left to make up.
void UISevenDaySigninSupplyWindow::OnFrame() {
    UIPopupWindow::OnFrame();
    if (!m_DataSevenDaySignin) return;
    const int now = UtilTime::GetServerTime();
    // Lets the checks below run once per server second rather than on each frame, by storing the
    // new second while comparing the old.
    if (now == std::exchange(m_shownSecond, now)) return;
    if (!LogicMgr::Get()->m_TaskCenterLogic->IsShowSupplySignin()) {
        // Dropping the record stops later frames at the check above and makes the recover button
        // do nothing until Show fetches a record again. The calendar's CheckSupply asks the same
        // question, so it does not reopen the window straight away.
        m_DataSevenDaySignin = nullptr;
        return Hide();
    }
    if (m_DataSevenDaySignin->GetSupplyCost() != m_iReckonedCost) RefreshCost();
}

// The price asked is the one shown: the service refuses it once it is no longer right, and the window then shows
// the new one.
void UISevenDaySigninSupplyWindow::OnClickRecover() {
    if (!m_DataSevenDaySignin) return;
    const int price = m_iShownCost;
    // Too few diamonds open the diamond pop-up and send nothing; a balance equal to the price is
    // enough.
    if (UserData().GetDiamond() < price) return LogicMgr::Get()->m_LobbyPopupLogic->CheckPopUp(EPopUpType::Diamond);
    SendAgainWhenLost(HttpMsgReq::SendSupplySevenDaySignIn(m_DataSevenDaySignin->m_iId, price),
                      HttpMsgId::SUPPLY_SEVEN_DAY_SIGNIN);
}

// Given up before an answer lost on the way back: it goes once more, so the calendar shows the loop the service
// started again.
void UISevenDaySigninSupplyWindow::OnClickCancel() {
    SendAgainWhenLost(HttpMsgReq::SendGiveUpSevenDaySignIn(), HttpMsgId::GIVE_UP_SEVEN_DAY_SIGNIN);
}

// The VIP offer

void UISevenDaySigninVipWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnVip->onClick.Add(this, &UISevenDaySigninVipWindow::OnClickVip);
    btnClaim->onClick.Add(this, &UISevenDaySigninVipWindow::OnClickClaimButton);
}

// Gives the day the next claim falls on, 1 to 7. After 0 days it is 1; after 13, 14 % 7 is 0 and
// becomes 7; after 14 it is 1 again.
int UISevenDaySigninVipWindow::CycleDay(int daysSigned) {
    const int day = (daysSigned + 1) % Week;
    return day == 0 ? Week : day;
}

void UISevenDaySigninVipWindow::Show() {
    UIPopupWindow::Show();
    // Hide starts a fade on this light. A window reopened before the fade ends would go on
    // dimming, so the tween is killed and full alpha restored.
    Tweens::Kill(lightEffect);
    lightEffect->SetAlpha(1);
    m_DateSevenDaySignin = SigninState();
    const int day = CycleDay(m_DateSevenDaySignin->m_iSigninDays);
    if (const auto loop = Config::Get()->seven_day_signin_loop->GetConfigById(m_DateSevenDaySignin->m_iId)) {
        // Both gifts are for the same day, so the player can compare what a claim gives with and
        // without VIP. A gift that is missing gets an empty count.
        const List<int> normal = FirstGift(loop->GetReward(day)), vip = FirstGift(loop->GetVipReward(day));
        if (!normal.empty()) imgNormalIcon->RefreshShow(normal);
        if (!vip.empty()) imgVipIcon->RefreshShow(vip);
        txtNormalCount->SetText(normal.empty() ? "" : Concat(normal[1]));
        txtVipCount->SetText(vip.empty() ? "" : Concat(vip[1]));
    } else {
        Log::Warning("sign-in: no loop week {0}", m_DateSevenDaySignin->m_iId);
    }
    txtVip->SetText("^text_signin_vip_tips", "");
}

void UISevenDaySigninVipWindow::Hide() {
    UIPopupWindow::Hide();
    Tweens::Fade(Ref<Graphic>(lightEffect), 0, m_fTweenTime);
}

void UISevenDaySigninVipWindow::HandleEscape() {
    Hide();
}

void UISevenDaySigninVipWindow::OnClickVip() {
    // The purchase window reports back through OnVipClosed, and this window stays open underneath
    // until then.
    LogicMgr::Get()->m_ShopLogic->ShowBuyVipWindow(VipShowType, {this, &UISevenDaySigninVipWindow::OnVipClosed}, true,
                                                   EVipSourceType::Normal);
}

void UISevenDaySigninVipWindow::OnVipClosed(int bought) {
    // Any result other than 1 leaves the offer open, so the player can still take the plain claim.
    // After a purchase the task centre is refreshed, because the calendar picks its rewards by VIP
    // state. Nothing is claimed here.
    if (bought != 1) return;
    Hide();
    LogicMgr::Get()->m_TaskCenterLogic->RefreshShow();
}

void UISevenDaySigninVipWindow::OnClickClaimButton() {
    // The window closes without waiting for the claim's result. The claim uses the record fetched
    // by Show, which Hide does not clear.
    Hide();
    ClaimNextSevenDaySignin(m_DateSevenDaySignin);
}

} // namespace Zandrel
