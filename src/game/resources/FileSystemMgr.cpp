/*
 * Owns the resource roots and is the common way to their files and assets. A request either names
 * its root or goes through the roots in enum order, where the asset getters take the first answer
 * while sizes, removals and collections cover all of them. Loading passes to a root's stream and
 * downloading to the root itself, whose record tells whether a file is unlisted, present or on its
 * way. Each frame also drives two timers: one writes out texts whose saving was put off, the other
 * releases cached files that the streams no longer need.
 */
#include "game/resources/FileSystemMgr.h"

#include "engine/io/Files.h"
#include "game/platform/FootPrint.h"
#include "game/resources/streams/BundleStreams.h"
#include "game/resources/streams/DiskStream.h"
#include "game/resources/streams/EncryptedStreams.h"

namespace Zandrel {
namespace {

using enum EResDownloadDir;

// The roots report 10 + their number, thus 10 to 16 for the seven of them, and 20 follows when all
// are made. More than ten roots would run into that last step.
constexpr int FirstRootStep = 10;
constexpr int RootsCreatedStep = 20;

std::unique_ptr<BaseStream> MakeStream(EResDownloadDir dir) {
    switch (dir) {
        case ResourcesAsset: return std::make_unique<AssetBundleStream>();
        case ResourcesDisk: return std::make_unique<DiskStream>();
        case ResourcesInternal: return std::make_unique<InternalStream>();
        case ResourcesStatic: return std::make_unique<StaticStream>();
        case ResourcesLobby: return std::make_unique<LobbyStream>();
        case ResourcesWardrobe: return std::make_unique<WardrobeStream>();
        // Stands for `ResourcesDiskAB`. A new root without a case of its own would silently get
        // this stream too.
        default: return std::make_unique<DiskABStream>();
    }
}

void ReportStep(int step) {
    if (FootPrint::Get()) FootPrint::Get()->ReportFootPrintDelay(step);
}

// Both times are static and outlive the manager, so they are put back to their starting values in
// the reset phase.
[[maybe_unused]] const bool s_joined = Loop::Join(EPhase::Reset, [] {
    FileSystemMgr::FILE_CACHE_TIME = 180;
    FileSystemMgr::FILE_CACHE_CHECK_TIME = 60;
});

} // namespace

void FileSystemMgr::OnCreated() {
    SingletonObject::OnCreated();
    for (int number = 0; number < static_cast<int>(Count); ++number) {
        const auto dir = static_cast<EResDownloadDir>(number);
        ReportStep(FirstRootStep + number);
        // The position in the list must equal the enum's number, because `GetFileSystem` uses the
        // number as an index.
        mFileSysteams.push_back(MakeShared<FileSystem>(dir, MakeStream(dir)));
    }
    ReportStep(RootsCreatedStep);
    Assets::SetResolver([](EAssetKind kind, std::string_view path) {
        // Asks for the manager on each call instead of keeping a pointer to it, so a request made
        // while there is none gets null.
        return Get() ? Get()->GetAsset(kind, std::string(path)) : nullptr;
    });
}

void FileSystemMgr::OnDestroyed() {
    FlushPendingTexts();
    SingletonObject::OnDestroyed();
}

void FileSystemMgr::OnPause(bool paused) {
    // A paused app can be ended by the system without another frame or a quit, so waiting texts
    // are not left for later.
    if (paused) FlushPendingTexts();
}

void FileSystemMgr::OnQuit() {
    FlushPendingTexts();
}

void FileSystemMgr::OnFrame() {
    countTime += Time::Delta();
    // Hands over the time that has really passed, not `checkGapTime`, and starts again from 0, so
    // long frames are charged in full.
    if (countTime >= checkGapTime) WritePendingTexts(std::exchange(countTime, 0));

    // While the setting is off, the sweep's timer stands still as well.
    if (mClearCacheRes != 1) return;
    fileCacheCountTime += Time::Delta();
    if (fileCacheCountTime < FILE_CACHE_CHECK_TIME) return;
    // Subtracts instead of clearing, so the excess counts towards the next sweep: 60.5 seconds
    // with a limit of 60 leave 0.5.
    fileCacheCountTime -= FILE_CACHE_CHECK_TIME;
    SweepCaches();
}

// Saving the same path again replaces the waiting text and restarts the short wait, so a burst of
// saves ends in one write. `forceSaveTime` is left running on purpose of the limit it sets: a text
// that changes all the time is still written when that runs out.
void FileSystemMgr::DelaySaveTxt(const std::string& path, std::string content) {
    SaveTxtData& pending = dicTxtContent.GetOrAdd(path);
    pending.content = std::move(content);
    pending.curTime = DELAY_SAVE_TXT;
}

void FileSystemMgr::CancelSaveTxt(const std::string& path) {
    // Drops the text that waits here. One already handed to `Files::WriteLater` is not called
    // back.
    dicTxtContent.Remove(path);
}

void FileSystemMgr::WritePendingTexts(float seconds) {
    dicTxtContent.RemoveIf([seconds](const std::string& path, SaveTxtData& pending) {
        pending.curTime -= seconds;
        pending.forceSaveTime -= seconds;
        // Whichever time runs out first triggers the write. With 2 and 5 seconds left, 2.5 passed
        // seconds give -0.5 and 2.5, and the text goes out.
        if (pending.curTime > 0 && pending.forceSaveTime > 0) return false;
        Files::WriteLater(path, std::move(pending.content));
        return true;
    });
}

void FileSystemMgr::FlushPendingTexts() {
    // Charges the long wait as if it had passed, so a text with no more than that left on either
    // timer falls due now. The flush comes second because the texts have only just been queued for
    // writing.
    WritePendingTexts(FORCE_DELAY_SAVE_TXT);
    Files::Flush();
}

void FileSystemMgr::SweepCaches() {
    int released = 0;
    // Lists the roots by hand, in an order of its own; a root added to the enum must be added here
    // too, or its cache is not swept.
    for (const EResDownloadDir dir : {ResourcesLobby, ResourcesDisk, ResourcesAsset, ResourcesInternal, ResourcesStatic,
                                      ResourcesWardrobe, ResourcesDiskAB})
        released += GetFileSystem(dir)->stream().UpdateCacheFile(FILE_CACHE_CHECK_TIME);
    // Looking for unused assets is left out when no stream has let go of anything.
    if (released == 0) return;
    Assets::ReleaseUnused();
    Log::Progress("#ERR# 释放缓存资源,数量 {}", released);
}

Ref<FileSystem> FileSystemMgr::GetFileSystem(EResDownloadDir dir) const {
    // Needs a number below `Count` and the roots already created; neither is checked.
    return mFileSysteams[static_cast<int>(dir)].Get();
}

// Every root but those that finish at once is not ready again until its lists are read, so wait
// for `IsReady` after this.
void FileSystemMgr::CheckResVer() {
    for (const auto& root : mFileSysteams) root->CheckResVer();
}

bool FileSystemMgr::IsReady() const {
    // One unfinished root is enough for false. Before the roots are created the list is empty and
    // the answer is true.
    return !mFileSysteams.Any([](const auto& root) { return !root->IsReady(); });
}

bool FileSystemMgr::IsFileExists(const std::string& fileName) const {
    return mFileSysteams.Any([&](const auto& root) { return root->IsFileExists(fileName); });
}

int FileSystemMgr::GetFileSize(std::string_view fileName) const {
    // A name listed in several roots counts once for each, and an unlisted one adds 0. The sum is
    // kept in 64 bits because several `int` sizes together can exceed an `int`.
    int64_t size = 0;
    for (const auto& root : mFileSysteams)
        if (const Shared<FileSystemInfo> listed = root->FindFileInfo(fileName)) size += listed->size;
    return Numbers::Narrow(size);
}

// `successCB` says that the attempt is over, not that the file is there: it also runs for an
// unlisted name and after a failed download. For a file that needs no download it runs before this
// method returns, so callers must be ready for that.
void FileSystemMgr::LoadFile(EResDownloadDir dir, const std::string& fileName, OnFileDone successCB, int priority) {
    if (GetFileSystem(dir)->IsFileExists(fileName)) return successCB(fileName);
    // The stream can deny a file that the root then finds present; no download would ever call back for it.
    const Shared<DownloadFileInfo> download = GetFileSystem(dir)->DownloadFile(fileName, priority);
    // Null means that the root does not list the name, an empty `url` that the file is present.
    if (!download || download->url.empty()) return successCB(fileName);
    download->AddCallBack({this, [successCB, fileName] { successCB(fileName); }});
}

void FileSystemMgr::LoadFileFromDisk(const std::string& fileName, OnFileDone successCB, int priority) {
    LoadFile(ResourcesDisk, fileName, std::move(successCB), priority);
}

void FileSystemMgr::LoadFileFromLobby(const std::string& fileName, OnFileDone successCB, int priority) {
    LoadFile(ResourcesLobby, fileName, std::move(successCB), priority);
}

void FileSystemMgr::LoadFileFromAsset(const std::string& fileName, OnFileDone successCB, int priority) {
    LoadFile(ResourcesAsset, fileName, std::move(successCB), priority);
}

void FileSystemMgr::LoadFileFromInternal(const std::string& fileName, OnFileDone successCB, int priority) {
    LoadFile(ResourcesInternal, fileName, std::move(successCB), priority);
}

void FileSystemMgr::LoadFileFromWardrobe(const std::string& fileName, OnFileDone successCB, int priority) {
    LoadFile(ResourcesWardrobe, fileName, std::move(successCB), priority);
}

void FileSystemMgr::LoadFileFromDiskAB(const std::string& fileName, OnFileDone successCB, int priority) {
    LoadFile(ResourcesDiskAB, fileName, std::move(successCB), priority);
}

// Calls `cb` when the download ends, and for an unlisted name at once, with a failed record that
// carries the requested name as its `url`. A file that is present starts no download and brings no
// call.
void FileSystemMgr::DownloadFile(EResDownloadDir dir, const std::string& fileName, OnFileLoaded cb, int priority) {
    if (const Shared<DownloadFileInfo> download = GetFileSystem(dir)->DownloadFile(fileName, priority)) {
        if (!download->url.empty()) download->AddCallBack(std::move(cb));
        return;
    }
    const auto unlisted = MakeShared<DownloadFileInfo>();
    unlisted->url = fileName;
    unlisted->status = EResDownloadStatus::Failed;
    cb(unlisted);
}

// Asks all roots and returns how many downloads `cb` will hear from. If two roots list the name
// and neither has the file, the result is 2 and `cb` runs twice, while `downloads` has a single
// entry for the name.
int FileSystemMgr::DownloadFile(const std::string& fileName, Dict<std::string, Shared<DownloadFileInfo>>& downloads,
                                OnFileLoaded cb, int priority) {
    int count = 0;
    for (const auto& root : mFileSysteams) {
        const Shared<DownloadFileInfo> download = root->DownloadFile(fileName, priority);
        if (!download || download->url.empty()) continue;
        // Copied, not moved, as a later root may need it too.
        download->AddCallBack(cb);
        downloads.TryAdd(fileName, download);
        ++count;
    }
    return count;
}

// Stops at the first root that lists the name, even if the file is present there; the record
// returned then has an empty `url` and `cb` is not kept. Null means that no root lists it.
Shared<DownloadFileInfo> FileSystemMgr::TestDownloadFile(const std::string& fileName, OnFileLoaded cb, bool logUnlisted,
                                                         int priority) {
    for (const auto& root : mFileSysteams) {
        const Shared<DownloadFileInfo> download = root->DownloadFile(fileName, priority);
        if (!download) continue;
        if (!download->url.empty()) download->AddCallBack(std::move(cb));
        return download;
    }
    if (logUnlisted) Log::Error("#ERR# {} 不在表上，请验证资源与配置！", fileName);
    return {};
}

void FileSystemMgr::RemoveBookRes(std::string_view bookName) {
    for (const auto& root : mFileSysteams) root->RemoveBookRes(bookName);
}

void FileSystemMgr::CollectBookRes(std::string_view bookName, std::string_view subDir, FileInfoList& fileList) const {
    // Each root adds to the same list, so what the caller has already collected stays in it.
    for (const auto& root : mFileSysteams) root->NetList().CollectBookRes(bookName, subDir, fileList);
}

void FileSystemMgr::CollectEditorRoleRes(FileInfoList& fileList) const {
    diskFileSystem()->NetList().CollectEditorRoleRes(fileList);
}

void FileSystemMgr::CollectEditorBgRes(FileInfoList& fileList) const {
    diskFileSystem()->NetList().CollectEditorBgRes(fileList);
}

void FileSystemMgr::CollectEditorRoleOutfitRes(std::string_view roleName, FileInfoList& fileList) const {
    diskFileSystem()->NetList().CollectEditorRoleOutfitRes(roleName, fileList);
}

void FileSystemMgr::CollectBookList(List<std::string>& names) const {
    diskFileSystem()->NetList().CollectBookList(names);
}

void FileSystemMgr::CollectWardrobeDefaultRes(FileInfoList& fileList) const {
    wardrobeFileSystem()->NetList().CollectWardrobeDefaultRes(fileList);
}

Shared<Asset> FileSystemMgr::GetAsset(EAssetKind kind, const std::string& name) const {
    // The enum's order decides: of two roots that both have the name, the one with the lower
    // number answers.
    for (const auto& root : mFileSysteams)
        if (Shared<Asset> asset = root->stream().GetAsset(kind, name)) return asset;
    return {};
}

// One loop for all typed getters: the caller passes the stream's method, and the first result that
// is not null wins.
template <class T>
Shared<T> FileSystemMgr::FirstOf(Shared<T> (BaseStream::*getter)(const std::string&), const std::string& name) const {
    for (const auto& root : mFileSysteams)
        if (Shared<T> found = (root->stream().*getter)(name)) return found;
    return {};
}

Shared<FontAsset> FileSystemMgr::FontOf(Shared<FontAsset> (BaseStream::*getter)(const std::string&),
                                        const std::string& name) const {
    for (const auto& root : mFileSysteams)
        if (root->stream().FindStream(name)) return (root->stream().*getter)(name);
    return FirstOf(getter, name);
}

Shared<Template> FileSystemMgr::GetBlueprint(const std::string& name) const {
    return FirstOf(&BaseStream::GetBlueprint, name);
}

Shared<TextAsset> FileSystemMgr::GetText(const std::string& name) const {
    return FirstOf(&BaseStream::GetText, name);
}

Shared<Texture> FileSystemMgr::GetTexture(const std::string& name) const {
    return FirstOf(&BaseStream::GetTexture, name);
}

Shared<AudioClip> FileSystemMgr::GetSound(const std::string& name) const {
    return FirstOf(&BaseStream::GetSound, name);
}

Shared<Material> FileSystemMgr::GetMaterial(const std::string& name) const {
    return FirstOf(&BaseStream::GetMaterial, name);
}

Shared<Sprite> FileSystemMgr::GetSprite(const std::string& name) const {
    return FirstOf(&BaseStream::GetSprite, name);
}

Shared<Atlas> FileSystemMgr::GetSpriteAtlas(const std::string& name) const {
    return FirstOf(&BaseStream::GetSpriteAtlas, name);
}

Shared<FontAsset> FileSystemMgr::GetFont(const std::string& name) const {
    return FontOf(&BaseStream::GetFont, name);
}

Shared<FontAsset> FileSystemMgr::GetTMPFont(const std::string& name) const {
    return FontOf(&BaseStream::GetTMPFont, name);
}

// This getter and the ones below ask one fixed root; if it has nothing, the others are not tried.
Shared<FontAsset> FileSystemMgr::GetFontFromAssets(const std::string& name) const {
    return assetFileSystem()->stream().GetFont(name);
}

Shared<FontAsset> FileSystemMgr::GetFontFromInternal(const std::string& name) const {
    return internalFileSystem()->stream().GetFont(name);
}

Shared<Sprite> FileSystemMgr::GetSpriteFromDisk(const std::string& name) const {
    return diskFileSystem()->stream().GetSprite(name);
}

Shared<Sprite> FileSystemMgr::GetSpriteFromAssets(const std::string& name) const {
    return assetFileSystem()->stream().GetSprite(name);
}

Shared<Sprite> FileSystemMgr::GetSpriteFromInternal(const std::string& name) const {
    return internalFileSystem()->stream().GetSprite(name);
}

Shared<Atlas> FileSystemMgr::GetSpriteAtlasFromInternal(const std::string& name) const {
    return internalFileSystem()->stream().GetSpriteAtlas(name);
}

Shared<Atlas> FileSystemMgr::GetSpriteAtlasFromStatic(const std::string& name) const {
    return staticFileSystem()->stream().GetSpriteAtlas(name);
}

Shared<TextAsset> FileSystemMgr::GetText(const std::string& name, EResDownloadDir dir) const {
    return GetFileSystem(dir)->stream().GetText(name);
}

void FileSystemMgr::UnloadAll(bool isUnloadAssets) {
    // Unloads the streams alone: the roots, their file lists and the texts waiting to be saved
    // stay as they are.
    for (const auto& root : mFileSysteams) root->stream().UnloadAll(isUnloadAssets);
}

} // namespace Zandrel
