/*
 * Carries the player's limit tasks from trigger to claimed reward. Init builds one template for
 * each config row and must run before ParseLimitTask, which copies the service's progress onto
 * those templates and lists the triggered or claimed ones as the player's. Both lists share the
 * same objects, so progress written through one is seen through the other. UpdateProgress feeds
 * counts to AddProgress, which acts as a threshold is crossed. Clicks open the task window or send
 * a claim, whose continuation waits in OnGetReward until a reply or failure takes it.
 */
#include "game/activities/limittask/UILimitTaskLogic.h"

#include <algorithm>

#include "engine/canvas/text/Label.h"
#include "engine/core/Json.h"
#include "game/activities/ETaskKey.h"
#include "game/activities/centre/UIActivityItem.h"
#include "game/activities/limittask/UILimitTaskWindow.h"
#include "game/activities/tasks/UIGetBoxRewardWindow.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/tasks/ConfigLimitTask.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/events/TaskRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/UserFeatureRecords.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

/// Old task types are the key less this.
constexpr int OldTypeOffset = 100;
constexpr int RemainDayLimit = 1;

// Null when the config, its table or the row is absent, so callers test the result before using
// it.
Shared<ConfigLimitTask> RowOf(int taskId) {
    const auto config = Config::Get();
    return config && config->limit_time_task ? config->limit_time_task->Find(taskId) : nullptr;
}

// Compared with the server's clock. A limitTime of 2 ends two HOUR_SECOND spans after startTime.
int Deadline(const LimitTask& task, const ConfigLimitTask& row) {
    return task.startTime + row.limitTime * UtilTime::HOUR_SECOND;
}

// From a progress of 5 and a pr of 2, value gives 2, reduce gives 3 and the default gives 7.
// Reducing stops at 0, so 1 less 2 is 0.
void Change(int& progress, int pr, EFinishTaskType type) {
    switch (type) {
        case EFinishTaskType::value: progress = pr; break;
        case EFinishTaskType::reduce: progress = std::max(0, progress - pr); break;
        default: progress += pr; break;
    }
}

// Numbers may come as JSON numbers or as text: "12" reads as 12, and text that does not parse
// reads as 0.
int ReadInt(const Json& member) {
    return member.IsNumber() ? member.AsInt() : Numbers::ParseInt(member.ToText()).value_or(0);
}

// Null when the field is absent, is no object or lacks the id; the caller then keeps the value the
// task started with.
const Json* MemberOf(const Json& root, std::string_view field, const std::string& id) {
    const Json* object = root.Find(field);
    return object && object->IsObject() ? object->Find(id) : nullptr;
}

/// The last member of `p` counts.
int LastOf(const Json& progress) {
    // A bare number or text is the progress itself. An object walked as 3 and then 5 gives 5, and
    // an empty one gives 0.
    if (!progress.IsObject()) return ReadInt(progress);
    int last = 0;
    for (const auto& [name, value] : progress.AsObject()) last = ReadInt(value);
    return last;
}

} // namespace

void UILimitTaskLogic::Init() {
    allLimitTasks.clear();
    const auto config = Config::Get();
    if (!config || !config->limit_time_task) return;
    for (const auto& row : config->limit_time_task->values())
        allLimitTasks.push_back(MakeShared<LimitTask>(LimitTask{.id = row->id}));
}

void UILimitTaskLogic::ParseLimitTask(const std::string& jsonStr) {
    auto& user = UserData();
    if (jsonStr.empty()) {
        // A disabled task reads as running and its deadline check fails, so the float, the pop-up
        // and the red point all go while the player's list stays as it was.
        if (user.curLimitTask) user.curLimitTask->enable = false;
        return;
    }
    const auto root = Json::TryParse(jsonStr);
    if (!root || !root->IsObject()) {
        Log::Warning("The limit tasks do not read: {}", jsonStr);
        if (user.curLimitTask) user.curLimitTask->enable = false;
        return;
    }
    const Json* triggers = root->Find("t");
    if (triggers && triggers->IsObject()) {
        for (const auto& [id, trigger] : triggers->AsObject()) {
            LimitTask read{.id = Numbers::ParseInt(id).value_or(0), .triggerPr = ReadInt(trigger)};
            if (const Json* p = MemberOf(*root, "p", id)) read.finishPr = LastOf(*p);
            if (const Json* r = MemberOf(*root, "r", id)) read.isClaimed = ReadInt(*r);
            if (const Json* st = MemberOf(*root, "st", id)) read.startTime = ReadInt(*st);
            const auto task = MakeShared<LimitTask>(read);
            // The trigger state is running once triggerPr has reached the row's triggerNumber. A
            // claimed task reads as claimed instead and gets no mark here, which is why the list
            // below also tests isClaimed.
            if (GetLimitTaskState(task, nullptr, ELimitTaskStateType::Trigger) == StateRunning) task->isTriger = 1;
            for (const auto& templ : allLimitTasks) {
                if (templ->id != task->id) continue;
                // Copied field by field, since the template must remain the same object: the
                // player's list is filled with the templates, not with what was read here.
                templ->isClaimed = task->isClaimed;
                templ->startTime = task->startTime;
                templ->finishPr = task->finishPr;
                templ->triggerPr = task->triggerPr;
                templ->isTriger = task->isTriger;
            }
        }
    }
    // The player's tasks are the templates that have been triggered; a claimed one was.
    user.limitTaskList.clear();
    for (const auto& templ : allLimitTasks)
        if (templ->isTriger == 1 || templ->isClaimed == 1) user.limitTaskList.push_back(templ);
    user.curLimitTask = nullptr;
    MakeCurrent();
}

