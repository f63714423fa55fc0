#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The event in which no chapter costs a ticket. Its record's show period has two phases: the run, from `startTime`
/// to `endTime`, and the preview around it. Every question looks at the record while it is shown.
class AllTicketFreeActLogic : public CustomActivityLogic {
public:
    /// The run's dot comes back after a click in the preview.
    bool HaveRedPoint() override;
    void InitShow(const Ref<UIActivityItem>& activityItem) override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;
    /// Dates in the preview, the time left in the run; never shaded.
    void UpdateShow(const Ref<UIActivityItem>& activityItem) override;

    /// It runs now: chapters cost no ticket.
    bool IsActivityEnable();
    bool HasFreeAct();
    /// May be shown, whether or not it runs now.
    bool IsActivitiShow();
    bool IsActivityFinish();
    std::string GetActRemainTime();
    int GetActId();
    /// Stores the click under the current phase.
    void HideRed();

private:
    std::string PhaseKey();
};

} // namespace Zandrel
