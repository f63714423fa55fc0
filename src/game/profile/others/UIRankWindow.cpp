/*
 * Runs the two rank boards as pages of a card collection, with the tabs and their underline
 * following it. A tab button only moves the collection; its onTopChanged event calls ChangeToggle,
 * which refreshes the board, recolours the tabs and stores the current page. ShowWindow returns to
 * that stored page and starts the podium animation, which goes out as an event. Hide fades first
 * and closes the window afterwards.
 */
#include "game/profile/others/UIRankWindow.h"

#include "engine/canvas/Group.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "game/config/Texts.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/events/EventComponent.h"
#include "game/kernel/events/GameEvents.h"
#include "game/profile/UserRankLogic.h"
#include "game/profile/others/RankCompnent.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/UICommonTipWindow.h"
#include "game/widgets/carousels/CardCollection.h"
#include "game/widgets/tabs/UITweenerLine.h"

namespace Zandrel {
namespace {

// These values are the card indices, the order of the underline's stops and what curIndex holds,
// so they must change together.
enum ETab { WardrobeTab = 0, LikeTab = 1 };
constexpr auto ChosenColor = "#ffffff", OtherColor = "#876987";
constexpr float LineFadeDelay = 0.3f, LineFadeSeconds = 0.3f;
constexpr float OpenFadeSeconds = 0.25f;

Color ColorOf(std::string_view hex) {
    Color color;
    ParseValue(hex, color);
    return color;
}

} // namespace

REGISTER_COMPONENT(UIRankWindow)

void UIRankWindow::OnCreated() {
    UIWindow::OnCreated();
    cardCollection->SpawnRegister(WardrobeTab, userWardrobeRankObj);
    cardCollection->SpawnRegister(LikeTab, userLikeRankObj);
    cardCollection->onTopChanged.Add(this, [this](Ref<Node>, int index) { ChangeToggle(index); });
    btnWardrobe->onClick.Add(this, &UIRankWindow::ChangeWardrobe);
    btnLike->onClick.Add(this, &UIRankWindow::ChangeLike);
    btnRules->onClick.Add(this, &UIRankWindow::OpenTipsPanel);
    backBtn->onClick.Add(this, &UIRankWindow::Hide);
    tweenLine->Add(wardrobeLinePos);
    tweenLine->Add(likeLinePos);
    const Ref<Group> line = tweenLine->GetNode()->GetOrAdd<Group>();
    // The underline starts invisible and is fully shown after 0.6 seconds: 0.3 of delay and 0.3 of
    // fade.
    line->SetAlpha(0);
    Tweens::Fade(line, 1, LineFadeSeconds).Delay(LineFadeDelay);
    tweenLine->Init();
}

void UIRankWindow::ShowWindow() {
    m_hiding = false;
    backBtn->OwnNode().SetActive(true);
    const Ref<Group> fade = windowAnim->GetOrAdd<Group>();
    // A fade from an earlier opening or closing would otherwise go on changing the same alpha.
    Tweens::Kill(fade);
    fade->SetAlpha(0);
    Tweens::Fade(fade, 1, OpenFadeSeconds);
    cardCollection->MoveToImmediately(curIndex, false);
    // Sets curRankType, which StartTopAnim reads, so it has to come before the routine starts.
    ChangeToggle(curIndex);
    StartRoutine(StartTopAnim());
}

const Ref<RankCompnent>& UIRankWindow::GetBoard(UserRankType type) const {
    return type == UserRankType::Like ? likeCompnent : wardrobeCompnent;
}

void UIRankWindow::ChangeWardrobe() {
    cardCollection->MoveTo(WardrobeTab, SlideSeconds);
}

void UIRankWindow::ChangeLike() {
    cardCollection->MoveTo(LikeTab, SlideSeconds);
}

void UIRankWindow::ChangeToggle(int index) {
    // Both tabs take the chosen colour first, then the branch below dims the one that is not on
    // top.
    wardrobeScoreRankText->SetColor(ColorOf(ChosenColor));
    likeScoreRankText->SetColor(ColorOf(ChosenColor));
    if (index == LikeTab) {
        RefreshRank(UserRankType::Like);
        wardrobeScoreRankText->SetColor(ColorOf(OtherColor));
        curRankType = UserRankType::Like;
    } else if (index == WardrobeTab) {
        RefreshRank(UserRankType::Wardrobe);
        likeScoreRankText->SetColor(ColorOf(OtherColor));
        curRankType = UserRankType::Wardrobe;
    }
    tweenLine->JumpTo(index, SlideSeconds);
    curIndex = index;
}

void UIRankWindow::RefreshRank(UserRankType type) {
    GetBoard(type)->Refresh(type);
}

void UIRankWindow::RefreshRankInfo(UserRankType type) {
    GetBoard(type)->RefreshRank();
    PlayTopAnim();
}

void UIRankWindow::PlayTopAnim() {
    // RefreshRankInfo comes here with each page of a board; the flag lets only the first one fire
    // the event.
    if (!fireAnim) EventComponent::Get()->Fire(this, RankTopAnimArgs::Create());
    fireAnim = true;
}

// Every opening on a board that has rows plays the podium, a frame later, when the rows are laid out.
Routine UIRankWindow::StartTopAnim() {
    // With no rows yet nothing is fired and fireAnim is left alone, so the first page to arrive
    // can still start the podium through PlayTopAnim.
    if (LogicMgr::Get()->m_userRankLogic->GetUserRankDataList(curRankType).empty()) co_return;
    co_await NextFrame();
    EventComponent::Get()->Fire(this, RankTopAnimArgs::Create());
    fireAnim = true;
}

void UIRankWindow::OpenTipsPanel() {
    UI::Get()->GetWindow<UICommonTipWindow>()->Show(TryText("^text_invite_tipa__title"),
                                                    TryText("^text_rankings_rules"));
}

void UIRankWindow::Hide() {
    // Keeps a page that arrives during the closing fade from starting the podium.
    fireAnim = true;
    // The exchange lets the first call through and turns back repeated ones until HideLater has
    // finished.
    if (std::exchange(m_hiding, true)) return;
    Tweens::Fade(windowAnim->GetOrAdd<Group>(), 0, HideSeconds);
    StartRoutine(HideLater());
}

Routine UIRankWindow::HideLater() {
    // Waits as long as the fade lasts, since the base Hide would cut it off.
    co_await Seconds(HideSeconds);
    m_hiding = false;
    UIWindow::Hide();
}

void UIRankWindow::HandleEscape() {
    Hide();
}

} // namespace Zandrel
