/*
 * Keeps the pending requests, one for each message id, and passes new ones to the current
 * dispatcher. The public sends only fill in an entry; Submit refuses it or hands it over and
 * records it. GetMsgRes takes one entry out when its reply arrives, while ClearReqMsg and Forget
 * drop them all at once.
 */
#include "game/net/HttpMsgReq.h"

#include "game/net/NetPrompts.h"
#include "game/net/SimpleMsgDispatchCenter.h"

namespace Zandrel {
namespace {

// Added to Unix seconds to count from the year 1: 1'700'000'000 becomes 63'835'596'800, which
// needs the 64-bit type.
constexpr int64_t SecondsFromYearOneToUnixEpoch = 62'135'596'800;

} // namespace

// Initialising this constant is what joins Forget to the Reset phase.
const bool HttpMsgReq::s_forgetsOnReset = Loop::Join(EPhase::Reset, &HttpMsgReq::Forget);

SentRequest HttpMsgReq::HttpSendMsg(int byMsgType, RequestRecord obj, bool lockWindow, std::any other,
                                    ConnectionType connectionType) {
    return Submit(byMsgType, {.m_bLockWindow = lockWindow, .m_reqMsg = std::move(obj), .m_other = std::move(other)},
                  connectionType);
}

SentRequest HttpMsgReq::HttpSendMsgJson(int byMsgType, std::string json, bool lockWindow,
                                        ConnectionType connectionType) {
    return Submit(byMsgType, {.m_bLockWindow = lockWindow, .m_jsonMsg = std::move(json)}, connectionType);
}

SentRequest HttpMsgReq::HttpSendAgain(int byMsgType, RequestRecord obj, bool lockWindow, std::any other) {
    return Submit(
        byMsgType,
        {.m_bLockWindow = lockWindow, .m_reqMsg = std::move(obj), .m_other = std::move(other), .m_keepsHead = true},
        ConnectionType::POST);
}

SentRequest HttpMsgReq::SendMsgHttp(int msgType, RequestRecord obj) {
    return HttpSendMsg(msgType, std::move(obj), false);
}

void HttpMsgReq::HttpSendEditorMsg(int byMsgType, RequestRecord obj, ConnectionType connectionType) {}

RequestRecord HttpMsgReq::GetMsgRes(int byMsgType) {
    const Shared<DicReqInfo> entry = GetMsgReq(byMsgType);
    if (!entry) return {};
    // The removal must come before the check, or the entry would count itself. With two locked ids
    // pending, the first reply leaves the waiting window up and the second hides it.
    m_dicSendReqMsg.Remove(byMsgType);
    if (!m_dicSendReqMsg.Values().Any([](const auto& other) { return other->m_bLockWindow; }))
        NetPrompts::HideWaiting();
    return entry->m_reqMsg;
}

Shared<DicReqInfo> HttpMsgReq::GetMsgReq(int byMsgType) {
    return m_dicSendReqMsg.Get(byMsgType);
}

bool HttpMsgReq::MsgTypeWhetherSendReq(uint8_t byMsgType) {
    return m_dicSendReqMsg.Contains(byMsgType);
}

void HttpMsgReq::ClearReqMsg() {
    Log::Info("BY_LbHttpMsgReq:ClearReqMsg");
    for (const auto& [msgType, entry] : m_dicSendReqMsg)
        Log::Info("BY_LbHttpMsgReq:ClearReqMsg {:x} locked={} sends={}", msgType, entry->m_bLockWindow,
                  entry->m_sendTimes);
    m_dicSendReqMsg.clear();
    m_iCSendHeartTestCount = m_iCReciveHeartTestCount = m_iSReciveHeartTestCount = m_iHeartTestOutTime = 0;
}

SentRequest HttpMsgReq::Submit(int byMsgType, DicReqInfo entry, ConnectionType connectionType) {
    // Stamped before the check below, so a refused call moves it too.
    m_sendMsgTime = SecondsFromYearOneToUnixEpoch + Time::UnixSeconds();
    if (entry.m_bLockWindow && m_dicSendReqMsg.Contains(byMsgType)) {
        Log::Warning("HttpMsgReq 上一个请求没有回应，不能再请求了 byMsgType = {:x}", byMsgType);
        return {};
    }

    entry.m_fTime = Time::Now();
    const auto pending = MakeShared<DicReqInfo>(std::move(entry));
    const Ref<IDispatcher> transport = SimpleMsgDispatchCenter::Get()->GetDispatcher();
    // Without a record, the request came as ready JSON text.
    if (pending->m_reqMsg)
        transport->SendMsg(pending, byMsgType, connectionType);
    else
        transport->SendMsgJson(pending, byMsgType, connectionType);

    // Only now, so that a send that throws leaves no window up.
    m_dicSendReqMsg.Set(byMsgType, pending);
    if (pending->m_bLockWindow) NetPrompts::ShowWaiting();
    return SentRequest(pending);
}

// Unlike ClearReqMsg, this also empties the set of reported error texts and the send time, but
// leaves the heart beat counters alone.
void HttpMsgReq::Forget() {
    m_dicSendReqMsg.clear();
    m_dicClientError.clear();
    m_sendMsgTime = 0;
}

} // namespace Zandrel
