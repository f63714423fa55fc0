/*
 * Turns a book name, a picture kind and a language into a resource path and puts that picture on
 * the object's images. SetProperty shows the placeholder, then either uses a built-in texture at
 * once or goes through Fetch and Continue, with Fallback starting a second Fetch for the English
 * path. Ends that report a result do so through Finish, which uses up the stored callback.
 * m_request ties a download to the request that began it.
 */
#include "game/lobby/covers/UIBookIcon.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/gfx/Texture.h"
#include "engine/io/Files.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELanguageType.h"
#include "game/resources/FileSystem.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"
#include "game/ui/UI.h"
#include "game/widgets/OwnOr.h"

namespace Zandrel {

REGISTER_COMPONENT(UIBookIcon)

namespace {

constexpr auto PlaceholderFolder = "System/Texture/Picture/";
constexpr Vec2 CoverSize{970, 1328};

// A null prefix marks a kind without a picture; perLanguage puts the language's folder before the
// prefix and its suffix after the book name.
struct PathOfKind {
    const char* prefix;
    bool perLanguage;
};

/// By `EBookResUrlType`; the animated cover has no picture of its own.
const PathOfKind s_kinds[] = {
    {"cover_", false},      {nullptr, false},   {"bg_", false},    {"book_", true},
    {"recommend_", true},   {"end_", true},     {"banner_", true}, {"title_", true},
    {"information_", true}, {"finish_", false}, {"bf_", false},
};

} // namespace

bool UIBookIcon::IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && !Strings::Contains(name, "/") &&
           !Strings::Contains(name, "\\") && Files::StaysInside(name);
}

// For a book named abc and the cover_ row, the path is Books/abc/cover/cover_abc, or
// cover/cover_abc with resourcesDir. resPath is cleared first, so it is empty whenever the result
// is false.
bool UIBookIcon::GetImagePath(const std::string& bookGlobalName, EBookResUrlType downloadType, ELanguageType language,
                              std::string& resPath, bool resourcesDir) {
    resPath.clear();
    // As an unsigned number, a negative value becomes a huge one, so the single upper-bound test
    // below keeps every bad index out of the table.
    const auto kind = static_cast<size_t>(downloadType);
    if (bookGlobalName.empty() || kind >= std::size(s_kinds) || !s_kinds[kind].prefix) return false;
    const PathOfKind& of = s_kinds[kind];
    const std::string folder = of.perLanguage ? DataCenter::GetLanguageFolderName(language, false) : std::string();
    const std::string suffix = of.perLanguage ? DataCenter::GetLanguage2LastName(language, false) : std::string();
    std::string inBook = "cover/" + folder + of.prefix + bookGlobalName + suffix;
    const std::string whole = "Books/" + bookGlobalName + "/" + inBook;
    // The name comes from the service: one that climbs out of the book folder counts as no picture.
    if (!IsPlainName(bookGlobalName) || !Files::StaysInside(whole)) {
        Log::Warning("书籍名不合法：{}", bookGlobalName);
        return false;
    }
    resPath = resourcesDir ? std::move(inBook) : whole;
    return true;
}

std::string UIBookIcon::ShownImagePath(const std::string& bookGlobalName, EBookResUrlType type,
                                       ELanguageType language) {
    std::string path;
    if (!GetImagePath(bookGlobalName, type, language, path)) return {};
    // The English path is taken without asking whether it is listed, so the result may still name
    // a picture that the content does not have.
    if (language != ELanguageType::EN && !IsListed(path)) GetImagePath(bookGlobalName, type, ELanguageType::EN, path);
    return path;
}

bool UIBookIcon::IsListed(const std::string& path) {
    if (Assets::HasBuiltIn(EAssetKind::Picture, path)) return true;
    const Ref<FileSystemMgr> files = FileSystemMgr::Get();
    const Ref<FileSystem> pictures = files ? files->diskABFileSystem() : Ref<FileSystem>();
    return pictures && pictures->IsFileExistInNetFileList(path);
}

std::string UIBookIcon::LoadingPicture(BookIconLoadingImg type) {
    if (type == BookIconLoadingImg::book_img_loading) return std::string(PlaceholderFolder) + "book_img_loading_en";
    return PlaceholderFolder + std::string(EnumName(type));
}

void UIBookIcon::OnCreated() {
    image = OwnOr<Image>(*this, image);
    rawImage = OwnOr<RawImage>(*this, rawImage);
}

void UIBookIcon::SetPropertyCurLanguage(const std::string& bookGlobalName, EBookResUrlType coverType, OnFinished cb,
                                        int priority) {
    SetProperty(bookGlobalName, coverType, UserData().m_curLanguage.value(), std::move(cb), priority);
}

