/*
 * Polls the transport on a repeating timer and passes queued replies, then statuses, to the
 * receiver, whose own tick follows. Init must come first, since it stores the receiver that the
 * pump dereferences and adds the dispatcher that SendMsg needs. Init is meant for one call, as a
 * second would add another transport and another pump. The heart beat runs on a timer of its own.
 */
#include "game/net/SimpleMsgDispatchCenter.h"

#include "game/kernel/DataGameParam.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/NetPrompts.h"
#include "game/net/transport/PrimeHttpDispatcher.h"
#include "game/playerdata/DataCenter.h"

namespace Zandrel {
namespace {

constexpr float PumpSeconds = 0.05f;
constexpr float HeartBeatSeconds = 300;

} // namespace

void SimpleMsgDispatchCenter::Init(Ref<Component> gameLogicCommand) {
    m_gameLogicCommand = std::move(gameLogicCommand);
    StartAction();
}

Ref<IDispatcher> SimpleMsgDispatchCenter::GetDispatcher() const {
    return m_dispatcher;
}

void SimpleMsgDispatchCenter::SendMsg(Shared<DicReqInfo> obj, int bType, ConnectionType connectionType) {
    m_dispatcher->SendMsg(std::move(obj), bType, connectionType);
}

void SimpleMsgDispatchCenter::AbandonRequests() {
    HttpMsgReq::ClearReqMsg();
    if (m_dispatcher) m_dispatcher->ClearTimeOutRequests();
    NetPrompts::HideWaiting();
}

void SimpleMsgDispatchCenter::StartHeartBeat() {
    DataCenter::Get()->m_bSendHeartBeat = true;
    // Cancelling first keeps a second start from leaving two timers beating.
    StopHeartBeat();
    m_heartBeat = Delay::Every(0, HeartBeatSeconds, {this, &SimpleMsgDispatchCenter::HeartBeat});
}

void SimpleMsgDispatchCenter::StopHeartBeat() {
    // m_bSendHeartBeat stays as it was; clearing that flag instead mutes the beats while the timer
    // runs on.
    m_heartBeat.Cancel();
}

void SimpleMsgDispatchCenter::GetIPType(const std::string& serverIp, const std::string& serverPorts,
                                        std::string& newServerIp, AddressFamily& mIPType) const {
    newServerIp = serverIp;
    mIPType = AddressFamily::InterNetwork;
}

void SimpleMsgDispatchCenter::StartAction() {
    m_dispatcher = GetNode()->Add<PrimeHttpDispatcher>();
    m_dispatcher->Connect(DataGameParam::GetLobbyUrl(), "");
    Delay::Every(0, PumpSeconds, {this, &SimpleMsgDispatchCenter::UpdateFiftyMS});
}

void SimpleMsgDispatchCenter::UpdateFiftyMS() {
    RefreshNetMsg();
    Receiver().UpdateFiftyMs();
}

void SimpleMsgDispatchCenter::RefreshNetMsg() {
    PumpReplies();
    PumpStatuses();
}

void SimpleMsgDispatchCenter::PumpReplies() {
    // Checked again before each reply, since a handler may switch m_bIsAction off midway; what is
    // left then stays queued.
    while (m_bIsAction && m_dispatcher) {
        const std::optional<Decompression> reply = m_dispatcher->GetMsg();
        if (!reply) return;
        try {
            Receiver().HandleNetMsg(reply->iMsgType, reply->pMsg, reply->iLen, reply->reqObj);
        } catch (...) {
            Log::Error("msgtype -> {}", reply->iMsgType);
            ReportCaught({});
            // The failing reply is already off the queue, so it is not tried again; those behind
            // it wait for the next pump, 0.05 seconds later.
            return;
        }
    }
}

void SimpleMsgDispatchCenter::PumpStatuses() {
    while (m_bIsAction && m_dispatcher) {
        const std::optional<SocketStatusInfo> status = m_dispatcher->GetSocketStatus();
        if (!status) return;
        Receiver().HandleInsideMsg(status->m_strMsgType, status->m_content);
    }
}

void SimpleMsgDispatchCenter::HeartBeat() {
    if (DataCenter::Get()->m_bSendHeartBeat) HttpMsgReq::SendHeartBeart();
}

IGameLogicCommand& SimpleMsgDispatchCenter::Receiver() const {
    // Throws std::bad_cast when the component does not implement the interface.
    return dynamic_cast<IGameLogicCommand&>(*m_gameLogicCommand);
}

} // namespace Zandrel
