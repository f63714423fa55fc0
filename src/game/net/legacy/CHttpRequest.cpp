/*
 * Builds the request address, sends it through a fresh CSimpleHttp per attempt and answers polls
 * about it. Nothing here waits or calls back: the owner calls Send, then asks IsLoaded and
 * IsTimeOut and decides on ReSend, ReTry or CancelRequest. The send counter ties the attempts
 * together, as it picks the address to connect to, numbers the request and limits the resends.
 */
#include "game/net/legacy/CHttpRequest.h"

#include "game/kernel/util/UtilTime.h"

namespace Zandrel {
namespace {

/// The client connects this much longer than the request waits.
constexpr int ConnectGrace = 5;
/// The first send and the first resend go to the looked-up address, later ones to the host name.
constexpr int SendsToLookedUpAddress = 2;

} // namespace

CHttpRequest::CHttpRequest(std::string url, std::string url2, std::string msg, int64_t reqId, int msgType,
                           std::string otherData, int timeOut, int tryConnectMaxCount, std::string dplusIp,
                           ConnectionType connectionType, Shared<DicReqInfo> reqObj)
    : m_iTryConnectMaxCount(tryConnectMaxCount),
      ConnectionTpye(connectionType),
      m_iReqID(reqId),
      m_iTimeOut(timeOut),
      m_strURL(std::move(url)),
      m_strURL2(std::move(url2)),
      m_strMsg(std::move(msg)),
      m_iMsgType(msgType),
      m_otherData(std::move(otherData)),
      m_sDplusIP(std::move(dplusIp)),
      m_reqObj(std::move(reqObj)) {}

int CHttpRequest::SecondsSinceStart() {
    return int(Time::Real());
}

void CHttpRequest::Send() {
    m_cSimpleHttp = std::make_shared<CSimpleHttp>(ConnectionTpye);
    // The request's own time-out passes first, so the owner's poll decides: with 10 seconds here
    // the client gets 15.
    m_cSimpleHttp->SetConnectTimeOut(m_iTimeOut + ConnectGrace);
    // The counter rises only at the end of Send, so it is 0 and 1 for the first two sends and 2
    // for the third, which uses the host name.
    m_connectedAddress = m_iAlreadyTryConnect < SendsToLookedUpAddress ? m_sDplusIP : "";
    m_cSimpleHttp->SetDplusIP(m_connectedAddress);
    // The parts are joined without separators, so they must bring their own. The first send
    // carries times=1.
    m_strReqMsg = Concat(m_strURL, m_strMsg, m_otherData, "&times=", m_iAlreadyTryConnect + 1,
                         "&ts=", UtilTime::GetServerMSTime());
    m_cSimpleHttp->AsyncVisit(m_strReqMsg);
    m_iSendTime = SecondsSinceStart();
    ++m_iAlreadyTryConnect;
}

void CHttpRequest::ReSend() {
    if (!NeedReSend()) return;
    m_cSimpleHttp = nullptr;
    Send();
    m_bRetry = true;
}

void CHttpRequest::ReTry() {
    m_iAlreadyTryConnect = 0;
    Send();
}

void CHttpRequest::CancelRequest() {
    if (m_cSimpleHttp) m_cSimpleHttp->CancelRequest();
    m_cSimpleHttp = nullptr;
    m_strError = "request is timeout.";
}

void CHttpRequest::ResetState() {
    m_cSimpleHttp = nullptr;
    m_iAlreadyTryConnect = 0;
    m_iSendTime = SecondsSinceStart();
}

bool CHttpRequest::NeedReSend() const {
    // With a maximum of 2, counts 1 and 2 pass and 3 does not: three sends in all.
    return m_iAlreadyTryConnect <= m_iTryConnectMaxCount;
}

bool CHttpRequest::IsTimeOut() const {
    if (m_iTimeOut <= 0) return false;
    const int now = SecondsSinceStart();
    // Whole seconds: sent at 100 with a limit of 10, it is still in time at 110 and out at 111.
    if (now - m_iSendTime <= m_iTimeOut) return false;
    Log::Info("(log) {} {} {}", m_iTimeOut, m_iSendTime, now);
    return true;
}

bool CHttpRequest::IsLoaded() const {
    // True only after a 2xx reply; a visit that threw shows in GetError instead.
    return m_cSimpleHttp && m_cSimpleHttp->isDone();
}

bool CHttpRequest::IsStarLoad() const {
    return bool(m_cSimpleHttp);
}

std::string CHttpRequest::GetResMsg() const {
    return m_cSimpleHttp ? m_cSimpleHttp->text().value_or("") : "";
}

std::string CHttpRequest::GetResBytes() const {
    return m_cSimpleHttp ? m_cSimpleHttp->bytes() : "";
}

std::string CHttpRequest::GetError() const {
    return m_cSimpleHttp ? m_cSimpleHttp->error() : m_strError;
}

} // namespace Zandrel
