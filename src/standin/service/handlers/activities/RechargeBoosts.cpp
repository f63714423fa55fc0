/*
 * Finds the boost for a top-up, counts paid top-ups and resets daily counts. All three public
 * functions take the running activity of a type, parse its entries and line them up with the
 * player's counts, which `Keep` writes back as comma-separated text. Counts belong to entries by
 * position alone, so reordering the entries of a running activity hands its counts to other items.
 * For a daily activity the record also carries the day of its counts.
 */
#include "standin/service/handlers/activities/RechargeBoosts.h"

#include "game/net/records/events/ActivityRecords.h"
#include "standin/service/handlers/events/PlayerShares.h"

namespace Zandrel::Service::RechargeBoosts {
namespace {

constexpr int RebateType = 1, DoubleType = 2;
constexpr int DailyReset = 1;

/// Which number of an entry's first field is its quota, by the activity's type.
int QuotaIndexOf(int type) {
    // Counted from zero: of "7,20,3" the rebate takes 3 and the double 20.
    return type == RebateType ? 2 : 1;
}

struct Entry {
    int itemId = 0;
    int quota = 0;
};

// Entries are parted by "##", and only the part before an entry's first '#' is read: for the
// rebate, "7,20,3#x##8,10,1" gives item 7 with quota 3 and item 8 with quota 1. A missing number
// becomes 0 and the entry stays, which keeps the positions of those after it.
List<Entry> EntriesOf(const DataCustomActivity& activity) {
    List<Entry> entries;
    if (activity.param.empty()) return entries;
    for (const std::string& text : Strings::Split(activity.param, "##")) {
        const List<std::string> numbers = Strings::Split(Strings::Split(text, '#').front(), ',');
        const auto number = [&](int i) { return numbers.HasIndex(i) ? Numbers::ParseInt(numbers[i]).value_or(0) : 0; };
        entries.push_back({number(0), number(QuotaIndexOf(activity.actiType))});
    }
    return entries;
}

/// The activity of the type that the client holds, the last of the list, while its showing and its run hold now.
const DataCustomActivity* RunningOf(const Call& call, int type) {
    const DataCustomActivity* held = nullptr;
    for (const DataCustomActivity& activity : call.world.activities.customActivities)
        if (activity.actiType == type) held = &activity;
    // Both spans include their ends. When the last activity of the type is not running, an earlier
    // one that is does not take its place.
    const bool runs = held && held->showTime <= call.now && call.now <= held->hideTime && held->startTime <= call.now &&
                      call.now <= held->endTime;
    return runs ? held : nullptr;
}

/// What the record keeps beside the counts: the UTC day they belong to.
struct CountedDay {
    int day = 0;
    FIELDS(CountedDay, day)
};

const DataUserCustomActivity* FindRecord(const Call& call, int actiId) {
    for (const DataUserCustomActivity& record : call.account.userActivityList)
        if (record.actiId == actiId) return &record;
    return nullptr;
}

/// The player's counts, entry by entry, none yet on a new day of a daily activity.
List<int> CountsOf(const Call& call, const DataCustomActivity& activity, std::size_t entries) {
    const DataUserCustomActivity* record = FindRecord(call, activity.actiId);
    List<int> counts;
    const bool stale = activity.resetType == DailyReset && record &&
                       Events::ReadShare<CountedDay>(record->extendInfo).day != call.now / DaySeconds;
    if (record && !stale && !record->process.empty())
        for (const std::string& piece : Strings::Split(record->process, ','))
            counts.push_back(Numbers::ParseInt(piece).value_or(0));
    // Pads with zeros so that there is a count for each entry, but never cuts: counts beyond the
    // present entries survive the next `Keep`.
    counts.resize(std::max(counts.size(), entries), 0);
    return counts;
}

// Stamps a daily activity's counts with today, so they must come from `CountsOf`, which drops
// those of an earlier day.
void Keep(Call& call, const DataCustomActivity& activity, const List<int>& counts) {
    DataUserCustomActivity& record = Events::RecordOf(call, activity.actiId);
    List<std::string> pieces;
    for (const int count : counts) pieces.push_back(Concat(count));
    record.process = Strings::Join(pieces, ",");
    if (activity.resetType == DailyReset) record.extendInfo = Json::Write(CountedDay{call.now / DaySeconds});
}

} // namespace

// Only looks, without counting. With a quota of 2, counts of 0 and 1 give a boost and 2 does not;
// the search then goes on to later entries and to the double.
std::optional<Boost> BoostOf(Call& call, int payId) {
    for (const int type : {RebateType, DoubleType}) {
        const DataCustomActivity* activity = RunningOf(call, type);
        if (!activity) continue;
        const List<Entry> entries = EntriesOf(*activity);
        const List<int> counts = CountsOf(call, *activity, entries.size());
        // An activity without a daily reset uses day 0, so its text stays the same throughout the
        // run.
        const int day = activity->resetType == DailyReset ? call.now / DaySeconds : 0;
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].itemId == payId && counts[i] < entries[i].quota)
                return Boost{.which = Concat(activity->actiId, ":", i, ":", day), .quota = entries[i].quota};
    }
    return std::nullopt;
}

// Raises each matching entry in both activities, also past the quota. These are the counts that
// `BoostOf` compares, so at a quota of 1 the entry no longer boosts after one call.
void Count(Call& call, int payId) {
    for (const int type : {RebateType, DoubleType}) {
        const DataCustomActivity* activity = RunningOf(call, type);
        if (!activity) continue;
        const List<Entry> entries = EntriesOf(*activity);
        if (!entries.Any([&](const Entry& entry) { return entry.itemId == payId; })) continue;
        List<int> counts = CountsOf(call, *activity, entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].itemId == payId) ++counts[i];
        Keep(call, *activity, counts);
    }
}

void Roll(Call& call) {
    for (const int type : {RebateType, DoubleType}) {
        const DataCustomActivity* activity = RunningOf(call, type);
        if (!activity || activity->resetType != DailyReset) continue;
        // A player without a record gets none here. For the others `CountsOf` gives zeros on a new
        // day and the same counts on the current one, so repeated calls change nothing more.
        if (FindRecord(call, activity->actiId))
            Keep(call, *activity, CountsOf(call, *activity, EntriesOf(*activity).size()));
    }
}

} // namespace Zandrel::Service::RechargeBoosts
