/*
 * Progress of achievements comes from two sources: Count adds to the numbers stored in the
 * player's profile under the achievement's id as text, and Progress reads them back. For four
 * kinds Progress passes the store by and reads the account's own totals or its bound credentials
 * instead.
 */
#include "standin/service/handlers/profile/AchievementCounts.h"

namespace Zandrel::Service::AchievementCounts {
namespace {

/// The kinds whose count the account keeps of itself.
enum EKept { LoginContinue = 4, ChapterTotal = 8, BookTotal = 12, BindAccount = 35 };

bool HasBoundAccount(Call& call) {
    return bool(call.world.store.Sql().Run(
        "SELECT 1 FROM credentials WHERE user = ? AND channel IN (?, ?, ?)",
        {call.account.userId, int(EChannel::Facebook), int(EChannel::Google), int(EChannel::Apple)}));
}

} // namespace

void Count(Call& call, ECounted kind, int amount) {
    if (amount <= 0) return;
    AchievementNew& state = call.account.profile.achievements;
    for (const auto& [id, achievement] : ProfileRules::Of(call.world).achievements) {
        if (achievement.kind != kind || achievement.targets.empty()) continue;
        int& progress = state.p.GetOrAdd(std::to_string(id));
        // Capped at the last target: 48 plus 5 with a last target of 50 stays at 50. Adding in 64
        // bits keeps a large amount from overflowing before the cap.
        progress = int(std::min<int64_t>(int64_t{progress} + amount, achievement.targets.back()));
    }
}

int Progress(Call& call, int achievementId, const ProfileRules::Achievement& achievement) {
    const Account& account = call.account;
    switch (achievement.kind) {
        case LoginContinue: return account.loginContinueDay;
        case ChapterTotal: return account.CompleteChapterCount;
        case BookTotal: return account.finishBookCount;
        case BindAccount: return HasBoundAccount(call) ? 1 : 0;
        default: return account.profile.achievements.p.Get(std::to_string(achievementId));
    }
}

} // namespace Zandrel::Service::AchievementCounts
