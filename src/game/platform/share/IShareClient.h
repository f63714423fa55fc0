#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Hands pictures, as Base64, to the platform's sharing. The host calls return nothing and take effect later.
class IShareClient {
public:
    virtual ~IShareClient() = default;
    /// What the host shows once it has saved a picture to the album, or failed to.
    virtual void SetSavePhotoTips(const std::string& successTitle, const std::string& successText,
                                  const std::string& failureTitle, const std::string& failureText,
                                  const std::string& buttonText) = 0;
    virtual void SystemShare(const std::string& picture) = 0;
    virtual void SharePhotoToFacebook(const std::string& picture) = 0;
    virtual void SavePhotoToPhotoAlbum(const std::string& picture) = 0;
};

/// Through the host's share manager.
class AN_NativeShareClient : public IShareClient {
public:
    void SetSavePhotoTips(const std::string& successTitle, const std::string& successText,
                          const std::string& failureTitle, const std::string& failureText,
                          const std::string& buttonText) override;
    void SystemShare(const std::string& picture) override;
    void SharePhotoToFacebook(const std::string& picture) override;
    void SavePhotoToPhotoAlbum(const std::string& picture) override;
};

/// Does nothing.
class iOS_NativeShareClient : public IShareClient {
public:
    void SetSavePhotoTips(const std::string&, const std::string&, const std::string&, const std::string&,
                          const std::string&) override {}
    void SystemShare(const std::string&) override {}
    void SharePhotoToFacebook(const std::string&) override {}
    void SavePhotoToPhotoAlbum(const std::string&) override {}
};

} // namespace Zandrel
