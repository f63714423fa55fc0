/*
 * Builds and runs the column of option buttons for one choice. AddItem clones a button per option
 * from a template; Show places the column, the price counter and the countdown ring; the two
 * routines grow and shrink the buttons in turn. The buttons stay disabled, and the countdown
 * stands still, until the last one has settled. OnFrame then drives the countdown and the swipe
 * hint, and an expired countdown clicks the default option just as a tap would. OnHideFinished
 * empties the window, so time, flags and options must be given again for the next choice.
 */
#include "game/storywindows/choices/UIBookOptionWindow.h"

#include "engine/canvas/images/Image.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Delay.h"
#include "game/ads/UserLogic.h"
#include "game/ads/VideoManager.h"
#include "game/interpreter/choices/OptionCmds.h"
#include "game/kernel/LogicMgr.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/CurrentBook.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/storywindows/choices/UIBookOptionItem.h"
#include "game/storywindows/choices/UIPayFrameWindow.h"
#include "game/storywindows/lines/UIBookNarratorTalkWindow.h"
#include "game/storywindows/lines/UIRoleTalkWindow.h"
#include "game/storywindows/phone/UIBookPhoneTalkWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

constexpr float HiddenOffsetX = -60, ToggleOffsetX = -15, SpeakerOffsetX = 15;
// A button starts every 0.2 s, though growing takes 0.33 + 0.2 = 0.53 s, so neighbours overlap.
// Three buttons are done after 2 * 0.2 + 0.53 = 0.93 s.
constexpr float GrowTime = 0.33f, SettleTime = 0.2f, ButtonInterval = 0.2f, PopTime = 0.13f, ShrinkTime = 0.33f;
constexpr float Overshoot = 1.15f, SwipeHintAfter = 8, PulseFrom = 3, SwipeRise = 24, SwipeBeat = 0.6f;
constexpr float ButtonHeight = 150, PhoneTextHeight = 500, BareHeight = 400;
constexpr int BannerAgainAfter = 1;

bool Visible(std::string_view window) {
    return UI::IsWindowVisible(UI::Get()->FindWindow(window));
}

bool ChapterBoughtOut() {
    const auto book = CurrentBook();
    return book && book->IsUnlockChapterBuyOut(0);
}

} // namespace

REGISTER_COMPONENT(UIBookOptionWindow)

void UIBookOptionWindow::OnCreated() {
    UIWindow::OnCreated();
    buttonTemplate->SetActive(false);
    animHuadong->SetActive(false);
    countDown->SetActive(false);
    imgProgress->SetSprite(UIAtlasMgr::Get()->GetSpriteByName("read_countdown_ring", EAtlasType::Game));
}

// Zero or less means no countdown. Show reads the time to set up the ring, so this has to come
// before it.
void UIBookOptionWindow::SetTimedOption(float time, const std::string& defaultOption) {
    mTime = mCurTime = time;
    mDefaultOption = defaultOption;
}

// Must precede AddItem, which reads the flags once and hands them to the new button. Empty and
// repeated names are dropped.
void UIBookOptionWindow::SetDramaFlag(const std::string& option) {
    if (!option.empty() && !mDramaFlags.Contains(option)) mDramaFlags.push_back(option);
}

void UIBookOptionWindow::AddItem(const Shared<BookScriptCmd_SelectBranchOption>& cmd, int highCost) {
    const Ref<Node> node = buttonTemplate->Clone(buttonParent);
    const Ref<UIBookOptionItem> item = node ? node->Get<UIBookOptionItem>() : Ref<UIBookOptionItem>();
    if (!item) return;
    node->SetActive(true);
    // The last argument is true for every option added once any option is flagged, not just for
    // the flagged one.
    item->SetProperty(cmd, mTime, highCost, mDramaFlags.Contains(cmd->option), !mDramaFlags.empty());
    // Stays disabled until ShowButtons enables the whole column at its end.
    item->UnEnableButton();
    mItems.push_back(item);
    if (item->GetCost() > 0) hasCost = true;
    // Buttons added earlier need the longer list too, so all of them get it again.
    for (const auto& each : mItems) each->SetAllOptionItem(mItems);
}

