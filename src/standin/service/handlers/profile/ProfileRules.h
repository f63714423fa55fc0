#pragma once

#include "standin/service/handlers/Handler.h"

namespace Zandrel::Service {

/// What the packed tables say about levels, experience and the profile's prices and limits. Read once for each
/// content folder.
struct ProfileRules {
    struct Level {
        int level = 0;
        int exp = 0;
        std::string reward;
    };
    /// A source of experience: `taskType`'s text names its counters, and its first number is the kind.
    struct ExpSource {
        std::string taskType;
        int kind = 0;
        int exp = 0;
        int limitExp = 0; ///< -1 once ever, 0 only the day's cap, above 0 a cap of its own each day
    };

    static const ProfileRules& Of(const World& world);

    /// The highest level reached, else the first row's.
    int LevelOf(int exp) const;
    /// The rewards of every level above `rewarded` up to `level`, joined by "|".
    std::string RewardsBetween(int rewarded, int level) const;
    const ExpSource* SourceOf(int kind) const;
    int Param(std::string_view key, int fallback) const;
    /// The most experience of a day.
    int DayCap() const;

    /// An achievement's stages: the progress each needs, and what it pays ("0" or empty for nothing).
    struct Achievement {
        int kind = 0; ///< the task type that it counts, the first number of `achievementType`
        List<int> targets;
        List<std::string> rewards;
    };
    Dict<int, Achievement> achievements;
    /// The price strings of frames and sculptures by id: "-1" free, else the currency and the count.
    Dict<int, std::string> framePrices, sculpturePrices;
    List<Level> levels;
    List<ExpSource> sources;
    Dict<std::string, std::string> params;
};

/// The kinds of experience that the service counts itself, by their task type.
enum class EExpKind {
    Choice = 5,
    Chapter = 7,
    Book = 11,
    Diamonds = 16,
    Video = 15,
    Like = 23,
    Share = 29,
    Binding = 35,
    Login = 36,
    Clothes = 38
};

/// The first second of the UTC day of `time`.
int UtcDayStart(int time);

/// Counts experience for `num` units of that kind, within the once-only, per-kind and daily caps.
void AddExperience(Call& call, EExpKind kind, int num);

} // namespace Zandrel::Service
