/*
 * Runs the seven-day sign-in calendar from the tap to the credited gift. A claim starts at the
 * claim button or on the open day's cell, locks the window through SetPlaying and sends the
 * request. The reply enters at UISignInWindow::SignInRes, which offers it to the cells in turn.
 * The cell whose day is next takes it, raises the user's day count, then plays its stamp, opens
 * the reward window and closes the calendar. Cells work out their look from two shared user
 * fields, m_iSignDays and m_iLastSignInTime, so both must be current before a refresh.
 */
#include "game/events/signin/UISignInWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/skeleton/SkeletonGraphic.h"
#include "engine/templates/Theme.h"
#include "game/activities/floats/UIBookActivityFloatWindow.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/WorldParam.h"
#include "game/config/signin/ConfigSignInReward.h"
#include "game/events/signin/SingnInSource.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/props/EPropId.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

constexpr int SeventhDay = 7;
constexpr int DefaultFashionRoomDay = 7;

// Does nothing while the UI is gone or the float window is not found, so callers need no check of
// their own.
void RefreshReaderFloat() {
    if (!UI::Get()) return;
    if (const auto floats = UI::Get()->FindWindow<UIBookActivityFloatWindow>()) floats->RefreshShow();
}

Shared<Sprite> LobbySprite(const std::string& name) {
    return UIAtlasMgr::Get()->GetSpriteByName(name, EAtlasType::Lobby);
}

} // namespace

REGISTER_COMPONENT(UISignInWindow)
REGISTER_COMPONENT(UISignInItem)
REGISTER_COMPONENT(UISignInItemSeven)
REGISTER_COMPONENT(UISignInRewardItem)

// The calendar

void UISignInWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnClaim->onClick.Add(this, &UISignInWindow::OnClickSignIn);
    btnClose->onClick.Add(this, &UISignInWindow::OnClickCancel);
    btnRule->onClick.Add(this, &UISignInWindow::OnClickRuleButton);
}

int UISignInWindow::DaysSinceClaim() {
    return UtilTime::GetDaysDifference(UtilTime::GetServerTime(), UserData().m_iLastSignInTime);
}

// The callback is stored before Show and replaces the earlier one, so a call without an argument
// clears it. A direct call of Show keeps the last one.
void UISignInWindow::ShowWindow(Action<> hideCallBack) {
    m_hideCallBack = std::move(hideCallBack);
    Show();
    TATools::SendPopupWindow(seven_sign_in, "");
}

void UISignInWindow::Show() {
    // The cells are built on the first show only. Later shows refresh them, as the day or the
    // count may have moved on in between.
    if (!m_bInit) {
        for (const Shared<ConfigSignInReward>& row : Config::Get()->signin_reward->values()) {
            // Days below 7 get a clone of the template, day 7 fills its own larger cell, and rows
            // past 7 are left out.
            if (row->days < SeventhDay) {
                const auto item = profSignInItem->GetNode()->Clone(itemList)->Get<UISignInItem>();
                item->SetActive(true);
                item->Init(this, row);
                m_list.push_back(item);
            } else if (row->days == SeventhDay) {
                itemSeven->InitShow(this, row);
            }
        }
        m_bInit = true;
    } else {
        RefreshList();
    }
    // One of the two buttons shows at a time: claim while today is open, close once it is claimed.
    const bool claimedToday = DaysSinceClaim() < 1;
    btnClaim->SetActive(!claimedToday);
    btnClose->SetActive(claimedToday);
    panel3Top->SetActive(UserData().m_iSignDays < 3);
    panel7Top->SetActive(UserData().m_iSignDays >= 3);
    m_bNeedHideCallBack = true;
    if (m_bUseAlpha) itemSeven->FadeIn();
    UIPopupWindow::Show();
}

void UISignInWindow::Hide() {
    UIPopupWindow::Hide();
    if (m_bUseAlpha) itemSeven->FadeOut();
}

void UISignInWindow::HidePopup() {
    UIPopupWindow::HidePopup();
    RefreshReaderFloat();
    if (!m_bNeedHideCallBack || !m_hideCallBack) return;
    // Runs from a copy, so a callback that calls ShowWindow again can replace m_hideCallBack
    // without destroying the action being run.
    const Action<> callback = m_hideCallBack;
    callback();
}

void UISignInWindow::RefreshList() {
    for (const Ref<UISignInItem>& item : m_list) item->RefreshShow();
    itemSeven->RefreshShow();
}