Ref<UIBookOptionItem> UIBookOptionWindow::FindOption(const std::string& option) const {
    for (const auto& item : mItems)
        if (item && Strings::EqualsIgnoreCase(item->GetOption(), option)) return item;
    return {};
}

void UIBookOptionWindow::SetButtons(bool offset) {
    offsetButtons = offset;
}

void UIBookOptionWindow::Show() {
    UIWindow::Show();
    const auto reader = BookReaderMgr::Get();
    // The reader remembers that the hint was shown, so later choices with the same reader do
    // without it.
    m_bCanShowHuadong = reader && !reader->isShowScrollAnim;
    animHuadong->SetActive(false);
    m_fDeltaTime = 0;
    if (mTime <= 0)
        countDown->SetActive(false);
    else if (const Ref<Node> anchor = CountDownAnchor()) {
        countDown->SetPosition(anchor->Position());
        countDown->SetActive(true);
        // Stops the endless pulse that an earlier countdown may have left on the number.
        Tweens::Kill(txtCountDown->GetNode());
        txtCountDown->GetNode()->SetLocalScale(1);
    }
    // StepCountdown starts the pulse only while this is false.
    m_pulsing = false;
    txtCountDown->GetNode()->SetLocalRotation({});
    if (mTime > 0) {
        imgProgress->SetFillAmount(1);
        txtCountDown->SetText("{0}", int(std::ceil(mCurTime)));
    }
    // Has to come before SetPropUse, whose UpdateLabel refreshes the counter only while it is
    // active.
    payFrame->SetActive(hasCost);
    SetPropUse();
    CheckOptionHeight();
    const bool phoneAlone = Visible("UIBookPhoneTalkWindow") && !Visible("UIRoleTalkWindow");
    buttons->SetLocalPosition({0, buttons->LocalPosition().y, 0});
    if (phoneAlone) {
        buttons->SetAnchoredPosition({buttons->AnchoredPosition().x, 0});
        if (const auto call = UI::Get()->FindVisibleWindow<UIBookPhoneTalkWindow>()) call->SetDownAnchorPos(false);
    }
    // Comes after SetPropUse, which decides whether toggles are shown, and after the position
    // changes above, since it sets the final x and keeps their y.
    CheckOptionOffsetX();
    OnShowWindow();
    VideoManager::Get()->HideBannerAd();
}

void UIBookOptionWindow::OnShowFinished() {
    UIWindow::OnShowFinished();
}

// A toggle appears only on an option that costs at least 1, while the player holds a choice pass
// and the chapter is not bought out.
void UIBookOptionWindow::SetPropUse() {
    const bool hasPass = PropData().HasChoicePassTicket();
    const bool boughtOut = ChapterBoughtOut();
    for (const auto& item : mItems)
        item->SetPropChangeIcon(hasPass && item->GetCost() >= 1 && !boughtOut, false,
                                {this, &UIBookOptionWindow::PropChangeCallBack});
    UpdateLabel();
}

// One toggle changes how every option is paid, so all buttons are priced and animated again, not
// only the one tapped.
void UIBookOptionWindow::PropChangeCallBack() {
    payFrame->RefreshDiamondLabel(false);
    for (const auto& item : mItems) {
        item->SetItemPremium();
        item->PlayPropChangeAnim();
    }
    SetPropUse();
}

Ref<Node> UIBookOptionWindow::CountDownAnchor() const {
    if (const auto role = UI::Get()->FindWindow<UIRoleTalkWindow>(); role && role->GetNode()->IsActive())
        return role->countDownPos;
    if (const auto narrator = UI::Get()->FindWindow<UIBookNarratorTalkWindow>()) return narrator->countDownPos;
    return {};
}

