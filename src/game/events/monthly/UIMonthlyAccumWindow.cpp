/*
 * Shows the monthly sign-in calendar, its rewards for signed days, the VIP reward and the window
 * for paid make-ups. UIMonthlyAccumWindow::RefreshShow takes the current DataMonthlyAccum from the
 * logic and hands it to the cells, the reward items and the VIP panel, which draw themselves from
 * it. Claims go back to the logic: a sign-in or a free make-up first plays a clip on the cell, and
 * the request follows when the clip ends. During the clip m_bIsAnimation blocks closing and
 * further claims from the calendar's buttons and reward items. The paid make-up has its own window
 * and goes to the logic without a clip.
 */
#include "game/events/monthly/UIMonthlyAccumWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/skeleton/SkeletonGraphic.h"
#include "game/activities/EPopUpType.h"
#include "game/activities/popups/LobbyPopupLogic.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/signin/ConfigMonthlyAccum.h"
#include "game/events/CountedText.h"
#include "game/events/GapIcon.h"
#include "game/events/MonthlyAccumLogic.h"
#include "game/events/monthly/DataMonthlyAccum.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/Util.h"
#include "game/kernel/util/UtilString.h"
#include "game/net/records/events/SignInRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/shop/EVipSourceType.h"
#include "game/shop/ShopLogic.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/widgets/buttons/CustomButton.h"
#include "game/widgets/props/UIPropBubble.h"
#include "game/widgets/props/UIPropIcon.h"
#include "game/widgets/scrolling/ScrollExtension.h"

