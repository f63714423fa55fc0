#pragma once

#include "engine/net/Http.h"
#include "game/net/transport/DicReqInfo.h"

namespace Zandrel {

class CPrimeHttpRequest;

/// The back channel of a request to the transport that owns it. Both reports may destroy the request.
class IPrimeHttpDelegate {
public:
    virtual const std::string& GetUrl() const = 0;
    virtual void OnRequestFinished(CPrimeHttpRequest& req, const HttpResponse& response) = 0;
    /// It completed between two scenes, when nobody is there to hear the reply.
    virtual void OnRequestDropped(CPrimeHttpRequest& req) = 0;

protected:
    ~IPrimeHttpDelegate() = default;
};

/// One service request, over all of its sends.
class CPrimeHttpRequest : public Object {
public:
    CPrimeHttpRequest(IPrimeHttpDelegate& owner, Shared<DicReqInfo> entry, int messageId, EHttpMethod httpMethod);

    /// Encodes the entry and sends it, counting one more send.
    void SendOnce();
    /// Aborts the latest send.
    void Cancel();
    /// Starts counting the sends anew.
    void Reset();
    Shared<HttpTransfer> GetRequest() const { return request; }

    const Shared<DicReqInfo> reqInfo;
    const int msgType;

private:
    void OnRequestFinished(const HttpResponse& response);

    IPrimeHttpDelegate& Delegate;
    const EHttpMethod method;
    Shared<HttpTransfer> request;
};

} // namespace Zandrel
