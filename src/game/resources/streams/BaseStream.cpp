/*
 * Supplies the default behaviour of a resource root: nothing is loaded, nothing is cached, and
 * every name counts as present. The typed getters funnel into the virtual `GetAsset`, so a root
 * that overrides it serves most kinds at once. Names from outside become list keys through
 * `ToLocalFileName`, and paths on disk are built from the file system's stream path.
 */
#include "game/resources/streams/BaseStream.h"

#include "engine/audio/AudioClip.h"
#include "engine/gfx/Atlas.h"
#include "engine/gfx/Material.h"
#include "engine/io/Paths.h"
#include "engine/templates/Template.h"
#include "game/resources/FileSystem.h"
#include "game/resources/ResourceHelpers.h"

namespace Zandrel {

Shared<Asset> BaseStream::GetAsset(EAssetKind kind, const std::string& name) {
    return {};
}

Shared<Template> BaseStream::GetBlueprint(const std::string& name) {
    return GetAsset(Template::Kind, name).As<Template>();
}

Shared<TextAsset> BaseStream::GetText(const std::string& name) {
    return GetAsset(TextAsset::Kind, name).As<TextAsset>();
}

Shared<Texture> BaseStream::GetTexture(const std::string& name) {
    return GetAsset(Texture::Kind, name).As<Texture>();
}

Shared<AudioClip> BaseStream::GetSound(const std::string& name) {
    return GetAsset(AudioClip::Kind, name).As<AudioClip>();
}

Shared<Material> BaseStream::GetMaterial(const std::string& name) {
    return GetAsset(Material::Kind, name).As<Material>();
}

Shared<FontAsset> BaseStream::GetFont(const std::string& name) {
    return GetAsset(FontAsset::Kind, name).As<FontAsset>();
}

Shared<Atlas> BaseStream::GetSpriteAtlas(const std::string& name) {
    return GetAsset(Atlas::Kind, name).As<Atlas>();
}

// Does not go through `GetAsset`, so a root that has such fonts must override this as well.
Shared<FontAsset> BaseStream::GetTMPFont(const std::string& name) {
    return {};
}

Shared<Sprite> BaseStream::GetSprite(const std::string& name) {
    // Built on `GetTexture`, so overriding `GetAsset` for textures yields sprites too.
    return Sprite::FromTexture(GetTexture(name));
}

Shared<Bundle> BaseStream::FindStream(const std::string& name) {
    return {};
}

Shared<Bundle> BaseStream::GetStream(const std::string& streamName) {
    return {};
}

bool BaseStream::IsFileExists(const std::string& assetName) const {
    return true;
}

std::string BaseStream::ToLocalFileName(EResDownloadDir dir, std::string_view url) const {
    // In a root named "ResourcesStatic", "ResourcesStatic/ui-main" becomes "ui/main". Case is
    // kept, so a caller that compares with lower-case keys has to allow for it.
    std::string name = Strings::Replace(url, Concat(EnumName(dir), "/"), "");
    std::ranges::replace(name, '-', '/');
    return FileSystemInfo::WithoutExtension(name);
}

std::string BaseStream::GetLocalFullPath(std::string_view name) const {
    // The parts are joined as they are; any separator between them must come from one of the two.
    return Concat(fileSystem->GetFileStreamPath(), name);
}

std::string BaseStream::GetFullPath(const std::string& localPath) const {
    return {};
}

void BaseStream::Remove(const std::string& name) {
    // A name that fails the check is passed over silently and no file is touched.
    if (ResourceHelpers::IsSafeName(name)) ResourceHelpers::DeleteFile(GetLocalFullPath(name));
}

// There is nothing to drop here, as this class holds no loaded objects; a stream that caches has
// to override it.
void BaseStream::OnFileReplaced(const std::string& fileName) {}

int BaseStream::UpdateCacheFile(float decTime) {
    return 0;
}

void BaseStream::UnloadAll(bool isUnloadAssets) {}

// Only remembers the name; no data is read.
void BaseStream::Load(const std::string& name) {
    mStreamName = name;
}

void BaseStream::LoadEncrypted(const std::string& name) {
    mStreamName = name;
}

void BaseStream::Unload() {}

std::string BaseStream::FolderOf(EResDownloadDir dir) {
    return Concat(Paths::Data(), "/", EnumName(dir), "/");
}

Shared<Asset> ResourceStream::GetAsset(EAssetKind kind, const std::string& name) {
    // The name goes to the built-in assets unchanged, without any list or folder of a root.
    return Assets::LoadBuiltIn(kind, name);
}

} // namespace Zandrel
