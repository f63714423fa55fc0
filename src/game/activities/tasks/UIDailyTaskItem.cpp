/*
 * Draws the daily tasks as a sorted list of rows and handles taps on them. The panel sorts the
 * table's rows, gives each an item and calls its RefreshShow, which stores the config, starts the
 * picture's load and the fade, and ends in UpdateShow. Later updates run from UpdatePanel, which
 * checks the day before it redraws the items. Task state is not kept here apart from each item's
 * currentStep; it is read from the task centre whenever it is needed.
 */
#include "game/activities/tasks/UIDailyTaskItem.h"

#include <algorithm>

#include "engine/canvas/Group.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/images/Panel.h"
#include "engine/canvas/text/Label.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/motion/Tweens.h"
#include "engine/templates/Theme.h"
#include "game/activities/TaskCenterLogic.h"
#include "game/activities/TaskLogic.h"
#include "game/activities/tasks/DataDailyTask.h"
#include "game/activities/tasks/UIDailyTaskRewardWindows.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/tasks/ConfigDailyTask.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"
#include "game/ui/UI.h"
#include "game/ui/transitions/WindowTransitionManager.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

constexpr float CompleteAlpha = 0.4f;
constexpr int RemainTimeDayLimit = 1;
constexpr int NoJump = 0;
constexpr auto IconFolder = "lobby/common/ui_image/task_icon/";
constexpr int IconPriority = 255;
/// The rows after the first fade in one after another.
constexpr float FirstEntryDelay = 0.16f, EntryStep = 0.1f, EntrySeconds = 0.3f;

TaskCenterLogic& Centre() {
    return *LogicMgr::Get()->m_TaskCenterLogic;
}

/// How a row's button looks in each of its states.
struct ButtonLook {
    // Both are names of theme colours, looked up with Theme::ColorOf: one for the button's panel,
    // the other for its text.
    const char* fill;
    const char* ink;
};
constexpr ButtonLook ClaimLook{"gold", "onGold"}, WaitLook{"mauve", "textSoft"}, GoLook{"rose", "text"};

} // namespace

REGISTER_COMPONENT(UIDailyTaskRewardItem)
REGISTER_COMPONENT(UIDailyTaskItem)
REGISTER_COMPONENT(UIDailyTaskPanel)

void UIDailyTaskRewardItem::InitShow(const List<int>& reward) {
    // A prop id and a count are both needed, so a shorter list hides the item. The next line
    // brings it back when a reused row gets a full reward.
    if (reward.size() < 2) return GetNode()->SetActive(false);
    GetNode()->SetActive(true);
    imgIcon->RefreshShow({reward[0], reward[1]});
    // The doubling is done in 64 bits so that a large count cannot overflow: a count of 50 reads
    // "x100" for a VIP and "x50" for others.
    txtCount->SetText(Concat("x", UserData().IsVip() ? int64_t{reward[1]} * 2 : reward[1]));
}

void UIDailyTaskItem::OnCreated() {
    btnClaim->onClick.Add(this, &UIDailyTaskItem::OnClickButton);
}

void UIDailyTaskItem::RefreshShow(const Shared<ConfigDailyTask>& configDailyTask, int index, bool isLast) {
    m_ConfigDailyTask = configDailyTask;
    LoadIcon();
    imgLine->SetActive(!isLast);
    // This has to come before UpdateShow, which takes the target from the currentStep set here.
    RefreshReward();
    PlayEntry(index);
    UpdateShow();
}

void UIDailyTaskItem::LoadIcon() {
    iconPath = Concat(IconFolder, m_ConfigDailyTask->taskIcon);
    // Rows are reused, so the picture of the previous task is hidden until the new one is ready.
    imgIcon->GetNode()->SetActive(false);
    const Ref<FileSystemMgr> files = FileSystemMgr::Get();
    if (!files) return;
    // The callback holds its own copy of the path, because iconPath changes as soon as the row is
    // given another task.
    files->LoadFileFromLobby(iconPath,
                             {this,
                              [this, asked = iconPath](const std::string&) {
                                  if (asked == iconPath) OnImageLoaded();
                              }},
                             IconPriority);
}

