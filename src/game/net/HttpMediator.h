#pragma once

#include "game/kernel/SingletonObject.h"
#include "game/net/IGameLogicCommand.h"

namespace Zandrel {

/// The one place where the service's replies and the transport's statuses reach the game. It deals with the result
/// codes that concern the whole game, and gives every other reply to the handler registered for its id (see
/// ReplyHandlers.h).
class HttpMediator : public SingletonObject<HttpMediator>, public IGameLogicCommand {
public:
    /// Throws for a text that is no JSON object and for a handler that fails; the id is free again even then.
    void HandleNetMsg(int iMsgType, const std::string& pMsg, int iLen, Shared<DicReqInfo> reqObj) override;
    void HandleInsideMsg(const std::string& strMsgType, const std::optional<SocketDetailInfo>& msgContent) override;

    /// HTTP keeps no connection that the game would have to end.
    static void DisConnect();

private:
    void OnConnectionError(const SocketDetailInfo& detail);
    void OnTimeOut(const SocketDetailInfo& detail);
    void RetryParked(int msgType);
    void GiveUpParked();
};

} // namespace Zandrel
