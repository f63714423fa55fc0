#include "game/social/ChatRoomLogic.h"

#include "game/net/push/SocketMsgReq.h"

namespace Zandrel {

void ChatRoomLogic::OnClickItem(const Ref<UIActivityItem>&) {
    SocketMsgReq::SendChatJoinReq();
}

} // namespace Zandrel
