#pragma once

#include "game/kernel/SingletonObject.h"
#include "game/resources/FileSystem.h"
#include "game/resources/ResourceTypes.h"

namespace Zandrel {

/// Owns the seven resource roots and asks them in order: whether a file is here, to fetch it, to load it. While it
/// exists, `Assets::Find` looks in the roots too. To load something, go through `ResLoader`.
class FileSystemMgr : public SingletonObject<FileSystemMgr> {
public:
    static constexpr int DefaultPriority = DownloadFileInfo::DefaultPriority;
    /// "Done", not "succeeded": the load that follows may still find nothing. It may leave out its argument, the name.
    using OnFileDone = Action<const std::string&>;

    /// In seconds: how long a cached item lives after its last use, and the time between two sweeps. Scenes set them.
    static inline float FILE_CACHE_TIME = 180;
    static inline float FILE_CACHE_CHECK_TIME = 60;
    /// The sweep runs only while the service has set this to 1.
    int mClearCacheRes = 0;

    Ref<FileSystem> GetFileSystem(EResDownloadDir dir) const;
    Ref<FileSystem> assetFileSystem() const { return GetFileSystem(EResDownloadDir::ResourcesAsset); }
    Ref<FileSystem> diskFileSystem() const { return GetFileSystem(EResDownloadDir::ResourcesDisk); }
    Ref<FileSystem> internalFileSystem() const { return GetFileSystem(EResDownloadDir::ResourcesInternal); }
    Ref<FileSystem> staticFileSystem() const { return GetFileSystem(EResDownloadDir::ResourcesStatic); }
    Ref<FileSystem> lobbyFileSystem() const { return GetFileSystem(EResDownloadDir::ResourcesLobby); }
    Ref<FileSystem> wardrobeFileSystem() const { return GetFileSystem(EResDownloadDir::ResourcesWardrobe); }
    Ref<FileSystem> diskABFileSystem() const { return GetFileSystem(EResDownloadDir::ResourcesDiskAB); }

    /// Brings every root's lists up to date; wait for `IsReady` before using them.
    void CheckResVer();
    bool IsReady() const;
    /// True for every name, as the static root answers so; ask a root instead.
    bool IsFileExists(const std::string& fileName) const;
    /// Summed over the roots that list it.
    int GetFileSize(std::string_view fileName) const;

    // Making files present

    /// Calls back at once when the root's lists call the file present or do not have it, else after its download.
    void LoadFile(EResDownloadDir dir, const std::string& fileName, OnFileDone successCB,
                  int priority = DefaultPriority);
    void LoadFileFromDisk(const std::string& fileName, OnFileDone successCB, int priority = DefaultPriority);
    void LoadFileFromLobby(const std::string& fileName, OnFileDone successCB, int priority = DefaultPriority);
    void LoadFileFromAsset(const std::string& fileName, OnFileDone successCB, int priority = DefaultPriority);
    void LoadFileFromInternal(const std::string& fileName, OnFileDone successCB, int priority = DefaultPriority);
    void LoadFileFromWardrobe(const std::string& fileName, OnFileDone successCB, int priority = DefaultPriority);
    void LoadFileFromDiskAB(const std::string& fileName, OnFileDone successCB, int priority = DefaultPriority);
    /// An unlisted name fails at once. For a file that is present `cb` is not called at all.
    void DownloadFile(EResDownloadDir dir, const std::string& fileName, OnFileLoaded cb,
                      int priority = DefaultPriority);
    /// In every root that lists it and lacks it. `downloads` gets the first record, and the answer is their number.
    int DownloadFile(const std::string& fileName, Dict<std::string, Shared<DownloadFileInfo>>& downloads,
                     OnFileLoaded cb, int priority = DefaultPriority);
    /// `FileSystem::DownloadFile` of the first root that lists it; `cb` is called only if a download was needed.
    Shared<DownloadFileInfo> TestDownloadFile(const std::string& fileName, OnFileLoaded cb, bool logUnlisted = true,
                                              int priority = DefaultPriority);

    void RemoveBookRes(std::string_view bookName);
    void CollectBookRes(std::string_view bookName, std::string_view subDir, FileInfoList& fileList) const;
    /// These four are the disk root's, the last the wardrobe root's.
    void CollectEditorRoleRes(FileInfoList& fileList) const;
    void CollectEditorBgRes(FileInfoList& fileList) const;
    void CollectEditorRoleOutfitRes(std::string_view roleName, FileInfoList& fileList) const;
    void CollectBookList(List<std::string>& names) const;
    void CollectWardrobeDefaultRes(FileInfoList& fileList) const;

    // Loading: the first root's answer that is not empty

    Shared<Asset> GetAsset(EAssetKind kind, const std::string& name) const;
    Shared<Template> GetBlueprint(const std::string& name) const;
    Shared<TextAsset> GetText(const std::string& name) const;
    Shared<Texture> GetTexture(const std::string& name) const;
    Shared<AudioClip> GetSound(const std::string& name) const;
    Shared<Material> GetMaterial(const std::string& name) const;
    Shared<Sprite> GetSprite(const std::string& name) const;
    Shared<Atlas> GetSpriteAtlas(const std::string& name) const;
    /// A root that has a bundle of this very name loaded answers alone.
    Shared<FontAsset> GetFont(const std::string& name) const;
    Shared<FontAsset> GetTMPFont(const std::string& name) const;

    // Loading from one root

    Shared<TextAsset> GetText(const std::string& name, EResDownloadDir dir) const;
    Shared<FontAsset> GetFontFromAssets(const std::string& name) const;
    Shared<FontAsset> GetFontFromInternal(const std::string& name) const;
    Shared<Sprite> GetSpriteFromDisk(const std::string& name) const;
    Shared<Sprite> GetSpriteFromAssets(const std::string& name) const;
    Shared<Sprite> GetSpriteFromInternal(const std::string& name) const;
    Shared<Atlas> GetSpriteAtlasFromInternal(const std::string& name) const;
    Shared<Atlas> GetSpriteAtlasFromStatic(const std::string& name) const;

    /// Empties every stream's cache.
    void UnloadAll(bool isUnloadAssets);

    /// Writes the text once the requests for that path have paused, and at the latest three seconds after the first.
    /// A pause or the end of the app writes it at once.
    void DelaySaveTxt(const std::string& path, std::string content);
    void CancelSaveTxt(const std::string& path);

private:
    static constexpr float DELAY_SAVE_TXT = 1.5f;
    static constexpr float FORCE_DELAY_SAVE_TXT = 3;
    static constexpr float checkGapTime = 0.2f;

    struct SaveTxtData {
        std::string content;
        /// The seconds left of the two delays.
        float curTime = DELAY_SAVE_TXT;
        float forceSaveTime = FORCE_DELAY_SAVE_TXT;
    };

    void OnCreated() override;
    void OnDestroyed() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnFrame() override;

    template <class T>
    Shared<T> FirstOf(Shared<T> (BaseStream::*getter)(const std::string&), const std::string& name) const;
    Shared<FontAsset> FontOf(Shared<FontAsset> (BaseStream::*getter)(const std::string&),
                             const std::string& name) const;
    /// Writes those that are due after this many more seconds.
    void WritePendingTexts(float seconds);
    void FlushPendingTexts();
    void SweepCaches();

    List<Shared<FileSystem>> mFileSysteams;
    Dict<std::string, SaveTxtData> dicTxtContent;
    float countTime = 0;
    float fileCacheCountTime = 0;
};

} // namespace Zandrel