// The first task in sorted order becomes current, so a claimed one is chosen only when no
// unclaimed one is left. Enabling it matters, because a disabled task counts as running whatever
// its progress.
void UILimitTaskLogic::MakeCurrent() {
    auto& user = UserData();
    userTriggeredLimitTasks = GetUserLimitTasks();
    user.curLimitTask = userTriggeredLimitTasks.empty() ? nullptr : userTriggeredLimitTasks.front();
    if (user.curLimitTask) user.curLimitTask->enable = true;
}

// A key of 103 stands for type 3. Finish progress goes to one task at most, while trigger progress
// goes to each row waiting on that type.
void UILimitTaskLogic::UpdateProgress(int taskKey, int num, EFinishTaskType reduce, ELimitTaskStateType stateType) {
    const int type = taskKey - OldTypeOffset;
    const auto config = Config::Get();
    if (!config || !config->limit_time_task) return;
    if (stateType == ELimitTaskStateType::Finish) {
        const auto row =
            config->limit_time_task->FindFirst([type](const auto& r) { return r.finishCondition == type; });
        const auto current = UserData().curLimitTask;
        // Finish progress counts only for the current task; other triggered tasks do not advance
        // until they become current.
        if (row && current && current->id == row->id) AddProgress(row->id, num, reduce, stateType);
        return;
    }
    for (const auto& row : config->limit_time_task->values())
        if (row->GetTriggerType() == type) AddProgress(row->id, num, reduce, stateType);
}

// Reads the state before and after the change, so that the follow-up runs only on the step that
// crosses the threshold. With a triggerNumber of 3, going from 2 to 3 turns waiting into running
// and starts the task; going on to 4 is running both times and starts nothing. Returns the task
// once its threshold is met, else null, though the progress has changed either way.
Shared<LimitTask> UILimitTaskLogic::AddProgress(int taskId, int pr, EFinishTaskType calculateType,
                                                ELimitTaskStateType stateType) {
    const auto task = GetLimitTask(taskId, stateType);
    if (!task) return nullptr;
    const int before = GetLimitTaskState(task, nullptr, stateType);
    const bool finish = stateType == ELimitTaskStateType::Finish;
    Change(finish ? task->finishPr : task->triggerPr, pr, calculateType);
    const int after = GetLimitTaskState(task, nullptr, stateType);
    if (finish) {
        if (after != StateDue) return nullptr;
        if (before == StateRunning) OnLimitTaskFinish();
        return task;
    }
    if (after != StateRunning) return nullptr;
    if (before == StateWaiting) TouchOffLimitTask(taskId);
    return task;
}

// Starts a task's clock. The template is reset before it joins the player's list, because
// MakeCurrent sorts by the claimed flag and the time checks read startTime.
void UILimitTaskLogic::TouchOffLimitTask(int taskId) {
    auto& tasks = UserData().limitTaskList;
    // A task already listed keeps its start time and progress, so being triggered again does not
    // restart its clock.
    if (tasks.Any([taskId](const auto& task) { return task->id == taskId; })) return MakeCurrent();
    const auto templ = GetLimitTask(taskId, ELimitTaskStateType::Trigger);
    if (!templ) return;
    templ->startTime = UtilTime::GetServerTime();
    templ->finishPr = 0;
    templ->isClaimed = 0;
    templ->isTriger = 1;
    tasks.push_back(templ);
    // IsPopUpDue requires this mark to be 1.
    ISavedPrefs::SetInt(ISavedPrefs::FirstTriggerLimitTask, 1, true);
    MakeCurrent();
}

// Finish looks among the player's triggered tasks, Trigger among all templates; null when the id
// is in neither place searched.
Shared<LimitTask> UILimitTaskLogic::GetLimitTask(int taskId, ELimitTaskStateType stateType) const {
    const auto& tasks = stateType == ELimitTaskStateType::Finish ? UserData().limitTaskList : allLimitTasks;
    for (const auto& task : tasks)
        if (task->id == taskId) return task;
    return nullptr;
}

