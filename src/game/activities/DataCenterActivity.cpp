/*
 * Hands the activities of a login reply to the logics that LogicMgr keeps per type, and sorts the
 * service's banners into lists by module and by function. `LoginInit` and `Init` fill the two
 * halves on their own, each storing what came under a key and reading the stored copy without one.
 * The red-point questions join them: a banner carries only a function type and an id, and the
 * logic found by that id decides whether it shows a dot.
 */
#include "game/activities/DataCenterActivity.h"

#include <algorithm>

#include "game/activities/ActivityLogic.h"
#include "game/activities/EActivityType.h"
#include "game/activities/ECustomActivity.h"
#include "game/config/Config.h"
#include "game/config/activities/ConfigActivity.h"
#include "game/config/lobby/ConfigLobbyMoudle.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"

namespace Zandrel {
namespace {

// Copies the match into a shared record of its own, so a logic may keep it after the reply's list
// is gone. With duplicates the first wins.
template <class Record>
Shared<Record> FirstOf(const List<Record>& list, int actiId) {
    for (const Record& record : list)
        if (record.actiId == actiId) return MakeShared<Record>(record);
    return nullptr;
}

// A plain range test: it relies on `SystemActivity` and `PopUp` being the lowest and highest of
// the function types, with no other value between them.
bool IsFuncType(int funcType) {
    return funcType >= int(EFuncType::SystemActivity) && funcType <= int(EFuncType::PopUp);
}

} // namespace

void DataCenterActivity::LoginInit(const std::string& m_sActivityKey, const List<DataCustomActivity>& activityList,
                                   const List<DataUserCustomActivity>& userActivityArray,
                                   const List<DataCustomExtendConfig>& activityConfigList) {
    const bool dayFirstLogin = UserData().m_iDayFirstLogin == 1;
    LogicMgr& logics = *LogicMgr::Get();
    for (const Shared<ConfigActivity>& row : Config::Get()->activity->values())
        if (const auto logic = logics.GetSystemActivityLogic(EActivityType(row->activityType)))
            logic->Init(row, dayFirstLogin);

    List<DataCustomActivity> activities;
    if (m_sActivityKey.empty()) {
        activities = ReadCachedActivities();
    } else {
        ISavedPrefs::SetString(ISavedPrefs::CustomActivityKey, m_sActivityKey, true);
        ISavedPrefs::SetString(ISavedPrefs::CustomActivityData, Json::Write(activityList), true);
        activities = activityList;
    }
    // A type's logic holds the last of its runs it is given: where the operator lists an ended run beside the one
    // that runs now, the running one goes last, whatever the list's order.
    std::stable_partition(activities.begin(), activities.end(),
                          [](const DataCustomActivity& activity) { return !activity.IsValid(); });
    // With runs A (valid), B (ended) and C (valid) of one type, the partition makes the order B,
    // A, C, so C is the one that stays.
    for (const DataCustomActivity& received : activities) {
        const auto activity = MakeShared<DataCustomActivity>(received);
        const auto progress = FirstOf(userActivityArray, activity->actiId);
        const auto config = FirstOf(activityConfigList, activity->actiId);
        // The record takes in its progress and configuration, either of which may be null, before
        // its logic sees it. A type without a logic is passed over.
        activity->Init(progress.Get(), config.Get());
        if (const auto logic = logics.GetCustomActivityLogic(ECustomActivity(activity->actiType)))
            logic->Init(activity, progress, config, dayFirstLogin);
    }
}

// A missing cache and one that does not parse both give an empty list, so login goes on without
// custom activities.
List<DataCustomActivity> DataCenterActivity::ReadCachedActivities() {
    const std::string cached = ISavedPrefs::GetString(ISavedPrefs::CustomActivityData, true);
    if (cached.empty()) return {};
    try {
        return Json::Read<List<DataCustomActivity>>(cached);
    } catch (const JsonError& fault) {
        Log::Warning("活动缓存无法读取 {0}", fault.what());
        return {};
    }
}

void DataCenterActivity::Init(const std::string& key, const List<ActivityBanner>& actBanners,
                              const std::string& festivalName) {
    // Working copies: the cache may replace both, and the members stay untouched until the new
    // list is known to be readable and not empty.
    List<ActivityBanner> banners = actBanners;
    std::string festival = festivalName;
    if (key.empty()) {
        const std::string cached = ISavedPrefs::GetString(ISavedPrefs::ActBannerData, false);
        if (cached.empty()) return;
        try {
            banners = Json::Read<List<ActivityBanner>>(cached);
        } catch (const JsonError& fault) {
            return Log::Warning("活动横幅缓存无法读取 {0}", fault.what());
        }
        festival = ISavedPrefs::GetString(ISavedPrefs::ActBannerFestivalName, false);
    } else {
        ISavedPrefs::SetString(ISavedPrefs::ActBannerKey, key, false);
        ISavedPrefs::SetString(ISavedPrefs::ActBannerData, Json::Write(actBanners), false);
        ISavedPrefs::SetString(ISavedPrefs::ActBannerFestivalName, festivalName, false);
    }
    if (banners.empty()) return;

    // The maps hold copies of the banners, so all three containers are rebuilt together. Pointers
    // handed out earlier by `GetActivityList` and `GetActivityBannerDataByFuncType` are not valid
    // past this point.
    m_actBanners = std::move(banners);
    m_festivalName = std::move(festival);
    activityBanners.clear();
    funcActivityBanners.clear();
    mRefreshTime = UtilTime::GetServerTime();
    for (const ActivityBanner& banner : m_actBanners) {
        activityBanners.GetOrAdd(banner.moduleType).push_back(banner);
        if (IsFuncType(banner.funcType)) funcActivityBanners.GetOrAdd(banner.funcType).push_back(banner);
    }
    // `std::sort` is not stable: banners with an equal `sort` may come out in either order.
    for (auto& [module, list] : activityBanners)
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.sort < b.sort; });
}

