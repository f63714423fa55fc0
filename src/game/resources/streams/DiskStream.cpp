/*
 * Serves loose texts, pictures and sprites from one folder, with a timed cache for each of the
 * three. GetAsset and GetSprite go through Cached, which calls a loader only on a miss. The
 * loaders build the path with GetFilePath and read the file only if its name passes IsSafeName and
 * the file exists.
 */
#include "game/resources/streams/DiskStream.h"

#include "engine/gfx/Sprite.h"
#include "engine/io/Files.h"
#include "game/kernel/Constant.h"
#include "game/resources/ResourceHelpers.h"

namespace Zandrel {
namespace {

template <class T, class Load>
Shared<T> Cached(FileCacheDictionary<T>& cache, const std::string& name, Load load) {
    Shared<T> item = cache.TryGetValue(name);
    // The assignment inside the condition is intended: load runs only on a miss, and a null result
    // is not stored, so a missing file is looked for again at the next request.
    if (!item && (item = load())) cache.Add(name, item);
    return item;
}

} // namespace

std::string DiskStream::GetFilePath(std::string_view name, std::string_view ext) const {
    return Concat(FolderOf(m_dir), name, Files::ExtensionOf(name).empty() ? ext : "");
}

bool DiskStream::IsStreamExists(std::string_view name, std::string_view ext) const {
    return ResourceHelpers::IsSafeName(name) && Files::Exists(GetFilePath(name, ext));
}

std::optional<std::string> DiskStream::LoadAssetAtPath(std::string_view name, std::string_view ext) const {
    return IsStreamExists(name, ext) ? Files::TryRead(GetFilePath(name, ext)) : std::nullopt;
}

std::optional<std::string> DiskStream::LoadAssetTextAtPath(std::string_view name, std::string_view ext) const {
    std::optional<std::string> text = LoadAssetAtPath(name, ext);
    if (text) text = std::string(Strings::WithoutByteOrderMark(*text));
    return text;
}

Shared<TextAsset> DiskStream::LoadText(const std::string& name) const {
    // A missing file and an empty one are the same from here on: both give null.
    const std::string text = LoadAssetTextAtPath(name, ".txt").value_or("");
    return text.empty() ? nullptr : Assets::Decode<TextAsset>(name, text);
}

Shared<Texture> DiskStream::LoadTexture(const std::string& name) const {
    // A .jpg wins over a .png of the same name. The first file that can be read decides: if it
    // gives no texture, the .png is not tried. A name with its own extension, such as "a.png", is
    // read as it stands in the first round.
    for (const std::string_view ext : {".jpg", ".png"}) {
        std::optional<std::string> bytes = LoadAssetAtPath(name, ext);
        if (!bytes) continue;
        // The picture takes the bytes read, not a copy of them, which for a large one is megabytes.
        const Shared<Texture> texture = Texture::FromEncoded(std::move(*bytes), name);
        // The reader holds the path by value and not this stream, so it does not depend on the
        // stream's lifetime.
        if (texture)
            texture->KeepSource([path = GetFilePath(name, ext)](std::size_t offset, std::size_t size) {
                return Files::TryReadPart(path, int64_t(offset), size);
            });
        return texture;
    }
    return nullptr;
}

Shared<Asset> DiskStream::GetAsset(EAssetKind kind, const std::string& name) {
    if (kind == EAssetKind::Text) return Cached(dicText, name, [&] { return LoadText(name); });
    if (kind == EAssetKind::Picture) return Cached(dicTexture, name, [&] { return LoadTexture(name); });
    return {};
}

Shared<Sprite> DiskStream::GetSprite(const std::string& name) {
    // The texture comes from LoadTexture and not from dicTexture, so a name requested both as a
    // picture and as a sprite is read once for each.
    return Cached(dicSprite, name, [&] { return Sprite::FromTexture(LoadTexture(name)); });
}

bool DiskStream::IsFileExists(const std::string& assetName) const {
    // In editor mode any name counts as present; otherwise the file list answers, not the disk.
    return Constant::editorMode || fileSystem->IsFileExistsInFileList(assetName);
}

std::string DiskStream::GetFullPath(const std::string& localPath) const {
    // An unsafe name gives an empty path. A path that is not empty does not mean that the file
    // exists.
    return ResourceHelpers::IsSafeName(localPath) ? GetFilePath(localPath, "") : "";
}

int DiskStream::UpdateCacheFile(float decTime) {
    return dicText.UpdateCacheFile(decTime) + dicTexture.UpdateCacheFile(decTime) + dicSprite.UpdateCacheFile(decTime);
}

void DiskStream::UnloadAll(bool isUnloadAssets) {
    dicText.Clear();
    dicTexture.Clear();
    dicSprite.Clear();
}

} // namespace Zandrel
