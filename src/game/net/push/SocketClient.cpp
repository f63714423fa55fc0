/*
 * Keeps a TCP push channel open, cuts the incoming stream into JSON texts and matches replies to
 * the requests that wait for them. Connect opens a socket whose callbacks record what happened;
 * the frame tick and a 50 ms pump act on it later. A successful connection starts the pump and
 * sends the login. Failures lead to ReservationRetryConnect, which closes the channel and, after a
 * growing delay, asks for a new server address. Quit ends this cycle until Connect is called
 * without retry.
 */
#include "game/net/push/SocketClient.h"

#include "engine/io/Crypto.h"
#include "engine/io/Encoding.h"
#include "game/config/WorldParam.h"
#include "game/kernel/DataGameParam.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/push/SocketMsgReq.h"
#include "game/net/push/SocketMsgRes.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/ui/UI.h"
#include "game/widgets/notices/UISocketWaittingWindow.h"

namespace Zandrel {
namespace {

constexpr int FirstRetrySeconds = 10;
constexpr int LongestRetrySeconds = 300;
constexpr float PumpSeconds = 0.05f;
constexpr float HeartBeatSeconds = 15;
constexpr int LengthBytes = 4;
/// No reply or push comes near this; a longer length means the stream is out of step.
constexpr int64_t LongestFrame = 1 << 20;
constexpr int HighestPort = 65535;
constexpr int ErrorLevel = 5;

void ReportClientError(const std::string& text) {
    HttpMsgReq::SendClientErrorReq(text, "Client", "Socket", "", ErrorLevel);
}

/// A dotted IPv4 address; the channel looks no names up.
bool IsDottedAddress(std::string_view text) {
    const List<std::string> parts = Strings::Split(text, '.');
    constexpr int highestByte = 255;
    return parts.Count() == 4 && !parts.Any([](const std::string& part) {
        const std::optional<int> number = Numbers::ParseInt(part);
        return part.empty() || part.size() > 3 || !number || *number < 0 || *number > highestByte;
    });
}

int64_t ReadLength(std::string_view bytes) {
    int32_t length = 0;
    // High byte first, so 00 00 01 02 gives 258. The unsigned casts keep bytes from 0x80 up from
    // spreading their sign; a first byte that large makes the result negative, which CutFrames
    // refuses. The caller must have four bytes ready.
    for (int i = 0; i < LengthBytes; ++i) length = int32_t(uint32_t(length) << 8 | uint8_t(bytes[i]));
    return length;
}

} // namespace

void SocketClient::OnCreated() {
    SingletonObject::OnCreated();
    lastReportTime = UtilTime::GetServerTime();
}

void SocketClient::OnDestroyed() {
    m_socket.reset();
    SingletonObject::OnDestroyed();
}

void SocketClient::Connect(const std::string& pushServer, bool retry) {
    // A direct call lifts the ban that Quit sets, whereas an answer to an earlier retry that
    // arrives after Quit is turned away.
    if (!retry) m_allowConnect = true;
    if (retry && !m_allowConnect) return;

    const List<std::string> parts = Strings::Split(pushServer, ':');
    if (parts.Count() < 2) {
        ReservationRetryConnect();
        Log::Error("#ERR# SocketClient - IP或者端口号错误...ip:port={}", pushServer);
        return ReportClientError("IP或者端口号错误...ip:port=" + pushServer);
    }
    m_ip = parts[0];
    m_port = UtilString::StrToInt(parts[1]);
    if (!IsDottedAddress(m_ip) || m_port <= 0 || m_port > HighestPort) {
        ReservationRetryConnect();
        const std::string text = Concat("连接发生异常...ip:port=", pushServer, " exception=no IPv4 address and port");
        Log::Error("#ERR# SocketClient - {}", text);
        return ReportClientError(text);
    }

    Log::Progress("#ERR# SocketClient - 开始连接Tcp服务器...");
    m_socket = std::make_unique<TcpClient>();
    m_socketMade = true;
    // Each callback keeps the number of its own connection, so a late event from a replaced or
    // closed socket no longer matches and is ignored.
    const int connection = ++m_connection;
    m_connectResult = false;
    m_disconnect = false;
    bytes.clear();
    m_socket->onConnect = {this, [this, connection](ENetFault fault) {
                               if (connection != m_connection) return;
                               m_connectFault = fault;
                               // Only noted here and handled in OnFrame, because a failed attempt
                               // destroys the socket, whose callback is still running at this
                               // point.
                               m_connectResult = true;
                               if (fault != ENetFault::None) ReportConnectError(Concat("exception=", EnumName(fault)));
                           }};
    m_socket->onReceive = {this, [this, connection](const std::string& received) {
                               if (connection == m_connection) OnReceive(received);
                           }};
    m_socket->onDisconnect = {this, [this, connection](ENetFault) {
                                  if (connection == m_connection) m_disconnect = true;
                              }};
    m_socket->Connect({.host = m_ip, .port = m_port});
}

void SocketClient::ReportConnectError(const std::string& message) {
    const std::string text = Concat("连接发生异常...ip:port=", m_ip, ":", m_port, " ", message);
    Log::Error("#ERR# SocketClient - {}", text);
    ReportClientError(text);
}

void SocketClient::OnFrame() {
    if (std::exchange(m_connectResult, false)) ConnectResult();
    m_scroll.RefreshMsg();
}

void SocketClient::ConnectResult() {
    // The link may have dropped between the callback and this frame, so a faultless result is
    // checked against the socket's present state.
    if (m_connectFault != ENetFault::None || !IsConnected()) {
        ReservationRetryConnect();
        const std::string text = Concat("连接失败...", m_ip, ":", m_port);
        Log::Error("#ERR# SocketClient - {}", text);
        return ReportClientError(text);
    }
    Log::Progress("#ERR# SocketClient - 连接成功!");
    // A working connection ends the back-off, so the next loss starts again from the shortest
    // delay.
    m_retryTime = FirstRetrySeconds;
    StartFiftyMS();
    SocketMsgReq::SendLoginReq();
}

bool SocketClient::IsConnected() const {
    return m_socket && m_socket->IsConnected();
}

void SocketClient::OnReceive(const std::string& received) {
    // Once the stream is given up, further bytes are dropped until the pump has planned the
    // reconnect.
    if (m_disconnect) return;
    bytes += received;
    try {
        for (std::string& text : CutFrames(bytes)) m_queMsg.push_back(std::move(text));
    } catch (const DataError& error) {
        // What follows cannot be cut into frames any more.
        Log::Error("#ERR# SocketClient - {}", error.what());
        bytes.clear();
        m_disconnect = true;
    }
}

List<std::string> SocketClient::CutFrames(std::string& bytes) {
    List<std::string> texts;
    std::size_t start = 0;
    // TCP may split or join frames anywhere. With 12 bytes buffered and a first length of 5, nine
    // bytes are cut and three stay for the next call. A frame of length 0 is taken once at least
    // one more byte follows it.
    while (bytes.size() - start > LengthBytes) {
        const int64_t length = ReadLength(std::string_view(bytes).substr(start));
        // Must come before the cast below, where a negative length would turn into a huge size and
        // wait forever.
        if (length < 0 || length > LongestFrame) throw DataError(Format("A frame of {} bytes", length));
        if (bytes.size() - start < LengthBytes + std::size_t(length)) break;
        texts.push_back(bytes.substr(start + LengthBytes, length));
        start += LengthBytes + length;
    }
    bytes.erase(0, start);
    return texts;
}

std::string SocketClient::WriteFrame(std::string_view json) {
    const std::string plain = Strings::Replace(Strings::Replace(json, "\r", ""), "\n", "");
    // The length counts the Base64 text, not the JSON: 20 bytes become 32 after AES-CBC and 44
    // characters in Base64, so the prefix is 00 00 00 2C. Incoming frames use the same prefix, but
    // RefreshNetMsg parses their text as it stands.
    const std::string payload = Base64::Encode(
        Crypto::AesCbcEncrypt(plain, DataGameParam::PUSH_MSG_AES_KEY(), DataGameParam::PUSH_MSG_AES_IV()));
    const auto length = uint32_t(payload.size());
    std::string frame;
    for (int shift = 24; shift >= 0; shift -= 8) frame += char(length >> shift & 0xFF);
    return frame + payload;
}

void SocketClient::SendRecord(const std::string& json, int requestId, bool haveResponse, bool lockWindow,
                              std::any other) {
    if (haveResponse && lockWindow) ShowWaiting();
    if (!m_socket || !m_socket->Send(WriteFrame(json))) {
        ReservationRetryConnect();
        // A planned reconnect or a quit channel would leave it up for good.
        if (haveResponse && lockWindow) HideWaiting();
        return;
    }
    // Recorded after the send was accepted, so a failed one leaves no entry waiting. The reply
    // cannot be missed, since it is matched later by the pump.
    if (haveResponse)
        m_dicSendReqMsg.Set(requestId,
                            {.m_reqMsg = Json::Parse(json), .m_other = std::move(other), .m_lockWindow = lockWindow});
}

void SocketClient::Quit(const std::string& from) {
    // Cleared first so that a callback run by Disconnect cannot plan a reconnect.
    m_allowConnect = false;
    Disconnect();
    CancelReservationRetryConnect();
    m_retryTime = FirstRetrySeconds;
    Log::Progress("#ERR# SocketClient - Quit...{}", from);
}

void SocketClient::BackGame() {
    if (!m_socketMade) return;
    const int now = UtilTime::GetServerTime();
    // With a value of 3, a gap of 180 seconds or more moves the report time up to now.
    if (now - lastReportTime >= WorldParam("tcp_heart_time", 3) * 60) lastReportTime = now;
    HeartBeat();
}

void SocketClient::SubscriptionDisconnect(Action<> callback) {
    // Good for one disconnect; a subscriber that wants the next one has to subscribe again.
    m_disconnectCallback.push_back(std::move(callback));
}

void SocketClient::UnsubscribeDisconnect(const Action<>& callback) {
    m_disconnectCallback.RemoveIf([&](const Action<>& each) { return each == callback; });
}

void SocketClient::ReservationRetryConnect() {
    if (!m_allowConnect || m_retryConnect) return;
    // Set before Disconnect, so a callback that comes back here does not plan a second retry.
    m_retryConnect = true;
    Disconnect();
    m_retry = Delay::After(float(m_retryTime), {this, &SocketClient::RetryConnect});
    Log::Error("#ERR# SocketClient - 预约重连...{}s", m_retryTime);
    // Doubled after use: starting from 10, the delays run 10, 20, 40, 80, 160 and then 300 seconds
    // each time.
    m_retryTime = std::min(2 * m_retryTime, LongestRetrySeconds);
}

void SocketClient::CancelReservationRetryConnect() {
    m_retry.Cancel();
    m_retryConnect = false;
}

void SocketClient::RetryConnect() {
    if (!m_retryConnect) return;
    // Must be cleared before the request, or ReservationRetryConnect would refuse to plan another
    // try when it fails.
    m_retryConnect = false;
    // The address's handler plans the next try on a refusal; this covers what never reaches it.
    HttpMsgReq::SendGetPushServerAddressReq().OnFailure(
        {this, [this](std::optional<int>) { ReservationRetryConnect(); }});
    Log::Error("#ERR# SocketClient - 重连...");
}

void SocketClient::Disconnect() {
    StopFiftyMS();
    StopHeartBeat();
    if (m_socket) m_socket->Close();
    m_socket.reset();
    // Makes events still under way from the closed socket count as stale.
    ++m_connection;
    // The list is taken out before the calls, so a callback may subscribe anew without changing
    // the list being walked.
    for (const Action<>& callback : std::exchange(m_disconnectCallback, {})) callback();
    // Replies belong to the connection that carried the request, so what was pending is given up,
    // and the waiting window with it.
    m_dicSendReqMsg.clear();
    HideWaiting();
    Log::Error("#ERR# SocketClient - diconnect");
}

void SocketClient::StartFiftyMS() {
    // A second start replaces the running pump; two of them would handle messages at double pace.
    m_pump.Cancel();
    m_pump = Delay::Every(0, PumpSeconds, {this, &SocketClient::UpdateFiftyMS});
    Log::Progress("#ERR# 启动Tcp消息处理任务");
}

void SocketClient::StopFiftyMS() {
    m_pump.Cancel();
    bytes.clear();
    m_queMsg.clear();
    m_disconnect = false;
}

void SocketClient::UpdateFiftyMS() {
    // One text is handled per tick, about 20 a second at most. On a lost link one more is handled
    // before the reconnect discards the rest.
    RefreshNetMsg();
    if (m_disconnect) ReservationRetryConnect();
}

void SocketClient::RefreshNetMsg() {
    if (m_queMsg.empty()) return;
    // Taken out of the queue before it is handled, since a handler that disconnects clears the
    // queue.
    const std::string text = std::move(m_queMsg.front());
    m_queMsg.pop_front();

    TcpResHeadDef head;
    try {
        head = Json::Read<TcpResHeadDef>(text);
    } catch (const JsonError& error) {
        // Only this text is lost: frames are cut by length, so the next one still starts in the
        // right place.
        return Log::Error("#ERR# SocketClient - {} bytes that are no reply: {}", text.size(), error.what());
    }
    std::optional<DicReqInfo> pending;
    if (DicReqInfo* found = m_dicSendReqMsg.Find(head.requestId)) {
        // Moved out of the table before the handler runs, because the handler may send or
        // disconnect and so change the table. A text with no matching request is passed on with a
        // null pointer.
        pending = std::move(*found);
        m_dicSendReqMsg.Remove(head.requestId);
        // The window stays up while another pending request still locks it.
        if (!m_dicSendReqMsg.Values().Any([](const DicReqInfo& each) { return each.m_lockWindow; })) HideWaiting();
    }
    SocketMsgRes::HandleNetMsg(head, text, pending ? &*pending : nullptr);
}

void SocketClient::StartHeartBeat() {
    StopHeartBeat();
    HeartBeat();
    m_heartBeat = Delay::Every(HeartBeatSeconds, HeartBeatSeconds, {this, &SocketClient::HeartBeat});
    Log::Progress("#ERR# 启动Tcp心跳任务");
}

void SocketClient::StopHeartBeat() {
    m_heartBeat.Cancel();
}

void SocketClient::HeartBeat() {
    SocketMsgReq::SendHearbeatReq();
}

void SocketClient::AccuingOnlineTime(int64_t addTime) {
    DataCenterUser& user = *DataCenter::Get()->m_dataCenterUser;
    // If the last report lies before today's midnight in the user's time zone, the day's count
    // restarts. With 120 seconds added at 00:01 after a report at 23:59, the day holds 120, all of
    // it counted to the new day.
    if (lastReportTime < UtilTime::GetDayZeroHourSecond(0, user.m_TimeZoneOffset)) user.m_iDayOnlineTime = 0;
    user.m_iDayOnlineTime += addTime;
    user.m_iTotalOnlineTime += addTime;
    lastReportTime = UtilTime::GetServerTime();
}

void SocketClient::ShowWaiting() {
    if (UI::Get()) UI::Get()->ShowWindow<UISocketWaittingWindow>();
}

void SocketClient::HideWaiting() {
    // Hides the window only if it exists, so Disconnect can call this whether or not a request had
    // shown it.
    if (UI::Get() && UI::Get()->FindWindow<UISocketWaittingWindow>()) UI::Get()->HideWindow<UISocketWaittingWindow>();
}

} // namespace Zandrel
