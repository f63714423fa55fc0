/*
 * Connects the game with the platform's sharing in both directions. Outgoing requests go to the
 * client chosen in OnCreated, and the host's answers arrive by name in Receive, which passes them
 * to the matching handler. Only the answer to a Facebook share has an effect in the game.
 */
#include "game/platform/NativeShareController.h"

#include "game/kernel/PlatformAPI.h"
#include "game/net/HttpMsgReq.h"
#include "game/platform/TATools.h"
#include "game/platform/share/IShareClient.h"
#include "game/ui/dialogs/Dialogs.h"

namespace Zandrel {
namespace {

// Result codes from the host. The enum is unscoped so that its values compare directly with the
// parsed optional int.
enum EShareResult { Shared = 0, Failed = 3 };

} // namespace

void NativeShareController::OnCreated() {
    PersistentSingleton::OnCreated();
    if constexpr (PlatformAPI::IsAndroid)
        mShareClient = std::make_shared<AN_NativeShareClient>();
    else
        mShareClient = std::make_shared<iOS_NativeShareClient>();
}

// The names in the table are those that the host sends. A new answer needs an entry here as well
// as a handler that takes the text.
bool NativeShareController::Receive(const std::string& method, const std::string& text) {
    return HostBridge::Dispatch(this,
                                {{"FacebookShareResult", &NativeShareController::FacebookShareResult},
                                 {"SystemShareReturn", &NativeShareController::SystemShareReturn}},
                                method, text);
}

void NativeShareController::SetSavePhotoTips(const std::string& successTitle, const std::string& successText,
                                             const std::string& failureTitle, const std::string& failureText,
                                             const std::string& buttonText) {
    // The client is null until OnCreated has run; a request before that is dropped, here and in
    // the methods below.
    if (mShareClient) mShareClient->SetSavePhotoTips(successTitle, successText, failureTitle, failureText, buttonText);
}

void NativeShareController::SystemShare(const std::string& picture) {
    if (mShareClient) mShareClient->SystemShare(picture);
}

void NativeShareController::SharePhotoToFacebook(const std::string& picture) {
    if (mShareClient) mShareClient->SharePhotoToFacebook(picture);
}

void NativeShareController::SavePhotoToPhotoAlbum(const std::string& picture) {
    if (mShareClient) mShareClient->SavePhotoToPhotoAlbum(picture);
}

void NativeShareController::FacebookShareResult(const std::string& text) {
    // Text that is not a number gives an empty optional, which equals neither code, so it is
    // ignored. Other codes are ignored as well: "0" reports the share, "3" shows the alert, and
    // "1" does nothing.
    const std::optional<int> result = Numbers::ParseInt(text);
    if (result == Shared) {
        HttpMsgReq::SendHandleShare(FacebookShareSource);
        TATools::SendWardrobeShare(FacebookShareSource);
    } else if (result == Failed) {
        Dialogs::Alert("^text_third_platform_error");
    }
}

void NativeShareController::SystemShareReturn(const std::string& text) {
    Log::Info("SystemShareReturn {}", text);
}

} // namespace Zandrel
