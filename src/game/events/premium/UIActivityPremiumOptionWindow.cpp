/*
 * Shows the challenge's current stage and turns taps into a claim or a way to reading. The window
 * holds no progress of its own: OnRefresh redraws everything from PremiumOptionLogic. The main
 * button and the award cells both claim through ClaimStage, which only sends the request. The
 * reply handler then moves the logic to the next stage and hands the reward window a callback that
 * runs OnRefresh here.
 */
#include "game/events/premium/UIActivityPremiumOptionWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/FreeBookLogic.h"
#include "game/activities/UIActivityWindow.h"
#include "game/activities/jumps/JumpLogic.h"
#include "game/config/Texts.h"
#include "game/events/CountedText.h"
#include "game/events/premium/PremiumOptionLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/DateTime.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/lobby/shell/ELobbyBottomBtnType.h"
#include "game/lobby/shell/UILobbyWindow.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/platform/TATools.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/ui/UI.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

constexpr int IconSize = 295;
constexpr int ChallengePopup = 5015;
constexpr float OpenButtonHeight = 128, DoneButtonHeight = 106;

// Fetched anew on each call, so callers, and the resend check that runs later, see the current
// logic.
PremiumOptionLogic& Logic() {
    return *LogicMgr::Get()->m_PremiumOptionLogic;
}

/// Sends the claim of the current stage when its target is met.
void ClaimStage() {
    PremiumOptionLogic& logic = Logic();
    // Award cells can be tapped at any time, so the target is checked here and not left to the
    // caller.
    if (logic.AllClaimed() || !logic.TaskFinish()) return;
    // Paid before an answer lost on the way back: it goes once more, while the stage still shows unclaimed, for the
    // service's first answer.
    const int step = logic.got + 1;
    // The check compares with the step captured at sending. Claiming at got 2 sends step 3; once
    // the handler sets got to 3, 3 < 3 fails and nothing is sent again.
    SendAgainWhenLost(HttpMsgReq::SendHighQualityChoiceGetAward(logic.taskType, step),
                      HttpMsgId::HIGH_QUALITY_CHOICE_GET_AWARD, [step] { return Logic().got < step; });
}

} // namespace

REGISTER_COMPONENT(PremiumOptionAwardGrid)
REGISTER_COMPONENT(UIActivityPremiumOptionWindow)

// An award

void PremiumOptionAwardGrid::OnCreated() {
    Component::OnCreated();
    if (const auto button = GetNode()->Get<Button>()) button->onClick.Add(this, &PremiumOptionAwardGrid::OnClickButton);
}

// The window sets m_Award after cloning the cell and does not refresh it itself, so this is where
// the award gets drawn.
void PremiumOptionAwardGrid::OnStarted() {
    Component::OnStarted();
    OnRefresh();
}

void PremiumOptionAwardGrid::OnRefresh() {
    const bool open = !Logic().AllClaimed();
    root->SetAlpha(open ? 1 : ClaimedAlpha);
    imageClaimed->SetActive(!open);
    breathComponent->SetActive(open);
    icon->RefreshShow(m_Award, {}, IconSize);
    // The second number is the count shown; an award without one leaves the label empty.
    textNum->SetText(m_Award.Count() >= 2 ? Concat(m_Award[1]) : std::string());
}

// Draws the cell as claimed without asking the logic, so a later OnRefresh can undo it while
// stages remain.
void PremiumOptionAwardGrid::OnGot() {
    root->SetAlpha(ClaimedAlpha);
    imageClaimed->SetActive(true);
}

void PremiumOptionAwardGrid::OnClickButton() {
    ClaimStage();
}

// The window

void UIActivityPremiumOptionWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    logic = LogicMgr::Get()->m_PremiumOptionLogic;
    buttonClaim->onClick.Add(this, &UIActivityPremiumOptionWindow::OnClickClaim);
}

void UIActivityPremiumOptionWindow::Show() {
    UIPopupWindow::Show();
    OnRefresh();
    TATools::SendPopupWindow(ChallengePopup, "");
}

