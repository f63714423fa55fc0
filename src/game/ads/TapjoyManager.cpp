#include "game/ads/TapjoyManager.h"

#include "engine/io/Settings.h"
#include "game/ads/offerwall/OfferWallSdk.h"
#include "game/net/HttpMsgReq.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {

REGISTER_COMPONENT(TapjoyPlacement)
REGISTER_COMPONENT(TapjoyManager)

namespace {

/// "id|details": the request's id.
std::string RequestIdOf(const std::string& text) {
    return Strings::Split(text, '|').front();
}

} // namespace

bool TapjoyPlacement::Receive(const std::string& method, const std::string& text) {
#define METHOD(Name) \
    { #Name, &TapjoyPlacement::Name }
    return HostBridge::Dispatch(
        this,
        {METHOD(OnRequestSuccess), METHOD(OnRequestFailure), METHOD(OnContentReady), METHOD(OnContentShow),
         METHOD(OnContentDismiss), METHOD(OnClick), METHOD(OnPurchaseRequest), METHOD(OnRewardRequest),
         METHOD(OnVideoStart), METHOD(OnVideoError), METHOD(OnVideoComplete)},
        method, text);
#undef METHOD
}

void TapjoyPlacement::Init() {
    if (offerwallPlacement) return;
    OfferWallSdk::CreatePlacement(placementName);
    offerwallPlacement = true;
}

void TapjoyPlacement::RequestContent() {
    Log::Info("Offer wall: requesting {}", placementName);
    if (!offerwallPlacement || !OfferWallSdk::IsConnected()) return;
    isRequesting = true;
    OfferWallSdk::RequestContent(placementName);
}

void TapjoyPlacement::ShowContent() {
    if (offerwallPlacement && GetIsReday()) OfferWallSdk::ShowContent(placementName);
}

bool TapjoyPlacement::GetIsReday() const {
    return offerwallPlacement && OfferWallSdk::IsContentReady(placementName);
}

void TapjoyPlacement::OnRequestSuccess(const std::string& text) {
    const bool available = text == "1";
    Log::Info("Offer wall: content {}", available ? "available" : "not available");
    if (available && offerwallPlacement) {
        contentIsReadyForPlacement = true;
        return;
    }
    // Nothing to show: the next opening asks again.
    isRequesting = false;
}

void TapjoyPlacement::OnRequestFailure(const std::string& text) {
    Log::Warning("Offer wall: the request of {} failed: {}", placementName, text);
    isRequesting = false;
}

void TapjoyPlacement::OnContentReady(const std::string&) {
    isRequesting = false;
    Log::Info("Offer wall: content ready");
}

void TapjoyPlacement::OnContentShow(const std::string&) {
    Log::Info("Offer wall: shown");
}

void TapjoyPlacement::OnContentDismiss(const std::string&) {
    contentIsReadyForPlacement = false;
    HttpMsgReq::SendDiamondSyncReq();
    if (offerwallPlacement && !OfferWallSdk::IsContentAvailable(placementName))
        OfferWallSdk::RequestContent(placementName);
}

void TapjoyPlacement::OnClick(const std::string&) {
    Log::Info("Offer wall: clicked");
}

void TapjoyPlacement::OnPurchaseRequest(const std::string& text) {
    OfferWallSdk::ActionComplete(RequestIdOf(text));
}

void TapjoyPlacement::OnRewardRequest(const std::string& text) {
    OfferWallSdk::ActionComplete(RequestIdOf(text));
}

void TapjoyPlacement::OnVideoStart(const std::string&) {
    Log::Info("Offer wall: video started");
}

void TapjoyPlacement::OnVideoError(const std::string& text) {
    Log::Warning("Offer wall: video failed: {}", text);
}

void TapjoyPlacement::OnVideoComplete(const std::string&) {
    Log::Info("Offer wall: video complete");
}

bool TapjoyManager::Receive(const std::string& method, const std::string& text) {
#define METHOD(Name) \
    { #Name, &TapjoyManager::Name }
    const bool mine = HostBridge::Dispatch(this,
                                           {METHOD(HandleConnectSuccess), METHOD(HandleConnectFailed),
                                            METHOD(HandleSetUserIDSuccess), METHOD(HandleSetUserIDFailure)},
                                           method, text);
#undef METHOD
    // The placement hears its events through its parent.
    return mine || (tapjoyPlacement && tapjoyPlacement->Receive(method, text));
}

void TapjoyManager::Init() {
    OfferWallSdk::SetPrivacyPolicy(OfferWallSdk::PrivacyFalse, OfferWallSdk::PrivacyFalse, OfferWallSdk::PrivacyFalse,
                                   USPrivacy);
    Connect();
}

void TapjoyManager::Connect() {
    OfferWallSdk::Connect(Settings::Text("offerWallKey"));
}

int TapjoyManager::ShowContent() {
    int code = TAPJOY_CODE_SUCCESS;
    if (!isConnected || !OfferWallSdk::IsConnected()) {
        Connect();
        code = TAPJOY_CODE_NOT_CONNECTED;
    } else if (const auto center = DataCenter::Get(); !isSetUserId && center && center->m_dataCenterUser) {
        OfferWallSdk::SetUserID(Concat(UserData().m_iUserID));
        code = TAPJOY_CODE_ID_NOT_SET;
    } else if (!tapjoyPlacement || !tapjoyPlacement->GetIsReday()) {
        if (tapjoyPlacement && !tapjoyPlacement->GetIsRequesting()) tapjoyPlacement->RequestContent();
        code = TAPJOY_CODE_NOT_READY;
    }
    if (tapjoyPlacement) tapjoyPlacement->ShowContent();
    return code;
}

bool TapjoyManager::IsConnected() {
    return OfferWallSdk::IsConnected();
}

void TapjoyManager::SetUserID(const std::string& userId) {
    OfferWallSdk::SetUserID(userId);
}

void TapjoyManager::HandleConnectSuccess(const std::string&) {
    OfferWallSdk::SetDebugEnabled(true);
    isConnected = true;
    if (tapjoyPlacement && !tapjoyPlacement->contentIsReadyForPlacement) tapjoyPlacement->Init();
}

void TapjoyManager::HandleConnectFailed(const std::string& text) {
    Log::Warning("Offer wall: the connection failed: {}", text);
}

void TapjoyManager::HandleSetUserIDSuccess(const std::string&) {
    isSetUserId = true;
    if (tapjoyPlacement) tapjoyPlacement->RequestContent();
}

void TapjoyManager::HandleSetUserIDFailure(const std::string& text) {
    Log::Warning("Offer wall: the user id was not taken: {}", text);
}

} // namespace Zandrel
