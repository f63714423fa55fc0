/*
 * Works out which replies are new to a player by comparing their dates with one seenUpTo mark per
 * owner, which MarkSeen moves and NewReplies reads. The other functions add messages, answer them
 * and read them back from the same feedback table.
 */
#include "standin/service/handlers/social/FeedbackStore.h"

namespace Zandrel::Service::FeedbackStore {

// A player without a mark has seen nothing yet: the mark falls back to 0 and every dated reply
// counts.
int NewReplies(Database& sql, int owner) {
    const std::optional<Database::Row> row = sql.Run(
        "SELECT COUNT(*) FROM feedback WHERE owner = ? AND replyDate > 0 AND replyDate >="
        " COALESCE((SELECT seenUpTo FROM feedback_marks WHERE owner = ?), 0)",
        {owner, owner});
    return row ? Numbers::ParseInt(row->front()).value_or(0) : 0;
}

// The mark is one past now because NewReplies counts from the mark onward. Seen at 1000, it
// becomes 1001: a reply dated 1000 is old, one dated 1001 is new.
void MarkSeen(Call& call) {
    call.world.store.Sql().Run(
        "INSERT INTO feedback_marks (owner, seenUpTo) VALUES (?, ?)"
        " ON CONFLICT (owner) DO UPDATE SET seenUpTo = excluded.seenUpTo",
        {call.account.userId, call.now + 1});
    call.changed = true;
}

bool Reply(Database& sql, int owner, int number, const std::string& text, int now) {
    // Message 1 is at offset 0. Numbers below 1 are clamped for the query and then refused, as are
    // numbers past the last message.
    const std::optional<Database::Row> row =
        sql.Run("SELECT id FROM feedback WHERE owner = ? ORDER BY messageDate, id LIMIT 1 OFFSET ?",
                {owner, std::max(0, number - 1)});
    if (!row || number < 1) return false;
    sql.Run("UPDATE feedback SET replyContent = ?, replyDate = ? WHERE id = ?",
            {text, now, Numbers::ParseInt(row->front()).value_or(0)});
    return true;
}

void Write(Database& sql, int owner, int count, int now) {
    constexpr int Apart = 60;
    for (int i = 1; i <= count; ++i)
        sql.Run(
            "INSERT INTO feedback (owner, issueType, emailAddr, messageContent, pictures, messageDate)"
            " VALUES (?, 8, 'reader@example.org', ?, '', ?)",
            {owner, Format("Message {}", i), now - (count - i) * Apart});
}

List<Database::Row> MessagesOf(Database& sql, int owner) {
    return sql.All(
        "SELECT issueType, emailAddr, messageContent, pictures, replyContent FROM feedback WHERE owner = ?"
        " ORDER BY messageDate, id",
        {owner});
}

} // namespace Zandrel::Service::FeedbackStore
