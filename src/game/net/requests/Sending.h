#pragma once

// What the files of send operations share.

#include "game/net/HttpMsgReq.h"
#include "game/net/records/HttpMsgId.h"

namespace Zandrel {

class DataCenterUser;
struct DataPhone;

namespace Sending {

SentRequest SendLocked(int msgType, RequestRecord record, std::any extra = {});
SentRequest SendUnlocked(int msgType, RequestRecord record, std::any extra = {});

DataCenterUser& User();
const DataPhone& Phone();
const std::string& ClientVersion();
/// The key of every book whose base information the client has cached, by book id.
Dict<std::string, std::string> WholeCacheIndex();
/// For a text that the service tells apart from one that was never set.
std::optional<std::string> NullIfEmpty(const std::string& text);

} // namespace Sending
} // namespace Zandrel
