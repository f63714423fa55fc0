#include "game/resources/ResLoader.h"

#include "engine/assets/Bundle.h"
#include "engine/audio/AudioClip.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/gfx/Atlas.h"
#include "engine/gfx/Material.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/templates/Template.h"
#include "game/kernel/FeatureCalls.h"
#include "game/kernel/LevelStartor.h"
#include "game/kernel/nodes/SceneNodeExtension.h"
#include "game/kernel/util/UtilAesEncrypt.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/resources/BlueprintCache.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/streams/CachedBundleStream.h"

namespace Zandrel {
namespace {

constexpr std::string_view CacheTag = "Cache";

/// A built-in asset is kept until the next release, as a root's cache would keep one of its own.
template <class T>
Shared<T> LoadBuiltIn(const std::string& name) {
    const Shared<T> asset = Assets::LoadBuiltIn<T>(name);
    Assets::Retain(asset);
    return asset;
}

template <class T>
Shared<T> FromRoots(Shared<T> (FileSystemMgr::*getter)(const std::string&) const, const std::string& name) {
    const Ref<FileSystemMgr> roots = FileSystemMgr::Get();
    return roots ? ((*roots).*getter)(name) : nullptr;
}

template <class T>
Shared<T> FromAnywhere(Shared<T> (FileSystemMgr::*getter)(const std::string&) const, const std::string& name) {
    const Shared<T> found = FromRoots(getter, name);
    return found ? found : LoadBuiltIn<T>(name);
}

/// The code that names a language's pictures, "fr"; empty for one that shows the English pictures.
std::string CodeOf(ELanguageType language) {
    const std::string folder = DataCenter::GetLanguageFolderName(language, false);
    return folder.empty() ? folder : folder.substr(0, folder.size() - 1);
}

bool IsListed(const std::string& name) {
    if (Assets::HasBuiltIn(EAssetKind::Picture, name)) return true;
    const Ref<FileSystemMgr> roots = FileSystemMgr::Get();
    if (!roots) return false;
    for (int dir = 0; dir < int(EResDownloadDir::Count); ++dir)
        if (const Ref<FileSystem> root = roots->GetFileSystem(EResDownloadDir(dir));
            root && root->IsFileExistInNetFileList(name))
            return true;
    return false;
}

/// A picture with words shows in the player's language where it has an edition in it.
void CheckEdition(const std::string& name) {
    if (!DataCenter::Get() || !DataCenter::Get()->m_dataCenterUser) return;
    const ELanguageType language = UserData().m_curLanguage.value();
    for (const std::string& edition : ResLoader::LanguageEditionsOf(name, language)) {
        if (!IsListed(edition)) continue;
        Log::Error("#ERR#The English edition of a picture shows where {} has its own: {} for {}",
                   DataCenter::GetLanguageName(language), name, edition);
        return;
    }
}

template <class T>
Shared<T> Checked(Shared<T> picture, const std::string& name, bool quiet) {
    if (picture)
        CheckEdition(name);
    else if (!quiet && !name.empty())
        Log::Error("#ERR#Picture not found: {}", name);
    return picture;
}

void MakePresent(EResDownloadDir dir, const std::string& fileName, FileSystemMgr::OnFileDone done) {
    if (FileSystemMgr::Get())
        FileSystemMgr::Get()->LoadFile(dir, fileName, std::move(done));
    else
        done(fileName);
}

Shared<Sprite> FindSpriteAnywhere(const std::string& name) {
    const Shared<Sprite> found = FromRoots(&FileSystemMgr::GetSprite, name);
    return found ? found : Sprite::FromTexture(LoadBuiltIn<Texture>(name));
}

FileSystemMgr::OnFileDone ShowOn(const Ref<RawImage>& rawImage) {
    return {rawImage, [rawImage](const std::string& name) { rawImage->SetTexture(ResLoader::LoadTexture(name)); }};
}

/// True when the scene's cache has dealt with it.
bool Park(const Ref<Node>& obj) {
    if (!BlueprintCache::Get() || obj->Tag() != CacheTag) return false;
    BlueprintCache::Get()->DestroyObject(obj);
    return true;
}

} // namespace

REGISTER_COMPONENT(ResUploadMgr)
REGISTER_COMPONENT(SceneAssetList)

Ref<Node> ResLoader::DefaultSlot() {
    return LevelStartor::Get() ? LevelStartor::Get()->GetNode() : nullptr;
}

Ref<Node> ResLoader::LoadInstance(const Shared<Template>& blueprint, const Ref<Node>& par, bool reset) {
    if (!blueprint) return {};
    if (BlueprintCache::Get() && blueprint->RootTag() == CacheTag)
        return BlueprintCache::Get()->Instantiate(blueprint, par);
    const Ref<Node> instance = blueprint->Instantiate(par);
    if (instance && reset) SceneNodeExtension::Reset(instance);
    return instance;
}

Ref<Node> ResLoader::LoadInstance(const Shared<Template>& blueprint) {
    return LoadInstance(blueprint, DefaultSlot());
}

Ref<Node> ResLoader::LoadFromAll(const std::string& assetName, const Ref<Node>& slot) {
    return LoadInstance(LoadBlueprint(assetName), slot);
}

Ref<Node> ResLoader::LoadFromAll(const std::string& assetName, bool reset) {
    return LoadInstance(LoadBlueprint(assetName), DefaultSlot(), reset);
}

void ResLoader::DestroyObject(const Ref<Node>& obj) {
    if (obj && !Park(obj)) obj->Destroy();
}

void ResLoader::DestroyObjectImmediatly(const Ref<Node>& obj) {
    if (obj && !Park(obj)) obj->DestroyNow();
}

Shared<Template> ResLoader::LoadBlueprint(const std::string& fileName) {
    return FromAnywhere(&FileSystemMgr::GetBlueprint, fileName);
}

Shared<TextAsset> ResLoader::LoadText(const std::string& fileName) {
    return FromAnywhere<TextAsset>(&FileSystemMgr::GetText, fileName);
}

Shared<Texture> ResLoader::LoadTexture(const std::string& fileName) {
    return Checked(FromAnywhere(&FileSystemMgr::GetTexture, fileName), fileName, false);
}

Shared<Texture> ResLoader::FindTexture(const std::string& fileName) {
    return Checked(FromAnywhere(&FileSystemMgr::GetTexture, fileName), fileName, true);
}

List<std::string> ResLoader::LanguageEditionsOf(std::string_view englishName, ELanguageType language) {
    const std::string code = CodeOf(language);
    if (code.empty()) return {};
    const std::size_t slash = englishName.rfind('/');
    std::string_view folder = slash == englishName.npos ? "" : englishName.substr(0, slash + 1);
    std::string_view name = englishName.substr(folder.size());
    const std::string last = folder.empty() ? "" : Files::NameOf(folder.substr(0, folder.size() - 1));
    for (const ELanguageType other : EnumValues<ELanguageType>()) {
        const std::string otherCode = CodeOf(other);
        if (!otherCode.empty() && (last == otherCode || name.ends_with("_" + otherCode))) return {};
    }
    const bool inEnglishFolder = last == "en";
    if (inEnglishFolder) folder.remove_suffix(3);
    const std::string_view stem = name.ends_with("_en") ? name.substr(0, name.size() - 3) : name;
    List<std::string> editions{Concat(folder, code, "/", stem, "_", code)};
    if (stem.size() != name.size() && !inEnglishFolder) editions.push_back(Concat(folder, code, "/", name, "_", code));
    return editions;
}

Shared<Material> ResLoader::LoadMaterial(const std::string& fileName) {
    return FromAnywhere(&FileSystemMgr::GetMaterial, fileName);
}

Shared<AudioClip> ResLoader::LoadAudioClip(const std::string& fileName) {
    return FromAnywhere(&FileSystemMgr::GetSound, fileName);
}

Shared<FontAsset> ResLoader::LoadFont(const std::string& fileName) {
    return FromAnywhere(&FileSystemMgr::GetFont, fileName);
}

Shared<FontAsset> ResLoader::LoadTMPFont(const std::string& fileName) {
    return FromAnywhere(&FileSystemMgr::GetTMPFont, fileName);
}

Shared<Atlas> ResLoader::LoadSpriteAtlas(const std::string& fileName) {
    return FromAnywhere(&FileSystemMgr::GetSpriteAtlas, fileName);
}

Shared<Atlas> ResLoader::LoadSpriteAtlasInternal(const std::string& fileName) {
    return FromRoots(&FileSystemMgr::GetSpriteAtlasFromInternal, fileName);
}

Shared<Atlas> ResLoader::LoadSpriteAtlasFromStatic(const std::string& fileName) {
    return FromRoots(&FileSystemMgr::GetSpriteAtlasFromStatic, fileName);
}

Shared<Sprite> ResLoader::LoadSprite(const std::string& fileName) {
    return Checked(FindSpriteAnywhere(fileName), fileName, false);
}

Shared<Sprite> ResLoader::FindSprite(const std::string& fileName) {
    return Checked(FindSpriteAnywhere(fileName), fileName, true);
}

std::optional<std::string> ResLoader::LoadLua(const std::string& fileName) {
    const Ref<FileSystemMgr> roots = FileSystemMgr::Get();
    const std::optional<CachedBundleStream::SplitName> split = CachedBundleStream::SplitPath(fileName);
    if (!roots || !split) return {};
    for (int dir = 0; dir < int(EResDownloadDir::Count); ++dir) {
        const Ref<FileSystem> root = roots->GetFileSystem(EResDownloadDir(dir));
        auto* bundles = root ? dynamic_cast<CachedBundleStream*>(&root->stream()) : nullptr;
        const std::string stream = Strings::ToLower(split->bundle);
        if (!bundles || !bundles->IsStreamExist(stream)) continue;
        // The first root that has the file answers, whether or not its file passes.
        const std::optional<std::string> text = CheckedScript(*root, bundles->Path(stream), split->asset);
        return text ? std::optional(UtilAesEncrypt::AesDecrypt2(*text)) : std::nullopt;
    }
    return {};
}

std::optional<std::string> ResLoader::CheckedScript(const FileSystem& root, const std::string& path,
                                                    const std::string& assetName) {
    const std::string file = Files::NameOf(path);
    const auto refuse = [&](std::string_view why) -> std::optional<std::string> {
        Log::Error("The patch script {} of {} is not run: {}", file, EnumName(root.Dir()), why);
        return {};
    };
    // Hashed and read from the same bytes, so that the file cannot change in between.
    const std::optional<std::string> bytes = Files::TryRead(path);
    if (!bytes) return refuse("it cannot be read");
    const Shared<FileSystemInfo> listed = root.NetList().FindByFileName(file);
    if (!listed) return refuse("its root does not list it");
    if (!Strings::EqualsIgnoreCase(Hex::Lower(Crypto::Md5(*bytes)), listed->md5))
        return refuse("its digest differs from the listed one");
    const Shared<Bundle> bundle = Bundle::FromMemory(file, *bytes);
    const Shared<TextAsset> script = bundle ? bundle->Load<TextAsset>(assetName) : nullptr;
    if (!script) return refuse("its bundle is damaged");
    const std::string publicKey = Settings::Text(PatchKeySetting);
    if (publicKey.empty()) return script->text;
    const Shared<TextAsset> signature = bundle->Load<TextAsset>(Concat(assetName, SignatureEnding));
    if (!signature) return refuse("it is not signed");
    try {
        if (Crypto::Verify(script->text, Base64::Decode(signature->text), Base64::Decode(publicKey)))
            return script->text;
    } catch (const DataError&) {
    }
    return refuse("its signature does not hold");
}

void ResLoader::LoadUIRawImage(const std::string& fileName, const Ref<RawImage>& rawImage) {
    MakePresent(EResDownloadDir::ResourcesDisk, fileName, ShowOn(rawImage));
}

void ResLoader::LoadLobbyUIRawImage(const std::string& fileName, const Ref<RawImage>& rawImage) {
    MakePresent(EResDownloadDir::ResourcesLobby, fileName, ShowOn(rawImage));
}

void ResLoader::LoadUIRawImage(const std::string& fileName, Action<const std::string&> callBack) {
    MakePresent(EResDownloadDir::ResourcesDisk, fileName, std::move(callBack));
}

void ResLoader::LoadScene(std::string_view name, bool ignoreCurrentScene) {
    if (Scenes::Current() == name && !ignoreCurrentScene) return;
    Scenes::Load(name);
    Log::Info("LoadScene:{}", name);
}

void ResLoader::LoadLogin() {
    LoadScene("Login");
}

Shared<SceneLoad> ResLoader::LoadSceneAsync(std::string_view name) {
    return Scenes::LoadAsync(name);
}

void ResLoader::LoadSceneWithLoading(std::string name, int index, std::string msg) {
    loadingSceneName = std::move(name);
    loadingMsg = std::move(msg);
    loadingIndex = index;
    LoadLogin();
}

void ResLoader::LoadBookReader() {
    ReplaceReader("System/Blueprint/BookReader");
}

void ResLoader::LoadBookParser() {
    ReplaceReader("System/Blueprint/BookParser");
}

void ResLoader::ReplaceReader(const std::string& assetName) {
    if (const Ref<Node> reader = FeatureCalls::Get().readerNode()) DestroyObjectImmediatly(reader);
    LoadFromAll(assetName);
}

} // namespace Zandrel
