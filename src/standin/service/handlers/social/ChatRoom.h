#pragma once

#include "game/net/records/push/TcpRecords.h"
#include "standin/service/handlers/Handler.h"

/// The one chat room, which the push channel serves: its lines, the waits of each writer and the reports, in tables
/// of their own. Every statement binds its values; the caller holds the world's transaction.
namespace Zandrel::Service::ChatRoom {

constexpr int DefaultLongest = 500;
constexpr int PageSize = 20;
constexpr int64_t ChatWaitMs = 5000;
constexpr int64_t ShareWaitMs = 60000;
enum EChatType : uint8_t { Text = 1, Share = 2 };

struct Waits {
    int64_t nextChat = 0;
    int64_t nextShare = 0;
};

Waits WaitsOf(World& world, int userId);
/// Page 1 is the newest twenty; each line is the JSON text of a pushed line.
List<std::string> History(World& world, int page);

/// What a send came to: a refusal's reason, or the line to push and the waits after it.
struct Sent {
    std::string refusal;
    TcpChatMessageResDef line;
    Waits waits;
};
/// By the room's rules: the level opens it, the text rules hold, the waits have passed; a share is the sender's own
/// picture address.
Sent Send(World& world, const Account& account, uint8_t chatType, const std::string& chatMsg);
/// Stores a line as it stands, at `time`, without the room's rules: for seeds.
void Store(World& world, const Account& account, uint8_t chatType, const std::string& chatMsg, int time);
/// The line in the asker's language from translations.tsv, or empty.
std::string Translate(World& world, const std::string& chatMsg, int language);
/// Another's stored line, once; a repeat is answered alike. Gives a refusal's reason, or empty.
std::string Report(World& world, const Account& account, int toUserId, uint8_t chatType, const std::string& chatMsg);

/// Counts the player's oldest share not counted yet. False when every share is counted.
bool CountShare(World& world, int userId);
/// The address of a player's shared outfit picture.
std::string PictureOf(World& world, int userId);

} // namespace Zandrel::Service::ChatRoom
