#pragma once

#include "game/net/records/social/CommentRecords.h"
#include "standin/service/handlers/Handler.h"

/// Book comments and replies, with their votes, seen marks and reports, in tables of their own. Counts are queried,
/// never kept; every write goes into the caller's transaction.
namespace Zandrel::Service::CommentStore {

constexpr int LongestComment = 600;
constexpr int DefaultSpaceSeconds = 30;
constexpr int DefaultReportsADay = 5;

struct Row {
    int id = 0;
    int edition = 0;
    int language = 0;
    int author = 0;  ///< 0 for the service's own
    int top = 0;     ///< 0 for a top comment
    int answers = 0; ///< the reply that a reply answers, or 0
    std::string content;
    int time = 0;
    bool hidden = false;
    std::string extend;
};

std::optional<Row> Find(Database& sql, int id);
/// Gives the new id. `author` 0 writes an official comment.
int Write(Call& call, const Row& row);
/// 1 like, -1 dislike, 0 none. Tells whether it changed.
bool Vote(Call& call, int commentId, int vote);
/// The comment, its replies, and what joins them.
void Remove(Call& call, int commentId);

/// Replies by others to the player's top comments that the player has not seen.
int UnseenReplies(Database& sql, int userId);
/// Marks seen the replies by others to this top comment, or to all of the player's when `top` is 0.
void MarkSeen(Call& call, int top);
/// Comments and replies on an edition.
int CountOn(Database& sql, int edition);
/// The player's reports of the service's day.
int ReportsOn(Database& sql, int userId, int day);
int LastWriteTime(Database& sql, int userId);

/// The comment fields of the user information and the heart beat.
void Describe(Call& call, UserInfoResDef& reply);
int SpaceSeconds(const Account& account);
int ReportsADay(const Account& account);

} // namespace Zandrel::Service::CommentStore