namespace Zandrel {
namespace {

constexpr float FaintAlpha = 0.4f;
/// The fill stops this short of a day that does not end the month, so that its marker sits on the fill's end.
constexpr float FillInset = 10;
constexpr float BobHeight = 12, BobSeconds = 0.8f;
constexpr auto VipLeftSprite = "beginner_guide_btn_anniu1";
constexpr auto VipSpentSprite = "beginner_guide_btn_anniu6";
constexpr auto FreeOutline = "4B15A8";
constexpr auto SpentOutline = "643753";
// The same numbers that DataMonthlyAccum::SupplySignin counts by: 1 raises m_iSupplyDay, 2 raises
// m_iVipSupplyDay.
constexpr int PaidSupply = 1, VipSupply = 2;
/// From the point that the text gives for its placeholder to the middle of the gap.
constexpr float DiamondShift = 80;

MonthlyAccumLogic& Logic() {
    return *LogicMgr::Get()->m_MonthlyAccumLogic;
}

// Takes the first entry of a reward string as a prop id followed by a count. An entry with fewer
// than two numbers counts as no gift, so callers get either an empty list or one with both
// numbers, and later entries are ignored.
List<int> FirstGift(const std::string& reward) {
    const List<List<int>> entries = UtilString::SplitStrToIntArr2(reward);
    return entries.empty() || entries[0].Count() < 2 ? List<int>() : entries[0];
}

/// A cell's gift: the dated one when the month has one for the day, else the table's.
struct CellGift {
    List<int> reward;
    bool vipDouble = false;
};

// A dated gift replaces the table's gift whole and never carries the VIP double mark, even where
// the table's cell has it.
CellGift GiftOf(const ConfigMonthlyAccum& cell) {
    if (const DataMonthlyAccumLimit* limit = Logic().GetMonthlyAccumLimitConfig(cell))
        return {FirstGift(limit->reward), false};
    return {FirstGift(cell.reward), cell.vipDouble == 1};
}

// FirstGift returns nothing or at least two numbers, so gift[1] exists once the empty case has
// returned.
void ShowGift(const Ref<UIPropIcon>& icon, const Ref<Label>& count, const List<int>& gift) {
    if (gift.empty()) return count->SetText("");
    icon->RefreshShow(gift);
    count->SetText(Concat(gift[1]));
}

} // namespace

REGISTER_COMPONENT(UIMonthlyAccumSignItem)
REGISTER_COMPONENT(UIMonthlyAccumRewardItem)
REGISTER_COMPONENT(UIMonthlyVipExtraPanel)
REGISTER_COMPONENT(UIMonthlyAccumWindow)
REGISTER_COMPONENT(UIMonthlyAccumRecoverWindow)

// A day

void UIMonthlyAccumSignItem::OnCreated() {
    Component::OnCreated();
    Button->OnLongPress.Add(this, &UIMonthlyAccumSignItem::OnLongPressGrid);
    Button->OnClickPointerUp.Add(this, &UIMonthlyAccumSignItem::OnPointerUpGrid);
}

// Runs on every refresh of the calendar, also for cells made earlier. The three members are set
// first because RefreshReward and RefreshShow read them.
void UIMonthlyAccumSignItem::InitShow(const Shared<DataMonthlyAccum>& data, const Shared<ConfigMonthlyAccum>& config,
                                      const Ref<UIMonthlyAccumWindow>& window) {
    m_DataMonthlyAccum = data;
    m_ConfigMonthlyAccum = config;
    m_Window = window;
    texDay->SetText(Concat(config->day));
    RefreshReward();
    RefreshShow();
}

void UIMonthlyAccumSignItem::RefreshReward() {
    const CellGift gift = GiftOf(*m_ConfigMonthlyAccum);
    imgVip->SetActive(gift.vipDouble);
    // 0 stands for no prop, and OnLongPressGrid then opens no bubble.
    m_iPropId = gift.reward.empty() ? 0 : gift.reward[0];
    ShowGift(imgIcon, texNum, gift.reward);
}

// Cells are reused, so all marks go off before at most one state is turned on. With 7 days signed,
// cell 7 is faded and marked finished, cell 8 gets the frame and the animation if a sign-in is
// open today, and cell 9 stays plain.
void UIMonthlyAccumSignItem::RefreshShow() {
    skeletonGraphic->SetActive(false);
    skeletonGraphicGot->SetActive(false);
    imgFrame->SetActive(false);
    imgFinished->SetActive(false);
    canvasShowGroup->SetAlpha(1);
    if (IsSigned()) {
        canvasShowGroup->SetAlpha(SignedAlpha);
        imgFinished->SetActive(true);
    } else if (CanClaim()) {
        imgFrame->SetActive(true);
        skeletonGraphic->SetActive(true);
        skeletonGraphic->Play("day1_6_idle", true, 0);
    }
}

bool UIMonthlyAccumSignItem::IsSigned() const {
    return m_DataMonthlyAccum->IsSigned(m_ConfigMonthlyAccum->day);
}

bool UIMonthlyAccumSignItem::CanClaim() const {
    return m_DataMonthlyAccum->CanSignin(m_ConfigMonthlyAccum->day);
}

// Raises the window's animation flag and leaves it raised: done must lower it, or the calendar
// stays locked. Done runs once the clip completes, or at once when there is no clip.
void UIMonthlyAccumSignItem::PlayClaim(Action<> done) {
    skeletonGraphicGot->SetActive(true);
    if (m_Window) m_Window->SetAnimation(true);
    const auto entry = skeletonGraphicGot->Play("gouplay", false, 0);
    // A skeleton without the clip plays nothing, and the claim goes on at once.
    if (!entry) return done();
    entry->OnComplete.Add(this, [done] { done(); });
}

// The sign-in reaches the logic only when the clip is over, so the cell is not redrawn as signed
// by this claim while the clip still plays.
void UIMonthlyAccumSignItem::ClaimReward() {
    PlayClaim({this, [this] {
                   if (m_Window) m_Window->SetAnimation(false);
                   Logic().MonthlyAccumSingin(*m_ConfigMonthlyAccum);
               }});
}

// Type and price are captured at the click, so what goes to the logic after the clip is what the
// caller asked for, even if the cost changes meanwhile.
void UIMonthlyAccumSignItem::Supply(int supplyType, int price) {
    PlayClaim({this, [this, supplyType, price] {
                   Logic().MonthlyAccumSupply(*m_ConfigMonthlyAccum, supplyType, price);
                   if (m_Window) m_Window->SetAnimation(false);
               }});
}

// Tells the bubble which edge is near: -1 left, 1 right, 0 neither. With cells 100 wide in a
// scroll view of 700, x = 50 gives -1, x = 650 gives 1 because only 50 remain, and x = 350 gives
// 0.
int UIMonthlyAccumSignItem::CheckGridPos() const {
    const float x = GetNode()->AnchoredPosition().x;
    const float width = GetNode()->Size().x;
    if (x < width) return -1;
    if (m_Window && m_Window->Scroll()->GetNode()->Size().x - x < width) return 1;
    return 0;
}

void UIMonthlyAccumSignItem::OnLongPressGrid() {
    isLongPress = true;
    if (m_Window && m_iPropId)
        m_Window->PropBubble()->ShowBubble(GetNode()->Position(), m_iPropId, CheckGridPos(), false);
}

// The cells share the window's one bubble, so only a cell whose long press began hides it; the end
// of a plain tap changes nothing.
void UIMonthlyAccumSignItem::OnPointerUpGrid() {
    if (!isLongPress) return;
    isLongPress = false;
    if (m_Window) m_Window->PropBubble()->HideBubble();
}

// A reward for signed days

void UIMonthlyAccumRewardItem::OnCreated() {
    Component::OnCreated();
    btnItem->onClick.Add(this, &UIMonthlyAccumRewardItem::OnClickItem);
}

void UIMonthlyAccumRewardItem::InitShow(const Shared<DataMonthlyAccum>& data,
                                        const Shared<ConfigMonthlyAccumExtra>& extra, float progressWidth,
                                        const Ref<UIMonthlyAccumWindow>& window) {
    m_DataMonthlyAccum = data;
    m_configMonthlyAccumExtra = extra;
    m_fProgressWidth = progressWidth;
    m_window = window;
    txtDay->SetText(Concat(extra->day));
    ShowGift(imgIcon, txtNum, FirstGift(extra->reward));
    SetPos();
    RefreshShow();
}

// Uses the same FillWidth as the progress bar, so the bar's end meets this marker exactly when the
// signed days reach its day. On a bar of 600 in a month of 30 days, day 15 stands at 300 - 10 =
// 290.
void UIMonthlyAccumRewardItem::SetPos() {
    const float x =
        UIMonthlyAccumWindow::FillWidth(m_fProgressWidth, m_configMonthlyAccumExtra->day, Logic().GetMonthDays());
    GetNode()->SetAnchoredPosition({x, GetNode()->AnchoredPosition().y});
}

// Only a reward that can be taken now is drawn at full strength; claimed ones and those not
// reached yet are both faint, and the finished mark tells them apart.
void UIMonthlyAccumRewardItem::RefreshShow() {
    const int day = m_configMonthlyAccumExtra->day;
    const bool claimed = m_DataMonthlyAccum->IsExtraClaiemd(day);
    const bool claimable = !claimed && m_DataMonthlyAccum->IsExtraClaimable(day);
    canvasGroup->SetAlpha(claimable ? 1 : FaintAlpha);
    imgFinished->SetActive(claimed);
    imgBg->SetActive(claimable);
    // The bob loops forever, so the old one must end before the icon returns to its rest place.
    // Otherwise it would go on moving a claimed icon, and every refresh would add another tween to
    // the same node.
    animCuveMove.Kill();
    imgIcon->GetNode()->SetLocalPosition({0, 0, 0});
    if (claimable)
        animCuveMove = Tweens::MoveY(imgIcon->GetNode(), BobHeight, BobSeconds)
                           .Ease(EEase::InOutSine)
                           .Loops(Tween::Forever, ELoop::Yoyo);
}

void UIMonthlyAccumRewardItem::OnClickItem() {
    // No reward is claimed while a cell's clip still plays.
    if (!m_configMonthlyAccumExtra || (m_window && m_window->IsAnimation())) return;
    const int day = m_configMonthlyAccumExtra->day;
    if (m_DataMonthlyAccum->IsExtraClaimable(day) && !m_DataMonthlyAccum->IsExtraClaiemd(day))
        Logic().MonthlyAccumReward(*m_configMonthlyAccumExtra);
}

// The VIP reward

void UIMonthlyVipExtraPanel::OnCreated() {
    Component::OnCreated();
    btnVipExtra->onClick.Add(this, &UIMonthlyVipExtraPanel::OnClickItem);
}

void UIMonthlyVipExtraPanel::RefreshVipExtraReward(const Shared<DataMonthlyAccum>& data,
                                                   const Ref<UIMonthlyAccumWindow>& window) {
    m_DataMonthlyAccum = data;
    m_Window = window;
    // Asked for again on every refresh, because the gift may differ or be absent in another month.
    m_DataMonthlyAccumVip = Logic().GetDataMonthlyAccumVip();
    vipExtraPanel->SetActive(m_DataMonthlyAccumVip);
    // Without a VIP gift this month the panel leaves no gap.
    GetNode()->SetActive(m_DataMonthlyAccumVip);
    if (!m_DataMonthlyAccumVip) return;
    txtVipExtraDay->SetText(Concat(m_DataMonthlyAccumVip->GetDay()));
    ShowGift(imgVipExtraIcon, txtVipExtraCount, FirstGift(m_DataMonthlyAccumVip->reward));
    // Back to the neutral look first, so that a refresh after the claim drops the frame and the
    // animation. A reward not reached yet keeps this look.
    imgVipClaimed->SetActive(false);
    imgVipExtraFrame->SetActive(false);
    canvasGroup->SetAlpha(1);
    anim_vip->SetActive(false);
    if (data->IsVipRewardClaimed()) {
        canvasGroup->SetAlpha(FaintAlpha);
        imgVipClaimed->SetActive(true);
    } else if (data->IsVipRewardClaimable(m_DataMonthlyAccumVip->GetDay())) {
        imgVipExtraFrame->SetActive(true);
        anim_vip->SetActive(true);
        anim_vip->Play("jiangli_idle", true, 0);
    }
}

void UIMonthlyVipExtraPanel::OnClickItem() {
    if (!m_DataMonthlyAccumVip || !m_DataMonthlyAccum) return;
    // Asked before the day is checked, so a player without VIP gets the offer even when the reward
    // is claimed or still out of reach.
    if (!UserData().IsVip()) return m_Window->ShowBuyVip();
    if (m_DataMonthlyAccum->IsVipRewardClaimable(m_DataMonthlyAccumVip->GetDay()) &&
        !m_DataMonthlyAccum->IsVipRewardClaimed())
        Logic().MonthlyAccumVipExtraReward(m_DataMonthlyAccumVip->GetDay());
}

// The calendar

void UIMonthlyAccumWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    // Measured once here and used for both the fill and the reward markers, which keeps the two on
    // one scale.
    m_fProgressWidth = imgProgressBottom->Size().x;
    btnClaim->onClick.Add(this, &UIMonthlyAccumWindow::OnClickClaim);
    btnRecover->onClick.Add(this, &UIMonthlyAccumWindow::OnClickRecover);
    btnVipRecover->onClick.Add(this, &UIMonthlyAccumWindow::OnClickVipRecover);
}

