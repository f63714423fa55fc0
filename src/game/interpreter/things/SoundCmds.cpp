/*
 * Plays, stops and fades the story's audio. Music and sounds share one loader call and are told
 * apart by a flag, while a repeat count says how long they run. Starting music also writes its
 * name into the story state. Before reading, the play commands can name the resource they need and
 * check that the book's list and the device hold it.
 */
#include "game/interpreter/things/SoundCmds.h"

#include "game/interpreter/Reading.h"
#include "game/kernel/device/SoundManager.h"
#include "game/reader/resources/BookResLoader.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/resources/FileSystem.h"
#include "game/resources/FileSystemMgr.h"
#include "game/script/BookContext.h"

namespace Zandrel {

namespace {

// Passed to the loader to say which of the two kinds a play or stop call means.
constexpr bool Music = true;
constexpr bool Sound = false;
/// Music plays until it is stopped or replaced.
constexpr int Endless = 0;

/// Reports a name that the book's list lacks, or whose file the device lacks.
void CheckAudio(const BookScriptCmd& cmd, std::string_view kind, const std::string& name) {
    // Sounds are looked up under the music directory too. A name missing from the list ends the
    // check here, so each name reports one error at most.
    const auto row = BookContext::Current().configResList.FindRes(EResSubDir::music, name);
    if (!row) return cmd.LogError(Engine::Format("{0} {1} not in config!", kind, name));
    const auto files = FileSystemMgr::Get();
    // Without a file system manager the file counts as missing and is reported.
    const Ref<FileSystem> disk = files ? files->diskFileSystem() : Ref<FileSystem>();
    if (!disk || !disk->IsFileExists(row->LocalPath())) cmd.LogError("sound not found:" + name);
}

} // namespace

std::string BookScriptCmd_PlayMusic::Format() const {
    return Engine::Format("*play music {0}", musicName);
}

void BookScriptCmd_PlayMusic::Begin() {
    // Replaces the name recorded before, so the state holds one piece of music at a time.
    Reading::State().musicRes = musicName;
    Reading::Resources().PlayMusic(musicName, Endless, Music);
}

std::optional<BookResListBuilder::Info> BookScriptCmd_PlayMusic::FetchResInfo() {
    return Reading::Need(EStoryResType::Sound, Reading::Resources().MusicResName(musicName));
}

void BookScriptCmd_PlayMusic::CheckResExist() {
    CheckAudio(*this, "music", musicName);
}

std::string BookScriptCmd_PlaySound::Format() const {
    // A single play leaves the count out: "bell" once prints "*play sound bell", three times
    // "*play sound bell 3".
    if (count == 1) return Engine::Format("*play sound {0}", soundName);
    return Engine::Format("*play sound {0} {1}", soundName, count);
}

void BookScriptCmd_PlaySound::Begin() {
    // The count goes where music passes Endless, so a count of 0 means the same to the loader as
    // endless play.
    Reading::Resources().PlayMusic(soundName, count, Sound);
}

std::optional<BookResListBuilder::Info> BookScriptCmd_PlaySound::FetchResInfo() {
    return Reading::Need(EStoryResType::Sound, Reading::Resources().MusicResName(soundName));
}

void BookScriptCmd_PlaySound::CheckResExist() {
    CheckAudio(*this, "sound", soundName);
}

void BookScriptCmd_StopMusic::Begin() {
    Reading::Resources().StopAudio(Music);
}

void BookScriptCmd_StopSound::Begin() {
    Reading::Resources().StopAudio(Sound);
}

std::string BookScriptCmd_MusicVolume::Format() const {
    return Engine::Format("*music volume {0}({1})", value, time);
}

void BookScriptCmd_MusicVolume::Begin() {
    const auto sound = SoundManager::Get();
    // With no sound manager or no music source, the fade is skipped silently.
    if (sound && sound->m_music) sound->m_music->AdjustVolumn(value, time);
}

} // namespace Zandrel
