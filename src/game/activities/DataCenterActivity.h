#pragma once

#include "game/net/records/events/ActivityRecords.h"

namespace Zandrel {

enum class EFuncType;

/// The activity part of the player model. With every user information it hands each activity to the logic of its
/// type, and keeps the service's banner list grouped for the activity centre. Both lists are cached in the settings,
/// and a reply with an empty key takes the cached copy: the activities per account, the banners for the device.
class DataCenterActivity {
public:
    /// Inits every system logic that has a row of the table "activity", then every custom activity of the list (or,
    /// for an empty key, of the account's cache) with its progress and configuration, and its logic.
    void LoginInit(const std::string& m_sActivityKey, const List<DataCustomActivity>& activityList,
                   const List<DataUserCustomActivity>& userActivityArray,
                   const List<DataCustomExtendConfig>& activityConfigList);
    /// An empty list keeps the banners of this run as they are.
    void Init(const std::string& key, const List<ActivityBanner>& actBanners, const std::string& festivalName);

    /// The first banner of that function; null without one.
    const ActivityBanner* GetActivityBannerDataByFuncType(EFuncType type, int id) const;
    /// A tab's banners by `sort`; null for a tab without any.
    const List<ActivityBanner>* GetActivityList(int moduleType) const;
    /// Some banner of the tab stands for a shown activity with a red point.
    bool CheckRedPoint(int bannerGroup) const;
    /// The same over every banner, for the lobby's tab.
    bool HavePoint() const;
    /// A report for the custom activity of that type, dropped unless it runs.
    void AddProcess(int type, const List<int>& param);

    List<ActivityBanner> m_actBanners;
    /// By `moduleType`, each sorted by `sort`.
    Dict<int, List<ActivityBanner>> activityBanners;
    /// By `funcType`, in list order; only the four function types.
    Dict<int, List<ActivityBanner>> funcActivityBanners;
    std::string m_festivalName;
    /// Server time of the last banner update; 0 until the first.
    int mRefreshTime = 0;

private:
    static bool HasRedPoint(const List<ActivityBanner>& banners);
    static List<DataCustomActivity> ReadCachedActivities();
};

} // namespace Zandrel
