#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct ActivityBanner;
struct ConfigActivity;
struct DataCustomActivity;
struct DataCustomExtendConfig;
struct DataUserCustomActivity;
class UIActivityItem;

/// An entry of the activity centre: whether its banner shows and has a red point, how it is drawn and what a tap does.
/// Its place comes from the service's banner of its function, read at every call. Activities are made anew at every
/// login, so hold them by `Ref`.
class ActivityLogic : public Object {
public:
    virtual bool HaveRedPoint();
    virtual bool IsShow();
    /// Once, when its row is made: the banner picture over the default one.
    virtual void InitShow(const Ref<UIActivityItem>& activityItem);
    /// A tap on its row; the row is empty when the lobby's banners or a jump open the activity.
    virtual void OnClickItem(const Ref<UIActivityItem>& activityItem);
    /// When the centre opens or changes its tab.
    virtual void RefreshShow();
    /// About once a second while its row is shown.
    virtual void UpdateShow(const Ref<UIActivityItem>& activityItem);
    virtual std::string GetBannerImage();
    /// In Unix seconds; 0 for no end.
    virtual int GetEndTime();
    virtual int GetSortId();
    virtual int GetActivityId();
    virtual int GetFuncType();
    virtual int GetFuncId();
    virtual int GetModuleType();

    /// It has an end.
    bool IsLimit();

protected:
    /// The banner of this function, or null.
    static const ActivityBanner* FindBanner(int funcType, int funcId);
};

/// An activity built into the client, which a row of the table "activity" enables.
class SystemActivityLogic : public ActivityLogic {
public:
    bool IsShow() override;
    void UpdateShow(const Ref<UIActivityItem>& activityItem) override;
    std::string GetBannerImage() override;
    int GetSortId() override;
    int GetActivityId() override;
    int GetFuncType() override;
    int GetFuncId() override;
    int GetModuleType() override;

    /// After every user information; `dayFirstLogin` for what acts once a day.
    virtual void Init(const Shared<ConfigActivity>& activity, bool dayFirstLogin);

    Shared<ConfigActivity> activity;

private:
    const ActivityBanner* Banner() const;
};

/// An activity that the service configures at run time. It is the only long-lived holder of its record.
class CustomActivityLogic : public ActivityLogic {
public:
    bool IsShow() override;
    void InitShow(const Ref<UIActivityItem>& activityItem) override;
    void UpdateShow(const Ref<UIActivityItem>& activityItem) override;
    std::string GetBannerImage() override;
    int GetEndTime() override;
    int GetSortId() override;
    int GetActivityId() override;
    int GetFuncType() override;
    int GetFuncId() override;
    int GetModuleType() override;

    /// After every user information that lists its type; the record is already parsed.
    virtual void Init(const Shared<DataCustomActivity>& activity,
                      const Shared<DataUserCustomActivity>& userCustomActivity,
                      const Shared<DataCustomExtendConfig>& activeConfig, bool dayFirstLogin);
    /// Progress that the task hub or a purchase reports; called only while `IsValid`.
    virtual void AddProcess(const List<int>& param);
    virtual bool IsFinish();
    /// Shown, and within its run.
    virtual bool IsValid();

    /// The record while shown, or null.
    Shared<DataCustomActivity> GetShow();
    /// The record while it runs, or null.
    Shared<DataCustomActivity> GetValid();
    /// The picture that the record names, or else the one of its kind; empty for a kind without one.
    static std::string BannerOf(const DataCustomActivity& record);

    Shared<DataCustomActivity> activity;

protected:
    /// The logic holds a run of its type other than `record`'s, whose player state is not `record`'s.
    bool HoldsOtherRunThan(const Shared<DataCustomActivity>& record) const;
    /// A paid order's `itemExtend` names the run its pack was ordered in, and that is not the run held: a late
    /// receipt of an earlier run, which changes nothing of the run on screen. An order without that note counts as
    /// the held run's.
    bool IsOrderOfOtherRun(const Json& itemExtend) const;

    /// The entry of an activity that counts down: as `InitShow` makes it, then with its time row and text shown.
    void InitTimedShow(const Ref<UIActivityItem>& activityItem);
    /// Updates that entry: the time left while it runs, then "ended" while it still shows, with the shade shown or
    /// hidden as `shadeWhenEnded` says.
    void UpdateTimedShow(const Ref<UIActivityItem>& activityItem, bool shadeWhenEnded);

private:
    const ActivityBanner* Banner() const;
};

} // namespace Zandrel