void UIBookIcon::SetProperty(const std::string& bookGlobalName, EBookResUrlType coverType, ELanguageType language,
                             OnFinished cb, int priority) {
    // Raised before anything else, so a download of the former request finds another number in
    // Continue and stops. The former callback is overwritten below without being called.
    ++m_request;
    m_sBookGlobalName = bookGlobalName;
    m_resType = coverType;
    m_lanType = language;
    m_priority = priority;
    mCB = std::move(cb);
    isDownload = false;
    if (!image) image = GetNode()->Get<Image>();
    if (!rawImage) rawImage = GetNode()->Get<RawImage>();
    if (!image && !rawImage) Log::Error("UIBookIcon.image and rawImage is null：{}", bookGlobalName);
    ShowPlaceholder();

    if (!GetImagePath(bookGlobalName, coverType, language, mResPath)) {
        // Only a name that leads elsewhere is a failure; a kind without a picture simply has none.
        if (!bookGlobalName.empty() && coverType != EBookResUrlType::bigCoverSpine) Finish(false);
        return;
    }
    if (Assets::HasBuiltIn(EAssetKind::Picture, mResPath)) {
        if (!rawImage) return;
        rawImage->SetTexture(Assets::LoadBuiltIn<Texture>(mResPath));
        rawImage->SetEnabled(true);
        // This calls back before SetProperty returns, so a caller must have its own state ready
        // before it asks, as the cover panel does with its piece count.
        return Finish(true);
    }
    Fetch();
}

void UIBookIcon::ShowPlaceholder() {
    const std::string picture = LoadingPicture(loadingImgType);
    if (image) image->SetSprite(ResLoader::LoadSprite(picture));
    if (!rawImage) return;
    rawImage->SetTexture(ResLoader::LoadTexture(picture));
    // These two kinds of placeholder are shown at the picture's own size; the others keep the size
    // the object already has.
    if (loadingImgType == BookIconLoadingImg::cover_img_loading ||
        loadingImgType == BookIconLoadingImg::banner_img_loading1)
        rawImage->SetNativeSize();
}

void UIBookIcon::Fetch() {
    const Ref<FileSystemMgr> files = FileSystemMgr::Get();
    // Without resource roots (a bare scene) there is nothing to load from.
    if (!files) return Finish(false);
    const Ref<FileSystem> disk = files->diskFileSystem();
    // Has to be read before the load starts, since the load may put the file on the disk. A
    // fallback passes here again, so the flag then describes the English file.
    isDownload = !(disk && disk->IsFileExists(mResPath));
    const int request = m_request;
    files->LoadFileFromDiskAB(mResPath, {this, [this, request] { Continue(request); }}, m_priority);
}

void UIBookIcon::Continue(int request) {
    if (request != m_request) return;
    if (image) {
        const Shared<Sprite> sprite = ResLoader::FindSprite(mResPath);
        if (!sprite) return Fallback();
        image->SetSprite(sprite);
        Finish(true);
    }
    if (rawImage) {
        const Shared<Texture> texture = ResLoader::FindTexture(mResPath);
        if (!texture) return Fallback();
        rawImage->SetTexture(texture);
        rawImage->SetEnabled(true);
        Finish(true);
    }
}

// Setting m_lanType to English is what limits this to one retry: if the English picture is missing
// too, the condition fails and the request ends with false. The retry keeps the same m_request, as
// it still serves the same caller.
void UIBookIcon::Fallback() {
    std::string english;
    if (m_lanType != ELanguageType::EN && GetImagePath(m_sBookGlobalName, m_resType, ELanguageType::EN, english)) {
        m_lanType = ELanguageType::EN;
        mResPath = english;
        Log::Info("尝试加载英语版资源  {}", mResPath);
        return Fetch();
    }
    Log::Error("#ERR#UIBookIcon.Image.Sprite not found:{}", mResPath);
    Finish(false);
}

// The callback is taken out before it runs, so it can start a new request on this icon without its
// new callback being wiped afterwards.
void UIBookIcon::Finish(bool success) {
    if (const OnFinished cb = std::exchange(mCB, {})) cb(this, success);
}

// The picture still appears when its download ends; only the caller is no longer told. ResetCover
// also raises m_request, which keeps a late picture from being set.
void UIBookIcon::StopCallback() {
    mCB = {};
}

void UIBookIcon::ResetCover() {
    ++m_request;
    if (rawImage) rawImage->SetTexture(nullptr);
    mCB = {};
}

// Takes the larger ratio so that no edge stays bare: at 1080 x 1920 the ratios are about 1.113 and
// 1.446, so a sprite image becomes about 1402 x 1920. A raw image is scaled by that factor instead
// of resized.
void UIBookIcon::CoverToScreenRatio() {
    const float r = std::max(UI::SCREEN_WIDTH / CoverSize.x, UI::SCREEN_HEIGHT / CoverSize.y);
    if (image) image->GetNode()->SetSize(CoverSize * r);
    if (rawImage) rawImage->GetNode()->SetLocalScale(r);
}

} // namespace Zandrel
