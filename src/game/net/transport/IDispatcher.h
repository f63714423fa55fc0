#pragma once

#include "game/net/transport/DicReqInfo.h"

namespace Zandrel {

enum class ConnectionType { GET = 0, POST = 1 };

/// One decoded reply.
struct Decompression {
    int iMsgType = 0;
    std::string pMsg; ///< JSON
    int iLen = 0;     ///< of `pMsg`, in UTF-16 units
    Shared<DicReqInfo> reqObj;
};

/// Why a request failed.
struct SocketDetailInfo {
    std::string errorContent;
    int reqType = 0;
    std::string reqHttpStatus = "0";
    Shared<DicReqInfo> reqObj;
};

/// Something that a transport has to report besides a reply.
struct SocketStatusInfo {
    static constexpr const char* SOCKET_NOT_LINK = "socketNotLink";
    static constexpr const char* SOCKET_LINK_SUCCESS = "socketLinkSuccess";
    static constexpr const char* SOCKET_ERROR = "socketError";
    static constexpr const char* SUCCESS_D_PLUS = "successDPlus";
    static constexpr const char* SOCKET_PROXY = "socketProxy";
    static constexpr const char* SOCKET_NORMAL = "socketNormal";
    static constexpr const char* SOCKET_TIME_OUT = "socketTimeOut";

    std::string m_strMsgType;
    std::optional<SocketDetailInfo> m_content;
};

/// The limits of one send. A transport with fixed limits ignores them.
struct SendOptions {
    std::string otherData;
    int iTimeOut = 20;
    int iReplayTime = 3;
};

/// A transport to the game service, as the hub drives it. It queues what comes back until the hub asks for it.
class IDispatcher : public Component {
public:
    virtual bool Connect(const std::string& strUrl, const std::string& strBakUrl) = 0;
    virtual void ChangeConnect(const std::string& strUrl, const std::string& strBakURL) = 0;

    /// Fills the head of the entry's record and sends it.
    virtual void SendMsg(Shared<DicReqInfo> obj, int bType, ConnectionType connectionType,
                         const SendOptions& options = {}) = 0;
    /// Sends the entry's ready text, which must hold the head itself.
    virtual void SendMsgJson(Shared<DicReqInfo> objs, int bType, ConnectionType connectionType) = 0;

    /// The oldest queued reply, and the oldest queued status.
    virtual std::optional<Decompression> GetMsg() = 0;
    virtual std::optional<SocketStatusInfo> GetSocketStatus() = 0;

    /// Sends again, or drops, the requests that are parked after a time-out. Dropping gives back their entries.
    virtual void TimeOutRequestRetry() = 0;
    virtual List<Shared<DicReqInfo>> ClearTimeOutRequests() = 0;

    virtual void LockMsg() = 0;
    virtual void UnlockMsg() = 0;

    // Only a transport that keeps a connection of its own, or batches, has a use for the rest.
    virtual bool Connect(const std::string& strHost, int iPort, Action<> callBack) { return true; }
    virtual void ChangeConnect(const std::string& strHost, int iPort, const std::string& strIntranetHost,
                               int iIntranetPort) {}
    virtual void SendMsg(const List<Shared<DicReqInfo>>& objs, int bType, ConnectionType connectionType,
                         const SendOptions& options = {}) {}
    virtual void LockMsgType(const List<int>& msgTypes) {}
    virtual void Close() {}
    virtual bool IsConnect() const { return true; }
    virtual bool IsProxy() const { return false; }
    virtual void SetProxyServerInfo(const List<std::string>& proxyIp, const List<int>& proxyPort,
                                    const std::string& aimIp, int aimPort) {}
    virtual void SetProxyAuthenInfo(const std::string& authenInfo) {}
};

} // namespace Zandrel
