/*
 * Counts the player's experience, derives the level from it and claims level-up rewards. Task
 * reports go through AddTypeExp, which applies a cap per task type and one for the whole day, then
 * starts a reward request if a level is unclaimed and the scene allows it. That request waits in a
 * routine, and its answer returns to HandleLevelUpReward, which marks the levels as claimed and
 * may open the window. GetPlayerLevelData starts the new day's counts, so day-bound fields should
 * be read through it.
 */
#include "game/profile/PlayerLevelLogic.h"

#include "game/activities/TaskLogic.h"
#include "game/config/Config.h"
#include "game/config/profile/ConfigPlayerLevel.h"
#include "game/kernel/GlobalObject.h"
#include "game/kernel/LevelStartor.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/events/EventComponent.h"
#include "game/kernel/events/GameEvents.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/social/AchievementRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/profile/level/UIPlayerLevelUpWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

// A limitExp of this value lets a task type earn once and never again, across days.
constexpr int OnceOnly = -1;

// The scene is checked again after the wait, since the player may have moved on meanwhile.
Routine AskForLevelReward() {
    co_await Seconds(PlayerLevelLogic::RewardDelaySeconds);
    // A start that goes on into a book leaves the lobby within the delay; the reward asked for there would show over
    // the reader and go with it, paid by the service and never shown. The next lobby asks again.
    if (!LogicMgr::Get()->m_PlayerLevelLogic->CanGetReward()) co_return;
    SendAgainWhenLost(HttpMsgReq::SendGetPlayerLevelUpReward(), HttpMsgId::GET_PLAYER_LEVEL_UP_REWARD);
}

void HandleGetPlayerLevelUpReward(const GetPlayerLevelUpRewardRes& res) {
    LogicMgr::Get()->m_PlayerLevelLogic->HandleLevelUpReward(res);
}
REPLY_HANDLER(GET_PLAYER_LEVEL_UP_REWARD, HandleGetPlayerLevelUpReward)

} // namespace

void PlayerLevelLogic::SetPlayerLevelData(const std::string& strLevelData) {
    // An empty string keeps the present data and the old level.
    if (strLevelData.empty()) return;
    levelData = MakeShared<PlayerLevelData>(Json::Read<PlayerLevelData>(strLevelData));
    SetOldLevel();
}

// On the first call of a new day the day's total and the counts per type go back to zero, while
// `e`, `rl` and `lm` live on. Moving `ut` past the start of the day is what stops later calls from
// wiping today's counts again.
PlayerLevelData& PlayerLevelLogic::GetPlayerLevelData() {
    if (!levelData) levelData = MakeShared<PlayerLevelData>();
    const int dayStart = UtilTime::GetDayZeroHourSecond(0, 0);
    if (levelData->ut < dayStart) {
        levelData->ut = dayStart + 1;
        levelData->te = 0;
        levelData->tem.clear();
    }
    return *levelData;
}

// The caps work on task types, so keys that map to the same type share one cap.
void PlayerLevelLogic::AddPlayerExp(int taskKey, int num) {
    AddTypeExp(LogicMgr::Get()->m_TaskLogic->GetTaskType(taskKey, true), num);
}

void PlayerLevelLogic::AddTypeExp(int taskType, int num) {
    const Shared<ConfigPlayerLevelExp> row = Config::Get()->player_level_exp->GetPlayerLevelExpConfig(taskType);
    if (!row || num < 0) return;
    PlayerLevelData& data = GetPlayerLevelData();
    // At the top level experience still counts while a reward is unclaimed.
    if (IsMaxLevel(data) && !HasReward()) return;
    if (row->limitExp == OnceOnly && data.lm.Contains(row->taskType)) return;
    if (data.te >= data.me) return;
    int& already = data.tem.GetOrAdd(row->taskType);
    // A limitExp below 1 sets no cap for the type; the day's total in `me` still holds.
    if (row->limitExp >= 1 && already >= row->limitExp) return;

    // Outside numbers: the product is taken in 64 bits before the caps bring it back.
    int64_t gain = int64_t{num} * row->exp;
    // With limitExp 50, 40 already earned and 3 reports of 5, the gain of 15 is cut to 10. If the
    // day stands at 95 of 100, the next line cuts it to 5, and all three counters grow by 5.
    if (row->limitExp >= 1 && already + gain > row->limitExp) gain = row->limitExp - already;
    if (data.te + gain > data.me) gain = data.me - data.te;
    const int added = static_cast<int>(gain);
    data.e += added;
    data.te += added;
    already += added;
    // The first report uses the type up, even when the caps cut its gain.
    if (row->limitExp == OnceOnly) data.lm.Set(row->taskType, 1);

    if (HasReward() && CanGetReward()) SendGetPlayerLevelUpReward();
    EventComponent::Get()->Fire(this, PlayerLevelUpdateEventArgs::Create());
}