void UIBookOptionWindow::CheckOptionHeight() {
    // The first visible board says how much room it leaves below itself; 0 means the buttons take what they need.
    std::optional<float> published;
    if (const auto role = UI::Get()->FindVisibleWindow<UIRoleTalkWindow>())
        published = role->mOptionHeight;
    else if (const auto call = UI::Get()->FindVisibleWindow<UIBookPhoneTalkWindow>())
        published = call->mOptionHeight;
    else if (const auto narrator = UI::Get()->FindVisibleWindow<UIBookNarratorTalkWindow>())
        published = narrator->mOptionHeight;
    float height = BareHeight;
    // Three options under a board that publishes 0 get 3 * 150 = 450. A board that publishes 380
    // gives 380 however many there are, and CheckCallBack then lets the column scroll.
    if (published)
        height = *published != 0 ? *published : float(mItems.Count()) * ButtonHeight;
    else if (Visible("UIBookPhoneTextWindow"))
        height = PhoneTextHeight;
    buttons->SetSize({buttons->Size().x, height});
}

// Toggles take precedence over the speaker's side: with any toggle shown x is -15, otherwise -15
// or 15 by the role's side, and 0 without a role board. Only x changes here.
void UIBookOptionWindow::CheckOptionOffsetX() {
    float x = 0;
    if (mItems.Any([](const auto& item) { return item->ShowsPropChange(); }))
        x = ToggleOffsetX;
    else if (const auto role = UI::Get()->FindVisibleWindow<UIRoleTalkWindow>())
        x = role->IsLeft() ? -SpeakerOffsetX : SpeakerOffsetX;
    buttons->SetAnchoredPosition({x, buttons->AnchoredPosition().y});
}

void UIBookOptionWindow::PlayShowAnimation() {
    mIsShowing = true;
    StartRoutine(ShowButtons());
}

Routine UIBookOptionWindow::ShowButtons() {
    // All buttons shrink to nothing before the first wait, or the later ones would stand at full
    // size until their turn.
    for (const auto& item : mItems) {
        const Ref<Node> body = item->GetNode()->FindDescendant("uiBookOptionItem");
        body->SetLocalScale(0);
        body->SetLocalPosition({offsetButtons ? HiddenOffsetX : 0, 0, 0});
    }
    // The loop is suspended between buttons, and ClearItems may empty mItems meanwhile, so it
    // walks a copy.
    const List<Ref<UIBookOptionItem>> items = mItems;
    for (int i = 0; i < items.Count(); ++i) {
        if (!items[i]) continue;
        const Ref<Node> body = items[i]->GetNode()->FindDescendant("uiBookOptionItem");
        Tweens::Kill(body);
        const bool last = i == items.Count() - 1;
        Sequence grow = Sequence::Start(body)
                            .Append(Tweens::Scale(body, Overshoot, GrowTime))
                            .Append(Tweens::Scale(body, 1, SettleTime));
        // The last button starts last and so settles last; its sequence ends the show for the
        // whole column. The countdown starts here, so the animation takes nothing from the
        // player's time.
        if (last)
            grow.Call({this, [this] {
                           CheckCallBack();
                           mIsShowing = false;
                           EnableButtons();
                           mTimeBtnStart = true;
                       }});
        if (!last) co_await Seconds(ButtonInterval);
    }
    // Without buttons there is no sequence to end the show, and a caller waiting on mIsShowing
    // would wait in vain.
    if (items.empty()) {
        CheckCallBack();
        mIsShowing = false;
        mTimeBtnStart = true;
    }
    co_await NextFrame();
    // The shift holds for one show; SetButtons must ask for it again.
    offsetButtons = false;
}

