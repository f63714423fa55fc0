/*
 * Keeps the user's achievement records in step with the configuration table, task reports and the
 * service's answers. ParseInfo builds the records, and the other methods look them up by id, so
 * until it has run a progress report moves nothing. Claims and changes to what is worn go out as
 * requests, and the local stage or list changes only when a successful answer comes back through
 * the reply handlers. Listeners and windows are told after the data has changed, so they can read
 * the new state at once.
 */
#include "game/profile/AchievementLogic.h"

#include "game/activities/TaskLogic.h"
#include "game/config/Config.h"
#include "game/config/tasks/ConfigAchievementNew.h"
#include "game/kernel/GlobalObject.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/events/EventComponent.h"
#include "game/kernel/events/GameEvents.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/social/AchievementRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/profile/achievements/UIAchievementDetailWindow.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

AchievementLogic& Achievements() {
    return *LogicMgr::Get()->m_AchievementLogic;
}

// A refused claim ends here, so the record keeps its stage and can be claimed again.
void HandleGetAchievementNewReward(const GetAchievementNewRewardRes& res, const GetAchievementNewRewardReq& req) {
    if (res.code == HttpResultCode::SUCCESS) Achievements().HandleGetAchievementReward(res, req);
}
REPLY_HANDLER(GET_ACHIEVEMENT_NEW_REWARD, HandleGetAchievementNewReward)

void HandleEquip(const AchievementEquipResDef& res, const AchievementEquipReqDef& req) {
    if (res.code == HttpResultCode::SUCCESS) Achievements().HandleAchievementEquip(req);
}
REPLY_HANDLER(ACHIEVEMENT_EQUIP, HandleEquip)

void HandleFollowingOfficial(const AchievementFollowingOfficialResDef& res,
                             const AchievementFollowingOfficialReqDef& req) {
    if (res.code == HttpResultCode::SUCCESS) Achievements().HandleAchievementFollowingOfficial(res, req);
}
REPLY_HANDLER(ACHIEVEMENT_FOLLOWING_OFFICIAL, HandleFollowingOfficial)

/// The service counts a follow of the official account a little after it answers.
constexpr float FollowingOfficialSettles = 3;

} // namespace

// Drops the former records first. A list taken earlier from GetDataUserAchievementList keeps its
// old records alive, but later progress no longer reaches them.
void AchievementLogic::ParseInfo(const std::string& achievementNew) {
    m_dicUserAchievements.clear();
    // Empty text is not parsed: every row then starts from the default state.
    const AchievementNew state = achievementNew.empty() ? AchievementNew() : Json::Read<AchievementNew>(achievementNew);
    // The table leads, not the saved state: saved progress whose id has no row is left out.
    for (const Shared<ConfigAchievementNew>& row : Config::Get()->achievement_new->values()) {
        // The saved maps are keyed by the id as text, so row 12 is looked up as "12".
        const std::string key = std::to_string(row->achievementId);
        auto record = MakeShared<DataUserAchievement>();
        record->id = row->achievementId;
        record->pr = state.p.Get(key);
        record->step = state.s.Get(key);
        record->config = row;
        m_dicUserAchievements.Set(row->achievementId, record);
    }
}

// The dictionary owns the record. Do not keep the pointer across ParseInfo, which clears it.
DataUserAchievement* AchievementLogic::GetDateUserAchievement(int achievementId) {
    const Shared<DataUserAchievement>* record = m_dicUserAchievements.Find(achievementId);
    return record ? record->Get() : nullptr;
}

// The cast lets both overloads share one lookup, which changes nothing, and the result is const
// again.
const DataUserAchievement* AchievementLogic::GetDateUserAchievement(int achievementId) const {
    return const_cast<AchievementLogic*>(this)->GetDateUserAchievement(achievementId);
}

// Copies the handles and not the records, so a change to a record shows through a list taken
// before it.
List<Shared<DataUserAchievement>> AchievementLogic::GetDataUserAchievementList() const {
    List<Shared<DataUserAchievement>> records;
    for (const auto& [id, record] : m_dicUserAchievements) records.push_back(record);
    return records;
}