// Width of the fill for a number of days. With a bar of 600 and 30 days, day 3 gives 60 - 10 = 50
// and day 30 the full 600. Day 0 would give -10 and is raised to 0, and a month without days
// returns before the division.
float UIMonthlyAccumWindow::FillWidth(float barWidth, int days, int monthDays) {
    if (monthDays <= 0) return 0;
    const float ratio = std::min(1.f, float(days) / float(monthDays));
    return std::max(0.f, barWidth * ratio - (days == monthDays ? 0 : FillInset));
}

void UIMonthlyAccumWindow::Show() {
    UIPopupWindow::Show();
    m_DataMonthlyAccum = Logic().GetDataMonthlyAccum();
    // The flag may still be up from an earlier clip, and the window would then open with its
    // buttons dead and refuse to close.
    m_bIsAnimation = false;
    if (!m_DataMonthlyAccum) return Hide();
    RefreshShow();
    // Comes after RefreshShow, which makes the cells that the jump looks for.
    JumpToToday();
}

// Takes the record again rather than trusting the one from Show, since the logic may hold another
// by now. The helpers below use it without a test, so none of them may run when it is missing.
void UIMonthlyAccumWindow::RefreshShow() {
    m_DataMonthlyAccum = Logic().GetDataMonthlyAccum();
    if (!m_DataMonthlyAccum) return;
    txtSigninDays->SetText(Concat(m_DataMonthlyAccum->m_iAccumDay));
    txtMonthlyAccumsignin->SetText(CountedText("^text_monthly_accum_signin", m_DataMonthlyAccum->m_iAccumDay, {}));
    uiMonthlyVipExtraPanel->RefreshVipExtraReward(m_DataMonthlyAccum, this);
    RefreshSigninItems();
    RefreshAccumRewardItems();
    RefreshProgress();
    RefreshButton();
}

