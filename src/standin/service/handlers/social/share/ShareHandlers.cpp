#include "game/net/records/social/FriendRecords.h"
#include "standin/service/handlers/profile/ProfileRules.h"
#include "standin/service/handlers/social/PlayerRows.h"

namespace Zandrel::Service {
namespace {

constexpr int LongestSource = 64;

const bool s_tables = Store::AddTables({
    "CREATE TABLE IF NOT EXISTS shares (user INTEGER NOT NULL, day INTEGER NOT NULL, source TEXT,"
    " count INTEGER NOT NULL, PRIMARY KEY (user, day, source))",
});

const bool s_rows = PlayerRows::Register({
    .name = "shares",
    .remove = [](Database& sql, int userId) { sql.Run("DELETE FROM shares WHERE user = ?", {userId}); },
    .move =
        [](Database& sql, int from, int to) {
            sql.Run(
                "INSERT INTO shares (user, day, source, count) SELECT ?, day, source, count FROM shares"
                " WHERE user = ? ON CONFLICT (user, day, source) DO UPDATE SET count = count + excluded.count",
                {to, from});
            sql.Run("DELETE FROM shares WHERE user = ?", {from});
        },
});

/// Counts one share of the player's day, for the sharing task and the player's experience. What became of the
/// share is not known here.
HandleShareRes CountShare(Call& call, const HandleShareReq& request) {
    const std::string source = request.source.value_or("");
    if (Strings::ToUtf16(source).size() > LongestSource)
        throw Refusal(Format("A share's source has at most {} characters.", LongestSource));
    call.world.store.Sql().Run(
        "INSERT INTO shares (user, day, source, count) VALUES (?, ?, ?, 1)"
        " ON CONFLICT (user, day, source) DO UPDATE SET count = count + 1",
        {call.account.userId, UtcDayStart(call.now), source});
    AddExperience(call, EExpKind::Share, 1);
    call.changed = true;
    return {};
}

const bool s_registeredShareHandlers = Handler::Register({{HttpMsgId::HANDLE_SHARE, CountShare}});

} // namespace
} // namespace Zandrel::Service
