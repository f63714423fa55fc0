#pragma once

#include "game/resources/EResDownloadDir.h"
#include "game/resources/ResourceTypes.h"

namespace Zandrel {

class FileSystem;

/// Turns the names of one root's resources into loaded objects. Whatever it does not have or serve comes back empty.
class BaseStream {
public:
    virtual ~BaseStream() = default;

    virtual Shared<Asset> GetAsset(EAssetKind kind, const std::string& name);
    Shared<Template> GetBlueprint(const std::string& name);
    Shared<TextAsset> GetText(const std::string& name);
    Shared<Texture> GetTexture(const std::string& name);
    Shared<AudioClip> GetSound(const std::string& name);
    Shared<Material> GetMaterial(const std::string& name);
    Shared<FontAsset> GetFont(const std::string& name);
    Shared<Atlas> GetSpriteAtlas(const std::string& name);
    virtual Shared<FontAsset> GetTMPFont(const std::string& name);
    virtual Shared<Sprite> GetSprite(const std::string& name);

    /// A bundle that is loaded already, and one that is loaded if need be.
    virtual Shared<Bundle> FindStream(const std::string& name);
    virtual Shared<Bundle> GetStream(const std::string& streamName);

    /// By the root's lists, not the disk.
    virtual bool IsFileExists(const std::string& assetName) const;
    /// The key that the root's lists hold this name under, in the name's own case.
    virtual std::string ToLocalFileName(EResDownloadDir dir, std::string_view url) const;
    virtual std::string GetLocalFullPath(std::string_view name) const;
    virtual std::string GetFullPath(const std::string& localPath) const;
    /// Deletes a listed file; a failure is logged.
    virtual void Remove(const std::string& name);
    /// A download or an update has put a new file of this listed name into the folder.
    virtual void OnFileReplaced(const std::string& fileName);

    /// The sweep: see `FileCacheDictionary`.
    virtual int UpdateCacheFile(float decTime);
    virtual void UnloadAll(bool isUnloadAssets);

    /// Only patch scripts call these three.
    virtual void Load(const std::string& name);
    virtual void LoadEncrypted(const std::string& name);
    virtual void Unload();

    Ref<FileSystem> fileSystem;

protected:
    /// With its closing slash.
    static std::string FolderOf(EResDownloadDir dir);

    std::string mStreamName;
};

/// Answers from the assets built into the program. No root uses it.
class ResourceStream : public BaseStream {
public:
    Shared<Asset> GetAsset(EAssetKind kind, const std::string& name) override;
};

} // namespace Zandrel
