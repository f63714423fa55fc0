/*
 * Downloads one address and wakes the routine that awaits it. send starts an attempt, and
 * OnFinished either stores the body, reports a transport fault, or lets IsFinalStatus decide
 * whether a bad HTTP status deserves another attempt. The wait object is shared by all attempts
 * and is released once, after the result and data are in place. As its flag is never cleared
 * again, an object serves a single download.
 */
#include "game/net/transport/PrimeHttpManager.h"

#include "engine/net/Http.h"
#include "game/kernel/DataGameParam.h"
#include "game/net/HttpMsgReq.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterPhone.h"

namespace Zandrel {
namespace {

// Both limits apply to each attempt afresh, so four slow attempts may together take close to 4 ×
// 60 = 240 seconds.
constexpr float ConnectSeconds = 20;
constexpr float TotalSeconds = 60;
constexpr int Forbidden = 403;
constexpr int NotFound = 404;
constexpr int ReportLevel = 8;

/// Tells the service. `pattern` takes the address, the content server's IP address and the status.
void Report(std::string_view pattern, const std::string& url, int status) {
    const auto center = DataCenter::Get();
    if (!center) return;
    // The arguments are matched by index, so a pattern may use them in another order or leave the
    // status out, as those for time-outs do.
    const std::string text = Format(pattern, url, center->m_dataCenterPhone->m_phoneInfoData.cdnIP, status);
    HttpMsgReq::SendClientErrorReq(text, "net", "", "", ReportLevel);
}

} // namespace

// The predicate captures this object's address, so a copy would watch the original's flag; hence
// the deleted copy constructor. The base is built before the flag is initialised and must not
// evaluate the predicate yet.
WaitForRequest::WaitForRequest() : Until([this] { return !keepWaiting(); }) {}

PrimeHttpManager::PrimeHttpManager(std::string address) : url(std::move(address)) {}

PrimeHttpManager::~PrimeHttpManager() {
    Expire();
    // The completion callback points at this object, so a transfer must not outlive it. The
    // pointer is null before send and after the end.
    if (webRequest) webRequest->Abort();
}

WaitForRequest& PrimeHttpManager::send() {
    webRequest = Http::Send({.url = url, .connectTimeout = ConnectSeconds, .timeout = TotalSeconds},
                            {this, &PrimeHttpManager::OnFinished});
    // The reference points into this object, which must therefore live until the wait is over.
    return waitForRequest;
}

void PrimeHttpManager::OnFinished(const HttpResponse& response) {
    if (response.IsSuccess()) {
        data = response.body;
        result = Arrived;
    } else if (response.state != EHttpState::Finished) {
        ReportFault(response);
    } else if (!IsFinalStatus(response.status)) {
        send();
        // Going on would drop the transfer that send has just stored and release the waiter too
        // early.
        return;
    }
    webRequest = nullptr;
    waitForRequest.requestDone = true;
}

// Counts as well as decides, so it must be called exactly once per failed answer.
bool PrimeHttpManager::IsFinalStatus(int status) {
    if (url.starts_with(DataGameParam::GetCDNUrl())) Log::Warning("下载失败statusCode={0},url={1},", status, url);
    // These two end the download at once, without using up an attempt or telling the service.
    if (status == NotFound || status == Forbidden) return true;

    // Failures 1 to 3 raise the count to at most 3 and allow another attempt; the fourth makes it
    // 4 > 3 and gives up. Only then does the service hear of it.
    const bool givesUp = ++retryCount > maxRetryCount;
    if (givesUp) Report("下载失败statusCode={2},url={0},cdnIP={1}", url, status);
    Log::At(givesUp ? ELogLevel::Warning : ELogLevel::Info, "下载失败 重试下载{}", url);
    return givesUp;
}

void PrimeHttpManager::ReportFault(const HttpResponse& response) const {
    switch (response.state) {
        case EHttpState::Error:
            Log::Warning("下载失败HTTPRequestStates.Error,url={},StatusCode={}", url, response.status);
            Report("下载失败HTTPRequestStates.Error,url={0},cdnIP={1},StatusCode={2}", url, response.status);
            Log::Warning("下载失败 重试下载{}", url);
            break;
        case EHttpState::ConnectionTimedOut:
            Log::Warning("下载失败ConnectionTimedOut,url={}", url);
            Report("下载失败ConnectionTimedOut,url={0},cdnIP={1}", url, response.status);
            Log::Error("下载失败ConnectionTimedOut,url={}", url);
            break;
        case EHttpState::TimedOut:
            Log::Warning("下载失败TimedOut,url={}", url);
            Report("下载失败TimedOut,url={0},cdnIP={1}", url, response.status);
            Log::Info("下载失败重试下载{}", url);
            break;
        // An abort is only logged here and not reported to the service.
        case EHttpState::Aborted: Log::Error("下载被中止Aborted url={}", url); break;
        // OnFinished never passes this state; the case just completes the switch.
        case EHttpState::Finished: break;
    }
}

} // namespace Zandrel
