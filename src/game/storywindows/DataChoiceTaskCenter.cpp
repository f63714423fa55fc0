/*
 * Combines a book's task list and reward from its config with the unlocked ids and claim flag from
 * its reading record, and derives the red dots from both. The two Init calls may come in either
 * order, and the first one that has data creates the switches. Progress then lights a task's own
 * dot, and the total dot is worked out again from the award dot and the tasks' dots.
 */
#include "game/storywindows/DataChoiceTaskCenter.h"

#include "game/kernel/util/UtilString.h"
#include "game/net/records/books/BookRecords.h"
#include "game/playerdata/LocalSwitch.h"

namespace Zandrel {

void DataChoiceTaskCenter::InitConfig(int bigBookId, const Shared<HideOptionConfigInfo>& config) {
    if (!tasks.empty() || !config) return;
    bookId = bigBookId;
    award = UtilString::SplitToInt(config->rewardStr, ',');
    for (const List<int>& entry : config->task) {
        if (entry.Count() < 2) continue;
        // An entry {7, 2} in book 12 becomes picture task 7, with its dot kept under "12_7".
        tasks.push_back(MakeShared<DataChoiceTask>(DataChoiceTask{
            entry[0], entry[1], MakeShared<LocalSwitch>(Concat(bigBookId, "_", entry[0]), false, true)}));
    }
    CreateSwitches();
    RefreshRedPoint();
}

void DataChoiceTaskCenter::InitProgress(int bigBookId, const Shared<HideOptionUnLockInfo>& unlock) {
    if (!Progress().empty() || !unlock) return;
    bookId = bigBookId;
    isClaimed = unlock->g;
    m_unlock = unlock;
    for (const int id : std::exchange(m_ownProgress, {}))
        if (!m_unlock->u.Contains(id)) m_unlock->u.push_back(id);
    CreateSwitches();
    RefreshRedPoint();
}

void DataChoiceTaskCenter::AddProgress(int taskId) {
    if (!Progress().Contains(taskId)) MutableProgress().push_back(taskId);
    if (IsClaimable()) m_AwardRedPoint->Set(true);
    if (const auto task = GetTaskById(taskId)) {
        task->redPoint->Set(true);
        RefreshRedPoint();
    }
}

void DataChoiceTaskCenter::RefreshRedPoint() {
    // There are no switches until an Init call has had data, so there is nothing to set before
    // that.
    if (!m_TotalRedPoint) return;
    const bool anyTask = tasks.Any([](const Shared<DataChoiceTask>& task) { return task->redPoint->State(); });
    m_TotalRedPoint->Set(m_AwardRedPoint->State() || anyTask);
}

Shared<DataChoiceTask> DataChoiceTaskCenter::GetTaskById(int taskId) const {
    for (const auto& task : tasks)
        if (task->Id == taskId) return task;
    return nullptr;
}

bool DataChoiceTaskCenter::IsClaimable() const {
    // With 3 tasks, 2 unlocked ids give false and 3 give true, as long as the reward is unclaimed.
    return !IsClaimed() && GetFinishedTaskCount() == GetTasksCount();
}

std::string DataChoiceTaskCenter::GetImagePath(int taskId) const {
    return Concat("Books/common/ui_image/hideoption_des/", bookId, "/", taskId);
}

const List<int>& DataChoiceTaskCenter::Progress() const {
    return m_unlock ? m_unlock->u : m_ownProgress;
}

List<int>& DataChoiceTaskCenter::MutableProgress() {
    return m_unlock ? m_unlock->u : m_ownProgress;
}

void DataChoiceTaskCenter::CreateSwitches() {
    // The second Init call keeps the pair made by the first. `bookId` has to be set before this
    // point, as both keys start with it: book 12 gets "12hideoption_award".
    if (m_AwardRedPoint && m_TotalRedPoint) return;
    m_AwardRedPoint = MakeShared<LocalSwitch>(Concat(bookId, "hideoption_award"), false, true);
    m_TotalRedPoint = MakeShared<LocalSwitch>(Concat(bookId, "hideoption_task"), false, true);
}

} // namespace Zandrel
