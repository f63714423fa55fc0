/*
 * Turns a prop's data or a path into a picture fitted to a square box. A refresh begins a numbered
 * request and then either finds an atlas sprite at once or loads a file; a picture found in either
 * way goes through `PlaceSprite`, which fits it and answers the callback. Files arrive later, so
 * the number decides whether an arrival still counts. The path, sizes and callback are shared
 * members that hold only the newest request, and they must be set before the search starts, as it
 * may finish within the same call.
 */
#include "game/widgets/props/UIPropIcon.h"

#include "engine/canvas/images/Image.h"
#include "engine/canvas/images/RawImage.h"
#include "game/config/activities/ConfigPuzzleProp.h"
#include "game/config/profile/ConfigHeadFrame.h"
#include "game/config/profile/ConfigProp.h"
#include "game/config/shop/ConfigVirtualCoin.h"
#include "game/config/wardrobe/ConfigWardrobeItem.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/ui/UtilUI.h"
#include "game/wardrobe/WardrobeUtil.h"
#include "game/widgets/OwnOr.h"

namespace Zandrel {

REGISTER_COMPONENT(UIPropIcon)

namespace {

constexpr auto IconFolder = "lobby/common/icon/";
constexpr auto GiftFolder = "lobby/common/general_gift/icon/";
/// Shares of the box.
constexpr double TitleShare = 0.7, WardrobeShare = 0.5;

Shared<Sprite> LobbySprite(const std::string& name) {
    return UIAtlasMgr::Get()->GetSpriteByName(name, EAtlasType::Lobby);
}

std::string Listed(const List<int>& numbers) {
    std::string text;
    for (int number : numbers) text += Concat(text.empty() ? "" : ",", number);
    return text;
}

} // namespace

Ref<Image> UIPropIcon::GetImage() {
    return OwnOr<Image>(*this, image);
}

Ref<RawImage> UIPropIcon::GetRawImage() {
    return OwnOr<RawImage>(*this, rawImage);
}

bool UIPropIcon::HasTarget() {
    return GetImage() || GetRawImage();
}

// Requests

void UIPropIcon::BeginRequest(int imageSize, OnLoaded loadCallback, bool specialIcon) {
    // Makes file loads still under way stale, even if the new request finds its sprite without
    // loading.
    ++m_request;
    // The two start equal. Titles and wardrobe items may then reduce the image size, while the box
    // size stays as the reference for scaling.
    m_boxSize = m_imageSize = imageSize;
    m_loadCallback = std::move(loadCallback);
    m_specialIcon = specialIcon;
}

void UIPropIcon::BeginPathRequest(const std::string& resPath, int imageSize, OnLoaded loadCallback, bool specialIcon) {
    if (!HasTarget()) Log::Error("UIPropIcon.image and rawImage is null path:{0}", resPath);
    BeginRequest(imageSize, std::move(loadCallback), specialIcon);
}

void UIPropIcon::RefreshShow(int propId, OnLoaded loadCallback, int imageSize, bool grey, bool specialIcon) {
    RefreshShow(List<int>{propId}, std::move(loadCallback), imageSize, grey, specialIcon);
}

void UIPropIcon::RefreshShow(const List<int>& propData, OnLoaded loadCallback, int imageSize, bool grey,
                             bool specialIcon) {
    if (!HasTarget()) Log::Error("UIPropIcon.image and rawImage is null：{0}", Listed(propData));
    // Resets the image size, so that a reduction made for the previous prop does not carry over to
    // this one.
    BeginRequest(imageSize, std::move(loadCallback), specialIcon);
    m_propData = propData;
    m_grey = grey;
    ShowPropData();
}

void UIPropIcon::RefreshShowFromDisk(const std::string& resPath, int imageSize, OnLoaded loadCallback,
                                     bool specialIcon) {
    BeginPathRequest(resPath, imageSize, std::move(loadCallback), specialIcon);
    m_sResPath = resPath;
    FileSystemMgr::Get()->LoadFileFromDisk(resPath, WhenFileArrives());
}

void UIPropIcon::RefreshShowFromLobby(const std::string& resPath, int imageSize, OnLoaded loadCallback,
                                      bool specialIcon) {
    BeginPathRequest(resPath, imageSize, std::move(loadCallback), specialIcon);
    LoadLobbyFile(resPath);
}

void UIPropIcon::RefreshGeneralGift(const std::string& resPath, int imageSize, OnLoaded loadCallback,
                                    bool specialIcon) {
    BeginPathRequest(resPath, imageSize, std::move(loadCallback), specialIcon);
    // The atlas is asked for the bare name; only the file needs the folder in front.
    ShowSpriteOrFile(resPath, GiftFolder + resPath);
}

// Finding the picture

std::string UIPropIcon::Suffix() const {
    return propIconType == EPropIconType::Icon ? "_icon" : "";
}

void UIPropIcon::ShowPropData() {
    const Shared<ConfigRow> row = m_propData.empty() ? nullptr : UtilUI::GetPropConfig(m_propData[0]);
    // Tries the atlas by name and then the file. A grey puzzle piece with the icon "p1" and the
    // `Icon` type looks for the sprite "p1_icon", then for the file
    // "lobby/common/icon/puzzle_prop/p1_grey_icon": the variant goes into the path alone, before
    // the suffix.
    const auto show = [this](const char* folder, const std::string& name, const char* fileVariant = "") {
        ShowSpriteOrFile(name + Suffix(), Concat(IconFolder, folder, name, fileVariant, Suffix()));
    };
    // No data, or an id without a row, gets a stock lobby sprite instead of a load.
    if (!row)
        PlaceSprite(LobbySprite("shop_btn_tylb"));
    else if (const auto coin = row.As<ConfigVirtualCoin>())
        show("virtual/", coin->GetIcon(m_propData));
    else if (const auto frame = row.As<ConfigHeadFrame>())
        show("head_frame/", frame->icon);
    else if (const auto piece = row.As<ConfigPuzzleProp>())
        show("puzzle_prop/", piece->icon, m_grey ? "_grey" : "");
    else if (const auto prop = row.As<ConfigProp>())
        ShowProp(*prop);
    else if (const auto item = row.As<ConfigWardrobeItem>())
        ShowWardrobeItem(*item);
}

void UIPropIcon::ShowProp(const ConfigProp& prop) {
    const bool isTitle = prop.type == ConfigProp::Title;
    // Must precede the placing below, which reads the image size. A default request of 295 becomes
    // 206, in a box that is still 295.
    if (isTitle && m_specialIcon) m_imageSize = Numbers::Truncate(m_imageSize * TitleShare);
    if (const Shared<Sprite> sprite = DataCenterProp::GetPropIcon(m_propData, Suffix())) return PlaceSprite(sprite);

    // A placeholder for the time of the load. It is set directly, not through `PlaceSprite`, which
    // would answer the callback before the real picture is there.
    if (GetImage() && (isTitle || prop.type == ConfigProp::Medal))
        GetImage()->SetSprite(LobbySprite(isTitle ? "special_title_img_loading_icon" : "medal_img_loading_icon"));
    // Checked here as well as in `LoadLobbyFile`, because the file list is needed before that
    // call.
    const Ref<FileSystemMgr> files = FileSystemMgr::Get();
    if (!files) return;
    // The limited picture is used only if the net file list has it; otherwise the path is built
    // again without that variant.
    const std::string limited = PathOf(prop, true);
    LoadLobbyFile(files->lobbyFileSystem()->IsFileExistInNetFileList(limited) ? limited : PathOf(prop, false));
}

std::string UIPropIcon::PathOf(const ConfigProp& prop, bool limited) const {
    std::string name = DataCenterProp::GetPropIconName(m_propData, limited) + Suffix();
    // A title's picture depends on the language, so the name gets the language's folder in front
    // and its ending behind, after the "_icon" suffix if there is one.
    if (prop.type == ConfigProp::Title) {
        const ELanguageType language = UserData().m_curLanguage.value();
        name = DataCenter::GetLanguageFolderName(language, false) + name +
               DataCenter::GetLanguage2LastName(language, false);
    }
    return Concat(IconFolder, "prop/", name);
}

void UIPropIcon::ShowWardrobeItem(const ConfigWardrobeItem& item) {
    const Shared<Sprite> sprite = WardrobeUtil::GetItemSprite(item.resName);
    // Only the item's own sprite is reduced, from 295 to 147 for example. The general wardrobe
    // icon that stands in for it keeps the full size.
    if (sprite) m_imageSize = Numbers::Truncate(m_imageSize * WardrobeShare);
    PlaceSprite(sprite ? sprite : LobbySprite("wardrobe_img_icon"));
}

void UIPropIcon::ShowSpriteOrFile(const std::string& spriteName, const std::string& path) {
    if (const Shared<Sprite> sprite = LobbySprite(spriteName))
        PlaceSprite(sprite);
    else
        LoadLobbyFile(path);
}

void UIPropIcon::LoadLobbyFile(const std::string& path) {
    // Kept for `PlaceFile`, which finds the sprite by this path once the file has arrived.
    m_sResPath = path;
    // Before the boot has set up the file system there is nothing to load from; the placeholder stays.
    if (const Ref<FileSystemMgr> files = FileSystemMgr::Get()) files->LoadFileFromLobby(path, WhenFileArrives());
}

Action<const std::string&> UIPropIcon::WhenFileArrives() {
    // The number is copied when the load starts and compared when it ends. If request 4 is waiting
    // for its file when request 5 begins, the arrival for 4 is dropped, as the path and the
    // callback already belong to 5.
    return {this, [this, request = m_request] {
                if (request == m_request) PlaceFile();
            }};
}

// Placing it

void UIPropIcon::PlaceSprite(const Shared<Sprite>& sprite) {
    if (!HasTarget()) return;
    // Both targets are served, each on its own condition, but the callback is answered once, after
    // both. Without a sprite the targets keep what they show, and the answer is 0.
    if (const Ref<Image> target = GetImage(); target && sprite) {
        target->SetSprite(sprite);
        Fit(*target);
    }
    if (const Ref<RawImage> target = GetRawImage(); target && sprite) {
        target->SetTexture(sprite->texture);
        // A raw image draws from a whole texture, so it also needs the part of it that the sprite
        // occupies.
        target->SetUvRect(sprite->Uv());
        Fit(*target);
    }
    Report(bool(sprite));
}

void UIPropIcon::PlaceFile() {
    if (!HasTarget()) return;
    // It says itself what is missing.
    if (const Shared<Sprite> sprite = ResLoader::FindSprite(m_sResPath))
        PlaceSprite(sprite);
    else
        Report(false, " path:" + m_sResPath);
}

void UIPropIcon::Fit(Picture& target) {
    const Vec2 native = target.NativeSize();
    // The longer side gets the image size and the shorter one follows in proportion: a 400 by 200
    // picture with an image size of 200 becomes 200 by 100. A picture without a size is left
    // alone, which also avoids dividing by zero.
    const float longerSide = std::max(native.x, native.y);
    if (longerSide <= 0) return;
    // Until its first picture the template's image is off, as it would draw a plain square.
    target.SetEnabled(true);
    target.SetNativeSize();
    target.OwnNode().SetSize(native * (m_imageSize / longerSide));
    // The request may have changed the box size without any change to the node's own rectangle, so
    // the scale is worked out again here.
    OnRectChanged();
}

// Scales the targets so that the requested box fills the shorter side of this node: a node of 148
// with a box of 295 gives about 0.5. Dividing by the box size, not the image size, keeps a reduced
// title smaller than its box.
void UIPropIcon::OnRectChanged() {
    const float side = std::min(OwnNode().Size().x, OwnNode().Size().y);
    if (side <= 0 || m_boxSize <= 0) return;
    // A target on this very node is skipped, since scaling it would scale the whole icon with its
    // children.
    for (const Ref<Picture>& target : {Ref<Picture>(GetImage()), Ref<Picture>(GetRawImage())})
        if (target && target->GetNode() != GetNode()) target->OwnNode().SetLocalScale(side / m_boxSize);
}

void UIPropIcon::Report(bool placed, std::string_view detail) {
    if (!placed) Log::Error("#ERR#UIPropIcon.Image.Sprite not found:{0}{1}", Listed(m_propData), detail);
    m_loadCallback(placed ? 1 : 0);
}

} // namespace Zandrel
