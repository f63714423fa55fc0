#pragma once

#include "game/kernel/SingletonObject.h"
#include "game/net/IGameLogicCommand.h"

namespace Zandrel {

enum class AddressFamily { InterNetwork = 2, InterNetworkV6 = 23 };

/// Asked before a connect which address and family to use.
class IGetIpType {
public:
    virtual void GetIPType(const std::string& serverIp, const std::string& serverPorts, std::string& newServerIp,
                           AddressFamily& mIPType) const = 0;

protected:
    ~IGetIpType() = default;
};

/// The hub between the transport and the game: every 50 ms of game time it hands over what the transport has queued.
/// It also keeps the service's heart beat going.
class SimpleMsgDispatchCenter : public SingletonObject<SimpleMsgDispatchCenter>, public IGetIpType {
public:
    /// Makes the transport and starts the pump. The receiver must be an `IGameLogicCommand`.
    void Init(Ref<Component> gameLogicCommand);

    Ref<IDispatcher> GetDispatcher() const;
    /// Goes past the pending table; features send through `HttpMsgReq`.
    void SendMsg(Shared<DicReqInfo> obj, int bType, ConnectionType connectionType);
    /// For a reload: forgets the pending and the parked requests, which belong to the old login, and tells nobody.
    void AbandonRequests();

    /// One beat at once, then one every five minutes.
    void StartHeartBeat();
    void StopHeartBeat();

    /// Always the address as given, over IPv4.
    void GetIPType(const std::string& serverIp, const std::string& serverPorts, std::string& newServerIp,
                   AddressFamily& mIPType) const override;

    /// While it is off, the pump hands nothing over.
    bool m_bIsAction = true;

private:
    void StartAction();
    void UpdateFiftyMS();
    void RefreshNetMsg();
    void PumpReplies();
    void PumpStatuses();
    void HeartBeat();
    IGameLogicCommand& Receiver() const;

    Ref<IDispatcher> m_dispatcher;
    Ref<Component> m_gameLogicCommand;
    DelayHandle m_heartBeat;
};

} // namespace Zandrel