// Here num is an increment, and one report may move several rows, since each row matching the key
// and parameters receives it in full.
void AchievementLogic::UpdateProgress(int taskKey, int num, const List<int>& parameters) {
    const auto rows = Config::Get()->achievement_new->GetAchievementList(taskKey, parameters);
    if (rows.empty()) return;
    const TaskLogic& tasks = *LogicMgr::Get()->m_TaskLogic;
    for (const Shared<ConfigAchievementNew>& row : rows) {
        DataUserAchievement* record = GetDateUserAchievement(row->achievementId);
        if (!record) continue;
        // Rows that are already finished take no more progress.
        if (tasks.IsTaskFinish(row->GetTaskTypes(), row->GetMaxProgress(), record->GetProgress(), true)) continue;
        // Comparing before and after raises the signal only when a record becomes claimable. If a
        // stage already waits, reaching a further one raises nothing.
        const bool wasClaimable = record->IsCalimable();
        record->AddProgress(num);
        if (!wasClaimable && record->IsCalimable()) OnAchievementFinished(*record);
    }
    // Fired once after the whole loop, so listeners see all rows moved. It also fires when the
    // matching rows were all skipped.
    EventComponent::Get()->Fire(this, AchievementUpdateProgressEventArgs::Create());
}

bool AchievementLogic::HasFinished() const {
    for (const auto& [id, record] : m_dicUserAchievements)
        if (record->IsCalimable()) return true;
    return false;
}

bool AchievementLogic::IsEquiped(int id) const {
    return UserData().equipedAchievementList.Contains(id);
}

void AchievementLogic::SendAchievementGetRewardReq(int achievementId, int step) {
    SendAgainWhenLost(HttpMsgReq::SendGetAchievementReward(achievementId, step), HttpMsgId::GET_ACHIEVEMENT_NEW_REWARD);
}

void AchievementLogic::HandleGetAchievementReward(const GetAchievementNewRewardRes& res,
                                                  const GetAchievementNewRewardReq& req) {
    // The stage moves on before the window and the event, so both find the new value: a claim at
    // step 1 leaves 2.
    if (DataUserAchievement* record = GetDateUserAchievement(req.achievementId)) ++record->step;
    // Only a visible detail window takes part; a hidden one leaves this reference empty.
    const Ref<UIAchievementDetailWindow> detail = UI::Get() && UI::Get()->IsWindowVisible<UIAchievementDetailWindow>()
                                                      ? UI::Get()->FindWindow<UIAchievementDetailWindow>()
                                                      : Ref<UIAchievementDetailWindow>();
    if (detail) detail->GetRewardBack();
    EventComponent::Get()->Fire(this, AchievementClaimEventArgs::Create());
    // The reference is tested again inside, because the action runs later, when the window may
    // have gone.
    const Action<> animate{Owner::None(), [detail] {
                               if (detail) detail->ShowGetRewardAnim();
                           }};
    // With an award to show, the stage animation is handed to the reward window; otherwise it
    // plays at once.
    if (!res.awardStr.empty() && UI::Get())
        UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(res.awardStr, res._pt, animate);
    else if (detail)
        detail->ShowGetRewardAnim();
}

void AchievementLogic::SendAchievementEquipReq(int achievementNum, int operate) {
    // The limit holds for Equip alone: with three worn, a fourth stops here, while taking one off
    // is still sent.
    if (operate == Equip && UserData().equipedAchievementList.Count() >= MaxEquipped) return;
    SendAgainWhenLost(HttpMsgReq::SendAchievementEquipReq(achievementNum, operate), HttpMsgId::ACHIEVEMENT_EQUIP);
}

void AchievementLogic::HandleAchievementFollowingOfficial(const AchievementFollowingOfficialResDef&,
                                                          const AchievementFollowingOfficialReqDef&) {
    const auto global = GlobalObject::Get();
    if (!global) return;
    // A second follow within the wait replaces the first routine, so the window refreshes once,
    // counted from the latest answer.
    m_followingOfficialRefresh.Stop();
    m_followingOfficialRefresh = global->StartRoutine(RefreshAfterFollowingOfficial());
}

Routine AchievementLogic::RefreshAfterFollowingOfficial() {
    // The windows are looked up after the wait, since they may come or go during it.
    co_await Seconds(FollowingOfficialSettles);
    // Shown or hidden, a detail window that exists shows the follow from its first stage.
    const auto ui = UI::Get();
    if (const auto detail = ui ? ui->FindWindow<UIAchievementDetailWindow>() : Ref<UIAchievementDetailWindow>{})
        detail->RefreshUI(0);
}

void AchievementLogic::HandleAchievementEquip(const AchievementEquipReqDef& req) {
    List<int>& worn = UserData().equipedAchievementList;
    // Any operation other than TakeOff adds the achievement at the end of the list.
    if (req.operate == TakeOff)
        worn.Remove(req.achievementNum);
    else
        worn.push_back(req.achievementNum);
    // Raised after the list has changed, so a listener that calls IsEquiped gets the new answer.
    if (OnAchievementEquip.HasListeners()) OnAchievementEquip();
}

} // namespace Zandrel
