/*
 * Draws the endless sign-in calendar and routes its clicks. ShowPanel stores the shared sign-in
 * record and runs RefreshPanel, which sets the counter digits, the level badge and the week's
 * cells, then ends in UpdatePanel for what changes with time. UpdatePanel also runs CheckSupply,
 * which may open the make-up window. Without a record from ShowPanel, refreshes and claims do
 * nothing.
 */
#include "game/events/signin/UILoopSigninPanel.h"
#include "game/events/CountedText.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "game/activities/TaskCenterLogic.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/signin/ConfigSevenDaySignin.h"
#include "game/config/signin/ConfigSevenDaySigninLevel.h"
#include "game/events/signin/DataSevenDaySignin.h"
#include "game/events/signin/SevenDaySigninClaim.h"
#include "game/events/signin/UISevenDaySigninWindows.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/Util.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/ui/UI.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

constexpr int Week = 7;
constexpr auto WaitSprite = "beginner_guide_btn_anniu5";
constexpr auto ClaimSprite = "beginner_guide_btn_anniu4";

Shared<Sprite> SpriteOf(const char* name, EAtlasType atlas) {
    return UIAtlasMgr::Get()->GetSpriteByName(name, atlas);
}

} // namespace

REGISTER_COMPONENT(UILoopDayAnimEvent)
REGISTER_COMPONENT(UILoopDayItem)
REGISTER_COMPONENT(UILoopRewardItem)
REGISTER_COMPONENT(UILoopSigninPanel)

// A digit

void UILoopDayAnimEvent::AnimEndCallBack() {
    // The callback is copied to a local before it runs, so one that sets a new callback here does
    // not destroy the function it is executing in.
    const Action<> callback = endCallBack;
    if (callback) callback();
}

// Places a digit at once, without a roll. The spare label is parked below and hidden, ready for
// the next PlayAnim.
void UILoopDayItem::SetDay(int digit) {
    animDay.Kill();
    m_shown = digit;
    txtDay->SetText(Concat(digit));
    txtDay->GetNode()->SetLocalPosition({0, 0, 0});
    txtDayAnim->GetNode()->SetLocalPosition({0, -RollHeight, 0});
    txtDayAnim->SetActive(false);
}

void UILoopDayItem::PlayAnim(int digit) {
    // m_shown takes the new digit as the roll starts, not when it ends, so asking for the same
    // digit again during the roll does not restart it.
    if (digit == m_shown) return;
    m_shown = digit;
    txtDayAnim->SetActive(true);
    txtDayAnim->SetText(Concat(digit));
    // When the roll ends the labels take up their first roles again. Going from 4 to 5, txtDay
    // leaves upwards with the 4 while txtDayAnim rises with the 5; then txtDay shows 5 at the
    // origin and the spare label drops back out of sight.
    animEvent->SetEndCallBack({this, [this, digit] {
                                   txtDay->SetText(Concat(digit));
                                   txtDay->GetNode()->SetLocalPosition({0, 0, 0});
                                   txtDayAnim->GetNode()->SetLocalPosition({0, -RollHeight, 0});
                                   txtDayAnim->SetActive(false);
                               }});
    txtDay->GetNode()->SetLocalPosition({0, 0, 0});
    txtDayAnim->GetNode()->SetLocalPosition({0, -RollHeight, 0});
    Tweens::MoveY(txtDay->GetNode(), RollHeight, RollSeconds).Ease(EEase::InOutCubic);
    animDay = Tweens::MoveY(txtDayAnim->GetNode(), 0, RollSeconds)
                  .Ease(EEase::InOutCubic)
                  .OnComplete({this, [this] { animEvent->AnimEndCallBack(); }});
}

// A day of the week

bool UILoopRewardItem::IsClaim() const {
    return m_DataSevenDaySignin && m_DataSevenDaySignin->IsClaimed(m_iDay);
}

void UILoopRewardItem::RefreshItem(int day, const Shared<DataSevenDaySignin>& data) {
    m_iDay = day;
    m_DataSevenDaySignin = data;
    // Turns the running day into its place in the week, 1 to 7: day 16 gives 2, and day 14, whose
    // remainder is 0, gives 7. Rewards are looked up by this number, claims by the running day.
    const int cycleDay = day % Week == 0 ? Week : day % Week;
    txtDay->SetText("{0} {1}", TextInCase("^text_day", EMulTextType::FirstUpper), cycleDay);
    const bool claimed = IsClaim();
    imgClaim->SetActive(claimed);
    txtCount->SetActive(!claimed);
    imgIcon->SetActive(!claimed);
    if (const auto mark =
            SpriteOf(claimed ? "task_img_sign_in_progress01" : "task_img_sign_in_progress02", EAtlasType::NineGrid))
        imgPropress->SetSprite(mark);
    if (const auto bottom =
            SpriteOf(claimed ? "task_btn_sign_in_bottom02" : "task_btn_sign_in_bottom01", EAtlasType::Lobby))
        imgBottom->SetSprite(bottom);
    const auto row = Config::Get()->seven_day_signin_loop->GetConfigById(data->m_iId);
    // Without a row for the record's week the cell hides itself. RefreshPanel switches each cell
    // on before refreshing it, so it returns once a row is found.
    if (!row) {
        Log::Warning("sign-in: no loop week {0}", data->m_iId);
        return GetNode()->SetActive(false);
    }
    const std::string reward = UserData().IsVip() ? row->GetVipReward(cycleDay) : row->GetReward(cycleDay);
    const List<List<int>> entries = UtilString::SplitStrToIntArr2(reward);
    // An entry needs two numbers, because entry[1] is shown as the count. Only the day's first
    // gift is drawn.
    if (entries.empty() || entries[0].Count() < 2) return;
    const List<int>& entry = entries[0];
    imgIcon->RefreshShow(entry);
    txtCount->SetText(Concat(entry[1]));
}

