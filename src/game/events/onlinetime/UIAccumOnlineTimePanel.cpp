/*
 * Runs the book reader's clock, which fills toward the next online-time step and claims that step
 * by itself. SetPanel picks the step and the slider's range, and OnFrame moves the slider until
 * the step becomes claimable. The panel then slides out and sends the claim through
 * UIAccumOnlineTimeLogic, whose reply handler calls OnGetReward or SetPanel. OnGetReward animates
 * the gifts, credits the balances and moves on to the next step. The flag autoGetRewarding spans
 * this round and keeps it to one request.
 */
#include "game/events/onlinetime/UIAccumOnlineTimePanel.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/skeleton/SkeletonGraphic.h"
#include "game/activities/floats/UIBookActivityFloatWindow.h"
#include "game/config/Config.h"
#include "game/config/activities/ConfigOnlineTime.h"
#include "game/events/onlinetime/UIAccumOnlineTimeLogic.h"
#include "game/events/onlinetime/UIAccumOnlineTimeWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/props/EPropId.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"
#include "game/widgets/props/MoneyGrid.h"

namespace Zandrel {
namespace {

constexpr auto AlarmAnimation = "naozhong_tishi";
// The alarm is played and cleared on this same track; with different ones it would not stop after
// the reward.
constexpr int AlarmTrack = 0;
constexpr Color Shown{1, 1, 1, 1};
// Differs from Shown in alpha alone, and uses the same resting alpha as the progress text's group.
constexpr Color Resting{1, 1, 1, UIAccumOnlineTimePanel::RestAlpha};

Ref<UIAccumOnlineTimeLogic> Logic() {
    return LogicMgr::Get() ? LogicMgr::Get()->m_AccumOnlineTimeLogic : nullptr;
}

// Needs the config to be loaded; only a missing table is answered with null.
Shared<ConfigOnlineTime> RowOf(int id) {
    return Config::Get()->accumulate_time_task ? Config::Get()->accumulate_time_task->GetConfig(id) : nullptr;
}

int RowCount() {
    return Config::Get()->accumulate_time_task ? Config::Get()->accumulate_time_task->values().Count() : 0;
}

} // namespace

REGISTER_COMPONENT(UIAccumOnlineTimePanel)

void UIAccumOnlineTimePanel::OnCreated() {
    Component::OnCreated();
    btnClock->onClick.Add(this, &UIAccumOnlineTimePanel::OnClickClock);
}

// A step begins where the row with the id one lower ends, which relies on consecutive ids from 1.
// With conditions of 5 and 15 minutes, step 2 starts at 300 seconds, its slider spans 600, and a
// total of 420 shows as 120.
int UIAccumOnlineTimePanel::StepStart() const {
    const auto before = curStateId > 1 ? RowOf(curStateId - 1) : nullptr;
    return before ? before->condition * 60 : 0;
}

bool UIAccumOnlineTimePanel::OwnerDragging() const {
    const auto owner = UI::Get() ? UI::Get()->FindWindow<UIBookActivityFloatWindow>() : nullptr;
    return owner && owner->IsOnlineTimeDragging();
}

void UIAccumOnlineTimePanel::SetPanel() {
    // Allows the next automatic claim, so this must run only once the current one is done with.
    autoGetRewarding = false;
    SetNextStepInfo();
    RefreshProgress();
    if (!m_configOnlineTime) return;
    // At least 1, so that two steps with equal conditions do not leave the slider with an empty
    // range.
    onlineTimeSlider->SetRange(0, float(std::max(1, m_configOnlineTime->condition * 60 - StepStart())));
    spine->SetColor(Resting);
    progressCanvas->SetAlpha(RestAlpha);
    m_isShow = false;
}

void UIAccumOnlineTimePanel::SetNextStepInfo() {
    const auto logic = Logic();
    curStateId = logic ? logic->FindNextStep() : 0;
    m_configOnlineTime = RowOf(curStateId);
}

void UIAccumOnlineTimePanel::RefreshProgress() {
    const auto logic = Logic();
    txtProgress->SetText(Format("{0}/{1}", logic ? logic->GetClaimedCount() : 0, RowCount()));
}

void UIAccumOnlineTimePanel::OnFrame() {
    const auto logic = Logic();
    if (!m_configOnlineTime || !logic) return;
    onlineTimeSlider->SetValueWithoutNotify(float(logic->GetShowOnlineTime() - StepStart()));
    if (logic->GetOnlineTimeState(curStateId) != UIAccumOnlineTimeLogic::Claimable || autoGetRewarding) return;
    // The flag is not set yet at this point, so a claim held back by the open list or a drag is
    // tried again on the following frames.
    if (UI::Get()->FindVisibleWindow<UIAccumOnlineTimeWindow>() || OwnerDragging()) return;
    autoGetRewarding = true;
    // Copied, because the request goes out only when the slide ends and curStateId may have moved
    // on by then.
    const int step = curStateId;
    // No automatic hide here: the panel stays out while the reply is awaited, and the last gift of
    // ShowRewardAnim sends it back.
    ShowPanel({this,
               [this, step] {
                   if (spine->HasSkeleton()) spine->Play(AlarmAnimation, true, AlarmTrack);
                   if (const auto current = Logic()) current->SendAccumOnlineTimeGetReward(step);
               }},
              false);
}

void UIAccumOnlineTimePanel::ShowPanel(Action<> OnShowComplete, bool needHide) {
    // Set before the slide ends, so a second click during the movement already opens the list.
    m_isShow = true;
    // A hide may still be waiting out its delay; unless it is killed, it would pull the panel back
    // in after this show.
    StopAllTweens();
    Tweens::MoveX(objPanel, ShownX, moveTime).OnComplete({this, [this, OnShowComplete, needHide] {
                                                              canDrag = true;
                                                              if (OnShowComplete) OnShowComplete();
                                                              if (needHide) HidePanel(delayTime);
                                                          }});
    Tweens::Fade(progressCanvas, 1, moveTime);
    Tweens::Tint(Ref<Graphic>(spine), Shown, moveTime);
}

void UIAccumOnlineTimePanel::HidePanel(float waitTime) {
    // The flags change as the move starts, not when the hide is requested. All three tweens take
    // the same delay so that position, text and clock change together.
    Tweens::MoveX(objPanel, RestX, moveTime).Delay(waitTime).OnStart({this, [this] {
                                                                          canDrag = false;
                                                                          m_isShow = false;
                                                                      }});
    Tweens::Fade(progressCanvas, RestAlpha, moveTime).Delay(waitTime);
    Tweens::Tint(Ref<Graphic>(spine), Resting, moveTime).Delay(waitTime);
}

void UIAccumOnlineTimePanel::StopAllTweens() {
    Tweens::Kill(objPanel);
    Tweens::Kill(progressCanvas);
    Tweens::Kill(spine);
}

// The first click slides the resting panel out for a while; a click while it is out opens the list
// window.
void UIAccumOnlineTimePanel::OnClickClock() {
    Log::Info("OnClickClock");
    if (m_isShow) return UI::Get()->GetWindow<UIAccumOnlineTimeWindow>()->ShowWindow();
    ShowPanel({}, true);
}

// curStateId still names the claimed step here. SetPanel has to come last, since it replaces both
// the step and the row that the animation and AddReward need.
void UIAccumOnlineTimePanel::OnGetReward() {
    if (SetReward()) {
        // Counted from the row, not from moneyGrids, which may hold spare cells from an earlier,
        // larger reward.
        const int cells = RowOf(curStateId) ? UtilString::SplitStrToIntArr2(RowOf(curStateId)->reward).Count() : 0;
        StartRoutine(ShowRewardAnim(cells));
        AddReward(m_configOnlineTime->reward);
    }
    RefreshProgress();
    SetPanel();
}

bool UIAccumOnlineTimePanel::SetReward() {
    const auto row = RowOf(curStateId);
    // Without a row, OnGetReward skips both the animation and the credit.
    if (!row) {
        Log::Error(Format("离谱的地方：{}", curStateId));
        return false;
    }
    m_configOnlineTime = row;
    const List<List<int>> entries = UtilString::SplitStrToIntArr2(row->reward);
    for (int i = 0; i < entries.Count(); ++i) {
        // Cells are kept and reused: after a reward of two gifts, one of three clones a single new
        // cell.
        if (i >= moneyGrids.Count()) moneyGrids.push_back(rewardGrid->GetNode()->Clone(rewardGroups)->Get<MoneyGrid>());
        const Ref<MoneyGrid>& cell = moneyGrids[i];
        cell->GetNode()->SetLocalPosition({0, 0, 0});
        cell->m_Award = entries[i];
        cell->OnRefresh(true);
        // Hidden until ShowRewardAnim reaches the cell in its turn.
        cell->SetActive(false);
    }
    return true;
}

Routine UIAccumOnlineTimePanel::ShowRewardAnim(int cells) {
    for (int i = 0; i < cells && i < moneyGrids.Count(); ++i) {
        const Ref<MoneyGrid> cell = moneyGrids[i];
        const bool last = i == cells - 1;
        Vec3 at = cell->GetNode()->LocalPosition();
        // Only the height is reset, for the rise to start from 0; the cell keeps its horizontal
        // place.
        at.y = 0;
        cell->GetNode()->SetLocalPosition(at);
        const Ref<Group> fade = cell->GetNode()->Get<Group>();
        // The previous run faded this group to 0, so a reused cell would otherwise stay invisible.
        if (fade) fade->SetAlpha(1);
        cell->SetActive(true);
        Tweens::MoveY(cell->GetNode(), RiseHeight, rewardTweenTime);
        if (fade)
            Tweens::Fade(fade, 0, rewardTweenTime).OnComplete({this, [this, cell, last] {
                                                                   cell->SetActive(false);
                                                                   // Earlier cells only hide themselves. The last one
                                                                   // also ends the alarm and sends the panel back, so
                                                                   // it needs a Group for its fade to run.
                                                                   if (!last) return;
                                                                   if (spine->HasSkeleton())
                                                                       spine->Tracks().Clear(AlarmTrack);
                                                                   HidePanel(delayTime);
                                                               }});
        // The next gift starts after this interval, whether or not the current one has finished
        // rising.
        co_await Seconds(intervalTime);
    }
}

void UIAccumOnlineTimePanel::AddReward(const std::string& rewardStr) {
    auto& user = UserData();
    for (const List<int>& entry : UtilString::SplitStrToIntArr2(rewardStr)) {
        // An entry needs a prop id and an amount; shorter ones are skipped.
        if (entry.Count() < 2) continue;
        const int prop = entry[0], amount = entry[1];
        // Each currency jumps from its own balance and goes to its own purse, as the service granted it.
        if (prop == EPropId::Diamond) {
            // The jump comes before the credit because it needs the old balance: for 20 added to
            // 100 it is given 100, and the purse then holds 120.
            UtilUI::Get()->ShowNumJump(prop, amount, user.GetDiamond(), false);
            user.AddDiamond(amount, true, false);
        } else if (prop == EPropId::Ticket) {
            UtilUI::Get()->ShowNumJump(prop, amount, user.GetTicket(), false);
            user.AddTicket(amount, true);
        } else if (prop == EPropId::RMoney) {
            UtilUI::Get()->ShowNumJump(prop, amount, user.GetRMoney(), false);
            user.AddRMoney(amount, true);
        } else {
            // Other props take the whole entry, so numbers after the amount are passed along as
            // well.
            user.AddProp(entry, 0);
        }
    }
    UtilUI::Get()->RefreshUI();
}

} // namespace Zandrel
