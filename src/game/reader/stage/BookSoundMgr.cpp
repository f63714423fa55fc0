/*
 * Takes a file name through download, loading and playing, each step handing on to the next by
 * callback. A clip is loaded once and kept in `mClipList`, where requests made during the load
 * wait together. Music replaces the clip of its source, while sounds become tasks that `OnFrame`
 * starts, repeats and clears away. For music, starting or stopping moves `m_musicRequest` on, and
 * a callback that holds an older number does nothing.
 */
#include "game/reader/stage/BookSoundMgr.h"

#include "engine/audio/AudioSource.h"
#include "game/kernel/device/SoundManager.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/streams/DiskStream.h"

namespace Zandrel {
namespace {

constexpr float LoweredVolume = 0.3f;
constexpr float LowerSeconds = 0.5f;
constexpr float RestoreSeconds = 1;

void RestoreMusic() {
    SoundManager::Get()->m_music->AdjustVolumn(1, RestoreSeconds);
}

} // namespace

REGISTER_COMPONENT(BookSoundMgr)

bool BookSoundMgr::DownLoadAndPlay(const std::string& fileName, int times, bool isMusic) {
    const auto disk = FileSystemMgr::Get()->diskFileSystem();
    if (disk->IsFileExists(fileName)) {
        LoadAndPlay(fileName, times, isMusic);
        return true;
    }
    const auto download = disk->DownloadFile(fileName);
    if (!download || download->url.empty()) return false;
    // The test is made now, not on arrival, so that music asked for during the download wins over
    // this.
    download->AddCallBack({this, [=, this, isWanted = NewRequest(isMusic)] {
                               if (isWanted()) LoadAndPlay(fileName, times, isMusic);
                           }});
    return true;
}

void BookSoundMgr::LoadAndPlay(const std::string& fileName, int times, bool isMusic) {
    PlayClip(fileName, {this, [=, this, isWanted = NewRequest(isMusic)](const ClipInfo& info) {
                            if (isWanted()) Play(info.audioClip, times, isMusic);
                        }});
}

// A sound is wanted whatever follows. Music gets the next number: if two requests take 4 and 5,
// the clip for 4 finds 5 in the member and is dropped.
std::function<bool()> BookSoundMgr::NewRequest(bool isMusic) {
    if (!isMusic) return [] { return true; };
    return [this, request = ++m_musicRequest] { return request == m_musicRequest; };
}

void BookSoundMgr::PlayClip(const std::string& fileName, OnCB callback) {
    if (const auto known = mClipList.Get(fileName)) {
        if (known->audioClip) return callback(*known);
        return known->cb.push_back(std::move(callback));
    }
    CoLoadSound(mClipList.Add(fileName, MakeShared<ClipInfo>(ClipInfo{fileName, {}, {std::move(callback)}})));
}

void BookSoundMgr::CoLoadSound(const Shared<ClipInfo>& clipInfo) {
    const std::string path = DiskStream().GetFilePath(clipInfo->fileName, ".mp3");
    const auto onLoaded = [this, clipInfo, path](Shared<AudioClip> clip, const std::string& fault) {
        if (!clip) {
            Log::Error("Load audio failed:{0} , webRequest={1}", path, fault);
            // Without the entry the next request for this file tries again; the callbacks waiting
            // in it go uncalled.
            mClipList.Remove(clipInfo->fileName);
            return;
        }
        // The clip is set and the list emptied before the calls, so a callback that asks for the
        // same file is served at once and does not change the list being walked.
        clipInfo->audioClip = std::move(clip);
        for (const OnCB& callback : std::exchange(clipInfo->cb, {})) callback(*clipInfo);
    };
    AudioClip::LoadFile(path, {this, onLoaded});
}

void BookSoundMgr::Play(const Shared<AudioClip>& clip, int times, bool isMusic) {
    const auto channels = SoundManager::Get();
    if (!channels) return;
    if (isMusic) {
        ++m_musicRequest;
        const auto source = channels->m_music->GetAudioSource();
        source->Stop();
        source->SetClip(clip);
        source->Play();
    } else {
        channels->m_music->AdjustVolumn(LoweredVolume, LowerSeconds);
        mSoundTaskList.Insert(0, {clip, times});
    }
}

void BookSoundMgr::StopAudio(bool isMusic) {
    const auto channels = SoundManager::Get();
    if (!channels) return;
    if (isMusic) {
        ++m_musicRequest;
        channels->m_music->Stop();
    } else {
        channels->m_sound->Stop();
        mSoundTaskList.clear();
        RestoreMusic();
    }
}

// Walks from the back, so a removal leaves the indexes still to come valid. With `mSoundTimes` at
// 2 a task plays, waits, plays again, waits, and is then removed; at 0 it goes without a sound.
void BookSoundMgr::OnFrame() {
    for (int i = mSoundTaskList.Count() - 1; i >= 0; --i) {
        SoundTask& task = mSoundTaskList[i];
        if (!task.mAudioSource) task.mAudioSource = SoundManager::Get()->m_sound->GetOrCreateNotPlayAudioSource();
        if (task.mAudioSource->IsPlaying()) continue;
        if (task.mSoundTimes >= 1) {
            task.PlayOneShot();
            continue;
        }
        mSoundTaskList.RemoveAt(i);
        // Sounds may overlap, so the music rises only when the last task is gone.
        if (mSoundTaskList.empty()) RestoreMusic();
    }
}

void BookSoundMgr::SoundTask::PlayOneShot() {
    mAudioSource->PlayOneShot(mSoundClip);
    --mSoundTimes;
}

} // namespace Zandrel
