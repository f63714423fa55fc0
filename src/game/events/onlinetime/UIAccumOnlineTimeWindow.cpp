/*
 * Draws the online-time step list, its rows and the rules text, all from the shared
 * UIAccumOnlineTimeLogic and the config table. The window has the logic sort its steps, copies
 * their ids and gives each id to a row that is cloned once and then reused. A row takes its state
 * from the logic when it is set, then counts down on its own each frame and turns claimable at
 * zero. A tap only sends the claim; the row shows as claimed once OnGetReward is called, which
 * also marks the step in the logic.
 */
#include "game/events/onlinetime/UIAccumOnlineTimeWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/floats/UIBookActivityFloatWindow.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/activities/ConfigOnlineTime.h"
#include "game/events/CountedText.h"
#include "game/events/onlinetime/UIAccumOnlineTimeLogic.h"
#include "game/events/onlinetime/UIAccumOnlineTimePanel.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"
#include "game/widgets/props/MoneyGrid.h"

namespace Zandrel {
namespace {

constexpr auto ReceiveSprite = "accum_online_time_btn_receive";
constexpr auto NormalSprite = "accum_online_time_btn_normal";
constexpr int HourDigits = 1;

// Dereferences without a check, so the logic must exist before a row or window here is used.
UIAccumOnlineTimeLogic& Logic() {
    return *LogicMgr::Get()->m_AccumOnlineTimeLogic;
}

// Null while the table is absent; a row without config then shows no reward and does not count
// down.
Shared<ConfigOnlineTime> RowOf(int id) {
    return Config::Get()->accumulate_time_task ? Config::Get()->accumulate_time_task->GetConfig(id) : nullptr;
}

} // namespace

REGISTER_COMPONENT(UIOnlineTimeItem)
REGISTER_COMPONENT(UIAccumOnlineTimeWindow)
REGISTER_COMPONENT(UIAccumOnlineTimeRuleWindow)

// A step

void UIOnlineTimeItem::OnCreated() {
    Component::OnCreated();
    btnClaim->onClick.Add(this, &UIOnlineTimeItem::OnClickReward);
}

// The minutes in the title come from the logic's step, while the reward and the countdown come
// from the config row. Both the config and the state must be set before RefreshUI, which reads the
// reward and may run OnFrame at once. An unknown step shows 0 minutes.
void UIOnlineTimeItem::SetItem(int id) {
    m_itemId = id;
    m_onlineTimeConfig = RowOf(id);
    const AccumOnlimeTime* step = Logic().GetAccumOnlimeTime(id);
    const int minutes = step ? step->condition : 0;
    txtDesc->SetText(CountedText("^text_accum_online_time_title", minutes, {minutes}));
    m_state = Logic().GetOnlineTimeState(id);
    RefreshUI(m_state);
}

// Hides every optional part first and then turns on those of the given state, so a reused row
// keeps nothing from its last step. Any state other than Claimable or Running is drawn as claimed.
void UIOnlineTimeItem::RefreshUI(int state) {
    using State = UIAccumOnlineTimeLogic::EState;
    m_state = state;
    // A running step has at least 1 second left, so -1 never matches and the next OnFrame must
    // write the time.
    m_shownLeft = -1;
    canvasGroup->SetAlpha(1);
    imgRedPoint->SetActive(false);
    imgClaimed->SetActive(false);
    objClaimBtn->SetActive(false);
    txtTime->GetNode()->SetActive(false);
    txtRemain->GetNode()->SetActive(false);
    const char* sprite = ReceiveSprite;
    if (state == State::Claimable) {
        objClaimBtn->SetActive(true);
        imgRedPoint->SetActive(true);
    } else if (state == State::Running) {
        sprite = NormalSprite;
        txtTime->GetNode()->SetActive(true);
        txtRemain->GetNode()->SetActive(true);
    } else {
        imgClaimed->SetActive(true);
        canvasGroup->SetAlpha(ClaimedAlpha);
    }
    if (const auto look = UIAtlasMgr::Get()->GetSpriteByName(sprite, EAtlasType::Lobby)) imgBg->SetSprite(look);
    SetReward(m_onlineTimeConfig ? m_onlineTimeConfig->reward : std::string());
    // Fills the time now instead of leaving old text until the next frame. If no time is left,
    // OnFrame calls back here with Claimable, which does not reach this call again, so the nesting
    // ends there.
    if (state == State::Running) OnFrame();
}

// Cells are kept and reused: after a reward of three entries, one of a single entry refills the
// first cell and hides the other two. An empty string hides them all.
void UIOnlineTimeItem::SetReward(const std::string& rewardStr) {
    const List<List<int>> entries = UtilString::SplitStrToIntArr2(rewardStr);
    for (int i = 0; i < entries.Count(); ++i) {
        // A cell is the grid in a frame of its own size.
        if (i >= rewardGrids.Count())
            rewardGrids.push_back(reward->GetNode()->Parent()->Clone(rewardGroup)->GetInChildren<MoneyGrid>(true));
        rewardGrids[i]->m_Award = entries[i];
        // The clone is of the grid's parent, so the frame is what must be switched on or off, not
        // the grid alone.
        rewardGrids[i]->GetNode()->Parent()->SetActive(true);
        rewardGrids[i]->OnRefresh(true);
    }
    for (int i = entries.Count(); i < rewardGrids.Count(); ++i) rewardGrids[i]->GetNode()->Parent()->SetActive(false);
}

void UIOnlineTimeItem::OnFrame() {
    if (m_state != UIAccumOnlineTimeLogic::Running || !m_onlineTimeConfig) return;
    // The condition is in minutes and the online time in seconds: a 10 minute step with 540
    // seconds online leaves 60, and with 600 leaves 0, which makes it claimable.
    const int left = m_onlineTimeConfig->condition * 60 - Logic().GetShowOnlineTime();
    // Only the drawing changes here: nothing is sent, and the row keeps its place until the window
    // sorts again.
    if (left < 1) return RefreshUI(UIAccumOnlineTimeLogic::Claimable);
    // The count moves by whole seconds: nothing is laid out again in between.
    if (left == std::exchange(m_shownLeft, left)) return;
    txtTime->SetText(UtilString::ConvertSeconds(left, HourDigits));
}

// Leaves the row as it is; a claim that is not granted therefore needs nothing undone.
void UIOnlineTimeItem::OnClickReward() {
    Logic().SendAccumOnlineTimeGetReward(m_itemId);
}

void UIOnlineTimeItem::OnGetReward(int propTime) {
    if (m_onlineTimeConfig)
        UtilUI::Get()->RewardFlyAnimation(rewardGroup->Position(), m_onlineTimeConfig->reward, propTime);
    // The step is marked before the panel and the lobby float are refreshed below, so what they
    // read from the logic already counts this claim.
    if (AccumOnlimeTime* step = Logic().GetAccumOnlimeTime(m_itemId)) step->isClaimed = 1;
    RefreshUI(UIAccumOnlineTimeLogic::Claimed);
    if (const auto floats = UI::Get()->FindWindow<UIBookActivityFloatWindow>())
        if (const auto panel = floats->OnlineTimePanel()) panel->SetPanel();
    if (LogicMgr::Get()->m_newLobbyLogic)
        LogicMgr::Get()->m_newLobbyLogic->RefreshLobbyCaseFloat(LobbyFloatRedPointType::AccumOnlineTime);
}

// The list

void UIAccumOnlineTimeWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnTips->onClick.Add(this, &UIAccumOnlineTimeWindow::OnClickTips);
}