void UIDailyTaskItem::OnImageLoaded() {
    if (!imgIcon) return;
    // The callback has just matched iconPath to the file that arrived, so this loads the picture
    // of the current task.
    const Shared<Sprite> sprite = ResLoader::LoadSprite(iconPath);
    if (!sprite) return Log::Error("#ERR#未找到资源，图片替换失败{0}", iconPath);
    imgIcon->SetSprite(sprite);
    imgIcon->SetNativeSize();
    imgIcon->GetNode()->SetActive(true);
}

void UIDailyTaskItem::PlayEntry(int index) {
    // Index 0 starts at once, index 1 after 0.16 s, index 2 after 0.26 s and index 3 after 0.36 s.
    delay = index == 0 ? 0 : float(index - 1) * EntryStep + FirstEntryDelay;
    const Ref<Group> fade = GetNode()->GetOrAdd<Group>();
    fade->SetAlpha(0);
    Tweens::Fade(fade, 1, EntrySeconds).Ease(EEase::OutQuad).Delay(delay);
}

void UIDailyTaskItem::RefreshReward() {
    currentStep = Centre().GetDailyTask().GetStep(m_ConfigDailyTask->taskId);
    List<int> reward;
    // The table holds the reward as text: "12,50" becomes {12, 50}, and a piece that is not a
    // number becomes 0.
    for (const std::string& piece : Strings::Split(m_ConfigDailyTask->GetReward(currentStep), ','))
        reward.push_back(Numbers::ParseInt(piece).value_or(0));
    uiDailyTaskRewardItem->InitShow(reward);
}

bool UIDailyTaskItem::IsComplete() const {
    return Centre().GetDailyTask().IsComplete(m_ConfigDailyTask->taskId);
}

bool UIDailyTaskItem::IsClaimable() const {
    return Centre().GetDailyTask().IsClaimable(m_ConfigDailyTask->taskId);
}

void UIDailyTaskItem::UpdateShow() {
    if (!m_ConfigDailyTask) return;
    const DataDailyTask& tasks = Centre().GetDailyTask();
    const int taskId = m_ConfigDailyTask->taskId;
    const bool complete = IsComplete();
    const bool claimable = !complete && IsClaimable();
    // 0 means there is no time to wait for; any other value is the moment the countdown below runs
    // to.
    const int waitUntil = LogicMgr::Get()->m_TaskLogic->GetClaimableTime(m_ConfigDailyTask->GetTaskTypes());
    // The table marks a task without a jump by "0" or by an empty text.
    const bool hasJump = m_ConfigDailyTask->jump != "0" && !m_ConfigDailyTask->jump.empty();

    canvasGroup->SetAlpha(complete ? CompleteAlpha : 1);
    btnClaim->GetNode()->SetActive(!complete);
    imgClaim->SetActive(complete);
    ButtonLook look = ClaimLook;
    // The order of the cases matters: a due claim beats a countdown, and a countdown beats a jump.
    // It decides the look alone, so a row that shows a countdown still follows its jump when
    // tapped.
    if (claimable) {
        txtButton->SetText("^text_claim");
    } else if (waitUntil != 0) {
        txtButton->SetText(UtilString::GetRemainTimeStr(waitUntil, RemainTimeDayLimit, EMulTextType::FirstUpper));
        look = WaitLook;
    } else if (hasJump) {
        txtButton->SetText("^text_go");
        look = GoLook;
    } else {
        // Nothing is due and there is nowhere to go: the button keeps the claim text in the
        // waiting colours, and a tap does nothing.
        txtButton->SetText("^text_claim");
        look = WaitLook;
    }
    imgBtnBottom->SetColor(Theme::ColorOf(look.fill));
    txtButton->SetColor(Theme::ColorOf(look.ink));

    const int target = m_ConfigDailyTask->GetCondition(currentStep);
    // Progress can pass the target of the current step, so it is capped: 7 of 5 reads "5/5", which
    // also keeps the fill within its track.
    const int progress = std::min(tasks.GetProgress(taskId), target);
    txtDes->SetText(LogicMgr::Get()->m_TaskLogic->GetTaskDes(m_ConfigDailyTask->GetTaskTypes(), target));
    txtProgress->SetText(Format("{0}/{1}", progress, target));
    // The fill spans its share of the track whenever the track is laid out: a row filled before the list has given it
    // its width would otherwise show an empty bar at 1/1 until the next second's update.
    const float share = target > 0 ? float(progress) / float(target) : 1.f;
    Node& fill = imgProgress->OwnNode();
    fill.SetAnchors({0, 0}, {share, 1});
    fill.SetOffsetMin({0, 0});
    fill.SetOffsetMax({0, 0});
    // A claim moves the stored step while the row is on screen. This renews the reward and
    // currentStep, and the target and text above follow at the next update.
    if (currentStep != tasks.GetStep(taskId)) RefreshReward();
}

