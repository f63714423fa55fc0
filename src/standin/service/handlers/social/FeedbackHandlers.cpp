/*
 * Takes a player's messages to support and gives them back a page at a time, newest first, with
 * the replies they got. Both handlers are registered by message id while the program's statics are
 * initialised, as are the tables and the rules for removing or moving a player's rows. Sending
 * checks the kind, address, text and pictures before the message row is written. Listing page 1
 * also moves the player's seen mark through FeedbackStore, and the count of new replies is taken
 * against that mark.
 */
#include "engine/core/Pattern.h"
#include "engine/io/Crypto.h"
#include "engine/io/Encoding.h"
#include "game/net/records/social/MailRecords.h"
#include "standin/service/handlers/Handler.h"
#include "standin/service/handlers/social/FeedbackStore.h"
#include "standin/service/handlers/social/PlayerRows.h"
#include "standin/service/handlers/social/TypedText.h"

namespace Zandrel::Service {
namespace {

constexpr int FewestIssue = 1, MostIssue = 8;
constexpr int ShortestMessage = 15, LongestMessage = 300;
constexpr int LongestPage = 50;
constexpr int MostPictures = 9;

// A replyDate of 0 means that no reply has been written yet; NewReplies relies on that default.
const bool s_tables = Store::AddTables({
    "CREATE TABLE IF NOT EXISTS feedback (id INTEGER PRIMARY KEY AUTOINCREMENT, owner INTEGER NOT NULL,"
    " issueType INTEGER NOT NULL, emailAddr TEXT NOT NULL, messageContent TEXT NOT NULL, pictures TEXT NOT NULL,"
    " messageDate INTEGER NOT NULL, replyContent TEXT NOT NULL DEFAULT '', replyDate INTEGER NOT NULL DEFAULT 0)",
    "CREATE INDEX IF NOT EXISTS feedback_by_owner ON feedback (owner, messageDate)",
    // The pictures of the messages, each kept once under the digest of its bytes.
    "CREATE TABLE IF NOT EXISTS feedback_pictures (digest TEXT PRIMARY KEY, base64 TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS feedback_marks (owner INTEGER PRIMARY KEY, seenUpTo INTEGER NOT NULL)",
});

const bool s_rows = PlayerRows::Register({
    .name = "feedback",
    .remove =
        [](Database& sql, int userId) {
            sql.Run("DELETE FROM feedback WHERE owner = ?", {userId});
            sql.Run("DELETE FROM feedback_marks WHERE owner = ?", {userId});
        },
    .move =
        [](Database& sql, int from, int to) {
            sql.Run("UPDATE feedback SET owner = ? WHERE owner = ?", {to, from});
            // The target's own mark stays in force. The source's is dropped, not moved, because
            // owner is the primary key and an update could clash with the target's row.
            sql.Run("DELETE FROM feedback_marks WHERE owner = ?", {from});
        },
});

// Text that is no number gives 0, which the range check on page and count then refuses.
int Number(const std::string& text) {
    return Numbers::ParseInt(text).value_or(0);
}

// Looks at the leading signature alone, not at the rest of the data. Empty input is no picture,
// which SendFeedback relies on when decoding fails.
bool IsPicture(std::string_view bytes) {
    constexpr std::string_view Png = "\x89PNG\r\n\x1a\n", Jpeg = "\xff\xd8\xff";
    return bytes.starts_with(Png) || bytes.starts_with(Jpeg);
}

/// The pattern the form checks, so that the service takes what the client lets through and no more.
bool IsAddress(const std::string& text) {
    static const Pattern pattern(R"(^[\w-]+@[\w-]+\.\w+([-.]\w+)*$)");
    return pattern.Matches(text);
}

GetFeedbackListResDef ListFeedback(Call& call, const GetFeedbackListReqDef& request) {
    const int page = Number(request.page), count = Number(request.count);
    if (page < 1 || count < 1 || count > LongestPage) throw Refusal("This page of feedback cannot be given.");
    Database& sql = call.world.store.Sql();
    GetFeedbackListResDef reply;
    // Page 3 with a count of 20 skips 40 rows. The product is taken in 64 bits because the page
    // has no upper bound and could overflow an int. The id settles the order of messages with
    // equal dates.
    const List<Database::Row> rows = sql.All(
        "SELECT issueType, messageContent, messageDate, replyContent, replyDate FROM feedback WHERE owner = ?"
        " ORDER BY messageDate DESC, id DESC LIMIT ? OFFSET ?",
        {call.account.userId, count, int64_t{page - 1} * count});
    for (const Database::Row& r : rows)
        reply.fbList.push_back(
            {.issueType = r[0], .messageContent = r[1], .messageDate = r[2], .replyContent = r[3], .replyDate = r[4]});
    if (page == 1) FeedbackStore::MarkSeen(call);
    return reply;
}

/// Kept as typed: the text is only ever shown as text. Spaces around it do not count toward the shortest message, and
/// it may hold no character that cannot be shown or that turns the text around it.
SendFeedbackResDef SendFeedback(Call& call, const SendFeedbackReqDef& request) {
    if (request.issueType < FewestIssue || request.issueType > MostIssue)
        throw Refusal("This kind of problem is unknown.");
    if (!IsAddress(request.emailAddr)) throw Refusal("This e-mail address cannot be used.");
    // Both lengths count UTF-16 units, so a character outside the basic plane, such as most emoji,
    // counts as two. The upper limit applies to the untrimmed text and the lower one to the
    // trimmed: 14 letters followed by 5 spaces make 19 units, yet are refused as 14.
    const size_t length = Strings::ToUtf16(request.messageContent).size();
    const size_t written = Strings::ToUtf16(Strings::Trim(request.messageContent)).size();
    if (written < ShortestMessage || length > LongestMessage) throw Refusal("A message is 15 to 300 characters long.");
    // Called for its refusals alone; the trimmed text it returns is dropped.
    TypedText::Checked(request.messageContent, LongestMessage);
    if (request.detailImage.Count() > MostPictures) throw Refusal("A message takes at most nine pictures.");
    Database& sql = call.world.store.Sql();
    List<std::string> digests;
    for (const std::string& picture : request.detailImage) {
        std::string bytes;
        // A decoding error leaves the bytes empty, so broken Base64 gets the same refusal as a
        // file of another type.
        try {
            bytes = Base64::Decode(picture);
        } catch (const Error&) {
        }
        if (!IsPicture(bytes)) throw Refusal("A picture is not a JPEG or a PNG.");
        // The digest is taken over the decoded bytes, so a picture sent again finds its row and
        // the insert is ignored. The message row holds just the digests, as JSON in the order
        // sent.
        const std::string digest = Hex::Lower(Crypto::Sha256(bytes));
        sql.Run("INSERT OR IGNORE INTO feedback_pictures (digest, base64) VALUES (?, ?)", {digest, picture});
        digests.push_back(digest);
    }
    sql.Run(
        "INSERT INTO feedback (owner, issueType, emailAddr, messageContent, pictures, messageDate)"
        " VALUES (?, ?, ?, ?, ?, ?)",
        {call.account.userId, request.issueType, request.emailAddr, request.messageContent, Json::Write(digests),
         call.now});
    call.changed = true;
    return {};
}

const bool s_registeredFeedbackHandlers = Handler::Register({
    {HttpMsgId::GET_FEEDBACK_LIST, ListFeedback},
    {HttpMsgId::SEND_FEEDBACK, SendFeedback},
});

} // namespace
} // namespace Zandrel::Service