// Each day's cell is cloned once and then kept under its day number, so later refreshes only fill
// it again. A day without a table row is logged and its old cell, if there is one, hidden, while
// the other days go on.
void UIMonthlyAccumWindow::RefreshSigninItems() {
    const int monthDays = Logic().GetMonthDays();
    const auto& table = *Config::Get()->monthly_accum;
    for (int day = 1; day <= monthDays; ++day) {
        const auto row = table.GetMonthlyAccumConfig(m_DataMonthlyAccum->m_iGroupId, day);
        if (!row) {
            Log::Warning("monthly sign-in: no cell {0} of group {1}", day, m_DataMonthlyAccum->m_iGroupId);
            if (const auto* made = m_dicItems.Find(day)) (*made)->SetActive(false);
            continue;
        }
        if (!m_dicItems.Contains(day))
            m_dicItems.Set(day, uiMonthlyAccumSignItem->GetNode()->Clone(content)->Get<UIMonthlyAccumSignItem>());
        const Ref<UIMonthlyAccumSignItem> item = m_dicItems[day];
        item->SetActive(true);
        item->InitShow(m_DataMonthlyAccum, row, this);
    }
    // Cells outlive the month: after one of 31 days, cell 31 has to be hidden in a month of 30.
    for (auto& [day, item] : m_dicItems)
        if (day > monthDays) item->SetActive(false);
}

