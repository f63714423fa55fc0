// The battle pass (246 to 248) and the monthly calendar (592 to 595). The pass's season is the UTC month; the
// calendar's month and day are the player's, in their country's zone.

#include "game/net/records/events/EventRecords.h"
#include "game/net/records/events/SignInRecords.h"
#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/events/Events.h"

namespace Zandrel::Service::Events {
namespace {

/// Diamonds buy the pass's experience at this rate.
constexpr int ExpPerDiamond = 3;
constexpr int BaseReward = 1;
constexpr int AdvancedReward = 2;

// A cell that does not read as a number counts 0, which the group search of the monthly calendar
// takes as not found.
int Int(const Row& row, std::string_view column) {
    return Engine::Numbers::ParseInt(row.Get(std::string(column))).value_or(0);
}

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
};

/// The calendar date of a moment, this many hours east of UTC.
Date DateOf(int time, int zoneHours) {
    // Worked in 64 bits, so adding the zone's hours cannot overflow near the ends of the int
    // range.
    int64_t days = (int64_t{time} + int64_t{zoneHours} * HourSeconds) / DaySeconds;
    // Division truncates toward zero, so a moment before 1970 must step down a day: time 0 at five
    // hours west gives day 0 with a negative remainder, and becomes day -1, 31 December 1969.
    if ((int64_t{time} + int64_t{zoneHours} * HourSeconds) % DaySeconds < 0) --days;
    // Days since 1970-01-01 to a proleptic Gregorian date.
    days += 719468;
    // An era is 400 years, or 146097 days, after which the Gregorian calendar repeats. The
    // subtraction makes the division round down for negative days.
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    // Years are counted from 1 March here, which puts the leap day last. Day 0 of 1970 is day
    // 135080 of era 4: (135080 - 92 + 3 - 0) / 365 gives year 369 and, on the next line, day 306
    // of it.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March as 0, and five of them in a row span 153 days. Day 306 gives 10,
    // which the lines below turn into day 1, month 1 and, since January belongs to the next civil
    // year, 369 + 1600 + 1 = 1970.
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    const int day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    const int year = int(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

/// Year × 100 + month.
int MonthKey(int time, int zoneHours) {
    // March 2024 gives 202403; the calendar takes the month back out with % 100.
    const Date date = DateOf(time, zoneHours);
    return date.year * 100 + date.month;
}

int DayOfMonth(int time, int zoneHours) {
    return DateOf(time, zoneHours).day;
}

/// "year/month/day"; a part that does not read counts 0.
Date ReadDate(const std::string& text) {
    const List<std::string> parts = Strings::Split(text, "/");
    const auto part = [&](int index) {
        return index < parts.Count() ? Engine::Numbers::ParseInt(parts[index]).value_or(0) : 0;
    };
    return {part(0), part(1), part(2)};
}

// Every day and month boundary of the calendar goes through this offset, while the pass uses an
// offset of 0.
int ZoneHours(const Call& call) {
    return call.world.rules.zoneHours.Get(call.account.regCountry);
}

// The UTC moment at which the player's current day began. At 20:00 UTC and eight hours east it is
// 04:00 locally, so four hours are taken off and the day began at 16:00 UTC. The second modulo
// keeps the remainder from being negative.
int PlayersDayStart(const Call& call) {
    const int64_t local = int64_t{call.now} + int64_t{ZoneHours(call)} * HourSeconds;
    return Engine::Numbers::Narrow(int64_t{call.now} - ((local % DaySeconds) + DaySeconds) % DaySeconds);
}

// ---- the battle pass ----

struct Level {
    int level = 0;
    int totalExp = 0;
    std::string reward;
    std::string exReward;
};

// The table is read anew on each call. The claim methods take level n from position n - 1 of this
// list, so the rows must stand in order of id, from 1 without gaps.
List<Level> Levels(const Call& call) {
    List<Level> levels;
    for (const Row& row : ReadTable(call.world.tablesFolder, "battle_pass"))
        levels.push_back({Int(row, "id"), Int(row, "totalexp"), row.Get("reward"), row.Get("exreward")});
    return levels;
}

// There is no early exit: the last row whose total is covered wins, so totals must rise with the
// rows. With totals 0, 100 and 250, an experience of 120 reaches the second row's level. No
// covered row gives 0.
int Reached(const Call& call) {
    int reached = 0;
    for (const Level& level : Levels(call))
        if (level.totalExp <= call.account.bpExp) reached = level.level;
    return reached;
}

/// A claim list holds one entry a level; a missing entry is unclaimed.
int& Entry(List<int>& claims, int level) {
    while (claims.Count() < level) claims.push_back(0);
    return claims[level - 1];
}

// Brings the pass up to the present week and month. It has to run before any pass field is read or
// changed, or last month's experience and claims would count in this one. A second call in the
// same week and month changes nothing.
void RollSeason(Call& call) {
    Account& account = call.account;
    // 1 January 1970 was a Thursday: weeks from Monday start three days later.
    const int week = Engine::Numbers::Narrow((int64_t{call.now} / DaySeconds + 3) / 7 + 1);
    if (account.events.bpWeek != week) {
        // An unstamped account keeps the weekly experience it came with; it only receives its
        // first stamp.
        if (account.events.bpWeek != 0) account.bpWeekExp = 0;
        account.events.bpWeek = week;
    }
    const int season = MonthKey(call.now, 0);
    if (account.events.bpSeason == season) return;
    // The same holds for the season: a first stamp leaves experience, purchase and claims as they
    // are.
    if (account.events.bpSeason != 0) {
        account.bpExp = 0;
        account.bpBuyAdvanced = 0;
        // Claims are zeroed in place, so the lists keep their length and Entry extends them only
        // for levels not seen before.
        for (int& claim : account.bpBaseReward) claim = 0;
        for (int& claim : account.bpAdvancedReward) claim = 0;
        account.bpWeekExp = 0;
        // A pass paid for in advance is used up here, after the purchase flag was cleared; the
        // other order would lose it.
        if (account.events.bpPassesAhead > 0) {
            --account.events.bpPassesAhead;
            account.bpBuyAdvanced = 1;
        }
    }
    account.events.bpSeason = season;
}

/// 00:00 UTC of the first day of the month after the one of `time`.
int NextSeasonStart(int time) {
    // Going 32 - day days on from midnight reaches the "32nd" of this month, which lies in the
    // next one whatever the month's length. From 15 February of a common year that is 17 days on,
    // 4 March; the return line goes back 3 days to 1 March.
    const int later = time - time % DaySeconds + (32 - DateOf(time, 0).day) * DaySeconds;
    return later - (DateOf(later, 0).day - 1) * DaySeconds;
}

BpGetRewardResDef ClaimLevel(Call& call, const BpGetRewardReqDef& request) {
    RollSeason(call);
    Account& account = call.account;
    if (request.type != BaseReward && request.type != AdvancedReward) throw Refusal("There is no such reward.");
    // The range check comes before Entry and the list lookup, both of which index by level - 1.
    if (request.level < 1 || request.level > Reached(call)) throw Refusal("This level has not been reached yet.");
    const bool advanced = request.type == AdvancedReward;
    if (advanced && account.bpBuyAdvanced != 1) throw Refusal("The advanced pass has not been bought.");
    int& claim = Entry(advanced ? account.bpAdvancedReward : account.bpBaseReward, request.level);
    if (claim != 0) throw Refusal("This reward has been claimed already.");
    const Level level = Levels(call)[request.level - 1];
    const std::string reward = advanced ? level.exReward : level.reward;
    // A level without a reward on this track is still marked claimed, with an empty award in the
    // reply.
    claim = 1;
    return {.awardStr = reward.empty() ? "" : Wallet::Grant(call, reward)};
}

BpUpgradeLevelResDef BuyExperience(Call& call, const BpUpgradeLevelReqDef& request) {
    RollSeason(call);
    // The client sends both amounts and they must agree with the rate: a price of 10 must ask for
    // exactly 30 experience.
    if (request.price <= 0 || request.addExp != ExpPerDiamond * request.price)
        throw Refusal("The price of this experience has changed.");
    Wallet::SpendDiamonds(call, request.price);
    // Bought experience leaves bpWeekExp alone, so the weekly limit in ChoiceExperience does not
    // apply to it.
    call.account.bpExp += request.addExp;
    return {};
}

BpGetAllRewardResDef ClaimAll(Call& call, const BpGetAllRewardReqDef&) {
    RollSeason(call);
    Account& account = call.account;
    BpGetAllRewardResDef reply;
    List<std::string> granted;
    const List<Level> levels = Levels(call);
    const int reached = Reached(call);
    // Walks up from level 1 and takes whatever is unclaimed, so levels claimed singly before are
    // passed over.
    for (int level = 1; level <= reached; ++level) {
        int& base = Entry(account.bpBaseReward, level);
        if (base == 0) {
            base = 1;
            // The level is listed even where it grants nothing, because its claim mark has
            // changed.
            reply.baseList.push_back(level);
            if (!levels[level - 1].reward.empty()) granted.push_back(Wallet::Grant(call, levels[level - 1].reward));
        }
        if (account.bpBuyAdvanced != 1) continue;
        int& advanced = Entry(account.bpAdvancedReward, level);
        if (advanced == 0) {
            advanced = 1;
            reply.advancedList.push_back(level);
            if (!levels[level - 1].exReward.empty()) granted.push_back(Wallet::Grant(call, levels[level - 1].exReward));
        }
    }
    // Judged by levels marked and not by awards granted, so a run over levels with empty rewards
    // still succeeds.
    if (reply.baseList.empty() && reply.advancedList.empty()) throw Refusal("^text_no_reward");
    reply.awardStr = Strings::Join(granted, "|");
    return reply;
}

// ---- the monthly calendar ----

/// The record of the player's month; a record of an earlier month starts again, keeping its last sign-in.
MonthlyAccum& MonthRecord(Call& call) {
    Account& account = call.account;
    if (!account.monthlyAccum) throw Refusal("The monthly sign-in is not open to your account.");
    MonthlyAccum& record = *account.monthlyAccum;
    const int month = MonthKey(call.now, ZoneHours(call));
    // Within a month the group stays as first chosen, even if the player's layer changes
    // meanwhile.
    if (record.m == month) return record;
    int group = 0;
    const List<Row> groups = ReadTable(call.world.tablesFolder, "monthly_accum_group");
    const auto fits = [&](const Row& row, std::string_view c, std::string_view l) {
        return Strings::Contains(row.Get("country"), c) && Strings::Contains(row.Get("layer"), l);
    };
    // A row naming both the player's country and layer wins over one with "default", wherever it
    // stands in the table.
    for (const Row& row : groups)
        if (fits(row, account.regCountry, account.layerTag)) {
            group = Int(row, "groupid");
            break;
        }
    // In this second pass the three kinds of default rank equally and table order decides. If none
    // fits, the group stays 0.
    if (group == 0)
        for (const Row& row : groups)
            if (fits(row, account.regCountry, "default") || fits(row, "default", account.layerTag) ||
                fits(row, "default", "default")) {
                group = Int(row, "groupid");
                break;
            }
    // Fields not named here return to their defaults, which clears the signed days, make-up counts
    // and claimed extras.
    record = {.m = month, .lst = record.lst, .gid = group};
    return record;
}

const MonthlyAccumConfig& MonthConfig(const Call& call) {
    // The empty configuration is static because a reference to it is returned and must outlive the
    // call.
    static const MonthlyAccumConfig none;
    return call.account.monthlyAccumConfig ? *call.account.monthlyAccumConfig : none;
}

} // namespace

// Doubles the second field of each entry, its count: "7,50|9" becomes "7,100|9". An entry without
// a readable count passes through unchanged.
std::string Doubled(const std::string& reward) {
    List<std::string> entries = Strings::Split(reward, '|');
    for (std::string& entry : entries) {
        List<std::string> parts = Strings::Split(entry, ',');
        if (parts.Count() < 2) continue;
        const std::optional<int> count = Engine::Numbers::ParseInt(parts[1]);
        if (!count) continue;
        // Doubling in 64 bits and then capping keeps a large count from wrapping round to a
        // negative one.
        parts[1] = Concat(std::min<int64_t>(int64_t{*count} * 2, std::numeric_limits<int>::max()));
        entry = Strings::Join(parts, ",");
    }
    return Strings::Join(entries, "|");
}

namespace {

/// The dated reward of that cell in the record's month, else the table's, doubled for a VIP where the cell says.
std::string CellReward(Call& call, const MonthlyAccum& record, int day) {
    for (const DataMonthlyAccumLimit& entry : MonthConfig(call).monthlySigninLimitList) {
        const Date date = ReadDate(entry.date);
        // A dated reward is returned as it stands; VIP doubling applies only to the table's cells.
        if (date.year * 100 + date.month == record.m && date.day == day) return entry.reward;
    }
    const List<Row> cells = ReadTable(call.world.tablesFolder, "monthly_accum");
    const Row cell =
        cells.Find([&](const Row& row) { return Int(row, "groupid") == record.gid && Int(row, "day") == day; });
    const std::string reward = cell.Get("reward");
    if (reward.empty()) throw Refusal("This day has no reward.");
    if (Int(cell, "vipdouble") == 1 && call.account.IsVip(call.now)) return Doubled(reward);
    return reward;
}

MonthlyAccumSigninRes SignMonth(Call& call, const MonthlyAccumSigninReq& request) {
    MonthlyAccum& record = MonthRecord(call);
    if (request.group != record.gid) throw Refusal("This calendar has changed.");
    // Cells are signed in order without gaps, so the number asked for is the next cell and not
    // necessarily today's date. On the 10th with 3 signed, cell 4 is the one to sign.
    if (request.date != record.ad + 1 || request.date > DayOfMonth(call.now, ZoneHours(call)))
        throw Refusal("This day cannot be signed.");
    // The record keeps milliseconds, the clock seconds. Together with the line above this allows
    // one free cell a day.
    if (record.lst / 1000 >= PlayersDayStart(call)) throw Refusal("Today's sign-in has been claimed already.");
    // Looked up before the record changes, so a day without a reward leaves it as it was.
    const std::string reward = CellReward(call, record, request.date);
    record.ad = request.date;
    record.lst = int64_t{call.now} * 1000;
    return {.awardStr = Wallet::Grant(call, reward)};
}

MonthlyAccumSupplyRes SupplyMonth(Call& call, const MonthlyAccumSupplyReq& request) {
    MonthlyAccum& record = MonthRecord(call);
    if (request.group != record.gid) throw Refusal("This calendar has changed.");
    // Once as many cells are signed as the month has days so far, nothing is missed.
    if (record.ad >= DayOfMonth(call.now, ZoneHours(call))) throw Refusal("There are no missed days to make up.");
    if (request.day != record.ad + 1) throw Refusal("This day cannot be made up.");
    // A make-up is offered once today's cell is signed, and it takes the time of today's sign-in: one that arrives
    // after the player's midnight would take the new day's free cell for diamonds.
    if (record.lst / 1000 < PlayersDayStart(call))
        throw Refusal("Sign in for today first, then make up the days missed.");
    const MonthlyAccumConfig& config = MonthConfig(call);
    const bool vip = call.account.IsVip(call.now);
    if (request.supplyType == 1) {
        // The price climbs with each paid make-up of the month. With a first parameter of 5 and a
        // second of 10, the first costs 10 + 1 * 5 = 15 and the next 20.
        const int price = vip ? config.vipSupplyParam2 + (record.sd + 1) * config.vipSupplyParam1
                              : config.normalSupplyParam2 + (record.sd + 1) * config.normalSupplyParam1;
        if (request.cost != price) throw Refusal("The price of the make-up has changed.");
        Wallet::SpendDiamonds(call, price);
        record.sd += 1;
    } else if (request.supplyType == 2) {
        // Free make-ups have their own count, so using one does not raise the price of a paid one.
        if (!vip || record.vsd >= config.vipFreeCount) throw Refusal("There is no free make-up left.");
        if (request.cost != 0) throw Refusal("The price of the make-up has changed.");
        record.vsd += 1;
    } else {
        throw Refusal("There is no such make-up.");
    }
    const std::string reward = CellReward(call, record, request.day);
    record.ad = request.day;
    record.lst = int64_t{call.now} * 1000;
    return {.awardStr = Wallet::Grant(call, reward)};
}

MonthlyAccumRewardRes ClaimExtra(Call& call, const MonthlyAccumRewardReq& request) {
    MonthlyAccum& record = MonthRecord(call);
    const List<Row> extras = ReadTable(call.world.tablesFolder, "monthly_accum_extra");
    // Matched by month number without the year, so the same rows serve again each year.
    const Row extra = extras.Find([&](const Row& row) {
        return Int(row, "groupid") == record.gid && Int(row, "month") == record.m % 100 &&
               Int(row, "day") == request.day;
    });
    if (extra.empty() || request.group != record.gid || request.month != record.m % 100)
        throw Refusal("There is no such reward.");
    // What counts is the number of cells signed, made-up ones included, and not today's date.
    if (record.ad < request.day) throw Refusal("This reward has not been reached yet.");
    if (record.adr.Contains(request.day)) throw Refusal("This reward has been claimed already.");
    // Claimed days are kept one by one, so the extras of a month can be claimed in any order.
    record.adr.push_back(request.day);
    return {.awardStr = Wallet::Grant(call, extra.Get("reward"))};
}

MonthlyAccumVipRewardRes ClaimVipExtra(Call& call, const MonthlyAccumVipRewardReq& request) {
    MonthlyAccum& record = MonthRecord(call);
    if (!call.account.IsVip(call.now)) throw Refusal("This reward is for VIP members.");
    for (const DataMonthlyAccumVip& entry : MonthConfig(call).monthlySigninVipList) {
        const Date date = ReadDate(entry.date);
        if (date.year * 100 + date.month != record.m || date.day != request.day) continue;
        if (record.ad < request.day) throw Refusal("This reward has not been reached yet.");
        // A single mark serves the whole month: after one VIP reward, the others listed for that
        // month are refused too.
        if (record.vr != 0) throw Refusal("This reward has been claimed already.");
        record.vr = 1;
        return {.awardStr = Wallet::Grant(call, entry.reward)};
    }
    throw Refusal("There is no such reward.");
}

// The constant exists for its initialiser, which ties each message to its handler at program
// start.
const bool s_registeredProgress = Handler::Register({{HttpMsgId::HANDLE_BP_GET_REWARD, ClaimLevel},
                                                     {HttpMsgId::HANDLE_BP_UPGRADE_LEVEL, BuyExperience},
                                                     {HttpMsgId::HANDLE_BP_GET_ALL_REWARD, ClaimAll},
                                                     {HttpMsgId::MONTHLY_ACCUM_SIGNIN, SignMonth},
                                                     {HttpMsgId::MONTHLY_ACCUM_SUPPLY, SupplyMonth},
                                                     {HttpMsgId::MONTHLY_ACCUM_REWARD, ClaimExtra},
                                                     {HttpMsgId::MONTHLY_ACCUM_VIP_REWARD, ClaimVipExtra}});

} // namespace

int ChoiceExperience(Call& call) {
    RollSeason(call);
    Account& account = call.account;
    // What is left of the week's allowance. With a maximum of 100 and 90 earned, a configured 30
    // adds only 10; a used-up allowance adds 0.
    const int pool = std::max(0, account.bpWeekMax - account.bpWeekExp);
    const int added = std::min(std::max(0, call.world.config.choiceBpExp), pool);
    account.bpExp += added;
    account.bpWeekExp += added;
    return added;
}

// Rolling first means a pass bought last month no longer counts, though asking may therefore
// change the account.
bool HasPassUpgrade(Call& call) {
    RollSeason(call);
    return call.account.bpBuyAdvanced == 1;
}

// Returns the moment from which the granted pass holds: now, or the start of the month it is kept
// for.
int GrantPassUpgrade(Call& call) {
    RollSeason(call);
    Account& account = call.account;
    if (account.bpBuyAdvanced != 1) {
        account.bpBuyAdvanced = 1;
        return call.now;
    }
    // Two orders made before either was paid are both paid for: the second is kept rather than lost.
    int from = call.now;
    // Steps one month further than the passes already waiting: with none it returns the start of
    // next month, with one the month after. The count is raised only afterwards, or the result
    // would be a month late.
    for (int season = 0; season <= account.events.bpPassesAhead; ++season) from = NextSeasonStart(from);
    ++account.events.bpPassesAhead;
    return from;
}

// The check keeps accounts without a calendar from meeting the refusal in MonthRecord.
void Roll(Call& call) {
    RollSeason(call);
    if (call.account.monthlyAccum) MonthRecord(call);
}

} // namespace Zandrel::Service::Events