int PlayerLevelLogic::GetCurLevel() {
    return Config::Get()->player_level->GetCurPlayerLevel(GetPlayerLevelData().e);
}

Shared<ConfigPlayerLevel> PlayerLevelLogic::GetCurLevelConfig() {
    return Config::Get()->player_level->GetCurPlayerLevelConfig(GetPlayerLevelData().e);
}

Shared<ConfigPlayerLevel> PlayerLevelLogic::GetNextConfig(const PlayerLevelData& data) const {
    return Config::Get()->player_level->GetNextPlayerLevelConfig(data.e);
}

bool PlayerLevelLogic::IsMaxLevel(const PlayerLevelData& data) const {
    return !GetNextConfig(data);
}

bool PlayerLevelLogic::IsMaxLevel() {
    return IsMaxLevel(GetPlayerLevelData());
}

// One claim covers several levels: with `rl` at 3 and level 5 a reward waits, and SetRewardLv then
// moves `rl` straight to 5.
bool PlayerLevelLogic::HasReward() {
    return GetCurRewardLevel() < GetCurLevel();
}

bool PlayerLevelLogic::CanGetReward() const {
    const auto scene = LevelStartor::Get();
    return scene && (scene->domain == EDomain::Lobby || scene->domain == EDomain::Wardrobe);
}

int PlayerLevelLogic::GetCurRewardLevel() {
    return GetPlayerLevelData().rl;
}

void PlayerLevelLogic::SetRewardLv() {
    GetPlayerLevelData().rl = GetCurLevel();
}

void PlayerLevelLogic::SetOldLevel() {
    oldLevel = GetCurRewardLevel();
}

void PlayerLevelLogic::TriggerReward() {
    if (HasReward() && CanGetReward()) SendGetPlayerLevelUpReward();
}

// Stopping the earlier routine restarts the wait, so several gains in quick succession lead to one
// request instead of one each.
void PlayerLevelLogic::SendGetPlayerLevelUpReward() {
    m_rewardRequest.Stop();
    if (const auto global = GlobalObject::Get()) m_rewardRequest = global->StartRoutine(AskForLevelReward());
}

void PlayerLevelLogic::HandleLevelUpReward(const GetPlayerLevelUpRewardRes& res) {
    // After a failure `rl` stays as it was, so HasReward remains true and a later trigger asks
    // again.
    if (res.code != HttpResultCode::SUCCESS) return;
    SetRewardLv();
    // A level without a gift has nothing to claim: over the new player's guide it would only stand in the way.
    const auto ui = UI::Get();
    const bool guiding = ui && (ui->IsWindowVisible(ui->FindWindow("UINewUserGuildWindow")) ||
                                ui->IsWindowVisible(ui->FindWindow("UINewChoiceWindow")));
    // The window is skipped when the reward is empty and a guide is showing. A reward with content
    // opens it over the guide too, and an empty one opens it when no guide is there.
    if (ui && !(res.reward.empty() && guiding)) ui->GetWindow<UIPlayerLevelUpWindow>()->ShowWindow(res.reward);
    // Until here `oldLevel` holds the level from before the claim, also while the window opens.
    SetOldLevel();
}

void PlayerLevelLogic::Test() {
    PlayerLevelData& data = GetPlayerLevelData();
    data.rl = 1;
    data.ut = UtilTime::GetServerTime();
    data.e = 400;
    oldLevel = 1;
}

} // namespace Zandrel
