/*
 * Answers the book comment requests: listing, writing, voting, reporting, deleting, and the
 * player's own comments with their replies. A handler refuses a bad request by throwing Refusal
 * before it writes, then works on rows through CommentStore or with queries of its own. Lists are
 * built in two steps: a query picks a page of ids, then RowsOf loads the rows and a describing
 * function adds author, counts and the caller's vote. Threads are two levels deep: `top` names the
 * comment that a reply stands under, `answers` the reply beside it that it speaks to.
 */
#include "engine/io/Encoding.h"
#include "standin/service/handlers/ServiceTexts.h"
#include "standin/service/handlers/profile/ProfileStore.h"
#include "standin/service/handlers/profile/ProfileViews.h"
#include "standin/service/handlers/social/CommentStore.h"
#include "standin/service/handlers/social/TypedText.h"

namespace Zandrel::Service {
namespace {

using CommentStore::Row;

constexpr int LongestPage = 50;
constexpr int MostReason = 5;
// Both note bounds are inclusive and apply after trimming, so spaces around a short note do not
// help it reach 15.
constexpr int ShortestNote = 15;
constexpr int LongestNote = 300;
/// While the operator says so, only bound players may write.
constexpr int BoundOnly = 2;
// These two values are stored as they are, and the queries here spell them as 1 and -1; a change
// must reach those texts and the stored votes too.
constexpr int Like = 1;
constexpr int Dislike = -1;
constexpr const char* HiddenNameKey = "^text_cant_show_comment";

struct Author {
    std::string nickName;
    std::string faceImg;
    int picFrame = 0;
};

// Gives empty fields instead of refusing when no account is found, so one missing author does not
// fail a whole list.
Author AuthorOf(Call& call, int userId) {
    const std::optional<Account> account = ProfileViews::Find(call, userId);
    if (!account) return {};
    return {.nickName = account->nickName, .faceImg = account->iconUrl, .picFrame = account->picFrame};
}

struct Counts {
    int likes = 0;
    int dislikes = 0;
    int replies = 0;
    int mine = 0;
};

// One query gathers the four numbers, with ?1 and ?2 bound once and used again. Replies are
// counted by `top`, so a comment that is itself a reply shows 0. COALESCE turns a missing vote
// into 0.
Counts CountsOf(Call& call, int commentId) {
    const std::optional<Database::Row> row = call.world.store.Sql().Run(
        "SELECT (SELECT COUNT(*) FROM comment_votes WHERE comment = ?1 AND vote = 1),"
        " (SELECT COUNT(*) FROM comment_votes WHERE comment = ?1 AND vote = -1),"
        " (SELECT COUNT(*) FROM comments WHERE top = ?1),"
        " COALESCE((SELECT vote FROM comment_votes WHERE comment = ?1 AND voter = ?2), 0)",
        {commentId, call.account.userId});
    // `at` reads the row only when called, and the line below calls it only if there is a row;
    // calling it earlier would dereference an empty optional.
    const auto at = [&](int i) { return Numbers::ParseInt((*row)[i]).value_or(0); };
    return row ? Counts{.likes = at(0), .dislikes = at(1), .replies = at(2), .mine = at(3)} : Counts{};
}

/// What every kind of entry tells of a comment. A hidden one tells nothing but that it is there.
template <class Entry>
Entry Describe(Call& call, const Row& row) {
    const Author author = AuthorOf(call, row.author);
    const Counts counts = CountsOf(call, row.id);
    Entry entry;
    entry.id = row.id;
    entry.userId = row.author;
    entry.nickName = row.hidden ? ServiceTexts::Get(call.world, HiddenNameKey, call.language) : author.nickName;
    entry.content = row.hidden ? std::string() : row.content;
    entry.createDate = row.time;
    entry.likeCount = counts.likes;
    entry.disLikeCount = counts.dislikes;
    entry.replyCount = counts.replies;
    entry.faceImg = author.faceImg;
    entry.languageId = row.language;
    entry.like = counts.mine;
    entry.extendParams = row.extend;
    // Compiled only for entry types that have a picFrame, so one template serves those with and
    // without it.
    if constexpr (requires { entry.picFrame; }) entry.picFrame = author.picFrame;
    return entry;
}

// Starts with the top comment's author as the one replied to, and replaces that when the reply
// answers another reply. If the answered reply has been deleted, the top comment's author stays
// and replyNickName is left unset.
ReplyCommentInfoRes DescribeReply(Call& call, const Row& row, const Row& top) {
    auto entry = Describe<ReplyCommentInfoRes>(call, row);
    entry.subReplyId = row.answers;
    entry.replyUserId = top.author;
    if (row.answers > 0)
        if (const std::optional<Row> answered = CommentStore::Find(call.world.store.Sql(), row.answers)) {
            entry.replyUserId = answered->author;
            entry.replyNickName = AuthorOf(call, answered->author).nickName;
        }
    return entry;
}

// Keeps the order of the ids, which carries the sorting done by the query. An id that finds no row
// is left out, so the result can be shorter than the page.
List<Row> RowsOf(Call& call, const List<Database::Row>& ids) {
    List<Row> rows;
    for (const Database::Row& id : ids)
        if (auto row = CommentStore::Find(call.world.store.Sql(), Numbers::ParseInt(id.front()).value_or(0)))
            rows.push_back(std::move(*row));
    return rows;
}

int PageSize(int count) {
    if (count < 1 || count > LongestPage) throw Refusal(Format("A page holds 1 to {} comments.", LongestPage));
    return count;
}

// Page 3 at 20 a page skips 2 * 20 = 40 rows. Widening to 64 bits before the multiplication keeps
// a large page number from overflowing.
int64_t Skip(int page, int count) {
    if (page < 1) throw Refusal("Pages are counted from 1.");
    return int64_t{page - 1} * count;
}

/// A top comment of the edition.
Row TopOf(Call& call, int edition, int commentId) {
    std::optional<Row> row = CommentStore::Find(call.world.store.Sql(), commentId);
    if (!row || row->edition != edition || row->top != 0) throw Refusal("This comment is no longer here.");
    return std::move(*row);
}

// Takes top comments and replies alike, unlike TopOf. An id from another edition is refused as if
// the comment were gone.
Row CommentOf(Call& call, int edition, int commentId) {
    std::optional<Row> row = CommentStore::Find(call.world.store.Sql(), commentId);
    if (!row || row->edition != edition) throw Refusal("This comment is no longer here.");
    return std::move(*row);
}

void CheckBookModule(int commentType) {
    if (commentType != 1) throw Refusal("Only books take comments.");
}

/// The orders are fixed texts; only values are bound.
const char* OrderedPage(int orderType) {
    // The four texts take the same five parameters in the same places, so ListComments can bind
    // them without knowing the order chosen.
    switch (orderType) {
        // The id breaks ties between comments of the same time; without it, rows could change
        // places from one page to the next.
        case 1:
            return "SELECT c.id FROM comments c WHERE c.edition = ?1 AND c.top = 0 AND (?2 = 0 OR c.language = ?3)"
                   " ORDER BY c.time DESC, c.id DESC LIMIT ?4 OFFSET ?5";
        case 2:
            return "SELECT c.id FROM comments c WHERE c.edition = ?1 AND c.top = 0 AND (?2 = 0 OR c.language = ?3)"
                   " ORDER BY (SELECT COUNT(*) FROM comments r WHERE r.top = c.id) DESC, c.time DESC, c.id DESC"
                   " LIMIT ?4 OFFSET ?5";
        case 3:
            return "SELECT c.id FROM comments c WHERE c.edition = ?1 AND c.top = 0 AND (?2 = 0 OR c.language = ?3)"
                   " ORDER BY (SELECT COUNT(*) FROM comment_votes v WHERE v.comment = c.id AND v.vote = 1) DESC,"
                   " c.time DESC, c.id DESC LIMIT ?4 OFFSET ?5";
        // Likes and replies are added: 3 likes and 2 replies give 5 and come before 4 likes with
        // no reply. Dislikes play no part.
        case 4:
            return "SELECT c.id FROM comments c WHERE c.edition = ?1 AND c.top = 0 AND (?2 = 0 OR c.language = ?3)"
                   " ORDER BY (SELECT COUNT(*) FROM comment_votes v WHERE v.comment = c.id AND v.vote = 1)"
                   " + (SELECT COUNT(*) FROM comments r WHERE r.top = c.id) DESC, c.time DESC, c.id DESC"
                   " LIMIT ?4 OFFSET ?5";
        default: throw Refusal("There is no such order.");
    }
}

CommentGetListResDef ListComments(Call& call, const CommentGetListReqDef& request) {
    CheckBookModule(request.commentType);
    const Edition edition = call.EditionOf(request.bookId);
    const int count = PageSize(request.count);
    const int64_t skip = Skip(request.page, count);
    // A value other than 1 asks for all languages: with ?2 = 0 the language condition holds for
    // each row, and the bound call.language has no effect.
    const int languageOnly = request.languageRange == 1 ? 1 : 0;
    CommentGetListResDef reply;
    const auto ids = call.world.store.Sql().All(OrderedPage(request.orderType),
                                                {edition.Id(), languageOnly, call.language, count, skip});
    for (const Row& row : RowsOf(call, ids)) reply.commentList.push_back(Describe<CommentInfoRes>(call, row));
    return reply;
}

List<ReplyCommentInfoRes> RepliesOf(Call& call, const Row& top, int count, int64_t skip) {
    // The whole thread is marked, not just this page. A stored id is not 0, which matters because
    // MarkSeen takes 0 as all of the player's top comments.
    if (top.author == call.account.userId) CommentStore::MarkSeen(call, top.id);
    const auto ids = call.world.store.Sql().All(
        "SELECT id FROM comments WHERE top = ? ORDER BY time DESC, id DESC LIMIT ? OFFSET ?", {top.id, count, skip});
    List<ReplyCommentInfoRes> replies;
    for (const Row& row : RowsOf(call, ids)) replies.push_back(DescribeReply(call, row, top));
    return replies;
}

CommentGetReplyListResDef ListReplies(Call& call, const CommentGetReplyListReqDef& request) {
    CheckBookModule(request.commentType);
    const Row top = TopOf(call, call.EditionOf(request.bookId).Id(), request.commentId);
    const int count = PageSize(request.count);
    // Skip is evaluated as an argument, so a bad page number is refused before RepliesOf marks
    // anything seen.
    return {.replyList = RepliesOf(call, top, count, Skip(request.page, count))};
}

bool IsGuest(Call& call) {
    return !call.world.store.Sql()
                .Run("SELECT 1 FROM credentials WHERE user = ? AND channel IN (?, ?, ?)",
                     {call.account.userId, int(EChannel::Facebook), int(EChannel::Google), int(EChannel::Apple)})
                .has_value();
}

// Tells whether the writer had finished the book at the time of writing. The JSON is stored with
// the comment, so finishing the book later does not change it. A player with no reading record
// gets 0.
std::string ExtendFor(Call& call, const Edition& edition) {
    const Reading* reading = call.account.books.Find(edition.book.id);
    return Json::Write(DataCommentExtendParams{.IsFinish = reading && reading->firstCompletedTime > 0 ? 1 : 0});
}

CommentSendResDef WriteComment(Call& call, const CommentSendReqDef& request) {
    CheckBookModule(request.commentType);
    const Edition edition = call.EditionOf(request.bookId);
    if (call.account.openCommentUser == BoundOnly && IsGuest(call))
        throw Refusal("Sign in with an account to write comments.");
    const std::string content = TypedText::Checked(request.content, CommentStore::LongestComment);
    // Comments and replies on all editions count. With the last write at 1000, now at 1012 and a
    // space of 30, 12 seconds have passed and the refusal names 18. A player with nothing written
    // has 0 as the last time, so `waited` is the whole of `now`.
    const int waited = call.now - CommentStore::LastWriteTime(call.world.store.Sql(), call.account.userId);
    const int space = CommentStore::SpaceSeconds(call.account);
    if (waited < space) throw Refusal(Format("Please wait {} seconds before writing again.", space - waited));
    Row row{.edition = edition.Id(),
            .language = call.language,
            .author = call.account.userId,
            .content = content,
            .time = call.now,
            .extend = ExtendFor(call, edition)};
    if (request.replyId != 0) {
        row.top = TopOf(call, edition.Id(), request.replyId).id;
        if (request.subReplyId != 0) {
            const std::optional<Row> answered = CommentStore::Find(call.world.store.Sql(), request.subReplyId);
            // The answered reply must stand under the same top comment. Naming the top comment
            // itself fails too, since its own `top` is 0.
            if (!answered || answered->top != row.top) throw Refusal("The reply that you answer is no longer here.");
            row.answers = answered->id;
        }
    } else if (request.subReplyId != 0) {
        throw Refusal("A comment answers no reply.");
    }
    return {.commentId = CommentStore::Write(call, row)};
}

// Request codes 1 and 2 become the stored votes 1 and -1. Other codes are refused, so GiveVote
// cannot pass on a 0, which would delete the vote.
int VoteOf(int oppType) {
    if (oppType == 1) return Like;
    if (oppType == 2) return Dislike;
    throw Refusal("There is no such vote.");
}

CommentGiveLikeResDef GiveVote(Call& call, const CommentGiveLikeReqDef& request) {
    CheckBookModule(request.commentType);
    const Row row = CommentOf(call, call.EditionOf(request.bookId).Id(), request.commentId);
    // Replaces an opposite vote, as there is one row for each comment and voter; repeating the
    // same vote succeeds and changes nothing.
    CommentStore::Vote(call, row.id, VoteOf(request.oppType));
    return {};
}

CommentCancelLikeResDef WithdrawVote(Call& call, const CommentCancelLikeReqDef& request) {
    CheckBookModule(request.commentType);
    const int vote = VoteOf(request.oppType);
    const Row row = CommentOf(call, call.EditionOf(request.bookId).Id(), request.commentId);
    const int held = Numbers::ParseInt(call.world.store.Sql()
                                           .Run("SELECT vote FROM comment_votes WHERE comment = ? AND voter = ?",
                                                {row.id, call.account.userId})
                                           .value_or(Database::Row{"0"})
                                           .front())
                         .value_or(0);
    // Withdrawing a like while holding a dislike leaves the dislike in place and still succeeds.
    if (held == vote) CommentStore::Vote(call, row.id, 0);
    return {};
}

constexpr std::size_t MostPictureBytes = 2 << 20;

bool IsPicture(const std::string& base64) {
    // Measures the text before decoding, to spare the work on oversized input. 2097152 / 3 * 4 + 4
    // = 2796204, which is the Base64 length of a picture of the full 2 MiB with its padding.
    if (base64.size() > MostPictureBytes / 3 * 4 + 4) return false;
    std::string bytes;
    try {
        bytes = Base64::Decode(base64);
    } catch (const Error&) {
        return false;
    }
    return bytes.starts_with("\xFF\xD8\xFF") || bytes.starts_with("\x89PNG\r\n\x1A\n");
}

// A guest may read and vote, but a report comes from an account that answers for it.
CommentReportResDef ReportComment(Call& call, const CommentReportReqDef& request) {
    CheckBookModule(request.commentType);
    if (IsGuest(call)) throw Refusal("Sign in with an account to report comments.");
    const Row row = CommentOf(call, call.EditionOf(request.bookId).Id(), request.commentId);
    if (row.author == call.account.userId) throw Refusal("You cannot report your own comment.");
    if (request.issueType < 0 || request.issueType > MostReason) throw Refusal("There is no such reason.");
    const std::string note = Strings::Trim(request.reportNote);
    const int length = TypedText::ByteLength(note);
    if (length < ShortestNote || length > LongestNote)
        throw Refusal(Format("Please describe the problem in {} to {} characters.", ShortestNote, LongestNote));
    TypedText::Checked(note, LongestNote);
    for (const std::string& picture : request.detailImage)
        if (!IsPicture(picture)) throw Refusal("A picture could not be read.");
    Database& sql = call.world.store.Sql();
    // A reader reports a comment once. The client counts each report answered with success toward the day's, as the
    // service does only those it records, so a second one is refused; a resend of the first gets the first answer.
    if (sql.Run("SELECT 1 FROM comment_reports WHERE comment = ? AND reporter = ?", {row.id, call.account.userId}))
        throw Refusal("You have already reported this comment.");
    // The day is stored with the report and later compared for equality, so the count and the
    // insert must use the same DayOf value.
    const int day = ProfileStore::DayOf(call.now);
    const int most = CommentStore::ReportsADay(call.account);
    // With a limit of 5, the fifth report of the day finds 4 and passes; the sixth finds 5 and is
    // refused.
    if (CommentStore::ReportsOn(sql, call.account.userId, day) >= most)
        throw Refusal(Format("You can report {} comments a day.", most));
    sql.Run(
        "INSERT INTO comment_reports (comment, reporter, reason, note, pictures, day, time)"
        " VALUES (?, ?, ?, ?, ?, ?, ?)",
        {row.id, call.account.userId, request.issueType, note, Json::Write(request.detailImage), day, call.now});
    // Set here because this insert does not go through CommentStore, whose writing functions set
    // it themselves.
    call.changed = true;
    return {};
}

CommentDeleteResDef DeleteComment(Call& call, const CommentDeleteReqDef& request) {
    CheckBookModule(request.commentType);
    const int edition = call.EditionOf(request.bookId).Id();
    const std::optional<Row> row = CommentStore::Find(call.world.store.Sql(), request.commentId);
    if (!row) return {}; // gone already: a repeat
    if (row->edition != edition) throw Refusal("This comment is no longer here.");
    if (row->author != call.account.userId) throw Refusal("Only its author may delete a comment.");
    // Removing a top comment takes its replies along, whoever wrote them.
    CommentStore::Remove(call, row->id);
    return {};
}

MyCommentInfoRes DescribeMine(Call& call, const Row& row) {
    auto entry = Describe<MyCommentInfoRes>(call, row);
    entry.replyId = row.top;
    entry.commentType = 1;
    entry.bookId = row.edition;
    if (const std::optional<Edition> edition = call.world.catalogue.FindEdition(row.edition))
        entry.BookResource = edition->book.name;
    Database& sql = call.world.store.Sql();
    // A top comment counts its unseen replies by others; a reply instead names whom it speaks to.
    // COUNT gives a row in any case, so the result is read without a check.
    if (row.top == 0) {
        entry.newReplyCount = Numbers::ParseInt(sql.Run("SELECT COUNT(*) FROM comments WHERE top = ? AND author != ?"
                                                        " AND id NOT IN (SELECT reply FROM comment_seen)",
                                                        {row.id, row.author})
                                                    ->front())
                                  .value_or(0);
    } else if (const std::optional<Row> answered = CommentStore::Find(sql, row.answers > 0 ? row.answers : row.top)) {
        // With no `answers`, the one replied to is the top comment's author. If the answered reply
        // is gone, both fields stay unset.
        entry.replyUserId = answered->author;
        entry.replyNickName = AuthorOf(call, answered->author).nickName;
    }
    return entry;
}

CommentGetMineResDef ListMine(Call& call, const CommentGetMineReqDef& request) {
    const int count = PageSize(request.count);
    const int64_t skip = Skip(request.page, count);
    const int userId = call.account.userId;
    List<Database::Row> ids;
    // Type 1 gives top comments with at least one unseen reply by someone else. Reading a thread
    // marks it seen, so it then leaves this list and later pages move up. Type 2 gives all the
    // player's comments and replies, seen or not.
    if (request.type == 1)
        ids = call.world.store.Sql().All(
            "SELECT c.id FROM comments c WHERE c.author = ?1 AND c.top = 0 AND EXISTS (SELECT 1 FROM comments r"
            " WHERE r.top = c.id AND r.author != ?1 AND r.id NOT IN (SELECT reply FROM comment_seen))"
            " ORDER BY c.time DESC, c.id DESC LIMIT ?2 OFFSET ?3",
            {userId, count, skip});
    else if (request.type == 2)
        ids = call.world.store.Sql().All(
            "SELECT id FROM comments WHERE author = ? ORDER BY time DESC, id DESC LIMIT ? OFFSET ?",
            {userId, count, skip});
    else
        throw Refusal("There is no such list.");
    CommentGetMineResDef reply;
    for (const Row& row : RowsOf(call, ids)) reply.commentList.push_back(DescribeMine(call, row));
    return reply;
}

CommentIgnoreAllReplyResDef IgnoreAllReplies(Call& call, const CommentIgnoreAllReplyReqDef&) {
    CommentStore::MarkSeen(call, 0);
    return {};
}

/// The top comment of the one named, with its newest replies. A comment deleted since the player's list came, or
/// gone with its top comment, is answered with an empty top comment (id 0), which the client shows as gone.
CommentLookReplyResDef LookAtReplies(Call& call, const CommentLookReplyReqDef& request) {
    const int edition = call.EditionOf(request.bookId).Id();
    Database& sql = call.world.store.Sql();
    const std::optional<Row> named = CommentStore::Find(sql, request.commentId);
    if (named && named->edition != edition) throw Refusal("This comment is no longer here.");
    // A top comment is used as it is, and a reply leads to the comment it stands under. If the id
    // found nothing, the empty value passes through to the next check.
    const std::optional<Row> top = !named || named->top == 0 ? named : CommentStore::Find(sql, named->top);
    // Comes before the count is checked, so a comment that is gone gets this answer whatever count
    // was asked.
    if (!top) return {.page = 1};
    const int count = PageSize(request.count);
    return {
        .mainComment = Describe<CommentInfoRes>(call, *top), .replyList = RepliesOf(call, *top, count, 0), .page = 1};
}

// Runs during static initialisation; a new handler needs its own line here to be registered.
const bool s_registeredCommentHandlers = Handler::Register({
    {HttpMsgId::COMMENT_GET_LIST, ListComments},
    {HttpMsgId::COMMENT_GET_REPLY_LIST, ListReplies},
    {HttpMsgId::COMMENT_SEND, WriteComment},
    {HttpMsgId::COMMENT_GIVE_LIKE, GiveVote},
    {HttpMsgId::COMMENT_CANCEL_LIKE, WithdrawVote},
    {HttpMsgId::COMMENT_REPORT, ReportComment},
    {HttpMsgId::COMMENT_DELETE, DeleteComment},
    {HttpMsgId::COMMENT_GET_MINE, ListMine},
    {HttpMsgId::COMMENT_IGNORE_ALL_REPLY, IgnoreAllReplies},
    {HttpMsgId::COMMENT_LOOK_REPLY, LookAtReplies},
});

} // namespace
} // namespace Zandrel::Service
