#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Image;
class Picture;
class RawImage;
struct Sprite;
class Texture;
} // namespace Engine

namespace Zandrel {

struct ConfigProp;
struct ConfigWardrobeItem;

/// `Icon` asks for the pictures whose names end in "_icon".
enum class EPropIconType { Icon, Normal };
ENUM_NAMES(EPropIconType, Icon, Normal)

/// The picture of any prop, or of a path, fitted into a square box. Amounts and taps are the window's business.
///
///     <UIPropIcon id="m_icon" size="148"/>        with a size, the box is scaled to fill it
///     m_icon->RefreshShow({EPropId::Diamond, 20});
class UIPropIcon : public Component {
public:
    static constexpr int DefaultSize = 295;
    /// Given 1 when a picture was placed and 0 when there is none. A request that a newer one overtakes is not
    /// answered.
    using OnLoaded = Action<int>;

    /// `propData` is the id, then optionally the amount and the validity. `grey` is for puzzle pieces, and
    /// `specialIcon` makes titles smaller.
    void RefreshShow(const List<int>& propData, OnLoaded loadCallback = {}, int imageSize = DefaultSize,
                     bool grey = false, bool specialIcon = false);
    void RefreshShow(int propId, OnLoaded loadCallback = {}, int imageSize = DefaultSize, bool grey = false,
                     bool specialIcon = false);
    void RefreshShowFromDisk(const std::string& resPath, int imageSize = DefaultSize, OnLoaded loadCallback = {},
                             bool specialIcon = false);
    void RefreshShowFromLobby(const std::string& resPath, int imageSize = DefaultSize, OnLoaded loadCallback = {},
                              bool specialIcon = false);
    /// A sprite of the lobby's atlas, or else the gift icon file of that name.
    void RefreshGeneralGift(const std::string& resPath, int imageSize = DefaultSize, OnLoaded loadCallback = {},
                            bool specialIcon = false);

    Ref<Image> GetImage();
    Ref<RawImage> GetRawImage();

private:
    void OnRectChanged() override;

    bool HasTarget();
    void BeginRequest(int imageSize, OnLoaded loadCallback, bool specialIcon);
    void BeginPathRequest(const std::string& resPath, int imageSize, OnLoaded loadCallback, bool specialIcon);
    std::string Suffix() const;
    void ShowPropData();
    void ShowProp(const ConfigProp& prop);
    void ShowWardrobeItem(const ConfigWardrobeItem& item);
    std::string PathOf(const ConfigProp& prop, bool limited) const;
    void ShowSpriteOrFile(const std::string& spriteName, const std::string& path);
    void LoadLobbyFile(const std::string& path);
    Action<const std::string&> WhenFileArrives();
    void PlaceSprite(const Shared<Sprite>& sprite);
    void PlaceFile();
    void Fit(Picture& target);
    void Report(bool placed, std::string_view detail = {});

    EPropIconType propIconType = EPropIconType::Normal;
    /// By default those on the icon's own node. Both are filled when there are both.
    OptionalRef<Image> image;
    OptionalRef<RawImage> rawImage;
    FIELDS(UIPropIcon, propIconType, image, rawImage)

    std::string m_sResPath;
    List<int> m_propData;
    OnLoaded m_loadCallback;
    /// The box that was asked for, and the part of it that the picture gets.
    int m_boxSize = DefaultSize;
    int m_imageSize = DefaultSize;
    bool m_grey = false;
    bool m_specialIcon = false;
    int m_request = 0;
};

} // namespace Zandrel