void UIMonthlyAccumWindow::RefreshAccumRewardItems() {
    const auto extras = Config::Get()->monthly_accum_extra->GetConfigMonthlyAccumExtras(
        m_DataMonthlyAccum->m_iGroupId, MonthlyAccumLogic::GetRealMonth());
    // The number of reward items is fixed by the layout: items without an extra are hidden, and
    // extras beyond the last item are not shown.
    for (int i = 0; i < uiMonthlyAccumRewardItems.Count(); ++i) {
        const bool shown = i < extras.Count() && extras[i];
        uiMonthlyAccumRewardItems[i]->SetActive(shown);
        if (shown) uiMonthlyAccumRewardItems[i]->InitShow(m_DataMonthlyAccum, extras[i], m_fProgressWidth, this);
    }
}

void UIMonthlyAccumWindow::RefreshProgress() {
    imgProgress->SetWidth(FillWidth(m_fProgressWidth, m_DataMonthlyAccum->m_iAccumDay, Logic().GetMonthDays()));
}

// Chooses one of three states. An open sign-in comes first, since CanSupply is true then as well.
// With today signed but days behind, the make-up panel shows, and with nothing left to sign the
// empty panel does. On the 10th with 8 days signed, today's included, it is the make-up panel.
void UIMonthlyAccumWindow::RefreshButton() {
    for (const Ref<Node>& panel : {notEmptyPanel, emptyPanel, recoverPanel, signinPanel}) panel->SetActive(false);
    txtRecoverTip->SetText("^text_monthly_accum_supply_tips", MonthlyAccumLogic::GetRealDay());
    if (m_DataMonthlyAccum->CanSignin()) {
        notEmptyPanel->SetActive(true);
        signinPanel->SetActive(true);
        return;
    }
    if (!m_DataMonthlyAccum->CanSupply()) return emptyPanel->SetActive(true);
    notEmptyPanel->SetActive(true);
    recoverPanel->SetActive(true);
    const int freeCount = Logic().GetVipTotalFreeCount();
    // With 3 free make-ups and 1 used the label reads 2/3. At 0 left the button changes to its
    // spent sprite and outline.
    const int left = freeCount - m_DataMonthlyAccum->m_iVipSupplyDay;
    txtVipSupplyCount->SetText(Format("{0}/{1}", left, freeCount));
    txtSupplyCost->SetText(Concat(Logic().GetSupplyCost()));
    const bool freeLeft = left > 0;
    // If the atlas has no such sprite, the button keeps the one it has.
    if (const auto sprite =
            UIAtlasMgr::Get()->GetSpriteByName(freeLeft ? VipLeftSprite : VipSpentSprite, EAtlasType::NineGrid))
        imgRecoverBg->SetSprite(sprite);
    const Color outline = Util::HexToColor(freeLeft ? FreeOutline : SpentOutline);
    outLineVipRecover->SetOutlineColor(outline);
    txtVipSupplyCount->SetOutlineColor(outline);
}

