#pragma once

#include "game/net/push/SocketClient.h"

namespace Zandrel {

/// What the push channel receives, by type. Types without a handler are ignored.
namespace SocketMsgRes {

/// `pending` is the request that the text answers, or none for what the server pushed.
void HandleNetMsg(const TcpResHeadDef& head, const std::string& text, SocketClient::DicReqInfo* pending);

/// Fills the numbered places of a game-event news line with their values; places above 100 stay.
std::string FillPlaces(std::string text, const Dict<std::string, std::string>& element);

} // namespace SocketMsgRes
} // namespace Zandrel
