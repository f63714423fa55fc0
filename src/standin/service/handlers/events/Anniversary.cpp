// The anniversary check-in (285, 286): an operator's activity of type 12, one check-in a UTC day while it runs, and
// cumulative rewards at numbers of check-in days. The player's share lives in their custom-activity record.

#include "game/net/records/events/ActivityRecords.h"
#include "game/net/records/events/EventRecords.h"
#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/events/Events.h"

namespace Zandrel::Service {
namespace {

// Answers the daily check-in and the claim of cumulative rewards. Both requests find the running
// activity, read its configuration from the account and parse the player's share out of their
// record into a copy. They check and change that copy, and nothing of it is kept until `Write`
// puts it back into the record's `extendInfo`.
constexpr int AnniversaryType = 12;

// Both ends of the run are included: with a run from 100 to 200, the times 100 and 200 still
// count. When several runs overlap, the first in the list is taken.
const DataCustomActivity& Running(const Call& call) {
    for (const DataCustomActivity& activity : call.world.activities.customActivities)
        if (activity.actiType == AnniversaryType && activity.startTime <= call.now && call.now <= activity.endTime)
            return activity;
    throw Refusal("^text_activity_finish");
}

/// A text that does not read counts as empty.
AnniversarySignInGetInfo Read(const std::string& text) {
    if (text.empty()) return {};
    try {
        return Json::Read<AnniversarySignInGetInfo>(text);
    } catch (const JsonError&) {
        return {};
    }
}

// The configuration shares its type with the player's share, but callers take only `maxSignDay`
// and `addAwardConfig` from it.
AnniversarySignInGetInfo ConfigOf(const Call& call, int actiId) {
    for (const DataCustomExtendConfig& config : call.account.activityConfigList)
        if (config.actiId == actiId) return Read(config.extendConfig);
    return {};
}

// Returns a reference into the account's list, so callers write to the record in place. The first
// use appends a record that has only its `actiId` set.
DataUserCustomActivity& RecordOf(Call& call, int actiId) {
    List<DataUserCustomActivity>& records = call.account.userActivityList;
    for (DataUserCustomActivity& record : records)
        if (record.actiId == actiId) return record;
    DataUserCustomActivity record;
    record.actiId = actiId;
    records.push_back(record);
    return records.back();
}

/// Only the player's own fields go back into their record.
std::string Write(const AnniversarySignInGetInfo& info) {
    AnniversarySignInGetInfo own;
    own.lastSignTime = info.lastSignTime;
    own.totalDays = info.totalDays;
    own.addAwardIds = info.addAwardIds;
    return Json::Write(own);
}

AnniversaryDayAwardRes CheckIn(Call& call, const AnniversaryDayAwardReq&) {
    const DataCustomActivity& activity = Running(call);
    const AnniversarySignInGetInfo config = ConfigOf(call, activity.actiId);
    DataUserCustomActivity& record = RecordOf(call, activity.actiId);
    AnniversarySignInGetInfo own = Read(record.extendInfo);
    // Whole UTC days are compared, not 24 hours: a check-in one second before midnight allows the
    // next one a second later. Zero means no check-in yet, and a stored time on a later day than
    // now is refused too.
    if (own.lastSignTime != 0 && own.lastSignTime / DaySeconds >= call.now / DaySeconds)
        throw Refusal("Today's check-in has been made already.");
    if (own.totalDays >= config.maxSignDay) throw Refusal("Every day of this check-in has been made.");
    own.totalDays += 1;
    own.lastSignTime = call.now;
    record.extendInfo = Write(own);
    // The day's reward is the activity's parameter.
    return {.signDays = own.totalDays, .dayAward = activity.param.empty() ? "" : Wallet::Grant(call, activity.param)};
}

AnniversaryAddAwardRes ClaimTotal(Call& call, const AnniversaryAddAwardReq& request) {
    const DataCustomActivity& activity = Running(call);
    const AnniversarySignInGetInfo config = ConfigOf(call, activity.actiId);
    DataUserCustomActivity& record = RecordOf(call, activity.actiId);
    AnniversarySignInGetInfo own = Read(record.extendInfo);
    const auto entry = config.addAwardConfig.Find(
        [&](const AnnSignAdditiveConfig& reward) { return reward.taskId == request.taskId; });
    // A search without a match is told by `taskId` 0, so a configured reward must have another id.
    if (entry.taskId == 0) throw Refusal("There is no such reward.");
    if (own.totalDays < entry.dayIndex) throw Refusal("This reward has not been reached yet.");
    // An empty text becomes an empty list without passing through `Split`. Claiming task 3 and
    // then task 5 stores "3" and then "3,5".
    List<std::string> claimed = own.addAwardIds.empty() ? List<std::string>() : Strings::Split(own.addAwardIds, ",");
    if (claimed.Contains(Concat(entry.taskId))) throw Refusal("This reward has been claimed already.");
    // Membership is judged at the moment of the claim. Joining later adds nothing, as the id is
    // then already among the claimed ones.
    const bool doubled = entry.vipDouble == 1 && call.account.IsVip(call.now);
    const std::string granted = Wallet::Grant(call, doubled ? Events::Doubled(entry.awardStr) : entry.awardStr);
    claimed.push_back(Concat(entry.taskId));
    own.addAwardIds = Strings::Join(claimed, ",");
    record.extendInfo = Write(own);
    return {.addAward = granted, .addAwardIds = own.addAwardIds};
}

const bool s_registeredAnniversary = Handler::Register(
    {{HttpMsgId::ANNIVERSARY_SIGN_DAY_AWARD, CheckIn}, {HttpMsgId::ANNIVERSARY_SIGN_ADD_AWARD, ClaimTotal}});

} // namespace
} // namespace Zandrel::Service
