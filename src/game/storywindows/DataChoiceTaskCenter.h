#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

class LocalSwitch;
struct HideOptionConfigInfo;
struct HideOptionUnLockInfo;

/// One hidden branch of a book, revealed by a text or a picture once it has been reached.
struct DataChoiceTask {
    int Id = 0;
    /// 1 a text, 2 a picture.
    int desType = 0;
    /// Unlocked, and its detail not opened yet.
    Shared<LocalSwitch> redPoint;

    bool HasImage() const { return desType == 2; }
    bool HasDescription() const { return desType == 1; }
};

/// The hidden-option tasks of one book, in every language, keyed by its big book id; and the reward for all of them.
/// The unlocked ids are those of the reading record, so that ids it learns later are seen here too.
class DataChoiceTaskCenter : public Object {
public:
    /// Each runs only while its part is still empty, so a record that arrives later fills it in then.
    void InitConfig(int bigBookId, const Shared<HideOptionConfigInfo>& config);
    void InitProgress(int bigBookId, const Shared<HideOptionUnLockInfo>& unlock);
    /// An id counts once. One that is not among the tasks still counts, and lights no task's dot.
    void AddProgress(int taskId);
    void RefreshRedPoint();

    Shared<DataChoiceTask> GetTaskById(int taskId) const;
    int GetTasksCount() const { return tasks.Count(); }
    int GetFinishedTaskCount() const { return Progress().Count(); }
    bool IsTaskFinish(const DataChoiceTask& task) const { return Progress().Contains(task.Id); }
    bool IsClaimed() const { return isClaimed == 1; }
    /// All tasks unlocked, and not claimed; also for a book with no tasks at all.
    bool IsClaimable() const;
    std::string GetImagePath(int taskId) const;
    /// The second number of the reward, or 0.
    int GetAwardAmount() const { return award.Count() >= 2 ? award[1] : 0; }
    const List<int>& Progress() const;

    int bookId = 0;
    List<Shared<DataChoiceTask>> tasks;
    List<int> award;
    int isClaimed = 0;
    Shared<LocalSwitch> m_AwardRedPoint;
    Shared<LocalSwitch> m_TotalRedPoint;

private:
    void CreateSwitches();
    List<int>& MutableProgress();

    /// Shared with the reading record; without one the ids are kept here.
    Shared<HideOptionUnLockInfo> m_unlock;
    List<int> m_ownProgress;
};

} // namespace Zandrel
