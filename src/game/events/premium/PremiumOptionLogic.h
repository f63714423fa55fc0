#pragma once

#include "game/activities/ActivityLogic.h"
#include "game/activities/ETaskKey.h"

namespace Zandrel {

struct DataPremiumOption;

/// The time-limited challenge (custom activity 15): a ladder of stages on one kind of task, each with a target and
/// an award. Progress stops at the current stage's target until that stage is claimed, and carries over, the
/// targets being cumulative.
class PremiumOptionLogic : public CustomActivityLogic {
public:
    void Init(const Shared<DataCustomActivity>& activity, const Shared<DataUserCustomActivity>& userCustomActivity,
              const Shared<DataCustomExtendConfig>& activeConfig, bool dayFirstLogin) override;
    /// A task report of the hub; only the ladder's own type counts, while the activity runs.
    void AddTask(ETaskKey taskKey, int num);
    /// The current stage's target is met.
    bool TaskFinish() const;
    /// The current stage's target and award while it is open; empty once met or when all are claimed.
    std::pair<int, std::string> GetNowTask() const;
    bool AllClaimed() const { return got >= taskStages.Count(); }
    bool RefreshShowRedpoint();
    /// Opens the challenge while it runs; false otherwise.
    bool OpenWindow();

    bool HaveRedPoint() override;
    void InitShow(const Ref<UIActivityItem>& activityItem) override;
    void UpdateShow(const Ref<UIActivityItem>& activityItem) override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;

    Shared<DataPremiumOption> m_DataPremiumOption;
    int taskType = 0;
    List<int> taskStages;
    List<std::string> stageAwards;
    int progress = 0;
    /// Stages claimed; the current stage is at this index.
    int got = 0;
};

} // namespace Zandrel
