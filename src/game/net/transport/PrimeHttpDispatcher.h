#pragma once

#include <deque>

#include "game/net/transport/CPrimeHttpRequest.h"
#include "game/net/transport/IDispatcher.h"

namespace Zandrel {

/// The HTTPS transport. A request that fails in transit goes out up to three times with the same head; then, or after
/// one time-out, it is parked until the player retries or gives up. Completions arrive on the main thread, so nothing
/// here is locked.
class PrimeHttpDispatcher : public IDispatcher, IPrimeHttpDelegate {
public:
    using IDispatcher::ChangeConnect;
    using IDispatcher::Connect;
    using IDispatcher::SendMsg;

    /// Only keeps the address; there is no use for the backup one.
    bool Connect(const std::string& strUrl, const std::string& strBakUrl) override;
    void ChangeConnect(const std::string& strUrl, const std::string& strBakURL) override;
    const std::string& GetUrl() const override;

    void SendMsg(Shared<DicReqInfo> obj, int bType, ConnectionType connectionType,
                 const SendOptions& options = {}) override;
    void SendMsgJson(Shared<DicReqInfo> objs, int bType, ConnectionType connectionType) override;
    std::optional<Decompression> GetMsg() override;
    std::optional<SocketStatusInfo> GetSocketStatus() override;
    void TimeOutRequestRetry() override;
    List<Shared<DicReqInfo>> ClearTimeOutRequests() override;
    void LockMsg() override;
    void UnlockMsg() override;

    /// Aborts every request in flight, without a status.
    void CancelAll();

protected:
    void OnDestroyed() override;

private:
    void OnRequestFinished(CPrimeHttpRequest& req, const HttpResponse& response) override;
    void OnRequestDropped(CPrimeHttpRequest& req) override;

    void Launch(Shared<CPrimeHttpRequest> request);
    Shared<CPrimeHttpRequest> TakeActive(const CPrimeHttpRequest& request);
    void Decode(const CPrimeHttpRequest& request, const HttpResponse& response);
    void Park(Shared<CPrimeHttpRequest> request);
    void QueueStatus(const char* status, const CPrimeHttpRequest& request, std::string description);

    std::deque<Decompression> m_queMsg;
    std::deque<SocketStatusInfo> m_queSocketExp;
    List<Shared<CPrimeHttpRequest>> activeRequests;
    List<Shared<CPrimeHttpRequest>> timeOutRequests;
    bool m_bLock = false;
    std::string reqUrl;
};

} // namespace Zandrel
