#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class HttpTransfer;
struct HttpResponse;
} // namespace Engine

namespace Zandrel {

/// What a routine awaits until a download has ended.
struct WaitForRequest : Until {
    WaitForRequest();
    WaitForRequest(const WaitForRequest&) = delete;

    bool keepWaiting() const { return !requestDone; }

    bool requestDone = false;
};

/// One download from the content server. A status other than 403 and 404 is tried three more times. Destroying the
/// object aborts the download.
///
///     PrimeHttpManager download(url);
///     WaitForRequest& done = download.send();
///     co_await done;
///     if (download.result == PrimeHttpManager::Arrived) Use(download.data);
class PrimeHttpManager : public Object {
public:
    static constexpr int Arrived = 0;
    static constexpr int Failed = 1;

    explicit PrimeHttpManager(std::string address);
    ~PrimeHttpManager() override;

    WaitForRequest& send();

    const std::string url;
    int result = Failed;
    std::string data;
    WaitForRequest waitForRequest;

private:
    static constexpr int maxRetryCount = 3;

    void OnFinished(const HttpResponse& response);
    /// False when the download goes on with another attempt.
    bool IsFinalStatus(int status);
    void ReportFault(const HttpResponse& response) const;

    int retryCount = 0;
    Shared<HttpTransfer> webRequest;
};

} // namespace Zandrel
