#include "game/activities/TaskLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/records/social/FriendRecords.h"
#include "game/net/replies/ReplyHandlers.h"

// The service's answer to a share in the chat room, which counts for the tasks.

namespace Zandrel {
namespace {

void HandleShareChatRoomRes(const ShareChatRoomRes& res) {
    if (res.code == HttpResultCode::SUCCESS)
        LogicMgr::Get()->m_TaskLogic->UpdateTask(ETaskKey::ShareChattingRoomKey, 1, EFinishTaskType::add);
}
REPLY_HANDLER(SHARE_CHAT_ROOM, HandleShareChatRoomRes)

} // namespace
} // namespace Zandrel