List<Shared<LimitTask>> UILimitTaskLogic::GetUserLimitTasks() {
    // Sorted apart, since the order looks the tasks up in the list itself.
    List<Shared<LimitTask>> sorted = UserData().limitTaskList;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [this](const auto& x, const auto& y) { return SortLimitTask(x->id, y->id) < 0; });
    UserData().limitTaskList = sorted;
    return sorted;
}

// Unclaimed tasks come first, then lower ids: with 3 claimed, the tasks 3, 5 and 7 sort as 5, 7,
// 3.
int UILimitTaskLogic::SortLimitTask(int x, int y) const {
    if (x == y) return 0;
    const auto first = GetLimitTask(x, ELimitTaskStateType::Finish);
    const auto second = GetLimitTask(y, ELimitTaskStateType::Finish);
    const bool firstClaimed = first && first->isClaimed == 1, secondClaimed = second && second->isClaimed == 1;
    if (firstClaimed != secondClaimed) return firstClaimed ? 1 : -1;
    return x < y ? -1 : 1;
}

// The same progress is judged against a different threshold for each state type. For Trigger,
// short of the number is waiting and reaching it is running; for Finish, short of it is running
// and reaching it is due. A null or disabled task and a missing row all read as running, so
// callers may pass a null current task. The deadline plays no part here.
int UILimitTaskLogic::GetLimitTaskState(const Shared<LimitTask>& task, Shared<ConfigLimitTask> config,
                                        ELimitTaskStateType stateType) const {
    if (!task || !task->enable) return StateRunning;
    if (task->isClaimed == 1) return StateClaimed;
    if (!config) config = RowOf(task->id);
    if (!config) return StateRunning;
    if (stateType == ELimitTaskStateType::Finish)
        return task->finishPr < config->finishNumber ? StateRunning : StateDue;
    return task->triggerPr >= config->triggerNumber ? StateRunning : StateWaiting;
}

bool UILimitTaskLogic::IsActivityValid() const {
    return UserData().enableLimitTask == 1;
}

bool UILimitTaskLogic::CheckLimitTask() const {
    const auto task = UserData().curLimitTask;
    return task && task->isClaimed != 1 && GetLimitTaskState(task, nullptr, ELimitTaskStateType::Finish) == StateDue;
}

// True while the task is enabled and its deadline still lies ahead; false from the very second of
// the deadline, and also without a row.
bool UILimitTaskLogic::IsExpired(const LimitTask& task) const {
    const auto row = RowOf(task.id);
    return task.enable && row && UtilTime::GetServerTime() < Deadline(task, *row);
}

bool UILimitTaskLogic::IsShowFloatingPanel() const {
    const auto task = UserData().curLimitTask;
    return task && task->isClaimed == 0 && IsExpired(*task) && IsActivityValid();
}

// A claimed task or no task at all is never due, so neither needs a test of its own here.
bool UILimitTaskLogic::HasReward() const {
    return GetLimitTaskState(UserData().curLimitTask, nullptr, ELimitTaskStateType::Finish) == StateDue;
}

bool UILimitTaskLogic::IsPopUpDue() const {
    const auto task = UserData().curLimitTask;
    return task && task->isClaimed == 0 && task->isTriger == 1 &&
           ISavedPrefs::GetInt(ISavedPrefs::FirstTriggerLimitTask, 0, true) == 1 && IsExpired(*task) &&
           IsActivityValid();
}

bool UILimitTaskLogic::HaveRedPoint() {
    return HasReward();
}

bool UILimitTaskLogic::IsShow() {
    return SystemActivityLogic::IsShow() && IsShowFloatingPanel();
}

void UILimitTaskLogic::InitShow(const Ref<UIActivityItem>& activityItem) {
    SystemActivityLogic::InitShow(activityItem);
    // The time text sits in the time row, which shows with it.
    activityItem->imgTime->SetActive(true);
    activityItem->txtTime->GetNode()->SetActive(true);
}

void UILimitTaskLogic::UpdateShow(const Ref<UIActivityItem>& activityItem) {
    SystemActivityLogic::UpdateShow(activityItem);
    activityItem->txtTime->SetLiteralText(
        UtilString::GetRemainTimeStr(GetEndTime(), RemainDayLimit, EMulTextType::FirstUpper));
}

void UILimitTaskLogic::OnClickItem(const Ref<UIActivityItem>& activityItem) {
    if (IsActivityValid()) OpenOrClaim({});
}

// The click is reported after the panel has been opened or the claim sent, and only when there is
// a current task.
void UILimitTaskLogic::OnClickFloating(Action<> claimed) {
    OpenOrClaim(std::move(claimed));
    if (const auto task = UserData().curLimitTask) TATools::SendLimitTask(task->id);
}

