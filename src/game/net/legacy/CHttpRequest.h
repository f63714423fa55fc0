#pragma once

#include "game/net/legacy/CSimpleHttp.h"

namespace Zandrel {

/// One request of the older client: its body, its time-out and how often it may go out again. Each attempt has a
/// client of its own; what an abandoned one still delivers is ignored.
class CHttpRequest {
public:
    CHttpRequest(std::string url, std::string url2, std::string msg, int64_t reqId, int msgType, std::string otherData,
                 int timeOut, int tryConnectMaxCount, std::string dplusIp, ConnectionType connectionType,
                 Shared<DicReqInfo> reqObj);

    void Send();
    /// Another attempt, while `NeedReSend`.
    void ReSend();
    /// From the first attempt on.
    void ReTry();
    void CancelRequest();
    /// As if never sent, timed from now.
    void ResetState();

    bool NeedReSend() const;
    bool IsTimeOut() const;
    bool IsLoaded() const;
    bool IsStarLoad() const;
    std::string GetResMsg() const;
    std::string GetResBytes() const;
    std::string GetError() const;

    int GetMsgType() const { return m_iMsgType; }
    const Shared<DicReqInfo>& GetReqObj() const { return m_reqObj; }
    int64_t GetUniqueID() const { return m_iReqID; }
    int64_t GetReqID() const { return m_iReqID; }
    int GetTimeOut() const { return m_iTimeOut; }
    const std::string& GetURL() const { return m_strURL; }
    const std::string& GetURL2() const { return m_strURL2; }
    const std::string& GetMsgContent() const { return m_strMsg; }
    int GetSends() const { return m_iAlreadyTryConnect; }
    /// Where the latest attempt connected: the looked-up address, or empty for the host name.
    const std::string& GetConnectedAddress() const { return m_connectedAddress; }

private:
    static int SecondsSinceStart();

    int m_iTryConnectMaxCount;
    ConnectionType ConnectionTpye;
    int64_t m_iReqID;
    /// The latest address visited. It holds the request, and so the token: never log it.
    std::string m_strReqMsg;
    std::shared_ptr<CSimpleHttp> m_cSimpleHttp;
    int m_iSendTime = 0;
    int m_iTimeOut;
    std::string m_strError;
    std::string m_strURL;
    std::string m_strURL2;
    std::string m_strMsg;
    int m_iMsgType;
    std::string m_otherData;
    int m_iAlreadyTryConnect = 0;
    bool m_bRetry = false;
    std::string m_sDplusIP;
    std::string m_connectedAddress;
    Shared<DicReqInfo> m_reqObj;
};

} // namespace Zandrel