// Three options need 450: they scroll in a height of 400 but not in exactly 450. StepSwipeHint
// relies on this setting.
void UIBookOptionWindow::CheckCallBack() {
    const float content = float(mItems.Count()) * ButtonHeight;
    scroll->SetVertical(content > buttons->Size().y);
}

void UIBookOptionWindow::PlayHideAnimation() {
    mIsHiding = true;
    // Comes first, so that no button can be tapped while it shrinks.
    UnEnbaleButtons();
    StartRoutine(HideButtons());
}

// Runs from the last button up, so the first one ends the hide. Four buttons take 3 * 0.2 + 0.13 +
// 0.33 = 1.06 s.
Routine UIBookOptionWindow::HideButtons() {
    const List<Ref<UIBookOptionItem>> items = mItems;
    for (int i = items.Count() - 1; i >= 0; --i) {
        if (!items[i]) continue;
        const Ref<Node> body = items[i]->GetNode()->FindDescendant("uiBookOptionItem");
        // A grow still running would work on the same scale as the shrink.
        Tweens::Kill(body);
        Sequence shrink = Sequence::Start(body)
                              .Append(Tweens::Scale(body, Overshoot, PopTime))
                              .Append(Tweens::Scale(body, 0, ShrinkTime));
        if (i == 0)
            shrink.Call({this, [this] {
                             mIsHiding = false;
                             mTimeBtnStart = false;
                         }});
        else
            co_await Seconds(ButtonInterval);
    }
    if (items.empty()) mIsHiding = false;
}

void UIBookOptionWindow::OnFrame() {
    UIWindow::OnFrame();
    KeepCountdownAboveTheBoard();
    StepCountdown(Time::Delta());
    StepSwipeHint(Time::Delta());
}

void UIBookOptionWindow::KeepCountdownAboveTheBoard() {
    // The buttons it rides on move once the board has said how much room it leaves, which on a short screen would
    // carry the ring onto the board's text.
    if (!countDown->IsActiveSelf()) return;
    const Ref<Node> anchor = CountDownAnchor();
    if (anchor && countDown->Position() != anchor->Position()) countDown->SetPosition(anchor->Position());
}

void UIBookOptionWindow::StepCountdown(float deltaTime) {
    // Once mCurTime has reached 0 this returns at once, so the default is picked a single time.
    if (mTime <= 0 || mCurTime <= 0 || !mTimeBtnStart) return;
    mCurTime -= deltaTime;
    if (mCurTime > 0) {
        // With 7.6 of 10 seconds left the ring is filled to 0.76 and the number, rounded up, reads
        // 8.
        imgProgress->SetFillAmount(mCurTime / mTime);
        const int seconds = int(std::ceil(mCurTime));
        txtCountDown->SetText("{0}", seconds);
        // The flag keeps one endless pulse running instead of adding another each frame.
        if (seconds <= PulseFrom && !m_pulsing) {
            m_pulsing = true;
            const Ref<Node> text = txtCountDown->GetNode();
            Sequence::Start(text)
                .Append(Tweens::Scale(text, 1.25f, 0.25f))
                .Append(Tweens::Scale(text, 1, 0.25f))
                .Wait(0.5f)
                .Loops(Tween::Forever);
        }
        return;
    }
    imgProgress->SetFillAmount(0);
    txtCountDown->SetText("0");
    Tweens::Kill(txtCountDown->GetNode());
    txtCountDown->GetNode()->SetLocalScale(1);
    txtCountDown->GetNode()->SetLocalRotation({});
    m_pulsing = false;
    // A pick that the player has just made wins over the default.
    if (mItems.Any([](const auto& item) { return item && item->IsPlayingClickAnim(); })) return;
    // Nothing happens when no option bears the default's name.
    if (const auto item = FindOption(mDefaultOption)) item->OnClick();
}

