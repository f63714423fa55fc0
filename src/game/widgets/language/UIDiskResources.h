#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Image;
class RawImage;
} // namespace Engine

namespace Zandrel {

enum class ELanguageType;

enum class EUiDiskDirName { None, banner, bg, Null = 99 };
ENUM_NAMES(EUiDiskDirName, None, banner, bg, Null)

/// A picture from the lobby's files, in the player's language or else in English.
///
///     <RawImage with="UIDiskResources" DirName="bg" sFileName="invite"/>
class UIDiskResources : public Component {
public:
    /// Shows "lobby/<dirName>/<fileName>". The callback is given 1, or 0 when there is no such picture.
    void RefreshShow(const std::string& dirName, const std::string& fileName, Action<int> loadCallback = {});

private:
    void OnCreated() override;
    void Load(ELanguageType language, bool isRetry);
    void OnFileArrived();
    bool Place();

    /// By default those on its node.
    OptionalRef<Image> image;
    OptionalRef<RawImage> rawImage;
    bool setNativeSize = false;
    /// With `Null` nothing is loaded until `RefreshShow`.
    EUiDiskDirName m_DirName = EUiDiskDirName::Null;
    std::string m_sFileName;
    FIELDS(UIDiskResources, image, rawImage, setNativeSize, m_DirName, m_sFileName)

    std::string m_sDirName;
    ELanguageType m_lanType{};
    std::string m_sResPath;
    Action<int> m_loadCallback;
    int m_request = 0;
};

} // namespace Zandrel
