/*
 * Brings wardrobe packs up to date with a chain of steps driven by the RunSegments routine. A step
 * does its work and calls Next, at once or from a later callback, and the routine waits frame by
 * frame until then. CheckLocal fills listZipName, CountLocalFile splits that into whole packs and
 * single files, DownLoadZip fetches both, UnZip unpacks the whole packs, and Finish saves the
 * local list and calls back. Steps with nothing to do are passed over by jumping straight to
 * Finish.
 */
#include "game/wardrobe/downloads/WardrobeDownloadZip.h"

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/kernel/util/UtilZip.h"
#include "game/net/records/social/WardrobeRecords.h"
#include "game/resources/FileSystem.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResDownloadList.h"
#include "game/resources/ResourceHelpers.h"
#include "game/wardrobe/WardrobeMgr.h"

namespace Zandrel {
namespace {

// Name and md5 must both agree, so a file whose content has changed counts as missing. A null list
// matches nothing.
const FileSystemInfo* Matching(const FileInfoList* entries, const FileSystemInfo& wanted) {
    if (!entries) return nullptr;
    for (const Shared<FileSystemInfo>& entry : *entries)
        if (entry->fileName == wanted.fileName && entry->md5 == wanted.md5) return entry.Get();
    return nullptr;
}

} // namespace

REGISTER_COMPONENT(WardrobeDownloadZip)

bool WardrobeDownloadZip::PrefersWholePack(int total, int totalSize, int missing, int missingSize) {
    // Halves are taken as doubles because integer division would round them down: 2 missing of 5
    // is below 2.5 and not many, while 5 / 2 would give 2 and make it so.
    const bool manyMissing = missing >= total / 2.0;
    const bool muchMissing = missingSize >= totalSize / 2.0;
    if (manyMissing && muchMissing) return true;
    if (!manyMissing && !muchMissing) return false;
    // Reached when count and size disagree. With 6 of 10 files missing but 600000 of 10000000
    // bytes, the average is 100000, within the limit, so the pack comes whole; 2 missing files of
    // 6000000 bytes average 3000000 and come singly. Zero missing files get here when the total
    // size is 0, hence the guard on the division.
    const int average = missing == 0 ? 0 : missingSize / missing;
    return average <= DOWNLOAD_AVERAGE_SIZE;
}

void WardrobeDownloadZip::StartDownload(Action<> finished) {
    finishCB = std::move(finished);
    wardrobeFS = FileSystemMgr::Get()->wardrobeFileSystem();
    curZipSegment = EWardrobeZipSegment::CheckLocal;
    dicLocalZip = wardrobeFS->GetDicZipInfo_Local();
    dicNetZip = wardrobeFS->GetDicZipInfo_Net();
    m_run.Stop();
    m_run = StartRoutine(RunSegments());
}

Routine WardrobeDownloadZip::RunSegments() {
    while (curZipSegment != EWardrobeZipSegment::Count) {
        // Must be cleared before the step starts: CheckLocal, for one, calls Next before it
        // returns, and clearing the flag afterwards would leave the routine waiting forever.
        segmentFinish = false;
        switch (curZipSegment) {
            case EWardrobeZipSegment::CheckLocal: CheckLocal(); break;
            case EWardrobeZipSegment::CountLocalFile: CountLocalFile(); break;
            case EWardrobeZipSegment::DownLoadZip: DownLoadZip(); break;
            case EWardrobeZipSegment::UnZip:
                m_unzip.Stop();
                m_unzip = StartRoutine(UnZip());
                break;
            case EWardrobeZipSegment::Finish: Finish(); break;
            case EWardrobeZipSegment::Count: break;
        }
        while (!segmentFinish) co_await NextFrame();
    }
}

void WardrobeDownloadZip::Next(EWardrobeZipSegment segment) {
    curZipSegment = segment;
    segmentFinish = true;
}

// A pack name comes from the service and the list: one that would lead out of the wardrobe's folder is skipped.
void WardrobeDownloadZip::CheckLocal() {
    for (const WardrobeZipInfo& zip : WardrobeMgr::Get()->GetZipInfoList()) {
        if (!ResourceHelpers::IsSafeName(zip.zipName)) {
            Log::Error("The wardrobe pack \"{}\" is skipped: its name is not safe", zip.zipName);
            continue;
        }
        const std::string file = zip.zipName + ".zip";
        const Shared<FileSystemInfo> remote = wardrobeFS->FindFileInfo(file);
        const Shared<FileSystemInfo> local = wardrobeFS->FindLocalFileInfo(file);
        // A pack is held when both lists know it with the same md5. One that the net list lacks is
        // therefore listed too, but Finish records nothing for it.
        const bool held = remote && local && remote->md5 == local->md5;
        if (!held && !listZipName.Contains(zip.zipName)) listZipName.push_back(zip.zipName);
    }
    Next(listZipName.empty() ? EWardrobeZipSegment::Finish : EWardrobeZipSegment::CountLocalFile);
}

void WardrobeDownloadZip::CountLocalFile() {
    for (const std::string& name : listZipName) {
        const Shared<FileInfoList>* remote = dicNetZip.Find(name);
        if (!remote) continue;
        const Shared<FileInfoList>* local = dicLocalZip.Find(name);
        if (!local) {
            // Pack groups are looked up by the bare name, while the download needs the file name
            // with its ending. With no local group there is nothing to compare, so the pack comes
            // whole.
            listNeedZipName.push_back(name + ".zip");
            continue;
        }
        int size = 0, missing = 0, missingSize = 0;
        List<std::string> missingNames;
        for (const Shared<FileSystemInfo>& entry : **remote) {
            size += entry->size;
            if (Matching(local->Get(), *entry)) continue;
            ++missing;
            missingSize += entry->size;
            missingNames.push_back(entry->fileName);
        }
        // The choice is made pack by pack, so one run can fetch some packs whole and just the
        // missing files of others.
        if (PrefersWholePack((*remote)->Count(), size, missing, missingSize))
            listNeedZipName.push_back(name + ".zip");
        else
            listNeedFileName.Append(missingNames);
    }
    const bool anything = !listNeedZipName.empty() || !listNeedFileName.empty();
    Next(anything ? EWardrobeZipSegment::DownLoadZip : EWardrobeZipSegment::Finish);
}

void WardrobeDownloadZip::DownLoadZip() {
    mResDownloadList = MakeShared<ResDownloadList>();
    for (const std::string& name : listNeedFileName) mResDownloadList->AddFile(name);
    for (const std::string& name : listNeedZipName) mResDownloadList->AddFile(name);
    // The callback belongs to the whole list, not to a file, so the chain moves on once, when the
    // list reports back.
    mResDownloadList->DownloadStart({this, [this] { Next(EWardrobeZipSegment::UnZip); }});
}

Routine WardrobeDownloadZip::UnZip() {
    const std::string folder = Files::Join(Paths::Data(), "ResourcesWardrobe");
    for (const std::string& name : listNeedZipName) {
        const std::string pack = Files::Join(folder, name);
        bool done = false;
        bool unzipped = false;
        // The lambda writes to locals by reference. They stay alive because the routine does not
        // leave this pass of the loop until done is set.
        UtilZip::UnzipFile(pack, folder, nullptr, {}, {this, [&](bool ok) {
                                                           unzipped = ok;
                                                           done = true;
                                                       }});
        while (!done) co_await NextFrame();
        if (!unzipped) {
            Log::Error("解压zip包失败：{}", pack);
            continue;
        }
        // Cuts the four characters of ".zip" to get back the key of the net groups: "a1.zip"
        // becomes "a1".
        const std::string stem = name.substr(0, name.size() - 4);
        if (const Shared<FileInfoList>* entries = dicNetZip.Find(stem))
            for (const Shared<FileSystemInfo>& entry : **entries)
                wardrobeFS->AddLocalFileInfo(entry->fileName, entry->size, entry->md5, entry->lastWriteTime, 0, stem);
    }
    Next(EWardrobeZipSegment::Finish);
}

void WardrobeDownloadZip::Finish() {
    for (const std::string& name : listZipName)
        if (const Shared<FileSystemInfo> remote = wardrobeFS->FindFileInfo(name + ".zip"))
            wardrobeFS->AddLocalFileInfo(remote->fileName, remote->size, remote->md5, remote->lastWriteTime, 0,
                                         remote->zipName);
    // Saved after the additions of both UnZip and this step, so one write covers them.
    wardrobeFS->SaveLocalFileList();
    Next(EWardrobeZipSegment::Count);
    // The callback is moved out before it is called, so it runs once, and one that it sets in its
    // place is not wiped afterwards.
    if (Action<> finished = std::exchange(finishCB, {})) finished();
}

} // namespace Zandrel
