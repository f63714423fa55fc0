#pragma once

#include "game/net/transport/IDispatcher.h"

namespace Zandrel {

/// The side of the game that the hub hands replies and statuses to.
class IGameLogicCommand {
public:
    virtual void HandleNetMsg(int iMsgType, const std::string& pMsg, int iLen, Shared<DicReqInfo> reqObj) = 0;
    virtual void HandleInsideMsg(const std::string& strMsgType, const std::optional<SocketDetailInfo>& msgContent) = 0;
    /// After every pump.
    virtual void UpdateFiftyMs() {}
    virtual void Dispose() {}

protected:
    ~IGameLogicCommand() = default;
};

} // namespace Zandrel
