// The sign-in calendars: the activity's seven days (112) and the task centre's calendar (528 to 530). Every claim is
// decided here by the service's clock; a refusal changes nothing.

#include "game/net/records/events/SignInRecords.h"
#include "standin/service/handlers/Wallet.h"

namespace Zandrel::Service {
namespace {

constexpr int NewCalendar = 1;
constexpr int BackCalendar = 2;
constexpr int LoopCalendar = 3;
/// The activity's calendar is for accounts registered up to this version.
constexpr int LastSignInVersion = 309;
/// A new or returning player's calendar runs two weeks.
constexpr int CalendarSpan = 1'209'600;
constexpr int64_t Milli = 1000;
/// Missed loop days can be made up while they are no more than a week.
constexpr int MostMissedDays = 7;

int Int(const Row& row, std::string_view column) {
    return Engine::Numbers::ParseInt(row.Get(std::string(column))).value_or(0);
}

bool Lists(const std::string& cell, const std::string& value) {
    return Strings::Contains(cell, value);
}

/// The start of the player's day holding `time`, in their country's zone.
int DayStart(const Call& call, int time) {
    const int64_t local =
        int64_t{time} + int64_t{call.world.rules.zoneHours.Get(call.account.regCountry)} * HourSeconds;
    const int64_t rest = ((local % DaySeconds) + DaySeconds) % DaySeconds;
    return Engine::Numbers::Narrow(int64_t{time} - rest);
}

int UtcDay(int time) {
    return time / DaySeconds;
}

// ---- the activity's seven days ----

SignInResDef SignIn(Call& call, const SignInReqDef&) {
    Account& account = call.account;
    if (account.regVersion > LastSignInVersion) throw Refusal("This sign-in is not open to your account.");
    const List<Row> rows = ReadTable(call.world.tablesFolder, "signin_reward");
    if (account.signinDays >= rows.Count()) throw Refusal("Every day of this sign-in has been claimed.");
    if (account.lastSigninTime != 0 && UtcDay(account.lastSigninTime) >= UtcDay(call.now))
        throw Refusal("Today's sign-in has been claimed already.");
    const int day = account.signinDays + 1;
    const auto row = rows.Find([&](const Row& entry) { return Int(entry, "days") == day; });
    const std::string reward = row.Get("awardstr");
    if (reward.empty()) throw Refusal("This day has no reward.");
    account.signinDays = day;
    account.lastSigninTime = call.now;
    return {.awardStr = Wallet::Grant(call, reward)};
}

// ---- the task centre's calendar ----

/// The level that so many signed days reach.
int LevelOf(const Call& call, int days) {
    int level = 0;
    for (const Row& row : ReadTable(call.world.tablesFolder, "seven_day_signin_level"))
        if (Int(row, "day") <= days) level = std::max(level, Int(row, "level"));
    return level;
}

/// The loop week of that level for the player, found as the client finds it: their country and layer, else the first
/// row with "default" in the place of either or both.
Row LoopRow(const Call& call, int level) {
    const List<Row> rows = ReadTable(call.world.tablesFolder, "seven_day_signin_loop");
    const std::string& country = call.account.regCountry;
    const std::string& layer = call.account.layerTag;
    const auto fits = [&](const Row& row, std::string_view c, std::string_view l) {
        return Lists(row.Get("country"), std::string(c)) && Lists(row.Get("layer"), std::string(l));
    };
    const auto find = [&](const auto& match) {
        for (const Row& row : rows)
            if (Int(row, "level") == level && match(row)) return row;
        return Row{};
    };
    Row row = find([&](const Row& r) { return fits(r, country, layer); });
    if (row.empty())
        row = find([&](const Row& r) {
            return fits(r, country, "default") || fits(r, "default", layer) || fits(r, "default", "default");
        });
    return row;
}

Row RowById(const Call& call, std::string_view table, int signinId) {
    const List<Row> rows = ReadTable(call.world.tablesFolder, table);
    return rows.Find([&](const Row& row) { return Int(row, "signinid") == signinId; });
}

/// A fresh loop cycle from now, at the first level.
SevenDaySignIn FreshLoop(const Call& call) {
    const int level = LevelOf(call, 0);
    return {.st = LoopCalendar,
            .tt = int64_t{call.now} * Milli,
            .lst = 0,
            .sd = 0,
            .id = Int(LoopRow(call, level), "signinid")};
}

/// The calendar as it stands now: a new or returning player's that has run out is a fresh loop.
SevenDaySignIn& Calendar(Call& call) {
    Account& account = call.account;
    if (!account.sevenDaySignIn) account.sevenDaySignIn = MakeShared<SevenDaySignIn>(FreshLoop(call));
    SevenDaySignIn& state = *account.sevenDaySignIn;
    if (state.st == NewCalendar || state.st == BackCalendar) {
        const int start = state.st == NewCalendar ? account.regDate : int(state.tt / Milli);
        int end = start + CalendarSpan;
        if (state.sd >= 7) end = std::min<int64_t>(end, state.lst / Milli + DaySeconds);
        if (end < call.now) state = FreshLoop(call);
    }
    return state;
}

/// Whole player's days missed since the last claim of a loop cycle.
int MissedDays(const Call& call, const SevenDaySignIn& state) {
    const int last = int(state.lst / Milli);
    if (state.st != LoopCalendar || last == 0 || last < int(state.tt / Milli)) return 0;
    return (DayStart(call, call.now) - DayStart(call, last)) / DaySeconds - 1;
}

GetSevenDaySigninRewardRes ClaimDay(Call& call, const GetSevenDaySinginRewardReq& request) {
    SevenDaySignIn& state = Calendar(call);
    if (request.signinType != state.st || request.singinId != state.id)
        throw Refusal("This sign-in calendar has changed.");
    if (request.day != state.sd + 1) throw Refusal("This day cannot be claimed.");
    const int last = int(state.lst / Milli);
    std::string reward;
    if (state.st == LoopCalendar) {
        if (last >= DayStart(call, call.now)) throw Refusal("Today's sign-in has been claimed already.");
        // The make-up window tells the player to make the missed days up to keep the level, or to start again from
        // level 1: a claim made while they could still be made up is that new start.
        if (const int missed = MissedDays(call, state); missed >= 1 && missed <= MostMissedDays)
            state = FreshLoop(call);
        const Row row = RowById(call, "seven_day_signin_loop", state.id);
        const int cycleDay = state.sd % 7 + 1;
        const std::string column = Concat("day", cycleDay, call.account.IsVip(call.now) ? "vip" : "");
        reward = row.Get(column);
    } else {
        if (call.now - last <= DaySeconds) throw Refusal("The next day is not open yet.");
        if (request.day > 7) throw Refusal("Every day of this sign-in has been claimed.");
        const Row row =
            RowById(call, state.st == NewCalendar ? "seven_day_signin_new" : "seven_day_signin_back", state.id);
        const auto parts = Strings::Split(row.Get(Concat("day", request.day)), ';');
        if (parts.size() >= 2) reward = parts[1];
    }
    if (reward.empty()) throw Refusal("This day has no reward.");
    state.sd += 1;
    state.lst = int64_t{call.now} * Milli;
    if (state.st == LoopCalendar) {
        const int oldLevel = Int(RowById(call, "seven_day_signin_loop", state.id), "level");
        const int level = LevelOf(call, state.sd);
        if (level != oldLevel || state.sd % 7 == 0)
            if (const int id = Int(LoopRow(call, level), "signinid")) state.id = id;
    }
    return {.awardStr = Wallet::Grant(call, reward)};
}

SupplySevenDaySigninRes Supply(Call& call, const SupplySevenDaySinginReq& request) {
    SevenDaySignIn& state = Calendar(call);
    if (state.st != LoopCalendar || request.signinId != state.id) throw Refusal("This sign-in calendar has changed.");
    const int missed = MissedDays(call, state);
    if (missed < 1 || missed > MostMissedDays) throw Refusal("There are no missed days to make up.");
    const Row loop = RowById(call, "seven_day_signin_loop", state.id);
    const List<Row> levels = ReadTable(call.world.tablesFolder, "seven_day_signin_level");
    const Row level = levels.Find([&](const Row& row) { return Int(row, "level") == Int(loop, "level"); });
    const int price = Int(level, "cost") << (missed - 1);
    if (price <= 0) throw Refusal("The price of the make-up has changed.");
    // The price doubles at the player's midnight, which the client may not have reached on its own clock: the
    // refusal names the price, so that the offer shows what a make-up takes now.
    if (request.cost != price) throw Refusal("The price of the make-up has changed.", Json::Object({{"cost", price}}));
    Wallet::SpendDiamonds(call, price);
    // The last second of the player's yesterday: today's claim stays open.
    const int signInTime = DayStart(call, call.now) - 1;
    state.lst = int64_t{signInTime} * Milli;
    return {.signInTime = state.lst};
}

GiveUpSevenDaySinginRes GiveUp(Call& call, const GiveUpSevenDaySigninReq&) {
    call.account.sevenDaySignIn = MakeShared<SevenDaySignIn>(FreshLoop(call));
    return {.sevenDaySignIn = call.account.sevenDaySignIn};
}

const bool s_registeredSignIn = Handler::Register({{HttpMsgId::SIGN_IN, SignIn},
                                                   {HttpMsgId::GET_SEVEN_DAY_SIGNIN_REWARD, ClaimDay},
                                                   {HttpMsgId::SUPPLY_SEVEN_DAY_SIGNIN, Supply},
                                                   {HttpMsgId::GIVE_UP_SEVEN_DAY_SIGNIN, GiveUp}});

} // namespace
} // namespace Zandrel::Service
