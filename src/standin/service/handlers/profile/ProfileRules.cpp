/*
 * Loads the packed tables into one ProfileRules per content folder and applies them to levels,
 * rewards and experience. Callers start from ProfileRules::Of, which reads the tables on first use
 * and hands out the kept rules afterwards. AddExperience combines these rules with the player's
 * stored counters and writes the result into the account; it reads the paid level but does not
 * move it.
 */
#include "standin/service/handlers/profile/ProfileRules.h"

namespace Zandrel::Service {
namespace {

constexpr int OnceOnly = -1;
constexpr int DefaultDayExp = 300;

// A cell that is not a number reads as 0, so it does not stop the load.
int Number(const TableRow& row, const char* column) {
    return Numbers::ParseInt(row.Get(column)).value_or(0);
}

ProfileRules Read(const std::string& folder) {
    ProfileRules rules;
    for (const TableRow& row : ReadTable(folder, "player_level"))
        rules.levels.push_back({Number(row, "level"), Number(row, "exp"), row.Get("reward")});
    for (const TableRow& row : ReadTable(folder, "player_level_exp")) {
        const std::string taskType = row.Get("tasktype");
        // A task type may list several numbers: "7,2" has kind 7, while the whole text stays the
        // key of its counters.
        const int kind = Numbers::ParseInt(Strings::Split(taskType, ',').front()).value_or(0);
        rules.sources.push_back({taskType, kind, Number(row, "exp"), Number(row, "limitexp")});
    }
    for (const TableRow& row : ReadTable(folder, "achievement_new")) {
        ProfileRules::Achievement& achievement = rules.achievements.GetOrAdd(Number(row, "achievementid"));
        achievement.kind = Numbers::ParseInt(Strings::Split(row.Get("achievementtype"), ',').front()).value_or(0);
        for (const std::string& target : Strings::SplitNonEmpty(row.Get("condition"), ','))
            achievement.targets.push_back(Numbers::ParseInt(target).value_or(0));
        const std::string rewards = row.Get("reward");
        if (rewards != "0") achievement.rewards = Strings::Split(rewards, ";");
    }
    for (const TableRow& row : ReadTable(folder, "picture_frame"))
        rules.framePrices.Set(Number(row, "frameid"), row.Get("costnew"));
    for (const TableRow& row : ReadTable(folder, "head_sculpture"))
        rules.sculpturePrices.Set(Number(row, "headid"), row.Get("cost"));
    for (const TableRow& row : ReadTable(folder, "world_param")) rules.params.Set(row.Get("key"), row.Get("value"));
    return rules;
}

} // namespace

const ProfileRules& ProfileRules::Of(const World& world) {
    // Kept until the process ends, so tables changed on disk later are not seen. The rules sit
    // behind shared pointers, so references given out stay valid as other folders are added.
    static Dict<std::string, std::shared_ptr<ProfileRules>> s_byFolder;
    const std::string folder = Files::Join(Files::FolderOf(world.downloadFolder), "service/tables");
    std::shared_ptr<ProfileRules>& rules = s_byFolder.GetOrAdd(folder);
    if (!rules) rules = std::make_shared<ProfileRules>(Read(folder));
    return *rules;
}

// Looks through the whole table, so the rows need no order. With levels 1, 2 and 3 at 0, 100 and
// 250, experience 180 gives 2. An empty table gives 0.
int ProfileRules::LevelOf(int exp) const {
    if (levels.empty()) return 0;
    const Level* reached = &levels.front();
    for (const Level& row : levels)
        if (row.exp <= exp && row.level >= reached->level) reached = &row;
    return reached->level;
}

std::string ProfileRules::RewardsBetween(int rewarded, int level) const {
    List<std::string> rewards;
    for (const Level& row : levels)
        if (row.level > rewarded && row.level <= level && !row.reward.empty()) rewards.push_back(row.reward);
    return Strings::Join(rewards, "|");
}

// The first row of a kind wins; null means that the kind earns nothing.
const ProfileRules::ExpSource* ProfileRules::SourceOf(int kind) const {
    const int index = sources.FindIndex([&](const ExpSource& source) { return source.kind == kind; });
    return index < 0 ? nullptr : &sources[index];
}

// The fallback stands in for a missing or unreadable value; a 0 in the table counts as set.
int ProfileRules::Param(std::string_view key, int fallback) const {
    return Numbers::ParseInt(params.Get(std::string(key))).value_or(fallback);
}

int ProfileRules::DayCap() const {
    return Param("player_day_exp_max", DefaultDayExp);
}

// With 86400 seconds a day, 200000 gives 172800. Times must not be negative, since the remainder
// would then round up.
int UtcDayStart(int time) {
    return time - time % DaySeconds;
}

void AddExperience(Call& call, EExpKind kind, int num) {
    const ProfileRules& rules = ProfileRules::Of(call.world);
    const ProfileRules::ExpSource* source = rules.SourceOf(int(kind));
    if (!source || num <= 0) return;
    PlayerLevelData& level = call.account.profile.level;
    level.me = rules.DayCap();
    // The day's counters start again before any cap is looked at. The once-only marks in lm stay,
    // as they hold for good.
    if (level.ut < UtcDayStart(call.now)) {
        level.ut = UtcDayStart(call.now) + 1;
        level.te = 0;
        level.tem.clear();
    }
    // The largest int reaches the table's top level. A player there still earns until the rewards
    // up to that level are collected.
    const bool atTop = rules.LevelOf(level.e) == rules.LevelOf(std::numeric_limits<int>::max());
    if (atTop && level.rl >= rules.LevelOf(level.e)) return;
    if (source->limitExp == OnceOnly && level.lm.Contains(source->taskType)) return;
    if (level.te >= level.me) return;
    // Taken after the reset above, since clearing the counters would leave this reference
    // dangling.
    int& already = level.tem.GetOrAdd(source->taskType);
    if (source->limitExp >= 1 && already >= source->limitExp) return;
    // Computed in 64 bits because the product may pass an int; the day's remainder then brings it
    // back into range. For 3 units of 20 with a cap of 50, 10 already earned and 280 of 300 used
    // today, 60 becomes 40, then 20.
    int64_t gain = int64_t{num} * source->exp;
    if (source->limitExp >= 1) gain = std::min<int64_t>(gain, source->limitExp - already);
    gain = std::min<int64_t>(gain, level.me - level.te);
    level.e += int(gain);
    level.te += int(gain);
    already += int(gain);
    // Marked even when the day's cap cut the gain short.
    if (source->limitExp == OnceOnly) level.lm.Set(source->taskType, 1);
}

} // namespace Zandrel::Service
