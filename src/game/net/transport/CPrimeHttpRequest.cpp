/*
 * Encodes a request entry as a form, sends it over HTTP and hands the result to the delegate; a
 * resend reuses the same entry with a higher send count.
 */
#include "game/net/transport/CPrimeHttpRequest.h"

#include "game/kernel/DataGameParam.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/transport/MessageBody.h"

namespace Zandrel {
namespace {

constexpr float ConnectSeconds = 5;
// Covers the whole transfer, so a connection that takes 4 seconds leaves 6 for the rest.
constexpr float TotalSeconds = 10;

} // namespace

CPrimeHttpRequest::CPrimeHttpRequest(IPrimeHttpDelegate& owner, Shared<DicReqInfo> entry, int messageId,
                                     EHttpMethod httpMethod)
    : reqInfo(std::move(entry)), msgType(messageId), Delegate(owner), method(httpMethod) {}

void CPrimeHttpRequest::SendOnce() {
    // A record wins over ready text; with neither, ToJson() yields "null".
    const bool isReadyText = !reqInfo->m_reqMsg && !reqInfo->m_jsonMsg.empty();
    const std::string json = isReadyText ? reqInfo->m_jsonMsg : reqInfo->m_reqMsg.ToJson();
    // The count rises before use, so the first send after Reset() carries 1.
    const std::string form = MessageBody::RequestForm(json, ++reqInfo->m_sendTimes, UtilTime::GetServerMSTime());

    HttpRequest http{.url = Delegate.GetUrl(),
                     .method = method,
                     .headers = {{"Content-Type", "application/x-www-form-urlencoded; charset=UTF-8"}},
                     .connectTimeout = ConnectSeconds,
                     .timeout = TotalSeconds};
    (method == EHttpMethod::Post ? http.body : http.url) += form;
    // Replaces the previous transfer, so Cancel() reaches only this one.
    request = Http::Send(std::move(http), {this, &CPrimeHttpRequest::OnRequestFinished});
}

void CPrimeHttpRequest::Cancel() {
    if (request) request->Abort();
}

void CPrimeHttpRequest::Reset() {
    reqInfo->m_sendTimes = 0;
}

void CPrimeHttpRequest::OnRequestFinished(const HttpResponse& response) {
    // Either call may destroy this object, so touch no member afterwards.
    if (DataGameParam::bQuit)
        Delegate.OnRequestDropped(*this);
    else
        Delegate.OnRequestFinished(*this, response);
}

} // namespace Zandrel