// A due state implies a task, since null reads as running; that is why the id can be taken without
// a test. The continuation is used only for a claim and is not run when the window opens instead.
// A claimed task does nothing.
void UILimitTaskLogic::OpenOrClaim(Action<> claimed) {
    const auto task = UserData().curLimitTask;
    const int state = GetLimitTaskState(task, nullptr, ELimitTaskStateType::Finish);
    if (state == StateRunning) ShowLimitTaskWindow({});
    if (state == StateDue) SendLimitTaskGetRewardReq(task->id, std::move(claimed));
}

// Gives 0 when there is no current task or its row is missing.
int UILimitTaskLogic::GetEndTime() {
    const auto task = UserData().curLimitTask;
    const auto row = task ? RowOf(task->id) : nullptr;
    return row ? Deadline(*task, *row) : 0;
}

// Empty once the deadline has come, so the seconds passed on are at least 1.
std::string UILimitTaskLogic::TimeLeftText(const LimitTask& task) const {
    constexpr int HourDigits = 1;
    const auto row = RowOf(task.id);
    if (!row || !IsExpired(task)) return "";
    return UtilString::ConvertSeconds2(Deadline(task, *row) - UtilTime::GetServerTime(), HourDigits);
}

void UILimitTaskLogic::SendLimitTaskGetRewardReq(int taskId, Action<> callback) {
    // Stored before sending, because a request that does not go out runs it from this member
    // straight away.
    OnGetReward = std::move(callback);
    const SentRequest sent = HttpMsgReq::SendLimitTaskGetRewardReq(taskId);
    // A claim that cannot go out or fails still lets the chapter's end go on, without a box. One whose answer was lost,
    // perhaps after the grant, goes once more for the service's first answer, and the chapter's end waits for it.
    if (!sent) return RunOnGetReward();
    const FailureNotice failed{this, [this](std::optional<int> code) {
                                   // A closed activity is left out because its reply handler runs
                                   // the continuation through OnActivityClosed.
                                   if (code != HttpResultCode::ACTIVITY_CLOSED) RunOnGetReward();
                               }};
    SendAgainWhenLost(sent, HttpMsgId::USER_LIMIT_TASK_GET_REWARD, {}, failed);
}

// The member is emptied before the call, so a continuation that starts another claim keeps the one
// it stores, and a later run does not repeat this one.
void UILimitTaskLogic::RunOnGetReward() {
    const Action<> next = OnGetReward;
    OnGetReward = {};
    next();
}

// The row comes from the claimed id in the request rather than the current task, which may have
// changed while the claim was under way. Without a row or UI there is no box, and the continuation
// runs at once.
void UILimitTaskLogic::HandleLimitTaskGetReward(const ResHeadDef& res, const LimitTaskGetRewardReqDef& req) {
    const auto task = UserData().curLimitTask;
    const auto row = RowOf(req.taskId);
    if (task && task->id == req.taskId) task->isClaimed = 1;
    const Action<> next = OnGetReward;
    OnGetReward = {};
    if (!row || !UI::Get()) return next();
    // The box credits the reward on every way out, and runs the continuation as it closes.
    UI::Get()->GetWindow<UIGetBoxRewardWindow>()->ShowWindow(row->reward, res._pt, next, false);
}

// With the switch at 0, IsActivityValid fails, which hides the float and the pop-up and stops
// clicks on the activity item.
void UILimitTaskLogic::OnActivityClosed() {
    UserData().enableLimitTask = 0;
    // Only the claim's own continuation runs: a claim from the lobby has none, and replays no chapter's end.
    RunOnGetReward();
}

// False when there is no current task or no window; hideAction is then dropped without being run.
bool UILimitTaskLogic::ShowLimitTaskWindow(Action<> hideAction) {
    const auto task = UserData().curLimitTask;
    const auto window = task && UI::Get() ? UI::Get()->GetWindow<UILimitTaskWindow>() : Ref<UILimitTaskWindow>();
    if (!window) return false;
    window->ShowWindow(task, std::move(hideAction));
    return true;
}

namespace {

// Other codes change nothing here; continuing after them is left to the failure notice given with
// the request.
void HandleLimitTaskGetRewardRes(const LimitTaskGetRewardResDef& res, const LimitTaskGetRewardReqDef& req) {
    const auto tasks = LogicMgr::Get()->m_LimitedTaskLogic;
    if (res.code == HttpResultCode::SUCCESS) return tasks->HandleLimitTaskGetReward(res, req);
    if (res.code == HttpResultCode::ACTIVITY_CLOSED) tasks->OnActivityClosed();
}
REPLY_HANDLER(USER_LIMIT_TASK_GET_REWARD, HandleLimitTaskGetRewardRes)

} // namespace

} // namespace Zandrel