void UIDailyTaskItem::OnClickButton() {
    if (!m_ConfigDailyTask || IsComplete()) return;
    // The state is asked again at the tap, since it may have changed after the button was last
    // drawn.
    if (!IsClaimable()) {
        if (m_ConfigDailyTask->jump != "0" && !m_ConfigDailyTask->jump.empty())
            WindowTransitionManager::Get()->ExecuteTransition(m_ConfigDailyTask->jump);
        return;
    }
    // The VIP window also takes rows that have a video, because it leads on to the video window
    // itself.
    if (Centre().IsShowVipReward())
        UI::Get()->GetWindow<UIDailyTaskVipRewardWindow>()->ShowWindow(m_ConfigDailyTask);
    else if (m_ConfigDailyTask->video == 1)
        UI::Get()->GetWindow<UIDailyTaskVideoRewardWindow>()->ShowWindow(m_ConfigDailyTask);
    else
        UIDailyTaskVipRewardWindow::Claim(m_ConfigDailyTask, 0);
}

void UIDailyTaskPanel::RefreshShow() {
    txtTime->SetText("^task_daily_reset", "");
    DataDailyTask& tasks = Centre().GetDailyTask();
    List<Shared<ConfigDailyTask>> rows = Config::Get()->daily_task->values();
    // Claimable rows come first, then open ones, then completed ones, each group by key. If key 1
    // is complete, 2 open and 3 claimable, the order is 3, 2, 1.
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        const bool claimA = tasks.IsClaimable(a->taskId), claimB = tasks.IsClaimable(b->taskId);
        if (claimA != claimB) return claimA;
        const bool doneA = tasks.IsComplete(a->taskId), doneB = tasks.IsComplete(b->taskId);
        if (doneA != doneB) return !doneA;
        return a->GetKeyID() < b->GetKeyID();
    });
    for (int i = 0; i < rows.Count(); ++i) {
        // Items are cloned from the template when the list outgrows those already made; later
        // refreshes fill the same ones again.
        if (i >= m_Items.Count()) {
            const Ref<Node> row = uIDailyTaskItem->Clone(content);
            row->SetActive(true);
            m_Items.push_back(row->Get<UIDailyTaskItem>());
        }
        m_Items[i]->GetNode()->SetSiblingIndex(i);
        m_Items[i]->RefreshShow(rows[i], i, i == rows.Count() - 1);
    }
    UpdatePanel();
}

void UIDailyTaskPanel::UpdatePanel() {
    // The time goes first: if the day has turned, the tasks are cleared and sorted anew before the
    // rows are drawn.
    RefreshTime();
    for (const auto& item : m_Items) item->UpdateShow();
    imgVip->SetActive(UserData().IsVip());
}

void UIDailyTaskPanel::RefreshTime() {
    // The countdown runs to the player's next midnight, which is the start of the current day in
    // their time zone plus one day.
    const int dayStart = UtilTime::GetDayZeroHourSecond(UtilTime::GetServerTime(), UserData().m_TimeZoneOffset);
    txtExpireTime->SetText(UtilString::GetRemainTimeStr(int64_t{dayStart} + UtilTime::DAY_SECOND, RemainTimeDayLimit,
                                                        EMulTextType::FirstUpper));
    // Clearing changes both steps and order, so the whole list is refreshed. RefreshShow comes
    // back here through UpdatePanel, so ExpireDailyTask has to leave the data valid, or the two
    // would call each other without end.
    if (!Centre().IsDataValid()) {
        Centre().ExpireDailyTask();
        RefreshShow();
    }
}

} // namespace Zandrel
