#pragma once

#include "game/resources/streams/BaseStream.h"
#include "game/resources/streams/FileCacheDictionary.h"

namespace Zandrel {

/// Loose texts and pictures, by their names in the exact case. Sounds and videos are opened by `GetFullPath`.
class DiskStream : public BaseStream {
public:
    explicit DiskStream(EResDownloadDir dir = EResDownloadDir::ResourcesDisk) : m_dir(dir) {}

    /// `ext` is added only to a name that has no extension of its own.
    std::string GetFilePath(std::string_view name, std::string_view ext) const;
    bool IsStreamExists(std::string_view name, std::string_view ext) const;
    /// These three read the file anew each time.
    std::optional<std::string> LoadAssetAtPath(std::string_view name, std::string_view ext) const;
    std::optional<std::string> LoadAssetTextAtPath(std::string_view name, std::string_view ext) const;
    Shared<Texture> LoadTexture(const std::string& name) const;

    Shared<Asset> GetAsset(EAssetKind kind, const std::string& name) override;
    Shared<Sprite> GetSprite(const std::string& name) override;
    bool IsFileExists(const std::string& assetName) const override;
    std::string GetFullPath(const std::string& localPath) const override;
    int UpdateCacheFile(float decTime) override;
    void UnloadAll(bool isUnloadAssets) override;

private:
    Shared<TextAsset> LoadText(const std::string& name) const;

    const EResDownloadDir m_dir;
    FileCacheDictionary<TextAsset> dicText;
    FileCacheDictionary<Texture> dicTexture;
    FileCacheDictionary<Sprite> dicSprite;
};

/// The same over the lobby root's folder. No root uses it.
class LobbyStream_Editor : public DiskStream {
public:
    LobbyStream_Editor() : DiskStream(EResDownloadDir::ResourcesLobby) {}
};

} // namespace Zandrel