// The cell after the last signed one, the only one that can be signed or made up next. It is null
// without data, or when that day has no cell, as after the last day of the month.
Ref<UIMonthlyAccumSignItem> UIMonthlyAccumWindow::GetCurrentItem() const {
    if (!m_DataMonthlyAccum) return {};
    const auto* item = m_dicItems.Find(m_DataMonthlyAccum->m_iAccumDay + 1);
    return item ? *item : Ref<UIMonthlyAccumSignItem>();
}

void UIMonthlyAccumWindow::JumpToToday() {
    // New cells have no final place until the layout has run, and the jump measures the target
    // cell.
    UtilUI::ForceRefresh(content);
    // Goes to the last signed day and not to the next one: with 7 signed it is cell 7, with none
    // signed cell 1.
    const int day = std::max(1, m_DataMonthlyAccum ? m_DataMonthlyAccum->m_iAccumDay : 1);
    if (const auto* item = m_dicItems.Find(day)) ScrollExtension::JumpToTarget(scroll, (*item)->GetNode(), 0);
}

void UIMonthlyAccumWindow::OnClickClaim() {
    if (m_bIsAnimation) return;
    // Asked again at the click, because midnight or an answer from the service may have changed
    // the state since the buttons were drawn.
    if (const auto item = GetCurrentItem(); item && item->CanClaim()) item->ClaimReward();
}

void UIMonthlyAccumWindow::OnClickRecover() {
    if (!m_bIsAnimation) UI::Get()->GetWindow<UIMonthlyAccumRecoverWindow>()->Show();
}

void UIMonthlyAccumWindow::ShowBuyVip() {
    LogicMgr::Get()->m_ShopLogic->ShowBuyVipWindow(VipShowType,
                                                   {this,
                                                    [this](int bought) {
                                                        // Only a result of 1 counts as bought; after any
                                                        // other the calendar stays as it is.
                                                        if (bought == 1) RefreshShow();
                                                    }},
                                                   true, EVipSourceType::Normal);
}

