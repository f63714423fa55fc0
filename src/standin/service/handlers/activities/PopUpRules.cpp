/*
 * Answers whether the rating question may show, runs the limit tasks, and puts a key on the
 * announcements of a user information reply. A limit task lives as JSON text in the account:
 * `CountLimitTasks` starts it and raises its progress, and `ClaimLimitTask` pays it once. Both
 * parse that text into `LimitTasks`, join it by id with the rows of the rules' table, and store
 * the text again after a change. A task has to be started before it can progress or be claimed.
 */
#include "standin/service/handlers/activities/PopUpRules.h"

#include "game/net/records/account/ReportRecords.h"
#include "game/net/records/events/TaskRecords.h"
#include "standin/service/handlers/Handler.h"
#include "standin/service/handlers/Wallet.h"

namespace Zandrel::Service {
namespace {

/// FNV-1a of the list's JSON: the same list gives the same key in every run.
std::string KeyOf(const List<SlapFaceData>& list) {
    constexpr uint64_t Offset = 14695981039346656037ull;
    constexpr uint64_t Prime = 1099511628211ull;
    uint64_t hash = Offset;
    // The byte has to be unsigned: a negative char would be sign-extended before the xor and give
    // another hash for non-ASCII text. The product wraps modulo 2^64, as the hash intends.
    for (const unsigned char byte : Json::Write(list)) hash = (hash ^ byte) * Prime;
    return Format("{}", hash);
}

/// The rating question is allowed until the player has rated the game.
AllowRatedAppResDef AllowRating(Call& call, const AllowRatedAppReqDef&) {
    AllowRatedAppResDef reply;
    reply.allowShow = call.account.RatedApp == 0 ? 1 : 0;
    return reply;
}

/// The old task types of the reports that the service counts itself.
constexpr int ChaptersType = 2;
constexpr int FirstFinishedBookType = 35;
constexpr int HourSeconds = 3600;

// One row of the limit task table. A cell that does not parse as a number counts as 0, and only
// the number before the first comma of the trigger condition is kept, so "35,1" gives 35.
struct LimitTaskRow {
    explicit LimitTaskRow(const Dict<std::string, std::string>& cells)
        : id(Number(cells, "id")),
          triggerType(Numbers::ParseInt(Strings::Split(cells.Get("triggercondition"), ',').front()).value_or(0)),
          triggerNumber(Number(cells, "triggernumber")),
          finishType(Number(cells, "finishcondition")),
          finishNumber(Number(cells, "finishnumber")),
          limitHours(Number(cells, "limittime")),
          reward(cells.Get("reward")) {}
    static int Number(const Dict<std::string, std::string>& cells, const char* column) {
        return Numbers::ParseInt(cells.Get(column)).value_or(0);
    }

    int id, triggerType, triggerNumber, finishType, finishNumber, limitHours;
    std::string reward;
};

/// The player's limit tasks as the user information tells them: by task id, `t` the trigger count, `p` the finish
/// count (its last member counts), `r` 1 once claimed, `st` the start.
class LimitTasks {
public:
    // Text that does not parse to an object starts as an empty record. Each of the four fields is
    // then made an object, because `Get`, `Set` and `Has` index them without checking.
    explicit LimitTasks(const std::string& text) {
        if (const auto parsed = Json::TryParse(text); parsed && parsed->IsObject()) m_json = *parsed;
        for (const char* field : {"t", "p", "r", "st"})
            if (!m_json.Find(field) || !m_json[field].IsObject()) m_json.Set(field, Json::Object());
    }

    // A missing task reads as 0, just like a stored 0; `Has` tells the two apart.
    int Get(const char* field, int id) const {
        const Json* value = m_json[field].Find(Key(id));
        if (!value) return 0;
        if (!value->IsObject()) return value->IsNumber() ? value->AsInt() : 0;
        int last = 0;
        for (const auto& [name, member] : value->AsObject()) last = member.IsNumber() ? member.AsInt() : 0;
        return last;
    }
    // Replaces the task's whole entry. Progress is written as an object with the single member
    // "1", so several members read before collapse into one: {"1":2,"2":4} raised by one becomes
    // {"1":5}.
    void Set(const char* field, int id, int value) {
        Json member = m_json[field];
        member.Set(Key(id), std::string_view(field) == Progress ? Count(value) : Json(value));
        m_json.Set(field, std::move(member));
    }
    // The entry under "t" is what marks a task as started, whatever its number.
    bool Has(int id) const { return m_json["t"].Find(Key(id)); }
    std::string Text() const { return m_json.Dump(); }

