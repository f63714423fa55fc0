// The time-limited challenge (294): a ladder of stages on one task kind, its rows ["type","stage","target","award"]
// in the activity's extend configuration (the account's `activityConfigList`, {"taskList":[...]}). The player's
// record keeps {"progress":{"1":n},"got":{"1":stages claimed}}; the service counts the kind itself (chapters, diamonds,
// paid and any options, as the bonus tasks count them) up to the open stage's target, and pays a stage claimed in
// order once its target is reached.

#include "game/net/records/events/ActivityRecords.h"
#include "game/net/records/events/CounterRecords.h"
#include "game/net/records/events/TaskRecords.h"
#include "game/playerdata/EventData.h"
#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/events/Events.h"
#include "standin/service/handlers/events/PlayerShares.h"

namespace Zandrel::Service::Events {
namespace {

constexpr int ChallengeType = 15;
constexpr auto Slot = "1";

struct Stage {
    int target = 0;
    std::string award;
};

struct Ladder {
    int type = 0;
    List<Stage> stages;
};

Ladder LadderOf(const Call& call, int actiId) {
    Ladder ladder;
    for (const DataCustomExtendConfig& config : call.account.activityConfigList) {
        if (config.actiId != actiId) continue;
        const List<List<std::string>> rows = ReadShare<DataPremiumOption>(config.extendConfig).taskList;
        ladder.stages = List<Stage>(std::vector<Stage>(rows.Count()));
        for (const List<std::string>& cells : rows) {
            if (cells.Count() < 4) continue;
            const int stage = Numbers::ParseInt(cells[1]).value_or(0);
            if (stage < 1 || stage > rows.Count()) continue;
            ladder.type = Numbers::ParseInt(cells[0]).value_or(ladder.type);
            ladder.stages[stage - 1] = {Numbers::ParseInt(cells[2]).value_or(0), cells[3]};
        }
    }
    return ladder;
}

DataPremiumOption StateOf(Call& call, int actiId) {
    return ReadShare<DataPremiumOption>(RecordOf(call, actiId).extendInfo);
}

void Keep(Call& call, int actiId, const DataPremiumOption& state) {
    RecordOf(call, actiId).extendInfo = Json::Write(state);
}

HighQualityChoiceGetAwardRes ClaimStage(Call& call, const HighQualityChoiceGetAwardReq& request) {
    const DataCustomActivity& activity = Require(call, ChallengeType);
    const Ladder ladder = LadderOf(call, activity.actiId);
    DataPremiumOption state = StateOf(call, activity.actiId);
    const int got = state.got.Get(Slot, 0);
    if (request.type != ladder.type || request.step != got + 1 || request.step > ladder.stages.Count())
        throw Refusal("This stage cannot be claimed.");
    const Stage& stage = ladder.stages[got];
    if (state.progress.Get(Slot, 0) < stage.target) throw Refusal("This stage is not finished yet.");
    const std::string award = Wallet::Grant(call, stage.award);
    state.got.Set(Slot, request.step);
    Keep(call, activity.actiId, state);
    return {.awardStr = award};
}

const bool s_registeredChallenge = Handler::Register({{HttpMsgId::HIGH_QUALITY_CHOICE_GET_AWARD, ClaimStage}});

} // namespace

void CountChallenge(Call& call, int type, int amount) {
    const DataCustomActivity* activity = RunningOf(call, ChallengeType);
    if (!activity || amount <= 0) return;
    const Ladder ladder = LadderOf(call, activity->actiId);
    if (ladder.type != type) return;
    DataPremiumOption state = StateOf(call, activity->actiId);
    const int got = state.got.Get(Slot, 0);
    if (got >= ladder.stages.Count()) return;
    const int target = ladder.stages[got].target;
    const int progress = state.progress.Get(Slot, 0);
    if (progress >= target) return;
    state.progress.Set(Slot, std::min(progress + amount, target));
    Keep(call, activity->actiId, state);
}

} // namespace Zandrel::Service::Events
