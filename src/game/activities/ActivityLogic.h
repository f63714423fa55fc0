#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct DataCustomActivity;

/// An entry of the activity centre. Activities are made anew at every login, so hold them by `Ref`.
// TODO(activities): idle; no activity is ever enabled.
class ActivityLogic : public Object {
public:
    virtual bool HaveRedPoint();
    virtual bool IsShow();
    /// In Unix seconds; 0 for no end.
    virtual int GetEndTime();
};

/// An activity built into the client, which a row of the table "activity" enables.
class SystemActivityLogic : public ActivityLogic {};

/// An activity that the service configures at run time.
class CustomActivityLogic : public ActivityLogic {
public:
    virtual void AddProcess(const List<int>& param);
    virtual bool IsFinish();
    virtual bool IsValid();
    /// The activity while it runs.
    Shared<DataCustomActivity> GetValid();
};

} // namespace Zandrel