    static constexpr const char* Progress = "p";

private:
    static std::string Key(int id) { return Format("{}", id); }
    static Json Count(int value) { return Json::Object({{"1", Json(value)}}); }

    Json m_json = Json::Object();
};

// The end is exclusive: a task of 24 hours started at second 1000 runs through 87399 and is over
// at 87400.
bool Runs(const LimitTasks& tasks, const LimitTaskRow& row, int now) {
    return tasks.Has(row.id) && tasks.Get("t", row.id) >= row.triggerNumber && tasks.Get("r", row.id) != 1 &&
           now < tasks.Get("st", row.id) + row.limitHours * HourSeconds;
}

/// Limit tasks refuse a claim with 130 once they are switched off for the player.
LimitTaskGetRewardResDef ClaimLimitTask(Call& call, const LimitTaskGetRewardReqDef& request) {
    Account& account = call.account;
    if (account.enableLimitTimeTask == 0) throw Refusal("Timed tasks have ended.", HttpResultCode::ACTIVITY_CLOSED);
    const auto& rows = call.world.rules.limitTimeTasks;
    const int index = rows.FindIndex([&](const auto& cells) { return LimitTaskRow(cells).id == request.taskId; });
    if (index < 0) throw Refusal("There is no such timed task.");
    const LimitTaskRow row(rows[index]);
    // Changes go to this parsed copy, so a refusal below leaves the account's text as it was.
    LimitTasks tasks(account.limitTimeTask);
    // The checks up to the time limit mirror `Runs`, one by one so that each refusal has its own
    // message; a change to one belongs in the other.
    if (!tasks.Has(row.id) || tasks.Get("t", row.id) < row.triggerNumber) throw Refusal("This task has not begun.");
    if (tasks.Get("r", row.id) == 1) throw Refusal("This reward has been claimed already.");
    if (call.now >= tasks.Get("st", row.id) + row.limitHours * HourSeconds) throw Refusal("This task's time is up.");
    if (tasks.Get(LimitTasks::Progress, row.id) < row.finishNumber) throw Refusal("This task is not finished yet.");
    Wallet::Grant(call, row.reward);
    tasks.Set("r", row.id, 1);
    account.limitTimeTask = tasks.Text();
    return {};
}

const bool s_registeredPopUpRules = Handler::Register({
    {HttpMsgId::ALLOW_RATE_APP, AllowRating},
    {HttpMsgId::USER_LIMIT_TASK_GET_REWARD, ClaimLimitTask},
});

} // namespace

void CountLimitTasks(Call& call, bool firstTimeChapter, bool firstFinishedBook) {
    Account& account = call.account;
    LimitTasks tasks(account.limitTimeTask);
    // Taken after parsing, which may already have filled in missing fields, so that the comparison
    // at the end sees only what the loop changed.
    const std::string before = tasks.Text();
    for (const auto& cells : call.world.rules.limitTimeTasks) {
        const LimitTaskRow row(cells);
        // The chapter that starts a task does not count towards it.
        if (firstTimeChapter && row.finishType == ChaptersType && Runs(tasks, row, call.now))
            tasks.Set(LimitTasks::Progress, row.id,
                      std::min(row.finishNumber, tasks.Get(LimitTasks::Progress, row.id) + 1));
        if (firstFinishedBook && row.triggerType == FirstFinishedBookType && !tasks.Has(row.id)) {
            // Storing the full trigger number lets `Runs` hold from the next chapter on. The start
            // is set once: a task that has an entry is not started again, even after it was
            // claimed or ran out.
            tasks.Set("t", row.id, row.triggerNumber);
            tasks.Set("st", row.id, call.now);
        }
    }
    if (tasks.Text() != before) account.limitTimeTask = tasks.Text();
}

// The reply's announcements must be filled in before this call, since the key is computed from
// them. An empty list has a key too, so a client learns that the list was emptied.
void TellAnnouncements(const UserInfoReqDef& request, UserInfoResDef& reply) {
    const std::string key = KeyOf(reply.slapFaceImageInfos);
    reply.slapFaceKey = request.slapFaceKey == key ? "" : key;
    if (reply.slapFaceKey.empty()) reply.slapFaceImageInfos.clear();
}

} // namespace Zandrel::Service
