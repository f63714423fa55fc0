/*
 * Handles what a player shows on the profile (medals, a title, achievements) and pays the stages
 * of achievements. Medals and titles must be held at the time of the call, while an achievement
 * can be shown once ClaimStage has recorded at least one stage of it. The claimed stages are
 * stored per achievement as a plain count, which both ClaimStage and EquipAchievement read.
 */
#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/profile/AchievementCounts.h"
#include "standin/service/handlers/profile/ProfileRules.h"
#include "standin/service/handlers/profile/ProfileViews.h"

namespace Zandrel::Service {
namespace {

constexpr int MostMedals = 5;
constexpr int MostAchievements = 3;
enum EOperate { Equip = 1, TakeOff = 2 };

ResHeadDef EquipMedals(Call& call, const EquipPlayerMedalReq& request) {
    if (request.medalIds.Count() > MostMedals) throw Refusal(Format("At most {} medals can be worn.", MostMedals));
    // The whole list is checked before anything is stored, so one bad medal leaves the worn ones
    // as they were. An empty list takes all of them off.
    List<int> seen;
    for (int medal : request.medalIds) {
        if (seen.Contains(medal)) throw Refusal("A medal is worn only once.");
        if (!ProfileViews::Holds(call.account, medal, call.now)) throw Refusal("You don't own this medal.");
        seen.push_back(medal);
    }
    call.account.profile.info.medal = request.medalIds;
    return {};
}

ResHeadDef EquipTitle(Call& call, const EquipPlayerTitleReq& request) {
    // Title 0 needs no ownership; it clears the title.
    if (request.title != 0 && !ProfileViews::Holds(call.account, request.title, call.now))
        throw Refusal("You don't own this title.");
    call.account.profile.info.title = request.title;
    return {};
}

int ClaimedStages(const Account& account, int achievementId) {
    return account.profile.achievements.s.Get(std::to_string(achievementId));
}

ResHeadDef EquipAchievement(Call& call, const AchievementEquipReqDef& request) {
    List<int>& worn = call.account.profile.equippedAchievements;
    if (request.operate == TakeOff) {
        worn.Remove(request.achievementNum);
        return {};
    }
    if (request.operate != Equip) throw Refusal("This cannot be done to an achievement.");
    if (ClaimedStages(call.account, request.achievementNum) < 1) throw Refusal("Claim a stage of it first.");
    // Asked before the limit, so equipping a worn achievement again succeeds even when all three
    // places are taken.
    if (worn.Contains(request.achievementNum)) return {};
    if (worn.Count() >= MostAchievements)
        throw Refusal(Format("At most {} achievements can be shown.", MostAchievements));
    worn.push_back(request.achievementNum);
    return {};
}

/// Only the next stage, once its target is reached.
GetAchievementNewRewardRes ClaimStage(Call& call, const GetAchievementNewRewardReq& request) {
    const ProfileRules::Achievement* achievement =
        ProfileRules::Of(call.world).achievements.Find(request.achievementId);
    if (!achievement) throw Refusal("There is no such achievement.");
    AchievementNew& state = call.account.profile.achievements;
    const std::string key = std::to_string(request.achievementId);
    // The count of claimed stages is also the index of the next one. With targets 10, 50 and 100
    // and one stage claimed, only step 2 is accepted, and it needs a progress of 50.
    const int claimed = state.s.Get(key);
    if (claimed >= achievement->targets.Count()) throw Refusal("Every stage of this achievement is claimed.");
    if (request.step != claimed + 1) throw Refusal("Claim the stages in their order.");
    if (AchievementCounts::Progress(call, request.achievementId, *achievement) < achievement->targets[claimed])
        throw Refusal("This stage is not reached yet.");
    // Recorded also when the stage pays nothing, since the next stage opens only after this one.
    state.s.Set(key, claimed + 1);
    const std::string reward = achievement->rewards.HasIndex(claimed) ? achievement->rewards[claimed] : "";
    GetAchievementNewRewardRes reply;
    // A missing, empty or "0" reward leaves the reply without an award, and the claim still
    // succeeds.
    if (!reward.empty() && reward != "0") reply.awardStr = Wallet::Grant(call, reward);
    return reply;
}

const bool s_registeredBadgeHandlers = Handler::Register({
    {HttpMsgId::EQUIP_PLAYER_MEDAL, EquipMedals},
    {HttpMsgId::EQUIP_PLAYER_TITLE, EquipTitle},
    {HttpMsgId::ACHIEVEMENT_EQUIP, EquipAchievement},
    {HttpMsgId::GET_ACHIEVEMENT_NEW_REWARD, ClaimStage},
});

} // namespace
} // namespace Zandrel::Service
