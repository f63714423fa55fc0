#pragma once

#include <any>

#include "engine/net/TcpClient.h"
#include "engine/scene/Delay.h"
#include "game/kernel/SingletonObject.h"
#include "game/net/push/SocketScroll.h"
#include "game/net/records/push/TcpRecords.h"

namespace Zandrel {

/// The push channel: one TCP connection to the push server, for the push login, a heart beat every 15 seconds that
/// counts online time, the chat room and the news marquee. Every failure ends in a reconnect after a delay that
/// doubles from 10 seconds up to 300. Replies are handled one a pump, every 0.05 seconds of game time.
class SocketClient : public SingletonObject<SocketClient> {
public:
    /// A request that waits for its reply.
    struct DicReqInfo {
        Json m_reqMsg;    ///< the record as it was sent
        std::any m_other; ///< the caller's callback or view
        bool m_lockWindow = false;
    };

    /// Connects to "ip:port". A first connect (`retry` false) allows connecting; a reconnect comes only while it is
    /// allowed.
    void Connect(const std::string& pushServer, bool retry);
    /// Frames and writes one request now; one that `haveResponse` waits for its reply by request id.
    template <std::derived_from<TcpReqHeadDef> Record>
    void Send(int msgType, Record msgReq, bool haveResponse, bool lockWindow, std::any other = {}) {
        msgReq.msgType = msgType;
        msgReq.requestId = m_requestId++;
        SendRecord(Json::Write(msgReq), msgReq.requestId, haveResponse, lockWindow, std::move(other));
    }
    /// Closes the channel for good, until the next first connect; `from` says why, for the log.
    void Quit(const std::string& from);
    /// The app came back from the background: one heart beat at once.
    void BackGame();

    /// Runs once, at the next disconnect.
    void SubscriptionDisconnect(Action<> callback);
    void UnsubscribeDisconnect(const Action<>& callback);

    /// Closes the connection and asks for the address again after the delay, unless that is planned already.
    void ReservationRetryConnect();
    void CancelReservationRetryConnect();
    void RetryConnect();
    void Disconnect();

    void StartHeartBeat();
    void StopHeartBeat();
    void HeartBeat();
    /// Counts a heart beat's online time, starting the day's count again after midnight.
    void AccuingOnlineTime(int64_t addTime);

    bool IsConnected() const;
    bool IsRetryPlanned() const { return m_retryConnect; }
    int RetryDelay() const { return m_retryTime; }
    int PendingCount() const { return int(m_dicSendReqMsg.size()); }
    SocketScroll& Scroll() { return m_scroll; }
    /// Cuts whole frames off the front of `bytes`. Throws `DataError` for a length that no frame may have.
    static List<std::string> CutFrames(std::string& bytes);
    /// The outgoing frame of a record's JSON text.
    static std::string WriteFrame(std::string_view json);

    /// The request id that the next send takes; it never goes back.
    static inline int m_requestId = 1;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void SendRecord(const std::string& json, int requestId, bool haveResponse, bool lockWindow, std::any other);
    void ConnectResult();
    void OnReceive(const std::string& bytes);
    void StartFiftyMS();
    void StopFiftyMS();
    void UpdateFiftyMS();
    void RefreshNetMsg();
    void ReportConnectError(const std::string& message);
    static void ShowWaiting();
    static void HideWaiting();

    Dict<int, DicReqInfo> m_dicSendReqMsg;
    bool m_allowConnect = false;
    bool m_disconnect = false;
    int m_retryTime = 10;
    bool m_retryConnect = false;
    std::string m_ip;
    int m_port = 0;
    std::string bytes;
    std::unique_ptr<TcpClient> m_socket;
    std::deque<std::string> m_queMsg;
    bool m_connectResult = false;
    ENetFault m_connectFault = ENetFault::None;
    bool m_socketMade = false;
    /// Which connection a late callback belongs to.
    int m_connection = 0;
    List<Action<>> m_disconnectCallback;
    SocketScroll m_scroll;
    int lastReportTime = 0;
    DelayHandle m_pump;
    DelayHandle m_heartBeat;
    DelayHandle m_retry;
};

} // namespace Zandrel