void UIAccumOnlineTimeWindow::ShowWindow() {
    Show();
    RefreshUI();
}

void UIAccumOnlineTimeWindow::RefreshUI() {
    // Makes the next OnFrame write the countdown whatever the server time is.
    m_shownSecond = -1;
    txtEndTime->SetText(UtilTime::GetCountDownTime(Logic().GetOnlineTimeEndTime()));
    // The list shows from its top.
    scrollView->SetVerticalPosition(1);
    // Must come before the ids are copied, since the rows follow the order of that copy.
    Logic().ReSortAccumOnlineTimeList();
    accumOnlineTimes.clear();
    for (const AccumOnlimeTime& step : Logic().accumOnlineTimeList) accumOnlineTimes.push_back(step.id);
    for (int i = 0; i < accumOnlineTimes.Count(); ++i) {
        if (i >= accumOnlimeTimeItems.Count())
            accumOnlimeTimeItems.push_back(onlineTimeItem->GetNode()->Clone(content)->Get<UIOnlineTimeItem>());
        // Places are set on every pass so that the drawn order follows the sorted list. Rows start
        // at place 1: three steps take places 1 to 3.
        accumOnlimeTimeItems[i]->GetNode()->SetSiblingIndex(i + 1);
        accumOnlimeTimeItems[i]->SetActive(true);
        accumOnlimeTimeItems[i]->SetItem(accumOnlineTimes[i]);
    }
    // Rows beyond the current steps are hidden, not destroyed, and serve again when the list
    // grows.
    for (int i = accumOnlineTimes.Count(); i < accumOnlimeTimeItems.Count(); ++i)
        accumOnlimeTimeItems[i]->SetActive(false);
}

void UIAccumOnlineTimeWindow::OnFrame() {
    UIPopupWindow::OnFrame();
    const int now = UtilTime::GetServerTime();
    // Runs every frame but rewrites the text only when the server second has changed.
    if (now == std::exchange(m_shownSecond, now)) return;
    txtEndTime->SetText(UtilTime::GetCountDownTime(Logic().GetOnlineTimeEndTime()));
}

void UIAccumOnlineTimeWindow::OnClickTips() {
    UI::Get()->GetWindow<UIAccumOnlineTimeRuleWindow>()->ShowWindow();
}

void UIAccumOnlineTimeWindow::OnClickCancle() {
    Hide();
}

// The rules

void UIAccumOnlineTimeRuleWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnOk->onClick.Add(this, &UIAccumOnlineTimeRuleWindow::OnClickCancel);
}

void UIAccumOnlineTimeRuleWindow::ShowWindow() {
    Show();
    const int hours = UserData().accumulateTimeConf;
    const auto rows = Config::Get()->accumulate_time_task;
    const int count = rows ? rows->values().Count() : 0;
    // The last step is looked up by the row count, so ids are taken to run from 1 without gaps:
    // with 5 rows, id 5 gives the longest time quoted. With no such row the text shows 0.
    const auto last = count > 0 ? rows->GetConfig(count) : nullptr;
    txtContent->SetText(Concat(Text("^text_accum_online_time_tips1", hours), Text("^text_accum_online_time_tips2"),
                               Text("^text_accum_online_time_tips3", hours),
                               Text("^text_accum_online_time_tips4", last ? last->condition : 0)));
}

void UIAccumOnlineTimeRuleWindow::OnClickCancel() {
    Hide();
}

} // namespace Zandrel
