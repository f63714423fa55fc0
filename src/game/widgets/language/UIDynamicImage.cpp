/*
 * Decides at start where the picture comes from, and looks it up again on a language change if its
 * name has the English ending. A file named by the world parameter is requested and arrives later
 * through `RequestFile`; the template's own sprite is looked up directly in the atlases and
 * internal files. Both ways end in `Place`, while `m_resPath` and `m_nowLan` tell the later steps
 * which file and language are current.
 */
#include "game/widgets/language/UIDynamicImage.h"

#include "engine/canvas/images/Image.h"
#include "engine/gfx/Atlas.h"
#include "game/config/WorldParam.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELanguageType.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/widgets/OwnOr.h"

namespace Zandrel {

REGISTER_COMPONENT(UIDynamicImage)

namespace {

constexpr auto ActivityFolder = "lobby/common/ui_image/Activity/";
constexpr auto LanguageFolder = "System/Texture/MulLanguage/";
constexpr std::string_view EnglishEnding = "_en";
constexpr auto NoName = "0";

/// For a name with the English ending.
std::string NameIn(ELanguageType language, const std::string& name) {
    // Cuts the three characters of "_en" and adds the language's own ending, so "banner_en"
    // becomes "banner" plus that ending. The length is unsigned and would wrap around for a
    // shorter name, which is why `OnStarted` tests the ending first.
    return name.substr(0, name.size() - EnglishEnding.size()) + DataCenter::GetLanguage2LastName(language, true);
}

std::string PathIn(ELanguageType language, const char* folder, const std::string& name) {
    return folder + DataCenter::GetLanguageFolderName(language, true) + NameIn(language, name);
}

Shared<Sprite> AtlasSpriteIn(ELanguageType language, const std::string& name) {
    const Shared<Atlas> atlas = UIAtlasMgr::Get()->GetSpriteAtlasByType(EAtlasType::MulLanguage, language);
    return atlas ? atlas->GetSprite(NameIn(language, name)) : nullptr;
}

} // namespace

void UIDynamicImage::OnCreated() {
    image = OwnOr<Image>(*this, image);
}

void UIDynamicImage::OnStarted() {
    m_imageName = Config::Get()->world_param->GetActivityCoverValue(imageKey, NoName);
    // Keeps what follows the last slash: "ui_hall/banner_en" gives "banner_en". Without a slash
    // `rfind` returns `npos`, and adding 1 wraps it to 0, so the whole name stays.
    if (image && image->GetSprite())
        m_spriteName = image->GetSprite()->name.substr(image->GetSprite()->name.rfind('/') + 1);

    auto& language = UserData().m_curLanguage;
    // The order sets the precedence: the parameter's name comes first, with or without the English
    // ending, and the template's sprite counts only when the parameter gives `NoName`.
    if (m_imageName.ends_with(EnglishEnding))
        language.AddCB({this, &UIDynamicImage::OnFileLanguageChanged}, true);
    else if (m_imageName != NoName)
        RequestFile(ActivityFolder + m_imageName, &UIDynamicImage::PlaceFile);
    else if (m_spriteName.ends_with(EnglishEnding))
        language.AddCB({this, &UIDynamicImage::OnAtlasLanguageChanged}, true);
    else
        m_bFinished = true;
}

void UIDynamicImage::OnFileLanguageChanged(ELanguageType previous, ELanguageType language) {
    m_nowLan = language;
    RequestFile(FileIn(language), &UIDynamicImage::PlaceFileOrEnglish);
}

void UIDynamicImage::OnAtlasLanguageChanged(ELanguageType previous, ELanguageType language) {
    m_nowLan = language;
    Place(FindSpriteIn(language));
}

std::string UIDynamicImage::FileIn(ELanguageType language) const {
    return PathIn(language, ActivityFolder, m_imageName);
}

// Tries the language's atlas, the English atlas, the language's internal file and at last the file
// under the unchanged name, which still ends in "_en". For English that last step is left out.
Shared<Sprite> UIDynamicImage::FindSpriteIn(ELanguageType language) const {
    const Ref<FileSystemMgr> files = FileSystemMgr::Get();
    Shared<Sprite> sprite = AtlasSpriteIn(language, m_spriteName);
    if (!sprite) sprite = AtlasSpriteIn(ELanguageType::EN, m_spriteName);
    if (!sprite) sprite = files->GetSpriteFromInternal(PathIn(language, LanguageFolder, m_spriteName));
    if (!sprite && language != ELanguageType::EN) sprite = files->GetSpriteFromInternal(LanguageFolder + m_spriteName);
    return sprite;
}

void UIDynamicImage::RequestFile(const std::string& path, void (UIDynamicImage::*then)()) {
    // The path is the request's only mark, so two requests for the same path both pass the check
    // below.
    m_resPath = path;
    FileSystemMgr::Get()->LoadFileFromLobby(path, {this, [this, path, then] {
                                                       if (path == m_resPath) (this->*then)();
                                                   }});
}

void UIDynamicImage::PlaceFileOrEnglish() {
    // Where the English is tried next, the language's own may be missing without a word.
    const bool english = m_nowLan == ELanguageType::EN;
    // English stops here even when nothing was placed, as the request below would only ask for
    // English again.
    if (Place(english ? ResLoader::LoadSprite(m_resPath) : ResLoader::FindSprite(m_resPath)) || english) return;
    RequestFile(FileIn(ELanguageType::EN), &UIDynamicImage::PlaceFile);
}

void UIDynamicImage::PlaceFile() {
    if (!Place(ResLoader::LoadSprite(m_resPath))) Log::Error("#ERR#未找到资源，图片替换失败");
}

bool UIDynamicImage::Place(const Shared<Sprite>& sprite) {
    // On failure the former picture stays and `m_bFinished` keeps its value, so a later language
    // change that finds nothing does not turn it back to false.
    if (!sprite || !image) return false;
    image->SetSprite(sprite);
    image->SetNativeSize();
    m_bFinished = true;
    return true;
}

} // namespace Zandrel
