/*
 * Runs the reading screen's HUD from three sides: taps, calls about plot points, and OnFrame,
 * which counts down the top panel and the back key. CheckBottomBtnState builds the bottom bar's
 * list for the open book and has to run before the bar can slide; SlideButton then moves each
 * entry, and the end of its tween decides when the bar takes taps again. Plot point effects are
 * placed at the x of a heart, so they do nothing until RefreshPlotPointShow has made that heart.
 * The strip window at the end only finds this HUD and opens its top panel.
 */
#include "game/storywindows/hud/UIBookFloatingWindow.h"

#include "game/activities/floats/UIBookActivityFloatWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "game/ads/AdLogic.h"
#include "game/config/Texts.h"
#include "game/config/WorldParam.h"
#include "game/events/BonusRewardLogic.h"
#include "game/interpreter/BookScriptCmd.h"
#include "game/kernel/Constant.h"
#include "game/kernel/LevelStartor.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/BookExposureData.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/books/DataOfficialBookRead.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/CurrentBook.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/storywindows/hud/UIPlotPointTipsHeart.h"
#include "game/ui/UI.h"
#include "game/ui/transitions/LoadTransitonManager.h"
#include "game/widgets/notices/UILittleAlertWindow.h"

namespace Zandrel {
namespace {

constexpr float PanelFadeTime = 0.3f;
constexpr float SlideTime = 0.5f;
constexpr float HiddenAngle = -90;
/// The bar slides back in by itself after this.
constexpr float BarStayTime = 3;
// The delay equals SlideTime, so an icon on a bar that has just been called out starts to grow
// when it has arrived.
constexpr float LargeIconDelay = 0.5f, LargeIconTime = 0.8f, LargeIconScale = 1.4f;
constexpr float ClickEffectTime = 1.5f;

// Tags the closet's entry in the list, which is how OnClickBtnDown recognises it; the other
// entries have an empty name.
constexpr auto FittingRoomButton = "Cloest";
// Both clip names are used twice, to play the clip and to recognise its end in OnCreated, and must
// match the animators' own names.
constexpr auto SelectedClip = "anim_shujiyuedujindutaoxin_heiping";
constexpr auto TipsClip = "anim_shujiyuedujindutaoxin_qian_perfect";

/// The global name of the book that has this button, from the settings.
std::string BookWith(std::string_view setting) {
    return WorldParam(setting, std::string());
}

// Null while there is no reader, so callers check it before use.
Shared<StoryDataMgr> Story() {
    const auto reader = BookReaderMgr::Get();
    return reader ? reader->storyData : nullptr;
}

} // namespace

REGISTER_COMPONENT(UIBookFloatingWindow)
REGISTER_COMPONENT(UIBookShowTopWindow)

void UIBookFloatingWindow::OnCreated() {
    UIWindow::OnCreated();
    if (plotPointSelectedAnimator)
        plotPointSelectedAnimator->OnFinished.Add(this, [this](const std::string& clip) {
            // The animator reports the end of whichever clip it played; only this one may switch
            // the effect off.
            if (clip == SelectedClip) plotPointSelectedEffect->SetActive(false);
        });
    if (plotPointTipsAnimator)
        plotPointTipsAnimator->OnFinished.Add(this, [this](const std::string& clip) {
            if (clip == TipsClip) plotPointTipsEffect->SetActive(false);
        });
    if (plotGo) plotGo->SetActive(WorldParam("hide_plot", 0) == 1);
    // Only a pattern for the clones that RefreshPlotPointShow makes, so it stays hidden itself.
    plotPointTipsHeartBlueprint->GetNode()->SetActive(false);

    // A node without a Button is passed over and simply doesn't react to taps.
    const auto wire = [this](const Ref<Node>& node, void (UIBookFloatingWindow::*method)()) {
        if (const auto button = node->Get<Button>()) button->onClick.Add(this, method);
    };
    wire(btnPause, &UIBookFloatingWindow::OnClickPause);
    wire(btnBack, &UIBookFloatingWindow::OnClickSetting);
    wire(btnDown, &UIBookFloatingWindow::OnClickBtnDown);
    wire(btnCloset, &UIBookFloatingWindow::OnClickCloset);
    wire(btnMagic, &UIBookFloatingWindow::OnClickBtnMagic);
    wire(btnJournal, &UIBookFloatingWindow::OnClickBtnJournal);
    wire(btnManual, &UIBookFloatingWindow::OnClickBtnManual);
}

void UIBookFloatingWindow::Show() {
    UIWindow::Show();
    // A bar left out when the window was last closed would otherwise keep the handle dead, as
    // OnClickBtnDown returns while this is set.
    m_bIsDownButtonShow = false;
    RefreshChapterProgress(0, 1);
    CheckBottomBtnState();
    settingPanel->SetActive(false);
    m_bIsShowSettingPanel = false;
}

void UIBookFloatingWindow::ActiveSettings(bool active) {
    btnPause->SetActive(active);
}

// The bottom bar

void UIBookFloatingWindow::CheckBottomBtnState() {
    // Rebuilds the bar from nothing for the open book. The closet's place at -75 is kept free even
    // when the book has no closet, because each other button steps by -120 before it is added:
    // closet and magic stand at -75 and -195, and magic alone still stands at -195.
    const std::string& book = DataCenter::Get()->m_openingBookName;
    m_listDownShowBtn.clear();
    float x = m_fBtnBottomStartX;
    if (book.starts_with("en_") || (!book.empty() && book == BookWith("story_fitting_room_book")))
        m_listDownShowBtn.push_back({btnCloset, x, m_fBtnBottomHideX, true, true, true, FittingRoomButton});
    const auto add = [&](std::string_view setting, const Ref<Node>& button) {
        // Without the first test, an empty book name would match a setting that is empty too.
        if (book.empty() || book != BookWith(setting)) return;
        x += m_fBtnBottomGapX;
        m_listDownShowBtn.push_back({button, x, m_fBtnBottomHideX, true, true, false, ""});
    };
    add("story_magic_book", btnMagic);
    add("story_journal_book", btnJournal);
    add("story_manual_book", btnManual);

    for (const Ref<Node>& button : {btnCloset, btnMagic, btnJournal, btnManual}) button->SetActive(false);
    for (FloatingButtons& button : m_listDownShowBtn) {
        // A slide still running from before would carry the button away from the hidden place set
        // next.
        Tweens::Kill(button.btn);
        button.btn->SetAnchoredPosition({m_fBtnBottomHideX, button.btn->AnchoredPosition().y});
        button.btn->SetAngle(HiddenAngle);
        button.btn->SetActive(true);
    }
    btnDown->SetActive(!m_listDownShowBtn.empty());
    // Stays false until a slide-out has ended, so the buttons can't be used from their hidden
    // places.
    m_bCanClick = false;
}

void UIBookFloatingWindow::SlideButton(FloatingButtons& button, bool out) {
    Tweens::Kill(button.btn);
    Tweens::SlideX(button.btn, out ? button.m_fShowPosX : button.m_fHidePosX, SlideTime);
    // The move and the turn take the same time, so the end of the turn stands for both. It fires
    // once per button, which does no harm as each call sets the same values. On the way in,
    // m_bIsDownButtonShow is cleared only here, so the bar can't be called out again halfway.
    Tweens::Rotate(button.btn, out ? 0.f : HiddenAngle, SlideTime).OnComplete({this, [this, out] {
                                                                                   if (out) {
                                                                                       m_bCanClick = true;
                                                                                   } else {
                                                                                       m_bIsDownButtonShow = false;
                                                                                       btnDown->SetActive(
                                                                                           !m_listDownShowBtn.empty());
                                                                                   }
                                                                               }});
}

void UIBookFloatingWindow::OnClickBtnDown() {
    if (m_bIsDownButtonShow) return;
    m_bIsDownButtonShow = true;
    // The first button comes out where the handle is.
    btnDown->SetActive(false);
    // While the avatar window is up, a closet button that has already been shown stays in; the
    // rest of the bar still comes out.
    const bool choosingLooks = UI::IsWindowVisible(UI::Get()->FindWindow("UIBookSelectAvatarWindow"));
    for (FloatingButtons& button : m_listDownShowBtn) {
        if (choosingLooks && button.btnName == FittingRoomButton && button.hasShow) continue;
        SlideButton(button, true);
    }
    m_hideDown.Cancel();
    // Counted from the start of the slide: the buttons arrive after 0.5 s and leave at 3 s, which
    // gives about 2.5 s for a tap.
    m_hideDown = Delay::After(BarStayTime, {this, &UIBookFloatingWindow::HideDownBtn});
}

void UIBookFloatingWindow::HideDownBtn() {
    // Cleared before the slide starts, so a button on its way in no longer opens its window.
    m_bCanClick = false;
    for (FloatingButtons& button : m_listDownShowBtn) SlideButton(button, false);
}

void UIBookFloatingWindow::HideDown() {
    if (!m_bCanClick) return;
    // Left running, the timer would slide in a bar that is already in.
    m_hideDown.Cancel();
    HideDownBtn();
}

void UIBookFloatingWindow::LargeIcon() {
    if (!target) return;
    // Read on entry, because the second tween returns to it: from a scale of 1 the icon grows to
    // 1.4 in 0.8 s and shrinks back to 1 in another 0.8 s.
    const Vec3 scale = target->LocalScale();
    Sequence::Start(this)
        .Append(Tweens::Scale(target, scale * LargeIconScale, LargeIconTime))
        .Append(Tweens::Scale(target, scale, LargeIconTime));
}

bool UIBookFloatingWindow::GetBtnHasShowState() const {
    // Only a bar of exactly two buttons can answer no; with none, one or more than two the answer
    // is true.
    return m_listDownShowBtn.Count() != 2 || m_listDownShowBtn[1].hasShow;
}

void UIBookFloatingWindow::SetBtnShowState(ECollectType type, bool showBtn) {
    // Concerns the second button of a two-button bar, and does nothing for a bar of another size.
    if (m_listDownShowBtn.Count() != 2) return;
    FloatingButtons& second = m_listDownShowBtn[1];
    target = second.btn;
    second.btn->SetActive(showBtn);
    // Set whatever showBtn says, so GetBtnHasShowState tells that this call was made, not that the
    // button is visible.
    second.hasShow = true;
    const auto story = Story();
    // Once something of this type has been collected, the button needs no introduction. Otherwise,
    // also when there is no story data, the bar slides out and the icon is enlarged.
    if (story && story->HasCollectedCount(type) >= 1) return;
    OnClickBtnDown();
    m_largeIcon.Cancel();
    m_largeIcon = Delay::After(LargeIconDelay, {this, &UIBookFloatingWindow::LargeIcon});
}

void UIBookFloatingWindow::RunBottomButton(std::string_view windowName) {
    // HideDownBtn clears this flag again below, so a quick second tap can't open a second window.
    if (!m_bCanClick) return;
    m_hideDown.Cancel();
    HideDownBtn();
    UI::Get()->ShowWindow(windowName);
}

void UIBookFloatingWindow::OnClickCloset() {
    RunBottomButton("UIFittingRoomWindow");
}

void UIBookFloatingWindow::OnClickBtnMagic() {
    RunBottomButton("UIStoryMagicBookWindow");
}

void UIBookFloatingWindow::OnClickBtnJournal() {
    RunBottomButton("UIStoryJournalWindow");
}

void UIBookFloatingWindow::OnClickBtnManual() {
    RunBottomButton("UIStoryVademecumWindow");
}

// The top panel and the back key

void UIBookFloatingWindow::ShowSettingPanel(bool isAutoHide, bool isFirstOpen) {
    m_bIsAutoHide = isAutoHide;
    m_bIsFirstOpen = isFirstOpen;
    settingPanel->SetActive(true);
    // A fade-out still in progress must stop here, or its end would switch the panel off again.
    Tweens::Kill(settingPanel);
    Tweens::Fade(settingPanel, 1, PanelFadeTime);
    m_bIsShowSettingPanel = true;
    // Both countdowns start afresh; which of them runs is decided in OnFrame by m_bIsAutoHide.
    m_fHideCountDown = m_fShowCountDown = SettingPanelIdleTime;
}

void UIBookFloatingWindow::HideSettingPanel() {
    Tweens::Kill(settingPanel);
    Tweens::Fade(settingPanel, 0, PanelFadeTime).OnComplete({this, [this] { settingPanel->SetActive(false); }});
    // The panel counts as hidden at once, though its node stays active until the fade ends.
    m_bIsShowSettingPanel = false;
    m_fShowCountDown = SettingPanelIdleTime;
}

void UIBookFloatingWindow::RefreshShowSettingTime() {
    // Only allows hiding and leaves m_fHideCountDown alone. A panel that was held open therefore
    // hides 10 s after the first tap, and further taps don't prolong it.
    if (!m_bIsFirstOpen) m_bIsAutoHide = true;
    m_fShowCountDown = SettingPanelIdleTime;
}

void UIBookFloatingWindow::OnFrame() {
    UIWindow::OnFrame();
    const float delta = Time::Delta();
    // The time is added only while a first back press is waiting, since the left side is tested
    // first. After 1.5 s that press is forgotten.
    if (isEscapeWait && (i_timeCount += delta) >= escapeWaitTime) {
        escapeCount = 0;
        i_timeCount = 0;
        isEscapeWait = false;
    }
    // In the lobby the panel's countdowns stand still; the back key's timer has already been
    // served above.
    if (const auto level = LevelStartor::Get(); level && level->domain == EDomain::Lobby) return;
    if (m_bIsShowSettingPanel && m_bIsAutoHide) {
        if ((m_fHideCountDown -= delta) <= 0) HideSettingPanel();
    } else if ((m_fShowCountDown -= delta) <= 0) {
        ShowSettingPanel(false, false);
    }
}

void UIBookFloatingWindow::HandleEscape() {
    ++escapeCount;
    isEscapeWait = true;
    // Presses at 0 s and 1.4 s leave the book; with the second at 1.6 s, the first has expired and
    // the toast appears again.
    if (escapeCount >= 2) {
        escapeCount = 0;
        i_timeCount = 0;
        isEscapeWait = false;
        return OnClickPause();
    }
    i_timeCount = 0;
    if (const auto toast = UI::Get()->GetWindow<UILittleAlertWindow>()) toast->ShowWindow(Text("^text_escape_tip"));
}

void UIBookFloatingWindow::OnClickSetting() {
    UI::Get()->ShowWindow("UIBookSettingsWindow");
    TATools::SendBookSettingBtn();
}

void UIBookFloatingWindow::OnClickPause() {
    TATools::SendBookHomeBtn();
    const auto reader = BookReaderMgr::Get();
    // Progress is saved and the reading time sent before the way back to the lobby starts. Without
    // a reader both are left out, and the upload further down reports a time of 0.
    if (reader && reader->storyData) {
        reader->storyData->Save(true, false);
        TATools::SendAddReadTime(reader->curReadTime);
    }
    const auto book = CurrentBook();
    ReportBookClosed(ECloseReason::LeftReader, book ? book->m_iId : 0);
    CountReturnToLobby();
    TATools::SendBookQuitChapter("Reading");
    if (book) {
        LogReading(EBookLinkAction::exit_read, *book);
        LogReading(EBookLinkAction::data_upload, *book, reader ? reader->curReadTime : 0);
    }
    LoadTransitonManager::Get()->OnBackToLobby();
    LogicMgr::Get()->m_adLogic->HideForceAdBanner();
    Hide();
    LogicMgr::Get()->m_BonusRewardLogic->mLastUpdateNewBookTaskId = 0;
}

void UIBookFloatingWindow::OnShowEffectObject() {
    UIWindow::OnShowEffectObject();
    if (const auto floats = UI::Get()->FindVisibleWindow<UIBookActivityFloatWindow>()) floats->ShowEffectObject();
    plotPointEffectNode->SetActive(true);
}

void UIBookFloatingWindow::OnHideEffectObject() {
    UIWindow::OnHideEffectObject();
    if (const auto floats = UI::Get()->FindVisibleWindow<UIBookActivityFloatWindow>()) floats->HideEffectObject();
    plotPointEffectNode->SetActive(false);
}

// Progress and plot points

void UIBookFloatingWindow::RefreshChapterProgress(int cmdIndex, int totalCmdCount) {
    // The upper end is at least 1, so a chapter with no commands still gives the slider a range
    // that isn't empty.
    slider->SetRange(0, float(std::max(totalCmdCount, 1)));
    slider->SetValueWithoutNotify(float(cmdIndex));
}

bool UIBookFloatingWindow::HasHeart(int index) const {
    return index >= 0 && index < m_listPlotTipsHeart.Count();
}

// Doesn't check the index; callers ask HasHeart first.
float UIBookFloatingWindow::HeartX(int index) const {
    return m_listPlotTipsHeart[index]->GetAnchorPosX();
}

void UIBookFloatingWindow::RefreshPlotPointShow(const List<Shared<BookScriptCmd>>& list, int totalCmdCount) {
    const float width = BookChapterProgressPanel->Size().x;
    const auto story = Story();
    // Heart i belongs to command i and to plot point i. Hearts are only ever added: after a
    // chapter with five points, one with three reuses the first three and hides the other two.
    for (int i = 0; i < list.Count(); ++i) {
        if (i >= m_listPlotTipsHeart.Count())
            m_listPlotTipsHeart.push_back(
                plotPointTipsHeartBlueprint->GetNode()->Clone(plotTipsNode)->Get<UIPlotPointTipsHeart>());
        const EPlotPointState state = story ? story->GetPlotPointState(i) : EPlotPointState::NotOpen;
        m_listPlotTipsHeart[i]->Refresh(i, list[i], totalCmdCount, width, state, this);
    }
    for (int i = list.Count(); i < m_listPlotTipsHeart.Count(); ++i)
        m_listPlotTipsHeart[i]->GetNode()->SetActive(false);
    // Comes last, since the tip is placed by the first heart's position.
    CheckAndPlayPlotPointTips();
}

void UIBookFloatingWindow::CheckAndPlayPlotPointTips() {
    if (m_listPlotTipsHeart.empty() || !m_listPlotTipsHeart[0]->GetNode()->IsActiveSelf()) return;
    const auto book = CurrentBook();
    const auto record =
        book ? DataCenter::Get()->m_dataCenterBook->GetOfficialBookReadById(book->m_iBigBookId) : nullptr;
    // Passed as not clicked, because a clicked Hit would show no tip.
    if (record && record->m_bFirstReadChapter) PlayPlotPointTipsEffect(0, EPlotPointState::Hit, false);
}

void UIBookFloatingWindow::PlayPlotPointTipsEffect(int index, EPlotPointState state, bool isClick) {
    if (!HasHeart(index)) return;
    // Switched off before the state is looked at, so a state without a tip also removes the
    // previous one.
    plotPointTipsEffect->SetActive(false);
    // A tapped Hit heart gets the click effect from PlayPlotPointClickEffect in place of a tip.
    if (state == EPlotPointState::Selecting || (state == EPlotPointState::Hit && isClick)) return;
    const std::string& name = Constant::PLOT_POINT_STATE_NAME[std::clamp(int(state), 0, 3)];
    // If no sprite is found the picture stays as it was, and the tip still plays.
    if (const auto sprite = UIAtlasMgr::Get()->GetSpriteByName(name, EAtlasType::MulLanguage)) {
        plotPointStateImg->SetSprite(sprite);
        plotPointStateImg->SetNativeSize();
    }
    plotPointTipsRectTrans->SetAnchoredPosition({HeartX(index), plotPointTipsRectTrans->AnchoredPosition().y});
    plotPointTipsEffect->SetActive(true);
    if (plotPointTipsAnimator) plotPointTipsAnimator->Play(TipsClip);
}

void UIBookFloatingWindow::PlayPlotPointActiveEffect(int index) {
    // Done before the index is checked, so an index without a heart ends the effect instead of
    // leaving it at the old heart.
    plotPointActiveEffect->SetActive(false);
    if (!HasHeart(index)) return;
    plotPointActiveEffect->SetAnchoredPosition({HeartX(index), plotPointActiveEffect->AnchoredPosition().y});
    plotPointActiveEffect->SetActive(true);
}

void UIBookFloatingWindow::PlayPlotPointIdleEffect() {
    const auto story = Story();
    if (story) PlayPlotPointActiveEffect(story->GetCurPlotPointIndex());
}

void UIBookFloatingWindow::StopPlotPointActiveEffect() {
    plotPointActiveEffect->SetActive(false);
}

void UIBookFloatingWindow::PlayPlotPointEffect(int index, EPlotPointState state) {
    if (!HasHeart(index)) return;
    // All three go off first, and only Hit brings the selected and active effects back. After any
    // other state no heart is marked active.
    plotPointSelectedEffect->SetActive(false);
    plotPointTipsEffect->SetActive(false);
    plotPointActiveEffect->SetActive(false);
    if (state == EPlotPointState::Hit) {
        plotPointSelectedEffect->SetAnchoredPosition({HeartX(index), plotPointSelectedEffect->AnchoredPosition().y});
        plotPointSelectedEffect->SetActive(true);
        if (plotPointSelectedAnimator) plotPointSelectedAnimator->Play(SelectedClip);
        PlayPlotPointActiveEffect(index);
    }
    PlayPlotPointTipsEffect(index, state, false);
    m_listPlotTipsHeart[index]->RefreshState(state);
}

void UIBookFloatingWindow::RefreshHeartShow(int index, EPlotPointState state) {
    if (HasHeart(index)) m_listPlotTipsHeart[index]->RefreshState(state);
}

void UIBookFloatingWindow::OnClickHeart(int index, EPlotPointState state) {
    PlayPlotPointClickEffect(index, state);
}

void UIBookFloatingWindow::PlayPlotPointClickEffect(int index, EPlotPointState state) {
    if (!HasHeart(index)) return;
    PlayPlotPointTipsEffect(index, state, true);
    plotPointClickEffect->SetActive(false);
    if (state != EPlotPointState::Hit) return;
    // Of two taps at 0 s and 1 s, the first one's timer would cut the second effect off at 1.5 s;
    // cancelled, the effect lasts until 2.5 s.
    m_hideClickEffect.Cancel();
    m_hideClickEffect = Delay::After(ClickEffectTime, {this, [this] { plotPointClickEffect->SetActive(false); }});
    plotPointClickRectTrans->SetAnchoredPosition({HeartX(index), plotPointClickRectTrans->AnchoredPosition().y});
    plotPointClickEffect->SetActive(true);
}

void UIBookFloatingWindow::HideAllPlotPoint() {
    for (const Ref<Node>& effect :
         {plotPointSelectedEffect, plotPointTipsEffect, plotPointClickEffect, plotPointActiveEffect})
        effect->SetActive(false);
    // The hearts are hidden but kept in the list, for RefreshPlotPointShow to use again.
    for (const Ref<UIPlotPointTipsHeart>& heart : m_listPlotTipsHeart) heart->GetNode()->SetActive(false);
}

void UIBookFloatingWindow::SetPlotTipsNodeVisible(bool visible) {
    plotTipsNode->SetActive(visible);
}

// The strip along the top

void UIBookShowTopWindow::OnCreated() {
    UIWindow::OnCreated();
    if (const auto button = ShowButton->Get<Button>())
        button->onClick.Add(this, &UIBookShowTopWindow::OnClickShowButton);
}

void UIBookShowTopWindow::OnStarted() {
    UIWindow::OnStarted();
    const List<int>& notch = UI::Get()->GetNotchHeight();
    // Adds to the present height, so it must run only once: a strip of 40 with a notch of 60
    // becomes 100, and its lower 40 still reach past the notch.
    if (!notch.empty()) ShowButton->SetHeight(ShowButton->Size().y + float(notch[0]));
}

void UIBookShowTopWindow::OnClickShowButton() {
    // Opened without auto-hide, the panel stays until RefreshShowSettingTime allows it to go. If
    // the HUD isn't found, the tap does nothing.
    if (const auto hud = UI::Get()->FindWindow<UIBookFloatingWindow>()) hud->ShowSettingPanel(false, false);
}

} // namespace Zandrel