// Guards both the buttons and the back key. Each lock needs its release, which comes from a
// request that was not sent, a failed one, or the end of the stamp effect.
void UISignInWindow::SetPlaying(bool playing) {
    m_bIsPlaying = playing;
    IsEscClose = !playing;
}

void UISignInWindow::OnClickSignIn() {
    if (m_bIsPlaying) return;
    for (const Ref<UISignInItem>& item : m_list) {
        if (!item->CheckCanSignIn()) continue;
        skgBtnClick->Play("anniu_play");
        return item->OnClickSignIn();
    }
    if (itemSeven->CheckCanSignIn()) {
        skgBtnClick->Play("anniu_play");
        return itemSeven->OnClickSignIn();
    }
    // No cell can be claimed, so the button just closes. With all 7 days signed, for example, the
    // next day would be 8, which no cell has.
    Hide();
}

void UISignInWindow::OnClickCancel() {
    if (!m_bIsPlaying) Hide();
}

void UISignInWindow::OnClickClose() {
    OnClickCancel();
}

void UISignInWindow::OnClickRuleButton() {
    Dialogs::AlertTitled("^text_tips_title", "^text_sign_tip");
}

void UISignInWindow::SignInRes(const std::string& awardStr, int propTime, int freeUnlockCount) {
    bool taken = false;
    // Stops at the first taker, because taking the reply raises the day count. After day 4 is
    // taken, cell 5 would match the new count, and only the date check would hold it back.
    for (const Ref<UISignInItem>& item : m_list)
        if ((taken = item->SignInRes(awardStr, propTime, freeUnlockCount))) break;
    if (!taken) itemSeven->SignInRes(awardStr, propTime, freeUnlockCount);
    TATools::SendSignin(SingnInSource::seven, UserData().m_iSignDays);
}

// A day

void UISignInItem::OnCreated() {
    Component::OnCreated();
    // The day is looked up at the tap, not when the handler is bound, because Init sets the config
    // separately.
    if (btnCell) btnCell->onClick.Add(this, [this] { PlayClickRewardEffect(Day()); });
    skgReward->Tracks().OnEvent.Add(this, &UISignInItem::SKGEventHandle);
}

void UISignInItem::Init(const Ref<UISignInWindow>& window, const Shared<ConfigSignInReward>& config) {
    m_window = window;
    m_config = config;
    RefreshShow();
}

int UISignInItem::Day() const {
    return m_config ? m_config->days : 0;
}

// With 3 days signed, the result is 4 if the last claim was on an earlier day, and stays 3 if it
// was today. RefreshShow tells the two apart by DaysSinceClaim.
int UISignInItem::NextDay() {
    const int signed_ = UserData().m_iSignDays;
    return UISignInWindow::DaysSinceClaim() > 0 ? signed_ + 1 : signed_;
}

void UISignInItem::SetBackground(const char* sprite) {
    if (imgBg) imgBg->SetSprite(LobbySprite(sprite));
}

void UISignInItem::SetDayColor(const char* color) {
    txtDay->SetColor(Theme::ColorOf(color));
}

void UISignInItem::RefreshShow() {
    if (!m_config) return;
    const List<List<int>> rewards = UtilString::SplitStrToIntArr2(m_config->awardStr);
    // Each entry holds a prop id, then a count. A single gift uses txtCount; two or more use the
    // panel, where diamonds and tickets have their own labels.
    const bool several = rewards.Count() >= 2;
    if (txtCount) txtCount->SetActive(!several);
    if (panelRewards) panelRewards->SetActive(several);
    for (const List<int>& entry : rewards) {
        if (entry.Count() < 2) continue;
        if (entry[0] == EPropId::Diamond && txtDiamondCount) txtDiamondCount->SetText(Concat(entry[1]));
        if (entry[0] == EPropId::Ticket && txtTicketCount) txtTicketCount->SetText(Concat(entry[1]));
    }
    if (txtCount && !rewards.empty() && rewards[0].Count() >= 2) txtCount->SetText(Concat(rewards[0][1]));
    if (const auto sprite = LobbySprite(m_config->getIcon)) imgIcon->SetSprite(sprite);
    txtDay->SetText("{0} {1}", TextInCase("^text_day", EMulTextType::FirstUpper), Day());

    const int next = NextDay();
    // With 3 days signed and today still open, next is 4: cells 1 to 3 are claimed, 4 is today's
    // and 5 is to come. Right after the claim of day 4, next is still 4, and the date check marks
    // that cell claimed.
    const bool claimed = Day() < next || (Day() == next && UISignInWindow::DaysSinceClaim() < 1);
    imgGetted->SetActive(claimed);
    if (claimed) {
        SetBackground(CLAIMEDBG);
        panelNormal->SetAlpha(ClaimedAlpha);
        SetDayColor(CLAIMEDCOLOR);
        skgReward->SetActive(false);
        return;
    }
    SetBackground(Day() == next ? TODAYBG : UNCLAIMEDBG);
    panelNormal->SetAlpha(1);
    SetDayColor(UNCLAIMEDCOLOR);
    PlayIdleAnim(Day());
}