void UIActivityPremiumOptionWindow::OnRefresh() {
    // Logics are made anew at login: the window follows the current one.
    logic = LogicMgr::Get()->m_PremiumOptionLogic;
    PremiumOptionLogic& challenge = *logic;
    const int n = challenge.taskStages.Count();
    // Cells are rebuilt on every refresh, since the next stage may have other awards and another
    // number of them.
    for (const auto& grid : m_grids) grid->GetNode()->Destroy();
    m_grids.clear();
    // With 3 stages all claimed, got is 3 and the last stage, index 2, stays on show. With no
    // stages this is -1, and no cell or target is read.
    const int shown = challenge.got < n ? challenge.got : n - 1;
    if (shown >= 0)
        for (const List<int>& entry : UtilString::SplitStrToIntArr2(challenge.stageAwards[shown])) {
            const auto grid = gridPref->GetNode()->Clone(content)->Get<PremiumOptionAwardGrid>();
            grid->m_Award = entry;
            grid->SetActive(true);
            m_grids.push_back(grid);
        }
    const auto [target, award] = challenge.GetNowTask();
    int goal = target, done = challenge.progress;
    // The stage is met or everything is claimed, so the bar is drawn full: a target of 300 shows
    // 300/300. Once that is claimed, a next target of 500 shows 300/500.
    if (award.empty()) {
        goal = shown >= 0 ? challenge.taskStages[shown] : 0;
        done = goal;
    }
    const std::string task =
        CountedText(Format("^text_timelimited_challenge_task_{}", challenge.taskType), goal, {goal});
    textProgress->SetText(Format("{0} ({1}/{2})", task, done, goal));
    // The upper end is at least 1, so a goal of 0 does not give the slider an empty range.
    slider->SetRange(0, float(std::max(1, goal)));
    // Set without notifying, so that a redraw is not taken for a change of the value.
    slider->SetValueWithoutNotify(float(done));
    // The claim text also stays once all is claimed, but the button is then disabled below.
    const bool claimable = challenge.AllClaimed() || challenge.TaskFinish();
    buttonClaimText->SetText(Text(claimable ? "^text_claim" : "^text_go_2"));
    const bool left = !challenge.AllClaimed();
    if (const auto look =
            UIAtlasMgr::Get()->GetSpriteByName(left ? "offers_btn_button" : "lobby_btn_common04", EAtlasType::Lobby))
        buttonImage->SetSprite(look);
    buttonClaim->GetNode()->SetHeight(left ? OpenButtonHeight : DoneButtonHeight);
    buttonClaim->SetEnabled(left);
    buttonClaimText->SetColor(left ? Color::Black() : Color::White());
    // Without a shown activity the date text is left as it was. The dates are in UTC, so they can
    // differ from the player's local day.
    if (const auto shownActivity = challenge.GetShow()) {
        const DateTime start = UtilTime::ConvertToUtcDateTime(shownActivity->startTime);
        const DateTime end = UtilTime::ConvertToUtcDateTime(shownActivity->endTime);
        textTime->SetText(
            Text("^text_timelimited_challenge_time_info", start.Month(), start.Day(), end.Month(), end.Day()));
    }
}

// A met stage is claimed; an unmet one leads to reading. With all stages claimed nothing happens.
void UIActivityPremiumOptionWindow::OnClickClaim() {
    PremiumOptionLogic& challenge = *LogicMgr::Get()->m_PremiumOptionLogic;
    if (challenge.AllClaimed()) return;
    if (challenge.TaskFinish()) return ClaimStage();
    // Go: the free books while they run, else the shelf.
    const auto freeBooks = LogicMgr::Get()->m_FreeBookLogic;
    if (freeBooks && freeBooks->IsValid()) return LogicMgr::Get()->m_newLobbyLogic->ShowFreeBookWindow();
    if (LogicMgr::Get()->jumpLogic) LogicMgr::Get()->jumpLogic->ClearJumpResume();
    const auto lobby = UI::Get()->FindWindow<UILobbyWindow>();
    // The activity window is left through the lobby's back button before the shelf is chosen.
    // Without a lobby both steps are skipped and this window just closes.
    if (lobby && UI::Get()->FindVisibleWindow<UIActivityWindow>()) lobby->OnClickBtnBack();
    if (lobby) lobby->OnClickBottomBtn(ELobbyBottomBtnType::BookShelf, true);
    Hide();
}

} // namespace Zandrel
