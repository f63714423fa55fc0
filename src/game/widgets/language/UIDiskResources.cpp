/*
 * Builds a lobby path from directory, language and file name, requests that file and puts the
 * sprite or texture on the image. Control runs from `RefreshShow` through `Load` to
 * `OnFileArrived`, which goes back to `Load` with English when nothing could be placed. The
 * members describe the latest request alone, and `m_request` tells its answer from those of
 * earlier ones.
 */
#include "game/widgets/language/UIDiskResources.h"

#include "engine/canvas/images/Image.h"
#include "engine/canvas/images/RawImage.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELanguageType.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"
#include "game/widgets/OwnOr.h"

namespace Zandrel {

REGISTER_COMPONENT(UIDiskResources)

void UIDiskResources::OnCreated() {
    // `Null` alone stands for no directory; `None` is passed on as a name, just like `banner`.
    if (m_DirName != EUiDiskDirName::Null) RefreshShow(Concat(m_DirName), m_sFileName);
}

void UIDiskResources::RefreshShow(const std::string& dirName, const std::string& fileName, Action<int> loadCallback) {
    image = OwnOr<Image>(*this, image);
    rawImage = OwnOr<RawImage>(*this, rawImage);
    if (!image && !rawImage) Log::Error("UIDiskResources.image and rawImage is null：{0}/{1}", dirName, fileName);
    m_loadCallback = std::move(loadCallback);
    m_sDirName = dirName;
    m_sFileName = fileName;
    Load(UserData().m_curLanguage.value(), false);
}

void UIDiskResources::Load(ELanguageType language, bool isRetry) {
    m_lanType = language;
    m_sResPath = Concat("lobby/", m_sDirName, "/", DataCenter::GetLanguageFolderName(language, false), m_sFileName,
                        DataCenter::GetLanguage2LastName(language, false));
    if (isRetry) Log::Info("尝试加载英语版资源  {0}", m_sResPath);
    // Without the content's files, as before they are ready, the default picture stays.
    const Ref<FileSystemMgr> files = FileSystemMgr::Get();
    if (!files) {
        if (m_loadCallback) m_loadCallback(0);
        return;
    }
    // Each request captures its own number. If request 1 is pending when `RefreshShow` makes
    // request 2, the answer to 1 no longer matches and is dropped; otherwise it would be handled
    // with the path and callback of 2.
    files->LoadFileFromLobby(m_sResPath, {this, [this, request = ++m_request] {
                                              if (request == m_request) OnFileArrived();
                                          }});
}

void UIDiskResources::OnFileArrived() {
    if (!image && !rawImage) return;
    if (Place()) return m_loadCallback(1);
    // This retries once at most, since the second pass has `m_lanType` at `EN` and falls through
    // to the failure below.
    if (m_lanType != ELanguageType::EN) return Load(ELanguageType::EN, true);
    Log::Error("#ERR#UIDiskResources.Image.Sprite not found:{0}", m_sResPath);
    m_loadCallback(0);
}

bool UIDiskResources::Place() {
    // Only looked for: without the language's picture the English shows, and without that one it says so itself.
    const Shared<Sprite> sprite = image ? ResLoader::FindSprite(m_sResPath) : nullptr;
    if (sprite) image->SetSprite(sprite);
    if (sprite && setNativeSize) image->SetNativeSize();

    const Shared<Texture> texture = rawImage ? ResLoader::FindTexture(m_sResPath) : nullptr;
    if (texture) rawImage->SetTexture(texture);
    if (texture && setNativeSize) rawImage->SetNativeSize();
    // One placed picture counts as success, even where both kinds of image are present.
    return sprite || texture;
}

} // namespace Zandrel
