/*
 * Queues game requests, sends them one at a time and collects replies and link events for a caller
 * that polls. Connect first settles a list of addresses, by host name or through a resolver, and
 * then queues a link status. SendMsg builds the request and appends it to the ready list. The
 * frame tick, which does nothing before Init, moves the front request into flight and later turns
 * it into a decoded message, an error status or a parked request. Parked requests wait until they
 * are retried or cleared.
 */
#include "game/net/legacy/HttpDispatcher.h"

#include <random>

#include "engine/io/Crypto.h"
#include "engine/io/Encoding.h"
#include "engine/io/Settings.h"
#include "game/kernel/util/UtilAesEncrypt.h"
#include "game/kernel/util/UtilUrl.h"
#include "game/net/legacy/CAsyncTcpClient.h"
#include "game/net/transport/MessageBody.h"

namespace Zandrel {
namespace {

constexpr double ListenerSeconds = 0.03;
// Shorter than the resolver's own time-out of 10 seconds, so the host name is taken after 2
// seconds and a slower answer is then ignored.
constexpr float LookupPatience = 2;
/// Parts of a resolver's answer no longer than this are no addresses.
constexpr std::size_t ShortestAddress = 8;
constexpr std::size_t ShortestCipherText = 10;
constexpr int ResolverTimeOut = 10;

template <class T>
std::optional<T> TakeOldest(std::deque<T>& queue) {
    // An empty queue gives nothing, so a caller can poll until that happens. The element has to be
    // moved out before pop_front destroys it.
    if (queue.empty()) return std::nullopt;
    std::optional<T> oldest = std::move(queue.front());
    queue.pop_front();
    return oldest;
}

std::string LookupKey() {
    return Settings::Text("dnsLookupKey");
}

} // namespace

void HttpDispatcher::Init(const std::string& strDispatcherKey, const IGetIpType* getIpType) {
    m_strDispatcherKey = strDispatcherKey;
    m_getIpType = getIpType;
    m_bStarListener = true;
    m_lastListenerRequest = Time::Real();
    CAsyncTcpClient::SetIGetIpType(getIpType);
}

std::string HttpDispatcher::HostName() const {
    std::string host, path;
    int port = 0;
    UtilUrl::ParseUrl(m_strURL, host, port, path);
    return host;
}

bool HttpDispatcher::Connect(const std::string& strUrl, const std::string& strBakUrl) {
    m_strURL = strUrl;
    m_strBakURL = strBakUrl;
    // Success is queued at once here, before any request has reached the server; it only means
    // that an address to use is settled.
    if (Strings::Contains(strUrl, "192.168") || !m_bUseDPlus) {
        m_lisDplusIPS = {HostName()};
        LinkSucceeded();
    } else {
        GetDPlusIPArr();
        m_checkDPlusLink = Delay::After(LookupPatience, {this, &HttpDispatcher::CheckDPlusLink});
    }
    return true;
}

void HttpDispatcher::ChangeConnect(const std::string& strUrl, const std::string& strBakURL) {
    Connect(strUrl, strBakURL);
}

void HttpDispatcher::CheckDPlusLink() {
    m_checkDPlusLink.Cancel();
    if (!m_lisDplusIPS.empty()) return;
    m_lisDplusIPS = {HostName()};
    LinkSucceeded();
}

void HttpDispatcher::GetDPlusIPArr() {
    // A list with entries counts as settled in both CheckDPlusLink and TakeDPlusAnswer, so
    // addresses of an earlier connection would block this lookup.
    m_lisDplusIPS.clear();
    const std::string name = DesEcbPKCS7Encrypt(LookupKey(), HostName());
    const std::string resolver = Settings::Text("dnsResolverUrl");
    // Returning with the list still empty is enough: the timer that Connect starts then falls back
    // to the host name.
    if (name.empty() || resolver.empty()) return;

    const std::string url = Concat(resolver, "/d?dn=", name, "&id=", Settings::Text("dnsAccountId"));
    auto lookup = std::make_shared<CSimpleHttp>(ConnectionType::GET);
    lookup->SetConnectTimeOut(ResolverTimeOut);
    // Both closures hold the shared pointer, which keeps the client alive from the visit until its
    // result has been read.
    Workers::Run([lookup, url] { lookup->SyncVisit(url); },
                 {this, [this, lookup] { TakeDPlusAnswer(lookup->text(), lookup->error()); }});
}

void HttpDispatcher::TakeDPlusAnswer(const std::optional<std::string>& answer, const std::string& error) {
    // The host name has been taken meanwhile.
    if (!m_lisDplusIPS.empty()) return;
    const std::string host = HostName();
    if (!answer) {
        Log::Warning("GetDPlusIPArr error:{}", error);
        m_lisDplusIPS = {host};
    } else if (const std::string addresses = DesEcbPKCS7Decrypt(*answer, LookupKey()); addresses.empty()) {
        Log::Warning("res:{} bytes that do not decrypt", answer->size());
        m_lisDplusIPS = {host};
    } else {
        for (const std::string& part : Strings::Split(addresses, ';')) {
            // Skips pieces such as the empty one behind a closing ";". The bound itself is
            // excluded too, so a piece needs at least nine characters.
            if (part.size() <= ShortestAddress) continue;
            Log::Info(" dplus:{} add:{}", addresses, part);
            m_lisDplusIPS.push_back(part);
        }
    }
    m_checkDPlusLink.Cancel();
    Log::Info("SOCKET_LINK_SUCCESS");
    LinkSucceeded();
}

void HttpDispatcher::LinkSucceeded() {
    // On success errorContent carries the host name, not an error.
    m_queSocketExp.push_back({SocketStatusInfo::SOCKET_LINK_SUCCESS, SocketDetailInfo{.errorContent = HostName()}});
}

std::string HttpDispatcher::GetDplusIp() const {
    if (m_lisDplusIPS.empty()) return "";
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // The seed is the second of the minute, so calls within one second pick the same entry of an
    // unchanged list. At second 2 the generator gives 2 * 48271 = 96542, which with three
    // addresses is index 2.
    std::minstd_rand random(unsigned(local.tm_sec));
    return m_lisDplusIPS[int(random() % unsigned(m_lisDplusIPS.Count()))];
}

void HttpDispatcher::SendMsg(Shared<DicReqInfo> obj, int bType, ConnectionType connectionType,
                             const SendOptions& options) {
    if (!obj) return;
    if (!obj->m_keepsHead) MessageBody::FillHead(obj->m_reqMsg.Head(), bType);
    const std::string json = Strings::Replace(Strings::Replace(obj->m_reqMsg.ToJson(), "\r", ""), "\n", "");
    // In a form body a bare plus sign reads as a space, which would corrupt the encoded text.
    const std::string body = "v=" + Strings::Replace(MessageBody::Encode(json), "+", "%2b");
    Log::Info("测试 发送消息 {:x}", bType);
    // Address and id are settled when the request is queued, not when it is sent. A later
    // ChangeConnect therefore does not choose a new looked-up address for requests already
    // waiting.
    m_readyHttpReq.push_back(MakeShared<CHttpRequest>(m_strURL, m_strBakURL, body, GetNextRequestId(), bType,
                                                      options.otherData, options.iTimeOut, options.iReplayTime,
                                                      GetDplusIp(), connectionType, std::move(obj)));
}

void HttpDispatcher::SendMsgJson(Shared<DicReqInfo> objs, int bType, ConnectionType connectionType) {
    Log::Error("错误 无法发送消息");
}

std::optional<Decompression> HttpDispatcher::GetMsg() {
    return TakeOldest(m_queMsg);
}

std::optional<SocketStatusInfo> HttpDispatcher::GetSocketStatus() {
    return TakeOldest(m_queSocketExp);
}

void HttpDispatcher::TimeOutRequestRetry() {
    // Emptying the parked list first lets each request sit in one list only. Retried requests go
    // behind those already waiting, in the order they were parked.
    for (const auto& request : std::exchange(m_lisTimeOut, {})) {
        request->ResetState();
        m_readyHttpReq.push_back(request);
    }
}

List<Shared<DicReqInfo>> HttpDispatcher::ClearTimeOutRequests() {
    List<Shared<DicReqInfo>> dropped;
    for (const auto& request : std::exchange(m_lisTimeOut, {})) {
        request->CancelRequest();
        dropped.push_back(request->GetReqObj());
    }
    return dropped;
}

void HttpDispatcher::LockMsg() {
    m_bLock = true;
}

void HttpDispatcher::UnlockMsg() {
    m_bLock = false;
}

int64_t HttpDispatcher::GetNextRequestId() {
    return ++m_lCurrentRequestID;
}

void HttpDispatcher::OnDestroyed() {
    // The pointer was handed to CAsyncTcpClient as shared state by Init, so it is withdrawn only
    // if this dispatcher had set one.
    if (m_getIpType) CAsyncTcpClient::SetIGetIpType(nullptr);
    for (const auto& request : m_lisHttpReq) request->CancelRequest();
    IDispatcher::OnDestroyed();
}

void HttpDispatcher::OnFrame() {
    // Real time limits the turns: at 60 frames a second, 16.7 ms is too early and 33.3 ms is
    // enough, so about every second frame does work.
    if (!m_bStarListener || Time::Real() - m_lastListenerRequest <= ListenerSeconds) return;
    m_lastListenerRequest = Time::Real();
    ListenerRequest();
}

void HttpDispatcher::ListenerRequest() {
    // The lock stops both sending and collecting, while SendMsg can still queue and GetMsg can
    // still hand out what was decoded before.
    if (m_bLock || IsIdle()) return;
    // Sending only when nothing is in flight keeps the replies in the order of the requests. After
    // a reply the next request waits for the next turn.
    if (m_lisHttpReq.empty() && !m_readyHttpReq.empty()) {
        const Shared<CHttpRequest> next = m_readyHttpReq.front();
        m_readyHttpReq.erase(m_readyHttpReq.begin());
        m_lisHttpReq.push_back(next);
        next->Send();
    }
    while (!m_lisHttpReq.empty()) {
        const Shared<CHttpRequest> request = m_lisHttpReq.front();
        const int msgType = request->GetMsgType();
        if (!request->IsLoaded()) {
            // Before its time-out the request simply stays in front. After it, a resend also keeps
            // its place; with no resends left it is parked, which lets the next request go.
            if (!request->IsTimeOut()) return;
            if (request->NeedReSend()) return request->ReSend();
            m_lisHttpReq.erase(m_lisHttpReq.begin());
            m_lisTimeOut.push_back(request);
            return QueueStatus(SocketStatusInfo::SOCKET_TIME_OUT, *request, "连接超时");
        }

        m_lisHttpReq.erase(m_lisHttpReq.begin());
        const std::string body = request->GetResMsg();
        // Never the body or the address: either opens to the token with the shipped key.
        Log::Info("{:x}: {} bytes", msgType, body.size());
        // The request has left the flight list by now and is not parked, so TimeOutRequestRetry
        // will not bring it back after an empty or undecodable body.
        if (body.empty()) return QueueStatus(SocketStatusInfo::SOCKET_ERROR, *request, "数据为空 ");
        const std::optional<std::string> decrypted = MessageBody::Decrypt(body);
        const std::optional<std::string> json = decrypted ? MessageBody::Decompress(*decrypted) : std::nullopt;
        if (!json) return QueueStatus(SocketStatusInfo::SOCKET_ERROR, *request, "数据非法 ");
        m_queMsg.push_back({msgType, *json, Strings::Length16(*json), request->GetReqObj()});
    }
}

void HttpDispatcher::QueueStatus(const char* status, const CHttpRequest& request, std::string description) {
    m_queSocketExp.push_back({status, SocketDetailInfo{.errorContent = std::move(description),
                                                       .reqType = request.GetMsgType(),
                                                       .reqObj = request.GetReqObj()}});
}

// The key comes first here but second in DesEcbPKCS7Decrypt, and both are strings, so the compiler
// will not notice a swap. An 11-byte host name is padded to 16 bytes and gives 32 digits.
std::string HttpDispatcher::DesEcbPKCS7Encrypt(const std::string& key, const std::string& str) {
    try {
        return Hex::Lower(Crypto::DesEcbEncrypt(str, key));
    } catch (const std::exception& error) {
        Log::Error("DesEcbPKCS7Encrypt {}: {}", str, error.what());
        return "";
    }
}

std::string HttpDispatcher::DesEcbPKCS7Decrypt(const std::string& stringToDecrypt, const std::string& sKey) {
    // One DES block alone takes 16 hexadecimal digits, so so short an answer cannot be cipher
    // text. Empty means failure to the caller, as it does after an exception below.
    if (stringToDecrypt.size() < ShortestCipherText) return "";
    try {
        return Crypto::DesEcbDecrypt(Hex::Decode(stringToDecrypt), sKey);
    } catch (const std::exception& error) {
        Log::Error("DesEcbPKCS7Decrypt: {}", error.what());
        return "";
    }
}

} // namespace Zandrel
