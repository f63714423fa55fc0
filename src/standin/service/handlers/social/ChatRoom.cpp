/*
 * Keeps the chat room's lines, each writer's waits and the reports, and looks up translations of
 * messages. Send and Report wrap the functions that do the work and turn a thrown Refusal into
 * text for the caller. Post finishes all its checks before it stores a line and the new waits
 * together. New lines and history pass through the same LineJson, so readers get one form of
 * message from both.
 */
#include "standin/service/handlers/social/ChatRoom.h"

#include "standin/service/handlers/profile/ProfileRules.h"
#include "standin/service/handlers/social/PlayerRows.h"
#include "standin/service/handlers/social/TypedText.h"

namespace Zandrel::Service::ChatRoom {
namespace {

// A line carries its writer's level, name, head and frame, so history needs no account lookup.
// Line and report times are in seconds, while the waits are clock times in milliseconds. `counted`
// starts at 0 and is set by CountShare.
const bool s_tables = Store::AddTables({
    "CREATE TABLE IF NOT EXISTS chat_lines (id INTEGER PRIMARY KEY AUTOINCREMENT, author INTEGER NOT NULL,"
    " type INTEGER NOT NULL, msg TEXT NOT NULL, lv INTEGER NOT NULL, name TEXT NOT NULL, head INTEGER NOT NULL,"
    " frame INTEGER NOT NULL, time INTEGER NOT NULL, counted INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS chat_waits (user INTEGER PRIMARY KEY, next_chat INTEGER NOT NULL,"
    " next_share INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS chat_reports (reporter INTEGER NOT NULL, line INTEGER NOT NULL,"
    " time INTEGER NOT NULL, PRIMARY KEY (reporter, line))",
});

/// A player's lines leave the room with them, with the reports on them; so do their waits and their own reports.
void RemoveRowsOf(Database& sql, int userId) {
    // The reports go before the lines, because those on the player's lines are found through the
    // lines themselves.
    sql.Run("DELETE FROM chat_reports WHERE reporter = ?1 OR line IN (SELECT id FROM chat_lines WHERE author = ?1)",
            {userId});
    sql.Run("DELETE FROM chat_lines WHERE author = ?", {userId});
    sql.Run("DELETE FROM chat_waits WHERE user = ?", {userId});
}

/// The lines keep the name and head they were said under; the target keeps its own waits.
void MoveRowsOf(Database& sql, int from, int to) {
    sql.Run("UPDATE chat_lines SET author = ? WHERE author = ?", {to, from});
    // `user` alone is the key here, so a plain update would fail when both players have a row.
    PlayerRows::MoveKeepingTarget(sql, "chat_waits", "user", from, to);
    PlayerRows::MoveKeepingTarget(sql, "chat_reports", "reporter", from, to);
}

const bool s_rows = PlayerRows::Register({.name = "chat", .remove = RemoveRowsOf, .move = MoveRowsOf});

/// The unlock table's row of the chat: unlock type 4 (a function), id 1.
constexpr int FunctionUnlock = 4;
constexpr int ChatFunction = 1;

// Reads 64 bits because the waits are millisecond clock times, which do not fit an int. Unreadable
// text becomes 0.
int64_t Number(const std::string& text) {
    return Numbers::ParseInt64(text).value_or(0);
}

/// The language columns of translations.tsv, by the client's language number.
const Dict<int, std::string>& LanguageColumns() {
    // A number that is not listed, such as 7, gets the `en` column in Translate.
    static const Dict<int, std::string> columns{{2, "en"}, {3, "sp"}, {4, "fr"}, {5, "ge"},
                                                {6, "po"}, {8, "ru"}, {9, "id"}};
    return columns;
}

int UnlockLevel(const World& world) {
    const std::string folder = Files::Join(Files::FolderOf(world.downloadFolder), "service/tables");
    for (const TableRow& row : ReadTable(folder, "player_level_unlock"))
        if (Number(row.Get("unlocktype")) == FunctionUnlock && Number(row.Get("unlockid")) == ChatFunction)
            return int(Number(row.Get("unlocklevel")));
    // No row means no lock: Post and FileReport refuse only levels below this.
    return 0;
}

// Expects the cells as author, type, message, level, name, head, frame, time. History's SELECT and
// the row that Post builds by hand must both keep this order.
std::string LineJson(const Database::Row& r) {
    TcpChatMessageResDef line;
    line.msgType = SocketMsgId::MSG_CHAT_MESSAGE;
    line.code = TcpSuccess;
    line.userId = int(Number(r[0]));
    line.chatType = uint8_t(Number(r[1]));
    line.chatMsg = r[2];
    line.lv = int(Number(r[3]));
    line.nickName = r[4];
    line.headIcon = int(Number(r[5]));
    line.headFrame = int(Number(r[6]));
    line.time = int(Number(r[7]));
    return Json::Write(line);
}

} // namespace

// A player without a row, who has not written through Post yet, gets a default Waits.
Waits WaitsOf(World& world, int userId) {
    const std::optional<Database::Row> row =
        world.store.Sql().Run("SELECT next_chat, next_share FROM chat_waits WHERE user = ?", {userId});
    return row ? Waits{Number((*row)[0]), Number((*row)[1])} : Waits{};
}

// Newest first, with the id deciding between lines of the same second. A page below 1 gives an
// empty list, not a refusal, and never reaches the query as a negative offset.
List<std::string> History(World& world, int page) {
    if (page < 1) return {};
    const List<Database::Row> rows = world.store.Sql().All(
        "SELECT author, type, msg, lv, name, head, frame, time FROM chat_lines ORDER BY time DESC, id DESC"
        " LIMIT ? OFFSET ?",
        {PageSize, int64_t{page - 1} * PageSize});
    List<std::string> history;
    for (const Database::Row& row : rows) history.push_back(LineJson(row));
    return history;
}

// Builds the one address that Post accepts as a share, so its form must stay equal to what the
// client sends. With folder `f` and player 7 it ends in cover/f/7_photo.png. No slash is added
// after `contentUrl`.
std::string PictureOf(World& world, int userId) {
    const std::optional<Account> account = world.store.FindAccount(userId);
    const std::string folder = account ? account->wardrobeOssFolder : std::string();
    return Concat(world.contentUrl, "cover/", folder, "/", userId, "_photo.png");
}

namespace {

/// Throws the room's refusals; the caller tells them to the writer.
Sent Post(World& world, const Account& account, uint8_t chatType, const std::string& chatMsg) {
    const int level = ProfileRules::Of(world).LevelOf(account.profile.level.e);
    if (level < UnlockLevel(world)) throw Refusal(Format("The chat room opens at level {}.", UnlockLevel(world)));
    const int64_t now = world.clock.Milliseconds();
    // The stored waits are loaded even for a text, because both columns are written back below;
    // starting from blank ones would wipe a running share wait.
    Waits waits = WaitsOf(world, account.userId);
    std::string text;
    if (chatType == Text) {
        text = TypedText::Checked(chatMsg, ProfileRules::Of(world).Param("chat_room_msg_limit", DefaultLongest));
    } else if (chatType == Share) {
        // A share skips TypedText: it must equal the player's own picture address exactly, so no
        // free text can come in this way.
        if (chatMsg != PictureOf(world, account.userId)) throw Refusal("Only your own outfit can be shared.");
        if (now < waits.nextShare) throw Refusal("Please wait a little before sharing again.");
        text = chatMsg;
    } else {
        throw Refusal("This kind of message cannot be sent.");
    }
    // Applies to shares too, which therefore have to pass both waits. This is the last refusal;
    // from here on the function writes.
    if (now < waits.nextChat) throw Refusal("Please wait a little before writing again.");
    waits.nextChat = now + ChatWaitMs;
    // A share starts both waits, a text only the one for chatting.
    if (chatType == Share) waits.nextShare = now + ShareWaitMs;
    Database& sql = world.store.Sql();
    const int time = world.clock.Seconds();
    sql.Run("INSERT INTO chat_lines (author, type, msg, lv, name, head, frame, time) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {account.userId, int(chatType), text, level, account.nickName, account.headIcon, account.picFrame, time});
    // The first message inserts the player's row and later ones overwrite it, so there is one row
    // per player.
    sql.Run(
        "INSERT INTO chat_waits (user, next_chat, next_share) VALUES (?, ?, ?) ON CONFLICT (user) DO UPDATE SET"
        " next_chat = excluded.next_chat, next_share = excluded.next_share",
        {account.userId, waits.nextChat, waits.nextShare});
    Sent sent;
    sent.waits = waits;
    // The line is made from the same cells that were just stored, through LineJson and back, so
    // what is sent out now equals what History gives later.
    sent.line = Json::Read<TcpChatMessageResDef>(LineJson(
        {std::to_string(account.userId), std::to_string(int(chatType)), text, std::to_string(level), account.nickName,
         std::to_string(account.headIcon), std::to_string(account.picFrame), std::to_string(time)}));
    return sent;
}

void FileReport(World& world, const Account& account, int toUserId, uint8_t chatType, const std::string& chatMsg) {
    if (toUserId == account.userId) throw Refusal("You cannot report your own message.");
    // As on a message board, reporting is speaking in the room, which opens at its level.
    if (ProfileRules::Of(world).LevelOf(account.profile.level.e) < UnlockLevel(world))
        throw Refusal(Format("The chat room opens at level {}.", UnlockLevel(world)));
    Database& sql = world.store.Sql();
    // A report names no line id, so the line is found by writer, kind and exact text. If the same
    // text was said several times, the newest one is reported.
    const std::optional<Database::Row> line =
        sql.Run("SELECT id FROM chat_lines WHERE author = ? AND type = ? AND msg = ? ORDER BY id DESC LIMIT 1",
                {toUserId, int(chatType), chatMsg});
    if (!line) throw Refusal("This message is no longer here.");
    // A second report of the same line changes nothing and still counts as success; the first
    // report's time stays.
    sql.Run("INSERT INTO chat_reports (reporter, line, time) VALUES (?, ?, ?) ON CONFLICT DO NOTHING",
            {account.userId, Number(line->front()), world.clock.Seconds()});
}

} // namespace

// The level is the service's own, never what the client says. Every refusal is thrown before anything is written.
Sent Send(World& world, const Account& account, uint8_t chatType, const std::string& chatMsg) {
    // Only a Refusal becomes text in the result; any other exception goes on to the caller.
    try {
        return Post(world, account, chatType, chatMsg);
    } catch (const Refusal& refusal) {
        return {.refusal = refusal.what()};
    }
}

// Stores a line without Post's checks of level, waits and content, and leaves the waits alone, so
// the caller must have decided that the line may stand. The time is the caller's as well.
void Store(World& world, const Account& account, uint8_t chatType, const std::string& chatMsg, int time) {
    world.store.Sql().Run(
        "INSERT INTO chat_lines (author, type, msg, lv, name, head, frame, time) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {account.userId, int(chatType), chatMsg, ProfileRules::Of(world).LevelOf(account.profile.level.e),
         account.nickName, account.headIcon, account.picFrame, time});
}

// Uses up the oldest share not yet counted, so each share counts once: after two shares the calls
// give true, true, then false.
bool CountShare(World& world, int userId) {
    Database& sql = world.store.Sql();
    const std::optional<Database::Row> line =
        sql.Run("SELECT id FROM chat_lines WHERE author = ? AND type = ? AND counted = 0 ORDER BY id LIMIT 1",
                {userId, int(Share)});
    if (!line) return false;
    sql.Run("UPDATE chat_lines SET counted = 1 WHERE id = ?", {Number(line->front())});
    return true;
}

std::string Translate(World& world, const std::string& chatMsg, int language) {
    const std::string file = Files::Join(Files::FolderOf(world.downloadFolder), "service/translations.tsv");
    if (!Files::Exists(file)) return {};
    const List<std::string> lines = Strings::SplitNonEmpty(Files::Read(file), '\n');
    if (lines.empty()) return {};
    // The first line names the columns by language code; in the other lines the first cell is the
    // message to match.
    const List<std::string> header = Strings::Split(Strings::TrimEnd(lines.front()), '\t');
    const int wanted = header.IndexOf(LanguageColumns().Get(language, "en"));
    for (const std::string& line : lines) {
        const List<std::string> cells = Strings::Split(Strings::TrimEnd(line), '\t');
        if (cells.empty() || cells.front() != chatMsg) continue;
        // A row may have fewer cells than the header. The search then goes on to later rows with
        // the same message, and an empty text comes back if none has the column.
        if (cells.HasIndex(wanted)) return cells[wanted];
    }
    return {};
}

// An empty result means the report was taken, or had been filed before; otherwise it is the
// refusal's text.
std::string Report(World& world, const Account& account, int toUserId, uint8_t chatType, const std::string& chatMsg) {
    try {
        FileReport(world, account, toUserId, chatType, chatMsg);
        return {};
    } catch (const Refusal& refusal) {
        return refusal.what();
    }
}

} // namespace Zandrel::Service::ChatRoom
