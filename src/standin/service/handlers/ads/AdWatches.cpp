/*
 * Follows a video from its announcement to its claim in the account's `watches`, and keeps phones,
 * the network's key and the player's marks in database tables. Open appends a watch, `finishedAt`
 * decides from when it can be claimed, and Claim flags it instead of removing it. Flagged watches
 * leave the list by age, when Open or CountFinished next calls Forget.
 */
#include "standin/service/handlers/ads/AdWatches.h"

#include "engine/io/Crypto.h"
#include "engine/io/Encoding.h"

namespace Zandrel::Service::AdWatches {

namespace {

constexpr int KeyBytes = 32;

const bool s_tables = Store::AddTables({
    "CREATE TABLE IF NOT EXISTS ad_phones (gaid TEXT PRIMARY KEY, userId INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS ad_keys (name TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS ad_marks (userId INTEGER NOT NULL, name TEXT NOT NULL, value INTEGER NOT NULL, "
    "PRIMARY KEY (userId, name))",
});

// A watch is dropped at exactly KeepSeconds: one announced 599 seconds ago stays, one of 600 goes,
// whether finished or not.
void Forget(List<AdWatch>& watches, int now) {
    watches.RemoveIf([now](const AdWatch& watch) { return now - watch.times >= KeepSeconds; });
}

/// The forced video is finished by the skip window, and a tester's needs no video at all.
int FinishedAtStart(const Call& call, const std::string& source) {
    if (call.account.tester) return call.now;
    return source == ForcedSource ? call.now + SkipWindowSeconds : 0;
}

// `finishedAt` may lie ahead. A forced video announced at 1000 gets 1015, so it cannot be claimed
// at 1014 but can at 1015.
bool IsClaimable(const AdWatch& watch, const std::string& source, int now) {
    return watch.source == source && !watch.claimed && watch.finishedAt != 0 && watch.finishedAt <= now;
}

} // namespace

void Open(Call& call, const std::string& source, int bookId, int chapterId) {
    List<AdWatch>& watches = call.account.watches;
    Forget(watches, call.now);
    // Finished watches of the source stay, because a price of several videos needs them to add up
    // before one claim.
    watches.RemoveIf([&](const AdWatch& watch) { return watch.source == source && watch.finishedAt == 0; });
    watches.push_back({.source = source,
                       .bookId = bookId,
                       .chapterId = chapterId,
                       .times = call.now,
                       .finishedAt = FinishedAtStart(call, source)});
}

int CountFinished(Call& call, const std::string& source) {
    Forget(call.account.watches, call.now);
    return call.account.watches.Filter([&](const AdWatch& watch) { return IsClaimable(watch, source, call.now); })
        .Count();
}

void Claim(Call& call, const std::string& source, int count) {
    // Counting comes first so that a refusal leaves no watch flagged: with two finished and three
    // wanted, both stay claimable.
    if (CountFinished(call, source) < count)
        throw Refusal("We could not confirm that you watched the video to its end. Please watch it again.");
    // Open appends, so going from the front takes the oldest first. `count` falls to 0 as watches
    // are flagged, and the rest are left alone.
    for (AdWatch& watch : call.account.watches)
        if (count > 0 && IsClaimable(watch, source, call.now)) {
            watch.claimed = true;
            --count;
        }
}

void RememberPhone(Store& store, const std::string& gaid, int userId) {
    // Phones without an id would otherwise all share one row, and with it one owner.
    if (gaid.empty()) return;
    store.Sql().Run("INSERT INTO ad_phones (gaid, userId) VALUES (?, ?) ON CONFLICT (gaid) DO UPDATE SET userId = ?",
                    {gaid, int64_t{userId}, int64_t{userId}});
}

std::string NetworkKey(Store& store) {
    // The stored key must be given again on later calls, since the network's notices are checked
    // against it.
    if (const auto row = store.Sql().Run("SELECT value FROM ad_keys WHERE name = 'network'")) return (*row)[0];
    const std::string key = Hex::Lower(Crypto::RandomBytes(KeyBytes));
    store.Sql().Run("INSERT INTO ad_keys (name, value) VALUES ('network', ?)", {key});
    return key;
}

int64_t Mark(Call& call, std::string_view name) {
    const auto row = call.world.store.Sql().Run("SELECT value FROM ad_marks WHERE userId = ? AND name = ?",
                                                {int64_t{call.account.userId}, name});
    return row ? Numbers::ParseInt64((*row)[0]).value_or(0) : 0;
}

void SetMark(Call& call, std::string_view name, int64_t value) {
    call.world.store.Sql().Run(
        "INSERT INTO ad_marks (userId, name, value) VALUES (?, ?, ?) ON CONFLICT (userId, name) DO UPDATE SET value = "
        "?",
        {int64_t{call.account.userId}, name, value, value});
    // Marks lie outside the account, so the call is flagged here as having changed something.
    call.changed = true;
}

} // namespace Zandrel::Service::AdWatches