// VIP standing is tested before the free count, so a player without VIP always gets the offer. The
// make-up itself goes out with price 0, and the free count is checked against the month's config,
// which must exist here.
void UIMonthlyAccumWindow::OnClickVipRecover() {
    if (m_bIsAnimation || !m_DataMonthlyAccum) return;
    if (!UserData().IsVip()) return ShowBuyVip();
    if (!m_DataMonthlyAccum->CanVipSupply(*Logic().GetConfig())) return;
    if (const auto item = GetCurrentItem()) item->Supply(VipSupply, 0);
}

// Closing waits for the clip, because its end is what sends the claim or the make-up.
void UIMonthlyAccumWindow::OnClickClose() {
    if (!m_bIsAnimation) Hide();
}

void UIMonthlyAccumWindow::HandleEscape() {
    OnClickClose();
}

// The paid make-up

void UIMonthlyAccumRecoverWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnClaim->onClick.Add(this, &UIMonthlyAccumRecoverWindow::OnClickClaim);
}

// Prepares the make-up of the next unsigned cell. The cell and the cost are fixed here, and
// OnClickClaim uses these same values, so the player pays the price that was shown.
void UIMonthlyAccumRecoverWindow::Show() {
    UIPopupWindow::Show();
    m_DataMonthlyAccum = Logic().GetDataMonthlyAccum();
    if (!m_DataMonthlyAccum) return Hide();
    m_ConfigMonthlyAccum = Config::Get()->monthly_accum->GetMonthlyAccumConfig(m_DataMonthlyAccum->m_iGroupId,
                                                                               m_DataMonthlyAccum->m_iAccumDay + 1);
    m_iCost = Logic().GetSupplyCost();
    if (m_ConfigMonthlyAccum) {
        const CellGift gift = GiftOf(*m_ConfigMonthlyAccum);
        imgVip->SetActive(gift.vipDouble);
        ShowGift(imgIcon, texNum, gift.reward);
    }
    // Free and paid make-ups count together in the text: 1 paid and 2 free give 3.
    const int done = m_DataMonthlyAccum->m_iSupplyDay + m_DataMonthlyAccum->m_iVipSupplyDay;
    texInfo->SetText(CountedText("^text_monthly_supply_tips", done, {done, m_iCost}));
    // The diamond stands in the gap that the text leaves for it.
    UtilUI::ForceRefresh(texInfo->GetNode());
    const Vec2 gap = UtilUI::GetPosAtText(texInfo, m_sReplace);
    // In the middle of the gap where the line goes on after it: the fixed shift suits another type's blanks.
    const std::optional<float> middle =
        MiddleOfBlanks(*texInfo, Strings::IndexOf16(texInfo->VisibleText(), m_sReplace));
    // The offset from the placeholder's start serves only when no middle of the blanks was found.
    imgDiamond->SetLocalPosition({middle ? *middle : gap.x + DiamondShift, gap.y, 0});
}

void UIMonthlyAccumRecoverWindow::OnClickClaim() {
    // Without a table row for the next day there is nothing to make up, and the button does
    // nothing.
    if (!m_ConfigMonthlyAccum) return;
    // With too few diamonds no make-up is sent and the window stays open; a balance equal to the
    // cost is enough.
    if (UserData().GetDiamond() < m_iCost)
        return LogicMgr::Get()->m_LobbyPopupLogic->CheckPopUp(
            EPopUpType::Diamond, {},
            {this, [] { Dialogs::AlertTitled("^text_tips_title", "^text_not_enough_diamond"); }});
    Logic().MonthlyAccumSupply(*m_ConfigMonthlyAccum, PaidSupply, m_iCost);
    ImmediatelyHide();
}

void UIMonthlyAccumRecoverWindow::HandleEscape() {
    OnClickClose();
}

} // namespace Zandrel
