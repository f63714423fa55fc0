/*
 * Resolves a music name to a clip and puts it on the shared music source. A request goes through
 * the cache, or else through the file download and the clip loading, to playback. Each later stage
 * compares the name it captured with `musicName`, which a newer request overwrites and `Stop`
 * clears. A clip that loads too late can therefore still enter the cache, but it does not change
 * what is heard.
 */
#include "game/widgets/items/RefreshPlayMusicControl.h"

#include "engine/audio/AudioSource.h"
#include "engine/io/Files.h"
#include "game/kernel/device/SoundManager.h"
#include "game/resources/FileSystemMgr.h"

namespace Zandrel {

REGISTER_COMPONENT(RefreshPlayMusicControl)

namespace {

constexpr auto MusicFolder = "Books/common/music/";
constexpr auto LoadFailed = "#ERR# Load audio failed:{0}";

} // namespace

bool RefreshPlayMusicControl::RefreshMusic(const std::string& name) {
    if (name.empty()) return true;
    // Set before the cache lookup, so that a cached hit also outdates a download still under way.
    musicName = name;
    if (!Files::StaysInside(name)) {
        Log::Error(LoadFailed, GetFilePath(name));
        return true;
    }
    if (const Shared<AudioClip> clip = clipDic.Get(name)) {
        Play(clip);
        return true;
    }
    FileSystemMgr::Get()->LoadFileFromDisk(MusicFolder + name, {this, [this, name] { PlayMusic(name); }});
    return false;
}

std::string RefreshPlayMusicControl::GetFilePath(const std::string& name) {
    // A name without an extension gets one: "theme" becomes "theme.mp3", while "theme.ogg" stays
    // as it is.
    return Concat(FileSystemMgr::Get()->diskFileSystem()->GetFileStreamPath(), MusicFolder, name,
                  Files::ExtensionOf(name).empty() ? ".mp3" : "");
}

void RefreshPlayMusicControl::PlayMusic(const std::string& name) {
    if (name != musicName || !OwnNode().IsActive()) return;
    AudioClip::LoadFile(GetFilePath(name),
                        {this, [this, name](Shared<AudioClip> clip, const std::string&) { OnClipLoaded(name, clip); }});
}

void RefreshPlayMusicControl::OnClipLoaded(const std::string& name, const Shared<AudioClip>& clip) {
    if (!clip) return Log::Error(LoadFailed, GetFilePath(name));
    if (!OwnNode().IsActive()) return Log::Error("#ERR# sceneNode Lost!");
    // Kept even if another name is wanted by now, so that asking for this one again plays it at
    // once.
    clipDic.Set(name, clip);
    if (name == musicName) Play(clip);
}

void RefreshPlayMusicControl::Play(const Shared<AudioClip>& clip) {
    const Ref<AudioSource> source = SoundManager::Get()->m_music->GetAudioSource();
    source->SetClip(clip);
    source->Play();
}

void RefreshPlayMusicControl::Stop() {
    musicName.clear();
    if (!SoundManager::Get()) return;
    const Shared<AudioLocalSwitch> music = SoundManager::Get()->m_music;
    if (const Ref<AudioSource> source = music->GetAudioSource(); source && source->Clip()) music->Stop();
}

} // namespace Zandrel