// The calendar

void UILoopSigninPanel::OnCreated() {
    Component::OnCreated();
    btnSignin->onClick.Add(this, &UILoopSigninPanel::OnClickButton);
    btnRule->onClick.Add(this, &UILoopSigninPanel::OnClickRule);
    btnRewardLevel->onClick.Add(this, &UILoopSigninPanel::OnClickRewardLevel);
}

// A finished week moves on at once: 10 days signed give 10 - 3 + 1 = 8, but 14 days give 14 - 0 +
// 1 = 15.
int UILoopSigninPanel::FirstDayOfWeek(int days) {
    return days - days % Week + 1;
}

void UILoopSigninPanel::ShowPanel(const Shared<DataSevenDaySignin>& data) {
    // Activated before the refresh, because UpdatePanel returns early on an inactive panel.
    SetActive(true);
    m_DataSevenDaySignin = data;
    RefreshPanel(false);
}

void UILoopSigninPanel::HidePanel() {
    SetActive(false);
}

void UILoopSigninPanel::RefreshPanel(bool roll) {
    if (!m_DataSevenDaySignin) return;
    const DataSevenDaySignin& data = *m_DataSevenDaySignin;
    const int days = data.m_iSigninDays;
    txtDay->SetText(CountsAsOne(days) ? "^text_day" : "^text_days");
    if (const auto level = Config::Get()->seven_day_signin_level->GetConfigByLevel(data.m_iLevel)) {
        txtLevel->SetText(Concat(level->level));
        if (const std::string font = level->GetFont(); !font.empty()) txtLevel->SetFont(font);
        txtLevel->SetOutlineColor(Util::HexToColor(level->GetOutLineColor()));
        if (const auto icon = UIAtlasMgr::Get()->GetSpriteByName(level->GetIcon(), EAtlasType::Lobby))
            imgRewardLevel->SetSprite(icon);
    } else {
        Log::Warning("sign-in: no level row {0}", data.m_iLevel);
    }
    imgRedPoint->SetActive(ISavedPrefs::GetBool(ISavedPrefs::sevenDaySigninLevelRedpoint, false, true));
    // Hundreds, tens and units: 45 gives 0, 4, 5. Higher places are dropped.
    const int digits[DigitCount] = {days / 100 % 10, days % 100 / 10, days % 10};
    for (int i = 0; i < DigitCount && i < loopDayItems.Count(); ++i)
        roll ? loopDayItems[i]->PlayAnim(digits[i]) : loopDayItems[i]->SetDay(digits[i]);
    const int first = FirstDayOfWeek(days);
    for (int i = 0; i < Week; ++i) {
        if (i >= m_loopRewardItems.Count())
            m_loopRewardItems.push_back(uiLoopRewardItem->GetNode()->Clone(rewarContent)->Get<UILoopRewardItem>());
        m_loopRewardItems[i]->SetActive(true);
        m_loopRewardItems[i]->RefreshItem(first + i, m_DataSevenDaySignin);
    }
    UpdatePanel();
}

void UILoopSigninPanel::UpdatePanel() {
    if (!IsActiveAndEnabled() || !m_DataSevenDaySignin) return;
    CheckSupply();
    const bool open = m_DataSevenDaySignin->CanCalim();
    if (open)
        txtSignin->SetText("^text_check_in");
    else
        txtSignin->SetText(
            UtilString::GetRemainTimeStr(m_DataSevenDaySignin->GetNextClaimTime(), 1, EMulTextType::FirstUpper));
    if (const auto sprite = SpriteOf(open ? ClaimSprite : WaitSprite, EAtlasType::NineGrid))
        imgSignin->SetSprite(sprite);
}

void UILoopSigninPanel::CheckSupply() {
    if (!UI::Get() || !LogicMgr::Get()->m_TaskCenterLogic->IsShowSupplySignin()) return;
    const auto supply = UI::Get()->FindWindow<UISevenDaySigninSupplyWindow>();
    // UpdatePanel comes here repeatedly, so a visible window is left alone; another Show would put
    // back its own reckoned price over one set by ShowServiceCost.
    if (supply && supply->IsVisible()) return;
    UI::Get()->GetWindow<UISevenDaySigninSupplyWindow>()->Show();
}

void UILoopSigninPanel::OnClickButton() {
    if (!m_DataSevenDaySignin || !m_DataSevenDaySignin->CanCalim()) return;
    // Without VIP nothing is claimed here: the offer window opens, and its own claim button makes
    // the claim.
    if (!UserData().IsVip()) return UI::Get()->GetWindow<UISevenDaySigninVipWindow>()->Show();
    ClaimNextSevenDaySignin(m_DataSevenDaySignin);
}

void UILoopSigninPanel::OnClickRule() {
    UI::Get()->GetWindow<UISevenDaySigninRuleWindow>()->Show();
}

void UILoopSigninPanel::OnClickRewardLevel() {
    imgRedPoint->SetActive(false);
    // Saved as well as hidden, because RefreshPanel reads this key again to decide on the dot.
    ISavedPrefs::SetBool(ISavedPrefs::sevenDaySigninLevelRedpoint, false, true);
    UI::Get()->GetWindow<UISevenDaySigninLevelWindow>()->Show();
}

} // namespace Zandrel