void UISignInItem::PlayIdleAnim(int day) {
    skgReward->SetActive(true);
    // Undoes the fade that ChangeSigninItemBg leaves on the skeleton.
    skgReward->SetColor(Color::White());
    skgReward->Play(day < SeventhDay ? "day1_6_idle" : "day7_idle01", true, 0);
}

bool UISignInItem::CheckCanSignIn() const {
    return Day() == UserData().m_iSignDays + 1 && UISignInWindow::DaysSinceClaim() > 0;
}

void UISignInItem::OnClickSignIn() {
    if (!CheckCanSignIn() || !m_window || m_window->IsPlaying()) return;
    m_window->SetPlaying(true);
    // Nothing was sent, so no reply will come to release the lock.
    if (!TrySendSignInReq()) m_window->SetPlaying(false);
}

bool UISignInItem::TrySendSignInReq() {
    if (!CheckCanSignIn()) return false;
    // The return value says only that the request went out. The grant arrives later through
    // SignInRes, and a failure through the callback below.
    const SentRequest sent = HttpMsgReq::SendSignInReq();
    // An answer lost on the way back may follow a day the service signed: it goes once more, while the day still shows
    // unsigned, for the service's first answer. A refusal leaves the calendar as it was, and free to close.
    const int day = UserData().m_iSignDays + 1;
    SendAgainWhenLost(sent, HttpMsgId::SIGN_IN, [day] { return UserData().m_iSignDays < day; },
                      {this, [this](std::optional<int>) {
                           if (m_window) m_window->SetPlaying(false);
                           RefreshShow();
                       }});
    return bool(sent);
}

void UISignInItem::PlayClickRewardEffect(int day) {
    // Only the day that is open may be tapped: another would lock the calendar with nothing to send.
    if (!CheckCanSignIn() || !m_window || m_window->IsPlaying()) return;
    skgReward->SetActive(true);
    imgGetted->SetActive(false);
    // The icon stays hidden while the clip plays, until its "change" event brings it back.
    imgIcon->SetActive(false);
    m_window->SetPlaying(true);
    // Days 4 and 6 share a clip; day 2, for example, plays "day2_play".
    const std::string animation = day == 4 || day == 6 ? "day4_6_play" : Format("day{0}_play", day);
    const auto entry = skgReward->Play(animation, false, 0);
    // A skeleton without the clip plays nothing, and the claim goes on at once.
    if (!entry) return OnClickRewardEffectCompelete();
    entry->OnComplete.Add(this, &UISignInItem::OnClickRewardEffectCompelete);
}

void UISignInItem::SKGEventHandle(const std::string& event) {
    if (event == "change") imgIcon->SetActive(true);
}

void UISignInItem::OnClickRewardEffectCompelete() {
    // Shows the icon even if the clip never raised "change". The claim is checked again on
    // sending, as the state may have changed during the clip.
    imgIcon->SetActive(true);
    if (!TrySendSignInReq() && m_window) m_window->SetPlaying(false);
}

bool UISignInItem::SignInRes(const std::string& awardStr, int propTime, int freeUnlockCount) {
    // Must be asked before the count is raised below, since this cell no longer matches
    // afterwards.
    if (!CheckCanSignIn()) return false;
    DataCenterUser& user = UserData();
    user.m_iSignDays += 1;
    // The service's time of the sign-in, which an answer that comes after midnight is not.
    user.m_iLastSignInTime = propTime > 0 ? propTime : UtilTime::GetServerTime();
    m_sAward = awardStr;
    GetAward(awardStr, propTime);
    RefreshReaderFloat();
    return true;
}

// Chains the stamp effect, the reward window and OnGettedEffectCompelete. The award and its time
// are kept in members because the reward window opens only after the effect; without a UI the
// chain skips straight to its end.
void UISignInItem::GetAward(const std::string& awardStr, int propTime) {
    m_iPropTime = propTime;
    PlayGettedEffect({this, [this] {
                          if (!UI::Get()) return OnGettedEffectCompelete();
                          UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(
                              m_sAward, m_iPropTime, {this, &UISignInItem::OnGettedEffectCompelete},
                              EAwardReasonType::SEVEN_SIGNIN, true, false);
                      }});
}

