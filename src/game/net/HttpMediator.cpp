/*
 * Turns what the transport hands over into game behaviour. A reply frees its message id, has its
 * head read, passes the game-wide result codes and then, unless those stop it, goes to the handler
 * of its id; a code other than SUCCESS or an exception also reaches the request's own failure
 * notice. Statuses take another path: they empty the pending table, raise a prompt or both, and a
 * time-out waits for the player to choose between retrying and giving up.
 */
#include "game/net/HttpMediator.h"

#include "game/config/Texts.h"
#include "game/kernel/FeatureCalls.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/NetPrompts.h"
#include "game/net/SimpleMsgDispatchCenter.h"
#include "game/net/replies/CentralCodes.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/platform/LoginLogic.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {
namespace {

// Reading into an optional makes the JSON text `null` come back empty, so it throws here instead
// of passing for a default head.
ResHeadDef ReadHead(const std::string& json) {
    const std::optional<ResHeadDef> head = Json::Read<std::optional<ResHeadDef>>(json);
    if (!head) throw JsonError("The reply is null");
    return *head;
}

ResHeadDef Deliver(int msgType, const std::string& json, const Shared<DicReqInfo>& entry) {
    const ResHeadDef head = ReadHead(json);
    const bool isCentral = CentralCodes::Covers(msgType, head.code);
    if (isCentral) CentralCodes::Handle(msgType, head);
    // Skips the handler only for a covered code that CentralCodes does not let through.
    if (!isCentral || CentralCodes::StillReachesHandler(msgType, head.code))
        ReplyHandlers::Dispatch(msgType, json, entry);
    return head;
}

/// These texts are built in, since a connection can fail before the tables are downloaded.
void ShowConnectionAlert(std::string_view messageKey, Action<> onConfirm = {}, Action<> onCancel = {}) {
    NetPrompts::ShowAlert(
        {ExcerptText("^text_tips_title"), ExcerptText(messageKey), std::move(onConfirm), std::move(onCancel)});
}

/// Whether the failed request's notice sent the very same record out once more under its first head. Its repeat is
/// still on the way, and the repeat's own ending is the one that the player hears of.
bool IsSentAgain(const SocketDetailInfo& detail) {
    if (!detail.reqObj || !detail.reqObj->m_reqMsg) return false;
    // HandleInsideMsg emptied the table before the notice ran, so an entry found here was added
    // since.
    const Shared<DicReqInfo> again = HttpMsgReq::GetMsgReq(detail.reqType);
    // Compares the addresses of the heads, not their contents: equal values in two separate heads
    // do not count.
    return again && again != detail.reqObj && again->m_keepsHead && again->m_reqMsg &&
           &again->m_reqMsg.Head() == &detail.reqObj->m_reqMsg.Head();
}

void LogFailure(std::string_view what, const SocketDetailInfo& detail) {
    Log::Error("#ERR#{} {}|{}|{}", what, detail.errorContent, detail.reqType, detail.reqHttpStatus);
}

} // namespace

void HttpMediator::HandleNetMsg(int iMsgType, const std::string& pMsg, int iLen, Shared<DicReqInfo> reqObj) {
    // Frees the id before delivery, so that the handler can send a locked request of the same id;
    // `reqObj` keeps the record alive meanwhile.
    HttpMsgReq::GetMsgRes(iMsgType);
    try {
        const ResHeadDef head = Deliver(iMsgType, pMsg, reqObj);
        if (head.code != HttpResultCode::SUCCESS) reqObj->NotifyFailure(head.code);
        if (!head._layerTag.empty()) FeatureCalls::Get().setUserLayer(head._layerTag);
    } catch (...) {
        reqObj->NotifyFailure();
        throw;
    }
}

void HttpMediator::HandleInsideMsg(const std::string& strMsgType, const std::optional<SocketDetailInfo>& msgContent) {
    if (strMsgType == SocketStatusInfo::SOCKET_LINK_SUCCESS) {
        Log::Info("网络链接成功");
        HttpMsgReq::ClearReqMsg();
    } else if (strMsgType == SocketStatusInfo::SOCKET_NOT_LINK || strMsgType == SocketStatusInfo::SOCKET_ERROR) {
        HttpMsgReq::ClearReqMsg();
        if (msgContent) OnConnectionError(*msgContent);
    } else if (strMsgType == SocketStatusInfo::SOCKET_TIME_OUT && msgContent) {
        OnTimeOut(*msgContent);
    }
}

void HttpMediator::DisConnect() {}

void HttpMediator::OnConnectionError(const SocketDetailInfo& detail) {
    NetPrompts::HideWaiting();
    LogFailure("网络连接错误", detail);
    // The notice first: an alert raised for a request that is sent again would stay behind its success.
    if (detail.reqObj) detail.reqObj->NotifyFailure();
    if (!IsSentAgain(detail)) NetPrompts::ShowConnectionError();
}

void HttpMediator::OnTimeOut(const SocketDetailInfo& detail) {
    NetPrompts::HideWaiting();
    // The player may answer after `detail`, a mere reference, has gone, so the retry captures the
    // id by value.
    ShowConnectionAlert("^text_net_connect_timeout", {this, [this, msgType = detail.reqType] { RetryParked(msgType); }},
                        {this, &HttpMediator::GiveUpParked});
    LogFailure("网络连接超时", detail);
}

void HttpMediator::RetryParked(int msgType) {
    const Shared<DicReqInfo> entry = HttpMsgReq::GetMsgReq(msgType);
    // OnTimeOut hid the waiting window, so a locked request has to raise it again.
    if (entry && entry->m_bLockWindow) NetPrompts::ShowWaiting();

    if (DataCenter::Get()->m_dataCenterUser->NeedRequestErrorReload())
        LoginLogic::Get()->Reload();
    else
        SimpleMsgDispatchCenter::Get()->GetDispatcher()->TimeOutRequestRetry();
}

void HttpMediator::GiveUpParked() {
    // The table goes first: a notice below may send again, and that new entry must be neither
    // refused as a duplicate nor cleared.
    HttpMsgReq::ClearReqMsg();
    for (const auto& entry : SimpleMsgDispatchCenter::Get()->GetDispatcher()->ClearTimeOutRequests())
        entry->NotifyFailure();
}

} // namespace Zandrel
