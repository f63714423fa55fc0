#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Zandrel {

class DownloadFileInfo;

/// A role's face thumbnail. While the real one is not on the device it shows the default face, and swaps the real one
/// in when its download has finished, unless another face has been asked for since.
class UIBookFaceIcon : public Component {
public:
    void LoadRoleFace(const std::string& roleName, const std::string& sex);
    /// One action per file name; a later one replaces the earlier.
    void AddCallback(const std::string& key, Action<> cb);
    const std::string& GetRoleName() const { return mRoleName; }
    const std::string& GetRoleSex() const { return mRoleSex; }
    void OnDownloadFinished(Shared<DownloadFileInfo> info);

private:
    Ref<Image> image;
    FIELDS(UIBookFaceIcon, image)

    Dict<std::string, Action<>> mDicDownloadCb;
    std::string mRoleName, mRoleSex;
    /// The file of the face asked for last.
    std::string m_lastFile;
};

} // namespace Zandrel