void UISignInItem::PlayGettedEffect(Action<> callback) {
    skgGetted->SetActive(true);
    ChangeSigninItemBg();
    const auto entry = skgGetted->Play("gouplay", false, 0);
    // Without the clip there is no completion to wait for, so the callback runs now and the window
    // does not stay locked.
    if (!entry) return callback();
    entry->OnComplete.Add(this, [callback] { callback(); });
}

void UISignInItem::ChangeSigninItemBg() {
    SetBackground(CLAIMEDBG);
    skgReward->SetColor(Color::White().WithAlpha(ClaimedAlpha));
    panelNormal->SetAlpha(ClaimedAlpha);
    SetDayColor(CLAIMEDCOLOR);
}

void UISignInItem::OnGettedEffectCompelete() {
    skgReward->SetActive(false);
    skgGetted->SetActive(false);
    imgGetted->SetActive(true);
    if (m_window) m_window->SetPlaying(false);
    ClaimAwardCallBack();
}

void UISignInItem::ClaimAwardCallBack() {
    if (!m_window) return;
    // Makes sure that HidePopup runs the callback given to ShowWindow.
    m_window->SetNeedCallBack(true);
    m_window->ImmediatelyHide();
}

// The seventh day

void UISignInRewardItem::InitShow(const List<int>& reward, const std::string& sprite) {
    if (reward.Count() >= 2) txtCount->SetText(Concat(reward[1]));
    if (const auto found = LobbySprite(sprite)) imgIcon->SetSprite(found);
}

void UISignInItemSeven::InitShow(const Ref<UISignInWindow>& window, const Shared<ConfigSignInReward>& config) {
    m_window = window;
    m_config = config;
    const int fashionDay = WorldParam("login_fashion_room_day", DefaultFashionRoomDay);
    panelSpecialReward->SetActive(config->days == fashionDay);
    txtDay->SetText("{0} {1}", TextInCase("^text_day", EMulTextType::FirstUpper), Day());
    const List<List<int>> rewards = UtilString::SplitStrToIntArr2(config->awardStr);
    const List<std::string> sprites = UtilString::SplitStr2Arr(config->extraParam, ',');
    // Gifts and sprites are paired by position. With 2 gifts and 3 slots the third slot is hidden;
    // gifts beyond the last slot are not shown.
    for (int i = 0; i < rewardItems.Count(); ++i) {
        const bool shown = i < rewards.Count();
        rewardItems[i]->SetActive(shown);
        if (shown) rewardItems[i]->InitShow(rewards[i], i < sprites.Count() ? sprites[i] : std::string());
    }
    RefreshShow();
}

void UISignInItemSeven::RefreshShow() {
    if (!m_config) return;
    const bool claimedToday = NextDay() == Day() && UISignInWindow::DaysSinceClaim() < 1;
    // True from the day after the seventh claim: 7 days signed make NextDay 8.
    const bool claimedBefore = Day() < NextDay();
    if (claimedToday || claimedBefore) {
        panelNormal->SetAlpha(ClaimedAlpha);
        imgGetted->SetActive(true);
        imgIcon->SetActive(true);
        skgReward->SetActive(false);
        return;
    }
    panelNormal->SetAlpha(1);
    imgGetted->SetActive(false);
    imgIcon->SetActive(false);
    // The second idle clip marks the day as open now, the first as still to come.
    PlayIdleAnim(NextDay() == Day() ? "day7_idle02" : "day7_idle01");
}

// Leaves the colour alone, unlike the base version, because FadeIn and FadeOut drive the alpha of
// this skeleton.
void UISignInItemSeven::PlayIdleAnim(const std::string& animation) {
    skgReward->SetActive(true);
    skgReward->Play(animation, true, 0);
}

void UISignInItemSeven::FadeIn() {
    // Stops a fade still running from the last hide, which would otherwise pull the alpha the
    // other way.
    Tweens::Kill(skgReward);
    skgReward->SetColor(Color::White().WithAlpha(0));
    Tweens::Fade(Ref<Graphic>(skgReward), 1, FadeSeconds);
}

void UISignInItemSeven::FadeOut() {
    Tweens::Kill(skgReward);
    Tweens::Fade(Ref<Graphic>(skgReward), 0, FadeSeconds);
}

} // namespace Zandrel
