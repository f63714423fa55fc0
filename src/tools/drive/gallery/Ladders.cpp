/*
 * Stages three events with stepped rewards for the gallery: the premium-option challenge and the
 * two charge ladders, by amount and by days. Each enters a running activity in the activity data
 * first and then shows its window. The challenge carries its progress and stages as JSON beside
 * the activity, while a ladder's state is put straight into its logic and handed to the window
 * from there. ClearLadders empties both logics afterwards.
 */
#include "game/activities/DataCenterActivity.h"
#include "game/activities/ECustomActivity.h"
#include "game/events/accumulate/AccumulateChargeDayLogic.h"
#include "game/events/accumulate/AccumulateChargeNumLogic.h"
#include "game/events/accumulate/UIActivityAccChargeWindow.h"
#include "game/events/premium/PremiumOptionLogic.h"
#include "game/events/premium/UIActivityPremiumOptionWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/ui/UI.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

DataCustomActivity Running(int id, ECustomActivity type) {
    const int now = UtilTime::GetServerTime();
    return {.actiId = id,
            .actiType = int(type),
            .showTime = now - 60,
            .startTime = now - 60,
            .endTime = now + 5 * UtilTime::DAY_SECOND,
            .hideTime = now + 6 * UtilTime::DAY_SECOND};
}

/// Stages of 3, 5 and 10 premium options, the second at 3.
void ShowChallenge(Driver&) {
    // The activity, its progress and its stages are three records that share the id 150, so a new
    // id has to go into all of them. With progress 3, the first stage (3) is reached and the
    // second stands at 3 of 5.
    DataCenter::Get()->m_dataCenterActivity->LoginInit(
        "gallery-challenge", {Running(150, ECustomActivity::HIGH_QUALITY_CHOICE)},
        {{.actiId = 150, .extendInfo = R"({"progress":{"1":3},"got":{"1":1}})"}},
        {{.actiId = 150,
          .extendConfig =
              R"({"taskList":[["12","1","3","1,10"],["12","2","5","3,20|102,1"],["12","3","10","2,2"]]})"}});
    UI::Get()->GetWindow<UIActivityPremiumOptionWindow>()->Show();
}

// Numbers the tiers from 1 and deals the four rewards out in turn: {1, 3, 5, 7} gives ids 1 to 4
// with a reward each, and a fifth level would start again at "3,50".
AccumulateConfig Tiers(std::initializer_list<int> levels) {
    AccumulateConfig config;
    const char* rewards[] = {"3,50", "2,2|1,20", "1,100|102,1", "1,200"};
    int id = 0;
    for (int level : levels) {
        config.configList.push_back({.id = id + 1, .level = level, .reward = rewards[id % 4]});
        ++id;
    }
    return config;
}

/// A ladder of its own kind running for five more days, which the window's closing time counts down.
void ShowLadder(AccumulateChargeLogic& logic, int id, ECustomActivity type, DataAccumulateChargeInfo state) {
    DataCenter::Get()->m_dataCenterActivity->LoginInit(Concat("gallery-ladder-", id), {Running(id, type)}, {}, {});
    // The state is this call's own copy, so it can be moved from; any earlier ladder in this logic
    // is replaced.
    logic.m_Data = MakeShared<DataAccumulateChargeInfo>(std::move(state));
}

/// Ends both, so that no later picture shows their floats or dots.
void ClearLadders(Driver&) {
    LogicMgr::Get()->m_AccumulateChargeNumLogic->m_Data = nullptr;
    LogicMgr::Get()->m_AccumulateChargeDayLogic->m_Data = nullptr;
}

void ShowByAmount(Driver&) {
    // Progress stands exactly on the second tier while rewardGot is still 1.
    DataAccumulateChargeInfo state{.progress = 998, .rewardGot = 1, .config = Tiers({499, 998, 1999, 4999})};
    ShowLadder(*LogicMgr::Get()->m_AccumulateChargeNumLogic, 160, ECustomActivity::ACCUMULATE_CHARGE_NUM, state);
    UI::Get()->ShowWindow<UIActivityAccChargeNumWindow>()->ShowWindow(
        LogicMgr::Get()->m_AccumulateChargeNumLogic->m_Data);
}

void ShowByDays(Driver&) {
    // Progress 2 lies between the first tier (1) and the second (3), unlike the ladder by amount.
    DataAccumulateChargeInfo state{.progress = 2, .rewardGot = 1, .config = Tiers({1, 3, 5, 7})};
    ShowLadder(*LogicMgr::Get()->m_AccumulateChargeDayLogic, 161, ECustomActivity::ACCUMULATE_CHARGE_DAY, state);
    UI::Get()->ShowWindow<UIActivityAccChargeDayWindow>()->ShowWindow(
        LogicMgr::Get()->m_AccumulateChargeDayLogic->m_Data);
}

const bool s_registeredLadders = GalleryEntry::Register({
    {"UIActivityPremiumOptionWindow", ShowChallenge, 2},
    {"UIActivityAccChargeNumWindow", ShowByAmount, 2, ClearLadders},
    {"UIActivityAccChargeDayWindow", ShowByDays, 2, ClearLadders},
});

} // namespace
} // namespace Zandrel::Drive
