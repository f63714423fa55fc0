/*
 * Forwards each sharing request as a static call to the Android host's share manager. It keeps no
 * state and passes the pictures on unchanged.
 */
#include "game/platform/bridge/AN_ProxyPool.h"
#include "game/platform/share/IShareClient.h"

namespace Zandrel {

void AN_NativeShareClient::SetSavePhotoTips(const std::string& successTitle, const std::string& successText,
                                            const std::string& failureTitle, const std::string& failureText,
                                            const std::string& buttonText) {
    // The method name and the order of the arguments must match the host's method. They are
    // resolved at run time, so the C++ compiler does not notice a mismatch.
    AN_ProxyPool::CallStatic(AN_ProxyPool::ShareManager, "AN_SetSavePhotoTips",
                             {successTitle, successText, failureTitle, failureText, buttonText});
}

void AN_NativeShareClient::SystemShare(const std::string& picture) {
    AN_ProxyPool::CallStatic(AN_ProxyPool::ShareManager, "AN_SystemShare", {picture});
}

void AN_NativeShareClient::SharePhotoToFacebook(const std::string& picture) {
    AN_ProxyPool::CallStatic(AN_ProxyPool::ShareManager, "AN_SharePhotoToFacebook", {picture});
}

void AN_NativeShareClient::SavePhotoToPhotoAlbum(const std::string& picture) {
    AN_ProxyPool::CallStatic(AN_ProxyPool::ShareManager, "AN_SavePhotoToPhotoAlbum", {picture});
}

} // namespace Zandrel
