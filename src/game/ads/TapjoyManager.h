#pragma once

#include "game/kernel/SingletonObject.h"
#include "game/platform/bridge/HostBridge.h"

namespace Zandrel {

/// The offer wall's one placement: its content is kept requested, and shown when asked for. A request that fails,
/// or finds nothing, may be sent again.
class TapjoyPlacement : public Component, public IHostReceiver {
public:
    static constexpr auto placementName = "Free Coin Banner in Store";

    bool Receive(const std::string& method, const std::string& text) override;
    void Init();
    void RequestContent();
    /// Only content that is ready.
    void ShowContent();
    bool GetIsReday() const;
    bool GetIsRequesting() const { return isRequesting; }

    bool offerwallPlacement = false;
    bool contentIsReadyForPlacement = false;
    bool isRequesting = false;

private:
    /// "1" when content is available.
    void OnRequestSuccess(const std::string& text);
    void OnRequestFailure(const std::string& text);
    void OnContentReady(const std::string& text);
    void OnContentShow(const std::string& text);
    void OnContentDismiss(const std::string& text);
    void OnClick(const std::string& text);
    /// The request's id, then its details.
    void OnPurchaseRequest(const std::string& text);
    void OnRewardRequest(const std::string& text);
    void OnVideoStart(const std::string& text);
    void OnVideoError(const std::string& text);
    void OnVideoComplete(const std::string& text);
};

/// The offer wall's connection. `ShowContent` answers one of the codes below; the wall itself pays the player
/// through the game service, and closing it asks the service for the balance.
class TapjoyManager : public PersistentSingleton<TapjoyManager>, public IHostReceiver {
public:
    static constexpr int TAPJOY_CODE_SUCCESS = 0;
    static constexpr int TAPJOY_CODE_NOT_CONNECTED = 1;
    static constexpr int TAPJOY_CODE_ID_NOT_SET = 2;
    static constexpr int TAPJOY_CODE_NOT_READY = 3;
    static constexpr auto USPrivacy = "1FFF";

    bool Receive(const std::string& method, const std::string& text) override;
    void Init();
    void Connect();
    int ShowContent();
    bool IsConnected();
    void SetUserID(const std::string& userId);

    void HandleConnectSuccess(const std::string& text = {});
    void HandleConnectFailed(const std::string& text);
    void HandleSetUserIDSuccess(const std::string& text = {});
    void HandleSetUserIDFailure(const std::string& text);

    Ref<TapjoyPlacement> tapjoyPlacement;
    bool isConnected = false;
    bool isSetUserId = false;
};

} // namespace Zandrel
