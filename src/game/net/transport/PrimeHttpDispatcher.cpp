/*
 * Sends requests over HTTP and sorts their outcomes into two queues that the owner polls, one for
 * replies and one for statuses. Launch puts a request among the active ones, and its completion
 * callback takes it out again. From there it is decoded, launched again or parked; a parked
 * request waits until it is retried or cleared. The entry a request was made from travels with it
 * and comes back in the reply or status, so the poller can match the two.
 */
#include "game/net/transport/PrimeHttpDispatcher.h"

#include "game/net/HttpMsgReq.h"
#include "game/net/transport/MessageBody.h"

namespace Zandrel {
namespace {

// Counts the first send too: an error after send 1 or 2 launches the request again, and an error
// after send 3 parks it.
constexpr int MaxSends = 3;

template <class T>
std::optional<T> TakeOldest(std::deque<T>& queue) {
    if (queue.empty()) return std::nullopt;
    // The value has to be moved out before the pop destroys the front element. An empty queue
    // gives nothing, so a poller can call until it gets no value.
    std::optional<T> oldest = std::move(queue.front());
    queue.pop_front();
    return oldest;
}

} // namespace

bool PrimeHttpDispatcher::Connect(const std::string& strUrl, const std::string& strBakUrl) {
    reqUrl = strUrl;
    return true;
}

void PrimeHttpDispatcher::ChangeConnect(const std::string& strUrl, const std::string& strBakURL) {
    Connect(strUrl, strBakURL);
}

const std::string& PrimeHttpDispatcher::GetUrl() const {
    return reqUrl;
}

void PrimeHttpDispatcher::SendMsg(Shared<DicReqInfo> obj, int bType, ConnectionType connectionType,
                                  const SendOptions& options) {
    // An entry that keeps its head goes out with the one it already has, so its id, token and
    // timestamp are not refreshed here.
    if (!obj->m_keepsHead) MessageBody::FillHead(obj->m_reqMsg.Head(), bType);
    SendMsgJson(std::move(obj), bType, connectionType);
}

void PrimeHttpDispatcher::SendMsgJson(Shared<DicReqInfo> objs, int bType, ConnectionType connectionType) {
    const EHttpMethod method = connectionType == ConnectionType::POST ? EHttpMethod::Post : EHttpMethod::Get;
    // The delegate base is inherited privately, so the conversion is only possible inside this
    // class; MakeShared could not do it from a plain *this.
    IPrimeHttpDelegate& delegate = *this;
    Launch(MakeShared<CPrimeHttpRequest>(delegate, std::move(objs), bType, method));
}

std::optional<Decompression> PrimeHttpDispatcher::GetMsg() {
    return TakeOldest(m_queMsg);
}

std::optional<SocketStatusInfo> PrimeHttpDispatcher::GetSocketStatus() {
    return TakeOldest(m_queSocketExp);
}

void PrimeHttpDispatcher::TimeOutRequestRetry() {
    // The list is emptied before the loop, so a request that is parked again meanwhile lands in
    // the new list and does not disturb this iteration.
    for (const auto& request : std::exchange(timeOutRequests, {})) {
        request->Reset();
        Launch(request);
    }
}

List<Shared<DicReqInfo>> PrimeHttpDispatcher::ClearTimeOutRequests() {
    List<Shared<DicReqInfo>> dropped;
    for (const auto& request : std::exchange(timeOutRequests, {})) {
        // Each parked request is cancelled before its entry is handed back, and no status is
        // queued here.
        request->Cancel();
        dropped.push_back(request->reqInfo);
    }
    return dropped;
}

void PrimeHttpDispatcher::LockMsg() {
    m_bLock = true;
}

void PrimeHttpDispatcher::UnlockMsg() {
    m_bLock = false;
}

void PrimeHttpDispatcher::CancelAll() {
    for (const auto& request : std::exchange(activeRequests, {})) request->Cancel();
}

void PrimeHttpDispatcher::OnDestroyed() {
    CancelAll();
}

void PrimeHttpDispatcher::OnRequestFinished(CPrimeHttpRequest& req, const HttpResponse& response) {
    // This reference keeps the request alive for the rest of the call, since the active list may
    // have held the last one; `req` would dangle otherwise.
    const Shared<CPrimeHttpRequest> request = TakeActive(req);
    switch (response.state) {
        case EHttpState::Finished: return Decode(req, response);
        case EHttpState::Aborted: return Log::Warning("Request Aborted! ");
        case EHttpState::Error:
            Log::Warning("Request Finished with Error! {}", response.error.empty() ? "No Exception" : response.error);
            // Only this state leads to an automatic resend. Both kinds of time-out go straight to
            // parking, whatever the number of sends.
            if (req.reqInfo->m_sendTimes < MaxSends) return Launch(request);
            break;
        case EHttpState::ConnectionTimedOut: Log::Warning("Connection Timed Out!"); break;
        case EHttpState::TimedOut: Log::Warning("Processing the request Timed Out!"); break;
    }
    Park(request);
}

void PrimeHttpDispatcher::OnRequestDropped(CPrimeHttpRequest& req) {
    // Held to the end for the same reason as in OnRequestFinished. A dropped request queues no
    // status; its entry is told of the failure directly.
    const Shared<CPrimeHttpRequest> request = TakeActive(req);
    // A later request of the same id may have taken its place in the table.
    if (HttpMsgReq::GetMsgReq(req.msgType) == req.reqInfo) HttpMsgReq::GetMsgRes(req.msgType);
    req.reqInfo->NotifyFailure();
}

void PrimeHttpDispatcher::Launch(Shared<CPrimeHttpRequest> request) {
    // Serves first sends, automatic resends and the player's retries alike, so a request is listed
    // as active once per send.
    request->SendOnce();
    activeRequests.push_back(std::move(request));
}

Shared<CPrimeHttpRequest> PrimeHttpDispatcher::TakeActive(const CPrimeHttpRequest& request) {
    // The request must be in the active list, because the index is used unchecked. Each launch
    // therefore allows exactly one completion or drop.
    const Shared<CPrimeHttpRequest> taken = activeRequests[activeRequests.IndexOf(&request)];
    activeRequests.Remove(taken);
    return taken;
}

void PrimeHttpDispatcher::Decode(const CPrimeHttpRequest& request, const HttpResponse& response) {
    // The service did answer, so an HTTP error is reported at once and is neither sent again nor
    // parked.
    if (!response.IsSuccess()) {
        constexpr std::string_view pattern =
            "Request finished Successfully, but the server sent an error. Status Code: {0}-{1} Message: {2}";
        return QueueStatus(SocketStatusInfo::SOCKET_ERROR, request,
                           Format(pattern, response.status, response.statusMessage, response.body));
    }

    const std::optional<std::string> decrypted = MessageBody::Decrypt(response.body);
    // Both steps can fail, and either failure ends as "Illegal data"; only a body that decrypts
    // but does not unpack is logged as well.
    std::optional<std::string> json = decrypted ? MessageBody::Decompress(*decrypted) : std::nullopt;
    if (!json) {
        // Only the id: the request holds the token, and may hold a password.
        if (decrypted) Log::Error("解压http请求结果失败，请求内容={:x}", request.msgType);
        return QueueStatus(SocketStatusInfo::SOCKET_ERROR, request, "Illegal data");
    }
    // Measured before the text is moved into the queue, as it would be too late afterwards.
    const int length = Strings::Length16(*json);
    m_queMsg.push_back({request.msgType, std::move(*json), length, request.reqInfo});
}

void PrimeHttpDispatcher::Park(Shared<CPrimeHttpRequest> request) {
    // The text is the same whether a time-out or the last failed send led here; the log tells them
    // apart.
    QueueStatus(SocketStatusInfo::SOCKET_TIME_OUT, *request, "Connection Timed Out!" + EnumName(EHttpState::TimedOut));
    timeOutRequests.push_back(std::move(request));
}

void PrimeHttpDispatcher::QueueStatus(const char* status, const CPrimeHttpRequest& request, std::string description) {
    // reqHttpStatus is not set and stays "0" even for an HTTP error; a real code such as 500
    // appears only in the description.
    m_queSocketExp.push_back(
        {status, SocketDetailInfo{
                     .errorContent = std::move(description), .reqType = request.msgType, .reqObj = request.reqInfo}});
}

} // namespace Zandrel
