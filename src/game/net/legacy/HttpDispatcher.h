#pragma once

#include <deque>

#include "engine/scene/Delay.h"
#include "game/net/legacy/CHttpRequest.h"

namespace Zandrel {

class IGetIpType;

/// The older transport: its own HTTP client, one request at a time in order, each resent after its time-out until its
/// resends are used up, and then parked. It can look the service's host up through HTTPDNS. The game uses
/// `PrimeHttpDispatcher`; a patch may put this one in its place.
class HttpDispatcher : public IDispatcher {
public:
    using IDispatcher::ChangeConnect;
    using IDispatcher::Connect;
    using IDispatcher::SendMsg;

    void Init(const std::string& strDispatcherKey, const IGetIpType* getIpType);

    bool Connect(const std::string& strUrl, const std::string& strBakUrl) override;
    void ChangeConnect(const std::string& strUrl, const std::string& strBakURL) override;
    void SendMsg(Shared<DicReqInfo> obj, int bType, ConnectionType connectionType,
                 const SendOptions& options = {}) override;
    /// This transport cannot send a ready text.
    void SendMsgJson(Shared<DicReqInfo> objs, int bType, ConnectionType connectionType) override;
    std::optional<Decompression> GetMsg() override;
    std::optional<SocketStatusInfo> GetSocketStatus() override;
    void TimeOutRequestRetry() override;
    List<Shared<DicReqInfo>> ClearTimeOutRequests() override;
    void LockMsg() override;
    void UnlockMsg() override;

    /// The requests of the listener's turn: sends the next one, and looks at the one in flight.
    void ListenerRequest();
    int64_t GetNextRequestId();
    /// One of the looked-up addresses, or empty.
    std::string GetDplusIp() const;
    /// With no looked-up address by now, connects by host name.
    void CheckDPlusLink();
    void GetDPlusIPArr();
    /// Takes a resolver's answer: the addresses apart by ";".
    void TakeDPlusAnswer(const std::optional<std::string>& answer, const std::string& error);

    /// DES-ECB with PKCS#7 padding, as lower-case hexadecimal; empty when it fails.
    static std::string DesEcbPKCS7Encrypt(const std::string& key, const std::string& str);
    static std::string DesEcbPKCS7Decrypt(const std::string& stringToDecrypt, const std::string& sKey);

    const List<std::string>& DplusIPs() const { return m_lisDplusIPS; }
    int ParkedCount() const { return m_lisTimeOut.Count(); }
    bool IsIdle() const { return m_readyHttpReq.empty() && m_lisHttpReq.empty(); }

    bool m_bUseDPlus = false;

protected:
    void OnFrame() override;
    /// The address-family service may not outlive it.
    void OnDestroyed() override;

private:
    void LinkSucceeded();
    void QueueStatus(const char* status, const CHttpRequest& request, std::string description);
    std::string HostName() const;

    std::string m_strDispatcherKey;
    std::string m_strURL;
    std::string m_strBakURL;
    List<Shared<CHttpRequest>> m_readyHttpReq;
    List<Shared<CHttpRequest>> m_lisHttpReq;
    List<Shared<CHttpRequest>> m_lisTimeOut;
    int64_t m_lCurrentRequestID = 0;
    bool m_bLock = false;
    std::deque<Decompression> m_queMsg;
    std::deque<SocketStatusInfo> m_queSocketExp;
    double m_lastListenerRequest = 0;
    bool m_bStarListener = false;
    List<std::string> m_lisDplusIPS;
    const IGetIpType* m_getIpType = nullptr;
    DelayHandle m_checkDPlusLink;
};

} // namespace Zandrel
