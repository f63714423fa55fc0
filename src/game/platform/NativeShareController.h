#pragma once

#include "game/kernel/SingletonObject.h"
#include "game/platform/bridge/HostBridge.h"

namespace Zandrel {

class IShareClient;

/// Shares pictures through the host: its share sheet, Facebook, or the photo album. The host answers a Facebook share
/// on this object.
class NativeShareController : public PersistentSingleton<NativeShareController>, public IHostReceiver {
public:
    /// The source that a share from the wardrobe's Facebook button reports.
    static constexpr auto FacebookShareSource = "wardrobe_facebook";

    bool Receive(const std::string& method, const std::string& text) override;

    void SetSavePhotoTips(const std::string& successTitle, const std::string& successText,
                          const std::string& failureTitle, const std::string& failureText,
                          const std::string& buttonText);
    void SystemShare(const std::string& picture);
    void SharePhotoToFacebook(const std::string& picture);
    void SavePhotoToPhotoAlbum(const std::string& picture);

    /// Nothing by default, for a platform that cannot share.
    std::shared_ptr<IShareClient> mShareClient;

protected:
    void OnCreated() override;

private:
    /// "0" shared, "3" failed.
    void FacebookShareResult(const std::string& text);
    void SystemShareReturn(const std::string& text);
};

} // namespace Zandrel