const ActivityBanner* DataCenterActivity::GetActivityBannerDataByFuncType(EFuncType type, int id) const {
    const auto list = funcActivityBanners.Find(int(type));
    if (!list) return nullptr;
    for (const ActivityBanner& banner : *list)
        if (banner.funcId == id) return &banner;
    return nullptr;
}

const List<ActivityBanner>* DataCenterActivity::GetActivityList(int moduleType) const {
    return activityBanners.Find(moduleType);
}

bool DataCenterActivity::CheckRedPoint(int bannerGroup) const {
    const auto list = GetActivityList(bannerGroup);
    return list && HasRedPoint(*list);
}

bool DataCenterActivity::HavePoint() const {
    return HasRedPoint(m_actBanners);
}

// The function type picks the table in which `funcId` is looked up: a system banner with id 5 asks
// the `ExchangeCode` logic. A system activity must be shown and a custom one must be running
// before its dot counts; banners of other types never light one.
bool DataCenterActivity::HasRedPoint(const List<ActivityBanner>& banners) {
    const LogicMgr& logics = *LogicMgr::Get();
    for (const ActivityBanner& banner : banners) {
        if (banner.funcType == int(EFuncType::SystemActivity)) {
            const auto logic = logics.GetSystemActivityLogic(EActivityType(banner.funcId));
            if (logic && logic->IsShow() && logic->HaveRedPoint()) return true;
        } else if (banner.funcType == int(EFuncType::CustomActivity)) {
            const auto logic = logics.GetCustomActivityLogic(ECustomActivity(banner.funcId));
            if (logic && logic->IsValid() && logic->HaveRedPoint()) return true;
        }
    }
    return false;
}

void DataCenterActivity::AddProcess(int type, const List<int>& param) {
    const auto logic = LogicMgr::Get()->GetCustomActivityLogic(ECustomActivity(type));
    if (logic && logic->IsValid()) logic->AddProcess(param);
}

} // namespace Zandrel
