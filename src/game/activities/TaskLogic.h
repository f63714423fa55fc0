#pragma once

#include "game/activities/ETaskKey.h"
#include "game/kernel/Prelude.h"

namespace Zandrel {

struct BookTaskProgress;

/// The hub that every feature reports task progress to. It routes each report, in a fixed order, to every feature
/// that counts tasks, and answers the tables' questions about configured tasks. A task's type list is its type first,
/// then that type's parameters; new types are those of the achievement and daily-task tables, old types (key - 100)
/// those of the bonus rewards, limit tasks, premium option and player level.
///
/// Reporters in the reader clear `bookTaskProgressList`, report, then call `PlayBookTaskProgress`.
class TaskLogic : public Object {
public:
    TaskLogic();

    /// `parameters` is empty but for `ChapterPeriodKey`, whose one parameter is the report's Unix time.
    void UpdateTask(ETaskKey taskKey, int num, EFinishTaskType reduce = EFinishTaskType::add,
                    const List<int>& parameters = {});
    /// Shows, in the reader, the progress gathered in `bookTaskProgressList`.
    void PlayBookTaskProgress();
    /// Adds to the tasks of a key, and shows just that progress.
    void UpdateBookTask(ETaskKey taskKey, int num);
    /// By prompt type, then task id.
    void SortBookTaskProgress();
    static bool Compare(const BookTaskProgress& task1, const BookTaskProgress& task2);

    /// A type that the table of new types lacks stands for itself.
    int GetTaskType(int taskKey, bool isNewTask) const;
    int GetTaskKey(int taskType, bool isNewTask) const;
    int GetNewTaskType(int taskKey) const;
    int GetOldTaskType(int taskKey) const;
    int GetNewTaskKey(int taskType) const;
    int GetOldTaskKey(int taskType) const;
    /// Whether a report under the key counts for a task of these types.
    bool IsType(const List<int>& types, int taskKey, bool isNewTask, const List<int>& parameters) const;
    /// The progress to show and compare: for keys that the player data knows, its value instead of the stored one.
    int GetProgress(const List<int>& types, int progress, bool isNewType) const;
    /// Whether the target is reached.
    bool IsTaskFinish(const List<int>& types, int condition, int progress, bool isNewTask) const;
    /// "^text_new_task_des" and the type, filled in and worded for the count.
    std::string GetTaskDes(const List<int>& types, int needProgress) const;
    /// For a daily login task, the Unix time of its next claim; 0 when it may be claimed now, or for other types.
    int GetClaimableTime(const List<int>& types) const;

    List<Shared<BookTaskProgress>> bookTaskProgressList;
    /// Key to new type, and back.
    Dict<int, int> newTaskKeyDic;
    Dict<int, int> newTaskTypeDic;

private:
    void InitTaskKey();
    /// The start of the player's day, in their zone.
    static int TodayStart();
    /// The last daily login claim is today, so the hours rule holds.
    static bool ClaimedToday();
};

} // namespace Zandrel
