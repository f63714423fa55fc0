#include "game/net/records/social/FriendRecords.h"
#include "standin/service/handlers/social/ChatRoom.h"

namespace Zandrel::Service {
namespace {

// Each share in the room counts once for the tasks; a resend is answered from the stored reply.
ShareChatRoomRes CountShare(Call& call, const ShareChatRoomReq&) {
    if (!ChatRoom::CountShare(call.world, call.account.userId)) throw Refusal("There is no share to count.");
    call.changed = true;
    return {};
}

const bool s_registeredChatShareHandlers = Handler::Register({{HttpMsgId::SHARE_CHAT_ROOM, CountShare}});

} // namespace
} // namespace Zandrel::Service
