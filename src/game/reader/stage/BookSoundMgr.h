#pragma once

#include "game/kernel/SingletonObject.h"

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Zandrel {

/// The story's music and sounds: fetches the clips, keeps them for the scene, and lowers the music while sounds play.
/// File names are resource paths; `BookResLoader::PlayMusic` takes the names that scripts use.
class BookSoundMgr : public SingletonObject<BookSoundMgr> {
public:
    struct ClipInfo;
    using OnCB = Action<const ClipInfo&>;

    struct ClipInfo {
        std::string fileName;
        /// Empty while it loads.
        Shared<AudioClip> audioClip;
        List<OnCB> cb;
    };

    /// False when the file cannot be had. `times` counts for sounds only. Music that a later play or stop overtakes
    /// before it has loaded is dropped.
    bool DownLoadAndPlay(const std::string& fileName, int times, bool isMusic);
    void LoadAndPlay(const std::string& fileName, int times, bool isMusic);
    /// Calls back once the clip is loaded: at once if it is, never if that fails.
    void PlayClip(const std::string& fileName, OnCB callback);
    void Play(const Shared<AudioClip>& clip, int times, bool isMusic);
    /// The music, or else every sound.
    void StopAudio(bool isMusic);

private:
    struct SoundTask {
        void PlayOneShot();

        Shared<AudioClip> mSoundClip;
        int mSoundTimes = 0;
        Ref<AudioSource> mAudioSource;
    };

    void OnFrame() override;
    void CoLoadSound(const Shared<ClipInfo>& clipInfo);
    /// Takes the turn of a request, and gives the test of whether it is still wanted.
    std::function<bool()> NewRequest(bool isMusic);

    /// The newest first.
    List<SoundTask> mSoundTaskList;
    Dict<std::string, Shared<ClipInfo>> mClipList;
    int m_musicRequest = 0;
};

} // namespace Zandrel
