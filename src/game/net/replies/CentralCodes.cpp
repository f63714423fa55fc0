/*
 * Decides which result codes are dealt with centrally and carries out the response. Covers makes
 * the choice from message id and code, and StillReachesHandler names the exceptions whose own
 * handler must run as well. Handle logs the error, fails a purchase in progress and signals
 * listeners, and only then picks the notice or alert for the code.
 */
#include "game/net/replies/CentralCodes.h"

#include "game/config/Texts.h"
#include "game/config/WorldParam.h"
#include "game/kernel/FeatureCalls.h"
#include "game/net/NetPrompts.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/HttpResultCode.h"
#include "game/net/records/account/NoticeRecords.h"
#include "game/platform/LoginLogic.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel::CentralCodes {
namespace {

using namespace HttpMsgId;
using namespace HttpResultCode;

enum class EClose { Shown, Hidden };

// The confirm action may be null, as ShowGeneralError passes it.
void Alert(const ResHeadDef& head, Action<> onConfirm, EClose close) {
    NetPrompts::ShowAlert({.title = "^text_tips_title",
                           .message = head.errorMsg,
                           .onConfirm = std::move(onConfirm),
                           .hideClose = close == EClose::Hidden});
}

void Reload() {
    LoginLogic::Get()->Reload();
}

void OpenStoreAndReload() {
    NetPrompts::OpenUrl(WorldParam("google_page", ""));
    Reload();
}

void WatchForcedAd() {
    FeatureCalls::Get().watchForcedAd();
}

bool IsPurchaseStep(int msgType) {
    return msgType == HANDLE_IOS_SUBMIT_RECEIPT || msgType == HANDLE_CREATE_ORDER ||
           msgType == HANDLE_SUBMIT_GP_RECEIPT;
}

} // namespace

bool Covers(int msgType, int code) {
    switch (code) {
        // Comes before the purchase polling exception below, so a system error is covered even for
        // HANDLE_CHECK_INFULL.
        case SYSTEM_ERROR: return true;
        case MAINTANCE:
        case TOKEN_EXPIRY:
        case COMMON_ERROR:
        case UPDATE_VERSION:
        case SAFE_ERROR: return msgType != HANDLE_CHECK_INFULL; // the purchase flow polls with it and copes by itself
        default: return false;
    }
}

bool IsMissingBook(int msgType, int code) {
    return msgType == HANDLE_OFFICAL_GET_BOOK_INFO && (code == COMMON_ERROR || code == SYSTEM_ERROR);
}

bool StillReachesHandler(int msgType, int code) {
    // A refused make-up is not a missing book, so Handle still shows its general error and the
    // handler runs too.
    return IsMissingBook(msgType, code) || (msgType == SUPPLY_SEVEN_DAY_SIGNIN && code == COMMON_ERROR);
}

void Handle(int msgType, const ResHeadDef& head) {
    Log::Warning("异常,code={} 协议{},errorMsg={}", head.code, msgType, head.errorMsg);
    if (IsPurchaseStep(msgType)) FeatureCalls::Get().failPurchase();

    // Stands before the switch so that listeners hear of every code, including a missing book that
    // shows no alert here.
    OnRefused()(msgType);
    switch (head.code) {
        case MAINTANCE:
            NetPrompts::ShowMaintenanceNotice(
                {.title = TryText("^text_login_maintance_title"), .content = TryText(head.errorMsg)});
            break;
        case TOKEN_EXPIRY:
            // Cleared at once rather than on confirmation, so the old user data is gone before the
            // reload.
            DataCenter::Get()->m_dataCenterUser->ClearData();
            Alert(head, &Reload, EClose::Hidden);
            break;
        case UPDATE_VERSION: Alert(head, &OpenStoreAndReload, EClose::Shown); break;
        case SAFE_ERROR:
            FeatureCalls::Get().stopReading();
            Alert(head, &WatchForcedAd, EClose::Hidden);
            break;
        default:
            // Common and system errors end up here. A missing book gets no alert, because its
            // handler tells the player.
            if (msgType == HANDLE_OPEN_BOOK)
                Alert(head, &NetPrompts::CloseBookCover, EClose::Hidden);
            else if (!IsMissingBook(msgType, head.code))
                ShowGeneralError(head);
    }
}

Signal<int>& OnRefused() {
    static Signal<int> signal;
    return signal;
}

void ShowGeneralError(const ResHeadDef& head) {
    Alert(head, nullptr, EClose::Shown);
}

} // namespace Zandrel::CentralCodes
