/*
 * Answers the message-board requests of the client: listing, writing, liking, reporting and
 * deleting. A handler takes the board from the request's `fromUserId` and the acting player from
 * `call.account`, and throws a Refusal before it writes anything. The lists fetch a page of ids
 * first, load each entry through BoardStore, then add the author's present profile and, for
 * comments, the counts. Writes end in BoardStore, apart from reports, which are inserted here.
 */
#include "standin/service/handlers/profile/ProfileViews.h"
#include "standin/service/handlers/social/BoardStore.h"
#include "standin/service/handlers/social/TypedText.h"

namespace Zandrel::Service {
namespace {

using BoardStore::Entry;

// Bounds the work of one request, since each listed comment costs several further queries in
// Describe.
constexpr int LongestPage = 50;
// The oldest two replies travel with each comment; the rest are fetched page by page through
// ListReplies.
constexpr int RepliesWithAComment = 2;
// These values are compared with the request's `orderType`; ListBoard refuses a number outside
// them.
enum EOrder { ByLikes = 1, Newest = 2, Oldest = 3 };

/// The mention that the client puts before an answer; the name in it is the answered author's.
std::string MentionOf(const std::string& name) {
    // The trailing space belongs to the mention: CheckMention matches the whole string and
    // LongestFor allows for the space too.
    return "<color=white>@" + name + "</color> ";
}

// Refuses a size out of range instead of trimming it, so 0 and 51 both fail.
int PageSize(int count) {
    if (count < 1 || count > LongestPage) throw Refusal(Format("A page holds 1 to {} entries.", LongestPage));
    return count;
}

// Page 3 of 20 entries skips 40. The widening to 64 bits comes before the multiplication, so a
// huge page number cannot overflow an int.
int64_t Skip(int page, int count) {
    if (page < 1) throw Refusal("Pages are counted from 1.");
    return int64_t{page - 1} * count;
}

/// The board's owner must be a player.
void CheckOwner(Call& call, int owner) {
    if (!ProfileViews::Find(call, owner)) throw Refusal("There is no such player.");
}

/// Writing, liking aside, is for one's own board, or once the level opens the others'.
void CheckMayWrite(Call& call, int owner) {
    // The owner test stands first, so writing on one's own board never consults the unlock table.
    if (owner != call.account.userId && !BoardStore::Unlocked(call.world, call.account))
        throw Refusal("Message boards open at a higher level.");
}

// The owner is compared as well as the id, so an id from another board gets the same answer as a
// deleted entry.
Entry EntryOn(Call& call, int owner, int id) {
    const std::optional<Entry> entry = BoardStore::Find(call.world.store.Sql(), id);
    if (!entry || entry->owner != owner) throw Refusal("This message is no longer here.");
    return *entry;
}

// Accepts only a comment, whose `top` is 0. Likes, reply lists and new replies all pass through
// here, which keeps threads one level deep.
Entry CommentOn(Call& call, int owner, int id) {
    const Entry entry = EntryOn(call, owner, id);
    if (entry.top != 0) throw Refusal("This message is no longer here.");
    return entry;
}

/// The author's fields as the profile shows them now; a gone account leaves them empty.
template <class Record>
void FillAuthor(Call& call, Record& record, const Entry& entry) {
    record.id = entry.id;
    record.userId = entry.author;
    record.time = entry.time;
    record.content = entry.content;
    const std::optional<Account> author = ProfileViews::Find(call, entry.author);
    if (!author) return;
    const PlayerInfoData info = ProfileViews::Counted(call, *author);
    record.nickName = author->nickName;
    record.exp = author->profile.level.e;
    record.headFrame = author->picFrame;
    record.headIcon = author->headIcon;
    record.title = info.title;
    // A player without medals gets an empty text, not the JSON of an empty list.
    record.medal = info.medal.empty() ? std::string() : Json::Write(info.medal);
}

// Keeps the order of the ids, so the sorting done by the statement survives. An id whose entry is
// not found is left out, which can make the list shorter than the page.
List<Entry> EntriesOf(Call& call, const List<Database::Row>& ids) {
    List<Entry> entries;
    for (const Database::Row& id : ids)
        if (const auto entry = BoardStore::Find(call.world.store.Sql(), Numbers::ParseInt(id.front()).value_or(0)))
            entries.push_back(*entry);
    return entries;
}

// Oldest first, with the id settling equal times, so that the pages of an unchanged thread neither
// repeat nor miss a reply.
List<BoardReply> RepliesOf(Call& call, int top, int count, int64_t skip) {
    const List<Database::Row> ids = call.world.store.Sql().All(
        "SELECT id FROM board_entries WHERE top = ? ORDER BY time, id LIMIT ? OFFSET ?", {top, count, skip});
    List<BoardReply> replies;
    for (const Entry& entry : EntriesOf(call, ids)) {
        BoardReply reply;
        FillAuthor(call, reply, entry);
        replies.push_back(std::move(reply));
    }
    return replies;
}

BoardComment Describe(Call& call, const Entry& entry) {
    BoardComment comment;
    FillAuthor(call, comment, entry);
    // One row brings three numbers, with the entry's id bound once for all uses of ?1. A comment
    // with 5 likes, the caller's among them, and 3 replies gives 5, 3 and 1, while only 2 of the
    // replies are attached below.
    const std::optional<Database::Row> counts = call.world.store.Sql().Run(
        "SELECT (SELECT COUNT(*) FROM board_likes WHERE entry = ?1), (SELECT COUNT(*) FROM board_entries"
        " WHERE top = ?1), EXISTS (SELECT 1 FROM board_likes WHERE entry = ?1 AND liker = ?2)",
        {entry.id, call.account.userId});
    const auto at = [&](int i) { return counts ? Numbers::ParseInt((*counts)[i]).value_or(0) : 0; };
    comment.likeCount = at(0);
    comment.replyCount = at(1);
    comment.like = at(2);
    comment.reply = RepliesOf(call, entry.id, RepliesWithAComment, 0);
    return comment;
}

// The three orders are fixed statements; ties go newest first, then by id.
BoardGetListResDef ListBoard(Call& call, const BoardGetListReqDef& request) {
    CheckOwner(call, request.fromUserId);
    const int count = PageSize(request.count);
    const int64_t skip = Skip(request.page, count);
    const char* statement = nullptr;
    switch (request.orderType) {
        // The likes are counted in a subquery, so a comment without any counts 0 and stays in the
        // list after the liked ones.
        case ByLikes:
            statement =
                "SELECT e.id FROM board_entries e WHERE e.owner = ? AND e.top = 0 ORDER BY (SELECT COUNT(*)"
                " FROM board_likes l WHERE l.entry = e.id) DESC, e.time DESC, e.id DESC LIMIT ? OFFSET ?";
            break;
        case Newest:
            statement =
                "SELECT id FROM board_entries WHERE owner = ? AND top = 0 ORDER BY time DESC, id DESC"
                " LIMIT ? OFFSET ?";
            break;
        case Oldest:
            statement = "SELECT id FROM board_entries WHERE owner = ? AND top = 0 ORDER BY time, id LIMIT ? OFFSET ?";
            break;
        default: throw Refusal("There is no such order.");
    }
    // Each statement takes owner, limit and offset in that order, because they share this one
    // parameter list.
    BoardGetListResDef reply;
    for (const Entry& entry : EntriesOf(call, call.world.store.Sql().All(statement, {request.fromUserId, count, skip})))
        reply.commentList.push_back(Describe(call, entry));
    return reply;
}

BoardGetReplyListResDef ListReplies(Call& call, const BoardGetReplyListReqDef& request) {
    // Looking the comment up first refuses a reply's id or a comment of another board. A page past
    // the end is no error and gives an empty list.
    const Entry top = CommentOn(call, request.fromUserId, request.commentId);
    const int count = PageSize(request.count);
    return {.replyList = RepliesOf(call, top.id, count, Skip(request.page, count))};
}

/// An answer may start with the client's mention of the answered author, and nothing else of markup counts there.
void CheckMention(Call& call, const std::string& content, int answeredAuthor) {
    constexpr std::string_view Start = "<color=white>@";
    // A mention is optional, so text without this opening passes. With it, the complete mention
    // must match the author's present name; a renamed or vanished author makes it fail.
    if (!content.starts_with(Start)) return;
    const std::optional<Account> author = ProfileViews::Find(call, answeredAuthor);
    if (!author || !content.starts_with(MentionOf(author->nickName)))
        throw Refusal("An answer may only name the author it answers.");
}

/// The colour around an answer's leading mention is the client's styling, not what was typed: the box that counted
/// the typed text toward the longest did not count it.
int LongestFor(Call& call, const std::string& content) {
    constexpr std::string_view Start = "<color=white>@", End = "</color> ";
    const int longest = BoardStore::Longest(call.world);
    if (!content.starts_with(Start) || content.find(End, Start.size()) == std::string::npos) return longest;
    // The `@` is taken off again because it counts as typed, like the name after it. The opening
    // adds 13 and the end 9, so a limit of 450 becomes 472 for such an answer.
    return longest + int(Start.size() - 1 + End.size());
}

// The writer is the token's; `fromUserId` only names the board.
BoardSendResDef WriteEntry(Call& call, const BoardSendReqDef& request) {
    const int owner = request.fromUserId;
    CheckOwner(call, owner);
    CheckMayWrite(call, owner);
    Entry entry{.owner = owner, .author = call.account.userId, .time = call.now};
    entry.content = TypedText::Checked(request.content, LongestFor(call, request.content));
    // `replyId` is the comment and `subReplyId` the reply under it that is answered. Answering
    // reply 12 under comment 7 stores top 7 and answers 12; answering comment 7 itself stores top
    // 7 and answers 0.
    if (request.replyId > 0) {
        const Entry top = CommentOn(call, owner, request.replyId);
        entry.top = top.id;
        int answeredAuthor = top.author;
        if (request.subReplyId > 0) {
            const Entry answered = EntryOn(call, owner, request.subReplyId);
            // Also catches the comment's own id given as `subReplyId`, since a comment's top is 0.
            if (answered.top != top.id) throw Refusal("This message is no longer here.");
            entry.answers = answered.id;
            answeredAuthor = answered.author;
        }
        // Looks at the text as TypedText gave it back, because that is what gets stored.
        CheckMention(call, entry.content, answeredAuthor);
    } else if (request.subReplyId != 0) {
        throw Refusal("An answer needs the comment it is under.");
    }
    return {.commentId = BoardStore::Write(call, entry)};
}

// Only comments can be liked, and no level is needed. Liking twice still succeeds:
// BoardStore::Like finds nothing to change, and its result is not passed on.
BoardGiveLikeResDef LikeEntry(Call& call, const BoardGiveLikeReqDef& request) {
    BoardStore::Like(call, CommentOn(call, request.fromUserId, request.commentId).id, true);
    return {};
}

BoardCancelLikeResDef UnlikeEntry(Call& call, const BoardCancelLikeReqDef& request) {
    BoardStore::Like(call, CommentOn(call, request.fromUserId, request.commentId).id, false);
    return {};
}

BoardReportResDef ReportEntry(Call& call, const BoardReportReqDef& request) {
    // EntryOn rather than CommentOn, so that replies can be reported as well.
    const Entry entry = EntryOn(call, request.fromUserId, request.commentId);
    if (entry.author == call.account.userId) throw Refusal("You cannot report your own message.");
    CheckMayWrite(call, request.fromUserId);
    Database& sql = call.world.store.Sql();
    // A repeated report succeeds without a second row; the insert below would break the table's
    // key of entry and reporter.
    if (sql.Run("SELECT 1 FROM board_reports WHERE entry = ? AND reporter = ?", {entry.id, call.account.userId}))
        return {};
    sql.Run("INSERT INTO board_reports (entry, reporter, time) VALUES (?, ?, ?)",
            {entry.id, call.account.userId, call.now});
    call.changed = true;
    return {};
}

BoardDeleteResDef DeleteEntry(Call& call, const BoardDeleteReqDef& request) {
    // Not looked up through EntryOn, which would refuse a missing entry and so turn a repeated
    // delete into an error.
    const std::optional<Entry> entry = BoardStore::Find(call.world.store.Sql(), request.commentId);
    if (!entry) return {}; // gone already: a repeat
    if (entry->owner != request.fromUserId) throw Refusal("This message is no longer here.");
    if (call.account.userId != entry->owner && call.account.userId != entry->author)
        throw Refusal("Only the board's owner or the author may delete this.");
    // Deleting a comment takes the replies under it along, other players' included.
    BoardStore::Remove(call, entry->id);
    return {};
}

// The initialiser does the registering as the program starts; the flag itself is not read here.
const bool s_registeredBoardHandlers = Handler::Register({
    {HttpMsgId::BOARD_GET_LIST, ListBoard},
    {HttpMsgId::BOARD_GET_REPLY_LIST, ListReplies},
    {HttpMsgId::BOARD_SEND, WriteEntry},
    {HttpMsgId::BOARD_GIVE_LIKE, LikeEntry},
    {HttpMsgId::BOARD_CANCEL_LIKE, UnlikeEntry},
    {HttpMsgId::BOARD_REPORT, ReportEntry},
    {HttpMsgId::BOARD_DELETE, DeleteEntry},
});

} // namespace
} // namespace Zandrel::Service
