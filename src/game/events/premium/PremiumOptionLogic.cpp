/*
 * Builds the challenge's ladder from JSON and tracks the player's place on it. Init merges the
 * player's saved progress with the configured stages into taskStages and stageAwards, two lists of
 * equal length that are both indexed by got. AddTask then raises progress up to the current
 * target, and the claim's reply handler moves got on. Until a ladder is built the lists are empty
 * and AllClaimed is true, which keeps the other methods from indexing them.
 */
#include "game/events/premium/PremiumOptionLogic.h"

#include "engine/canvas/text/Label.h"
#include "game/activities/TaskLogic.h"
#include "game/activities/centre/UIActivityItem.h"
#include "game/config/Texts.h"
#include "game/events/premium/UIActivityPremiumOptionWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/playerdata/EventData.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/ui/UI.h"
#include "game/ui/waiting/UIWaitforLoadingWindow.h"

namespace Zandrel {
namespace {

constexpr auto StartTimeKey = "OptionStartTime";
constexpr int RemainDayLimit = 1;

// The key is ignored: the first entry met gives the value, and an empty dictionary gives 0.
int FirstValue(const Dict<std::string, int>& values) {
    for (const auto& [key, value] : values) return value;
    return 0;
}

} // namespace

void PremiumOptionLogic::Init(const Shared<DataCustomActivity>& row,
                              const Shared<DataUserCustomActivity>& userCustomActivity,
                              const Shared<DataCustomExtendConfig>& activeConfig, bool dayFirstLogin) {
    CustomActivityLogic::Init(row, userCustomActivity, activeConfig, dayFirstLogin);
    try {
        if (userCustomActivity && !userCustomActivity->extendInfo.empty())
            m_DataPremiumOption =
                MakeShared<DataPremiumOption>(Json::Read<DataPremiumOption>(userCustomActivity->extendInfo));
        if (!activeConfig) return;
        if (!m_DataPremiumOption) m_DataPremiumOption = MakeShared<DataPremiumOption>();
        // Only the task list is taken from the config, so the progress and claims read from the
        // player's record above survive.
        if (!activeConfig->extendConfig.empty())
            m_DataPremiumOption->taskList = Json::Read<DataPremiumOption>(activeConfig->extendConfig).taskList;
    } catch (const JsonError& error) {
        Log::Warning(Format("The challenge does not read: {}", error.what()));
        // If the player's record was read before the failure, Init goes on with it; with nothing
        // read there is no ladder to build.
        if (!m_DataPremiumOption) return;
    }
    if (!m_DataPremiumOption) return;
    progress = FirstValue(m_DataPremiumOption->progress);
    got = FirstValue(m_DataPremiumOption->got);
    const List<List<std::string>>& rows = m_DataPremiumOption->taskList;
    // Sized before the loop so that rows can arrive in any order, each written to its own stage's
    // index.
    taskStages = List<int>(std::vector<int>(rows.Count(), 0));
    stageAwards = List<std::string>(std::vector<std::string>(rows.Count()));
    for (const List<std::string>& cells : rows) {
        // The cells are task type, stage from 1, target and award. A row with stage 2 and target
        // 300 sets taskStages[1] to 300.
        if (cells.Count() < 4) continue;
        taskType = Numbers::ParseInt(cells[0]).value_or(taskType);
        const int stage = Numbers::ParseInt(cells[1]).value_or(0);
        // A stage outside the ladder is left out.
        if (stage < 1 || stage > rows.Count()) {
            Log::Warning(Format("The challenge's stage {} lies outside 1 to {}", stage, rows.Count()));
            continue;
        }
        taskStages[stage - 1] = Numbers::ParseInt(cells[2]).value_or(0);
        stageAwards[stage - 1] = cells[3];
    }
}

void PremiumOptionLogic::AddTask(ETaskKey taskKey, int num) {
    const auto tasks = LogicMgr::Get()->m_TaskLogic;
    // Type 0 never counts, so a ladder whose type was not read takes no progress.
    if (!tasks || !IsValid() || tasks->GetTaskType(int(taskKey), false) != taskType || taskType == 0) return;
    // Also guards the index below: got lies within taskStages only while a stage is unclaimed.
    if (AllClaimed() || TaskFinish()) return;
    // What exceeds the target is dropped: at 280 of 300, a report of 50 leaves 300, not 330.
    progress = std::min(progress + num, taskStages[got]);
}

bool PremiumOptionLogic::TaskFinish() const {
    // AllClaimed must be tested first, as got is then past the last stage.
    return !AllClaimed() && progress >= taskStages[got];
}

std::pair<int, std::string> PremiumOptionLogic::GetNowTask() const {
    // The window recognises this case by the empty award and draws a full bar.
    if (AllClaimed() || TaskFinish()) return {0, ""};
    return {taskStages[got], stageAwards[got]};
}

// Compares the start time saved at the last opening with the current one, so a new run lights the
// dot again until OpenWindow saves its start.
bool PremiumOptionLogic::RefreshShowRedpoint() {
    return IsValid() && activity && ISavedPrefs::GetInt(StartTimeKey, 0, true) != activity->startTime;
}

bool PremiumOptionLogic::HaveRedPoint() {
    return TaskFinish();
}

void PremiumOptionLogic::InitShow(const Ref<UIActivityItem>& item) {
    InitTimedShow(item);
}

void PremiumOptionLogic::UpdateShow(const Ref<UIActivityItem>& item) {
    CustomActivityLogic::UpdateShow(item);
    if (!activity) return;
    if (IsValid())
        item->txtTime->SetText(
            UtilString::GetRemainTimeStr(activity->endTime, RemainDayLimit, EMulTextType::FirstUpper));
    else if (activity->IsShow())
        item->txtTime->SetText(Text("^text_rebate_end"));
    // The shade shows whenever it is not running.
    item->imgShade->SetActive(!IsValid());
}

void PremiumOptionLogic::OnClickItem(const Ref<UIActivityItem>&) {
    OpenWindow();
}

bool PremiumOptionLogic::OpenWindow() {
    if (!IsValid() || !UI::Get()) return false;
    UI::Get()->ShowWindow<UIWaitforLoadingWindow>()->OpenWindow<UIActivityPremiumOptionWindow>();
    // Saved only once the window is really being opened; a refused opening leaves the new-run dot
    // lit.
    ISavedPrefs::SetInt(StartTimeKey, activity->startTime, true);
    return true;
}

} // namespace Zandrel