// The 8 seconds run from Show. The hint appears only when the column scrolls, and at most once per
// show.
void UIBookOptionWindow::StepSwipeHint(float deltaTime) {
    m_fDeltaTime += deltaTime;
    if (m_fDeltaTime < SwipeHintAfter || animHuadong->IsActive()) return;
    if (!m_bCanShowHuadong || !scroll->IsVertical()) return;
    animHuadong->SetActive(true);
    Tweens::Kill(animHuadong);
    // Both targets are worked out now, before anything moves: from y = -200 the hint rises to -176
    // and returns to -200, taking 1.2 s a round.
    Sequence::Start(animHuadong)
        .Append(Tweens::SlideY(animHuadong, animHuadong->AnchoredPosition().y + SwipeRise, SwipeBeat)
                    .Ease(EEase::InOutSine))
        .Append(Tweens::SlideY(animHuadong, animHuadong->AnchoredPosition().y, SwipeBeat).Ease(EEase::InOutSine))
        .Loops(Tween::Forever);
    if (const auto reader = BookReaderMgr::Get()) reader->isShowScrollAnim = 1;
    m_bCanShowHuadong = false;
}

bool UIBookOptionWindow::IsSwipeHintShown() const {
    return animHuadong->IsActive();
}

void UIBookOptionWindow::RefreshBtn() {
    for (const auto& item : mItems) item->Refresh();
}

void UIBookOptionWindow::SetShopIcon() {
    payFrame->RefreshDiamondLabel(false);
    for (const auto& item : mItems) item->SetItemPremium();
}

void UIBookOptionWindow::SetCostGo() {
    SetPropUse();
}

void UIBookOptionWindow::UpdateLabel() {
    if (payFrame->IsActiveSelf()) payFrame->RefreshDiamondLabel(false);
}

void UIBookOptionWindow::ResetChange() {
    payFrame->SetActive(false);
    // AddItem only ever sets this to true, so it has to be cleared between choices.
    hasCost = false;
}

void UIBookOptionWindow::ClearItems() {
    ResetChange();
    UIWindow::Clear(mItems);
    // StepCountdown does nothing while the time is not positive.
    mTime = -1;
}

void UIBookOptionWindow::TriggerGlobalAd() {
    Sequence sequence = Sequence::Start(this);
    for (const auto& item : mItems) {
        item->ShowAdChoice(item->GetCost());
        const Ref<Node> body = item->GetNode()->FindDescendant("uiBookOptionItem");
        // Join moves all buttons together, to the same x that ShowButtons uses for a shifted
        // column.
        sequence = sequence.Join(Tweens::MoveX(body, HiddenOffsetX, mActionTime));
    }
}

void UIBookOptionWindow::EnableButtons() {
    for (const auto& item : mItems) item->EnableButton();
}

void UIBookOptionWindow::UnEnbaleButtons() {
    for (const auto& item : mItems) item->UnEnableButton();
}

void UIBookOptionWindow::SetOffset(float offsetY) {
    // A ratio below 1 turns any offset into 0: 40 stays 40 at a ratio of 1 and becomes 0 at 0.9.
    mfOffsetY = offsetY != 0 && UI::mOffRatioY < 1 ? 0 : offsetY;
}

bool UIBookOptionWindow::IsCloseUp() {
    return Visible("UIBookCloseUpWindow");
}

void UIBookOptionWindow::Hide() {
    UIWindow::Hide();
    OnHideWindow();
    LogicMgr::Get()->m_userLogic->SetChapterBannerAd(BannerAgainAfter);
}

void UIBookOptionWindow::OnHideFinished() {
    UIWindow::OnHideFinished();
    ResetChange();
    UIWindow::Clear(mItems);
    mDramaFlags.clear();
    mTime = -1;
    // A hide that outlasted its wait must not start the next countdown early.
    mTimeBtnStart = false;
    // Both read as playing until an animation has run to its end, so a wait begun early does not
    // pass at once.
    mIsShowing = mIsHiding = true;
    StopAllRoutines();
}

} // namespace Zandrel
