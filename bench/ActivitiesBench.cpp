/*
 * Times the activity centre at forty rows, once as a whole frame and once as a direct call to its
 * refresh, and then the task reports that one finished chapter sends. Each benchmark builds a
 * BenchScene before it touches a singleton, fills in its own data, and only then enters the timed
 * loop. The two centre benchmarks share FillCentre, whose data is in place before the window is
 * shown and given its frames to settle.
 */
#include <benchmark/benchmark.h>

#include "BenchScene.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/Paths.h"
#include "engine/scene/Scenes.h"
#include "game/activities/ActivityLogic.h"
#include "game/activities/DataCenterActivity.h"
#include "game/activities/ECustomActivity.h"
#include "game/activities/TaskCenterLogic.h"
#include "game/activities/TaskLogic.h"
#include "game/activities/UIActivityWindow.h"
#include "game/config/Config.h"
#include "game/config/core/ConfigTable.h"
#include "game/kernel/LevelStartor.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/support/InstalledContent.h"
#include "game/support/PackedGame.h"
#include "game/ui/UI.h"
#include "support/TempFolder.h"

using namespace Zandrel;

namespace {

constexpr auto SceneName = "ActivitiesBench";
constexpr int CentreRows = 40;
constexpr int TaskRows = 200;
constexpr int FirstBenchType = 2000;

/// A running activity with a red point and a time to show, as a centre row draws most of them.
class BenchActivity : public CustomActivityLogic {
public:
    bool HaveRedPoint() override { return true; }
};

/// Forty custom activities on the Offers tab, each with its banner row.
List<Shared<BenchActivity>> FillCentre() {
    // The dictionary gets a Ref made from the raw pointer, so the Shared handles made here go back
    // to the caller, who holds them in a local until the timed loop is over.
    List<Shared<BenchActivity>> logics;
    List<ActivityBanner> banners;
    List<DataCustomActivity> records;
    const int now = UtilTime::GetServerTime();
    for (int i = 0; i < CentreRows; ++i) {
        const int type = FirstBenchType + i;
        logics.push_back(MakeShared<BenchActivity>());
        LogicMgr::Get()->customActivityLogicDic.Set(ECustomActivity(type),
                                                    Ref<CustomActivityLogic>(logics.back().Get()));
        // The remainder by 7 gives the sorts 0 to 6, so five or six rows share each one: rows 0,
        // 7, 14, 21, 28 and 35 all have 0.
        banners.push_back({.funcId = type, .funcType = 2, .moduleType = 1, .sort = i % 7});
        // Begun an hour ago and ending in a day, in seconds, so that no activity opens or closes
        // while the loop runs.
        records.push_back({.actiId = type,
                           .actiType = type,
                           .showTime = now - 3600,
                           .startTime = now - 3600,
                           .endTime = now + 86400,
                           .hideTime = now + 86400,
                           .image = "banner_code"});
    }
    DataCenterActivity& activities = *DataCenter::Get()->m_dataCenterActivity;
    activities.LoginInit("bench", records, {}, {});
    activities.Init("bench", banners, "");
    return logics;
}

int ShownRows(const Ref<UIActivityWindow>& centre) {
    int rows = 0;
    // Only active rows count, so the counter tells how many of the forty the frame time stands
    // for.
    for (const Ref<Node>& row : centre->GetNode()->FindDescendant("activityContent")->Children())
        rows += row->IsActiveSelf() ? 1 : 0;
    return rows;
}

/// A frame of the open centre with forty rows, its once-a-second refresh spread over the frames.
void ActivityCentreFrame(benchmark::State& state) {
    // Declared first and so destroyed last: the logics and the window's Ref go before the scene
    // shuts the loop down.
    const BenchScene scene(SceneName);
    const auto logics = FillCentre();
    const Ref<UIActivityWindow> centre = UI::Get()->GetWindow<UIActivityWindow>();
    centre->ShowWindow();
    BenchScene::Settle();
    for (auto _ : state) Loop::Step();
    state.counters["rows"] = ShownRows(centre);
}
BENCHMARK(ActivityCentreFrame)->Unit(benchmark::kMicrosecond);

/// The refresh itself: every row's time, red point and shade, and the tabs' red points.
void ActivityCentreRefresh(benchmark::State& state) {
    const BenchScene scene(SceneName);
    const auto logics = FillCentre();
    const Ref<UIActivityWindow> centre = UI::Get()->GetWindow<UIActivityWindow>();
    centre->ShowWindow();
    BenchScene::Settle();
    for (auto _ : state) centre->UpdateShow();
}
BENCHMARK(ActivityCentreRefresh)->Unit(benchmark::kMicrosecond);

/// The reports of a first-time chapter completion through the hub, with 200 daily-task rows of the counted kinds.
void ChapterCompletionReports(benchmark::State& state) {
    const BenchScene scene(SceneName);
    std::string table = "id\ttaskId\ttaskType\tcondition\treward\tjump\tvideo\ttaskIcon";
    const char* types[] = {"7", "10,20,2", "8", "9", "1,4", "16", "5"};
    // The seven kinds take turns: row 1 gets "10,20,2" and row 7 gets "7". As 200 is 28 times 7
    // and 4 over, the kinds at index 1 to 4 have 29 rows and the others 28.
    for (int i = 1; i <= TaskRows; ++i)
        table += Concat("\n", i, "\t", i, "\t", types[i % std::size(types)], "\t1000,2000,3000\t3,10\t0\t0\ttask");
    const Shared<ConfigTable> tasks = Config::Get()->Tables()["daily_task"].As<ConfigTable>();
    tasks->LoadContent("daily_task", table);
    tasks->LinkInfo();
    TaskLogic& hub = *LogicMgr::Get()->m_TaskLogic;
    LogicMgr::Get()->m_TaskCenterLogic->ParseTaskInfo("");
    const int now = UtilTime::GetServerTime();
    for (auto _ : state) {
        // Emptied each time so that a run does not begin with entries left from the one before.
        hub.bookTaskProgressList.clear();
        hub.UpdateTask(ETaskKey::CompleteChaptersKey, 1);
        hub.UpdateTask(ETaskKey::ChapterKey, 1);
        hub.UpdateTask(ETaskKey::ChapterPeriodKey, 1, EFinishTaskType::add, {now});
        hub.PlayBookTaskProgress();
    }
}
BENCHMARK(ChapterCompletionReports)->Unit(benchmark::kMicrosecond);

} // namespace
