#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {

struct Voice;

/// Plays one clip of its own, and any number of one-shots over it. Everything stops when it is deactivated, and nothing
/// starts until it is active again. A clone has the settings but not what is playing.
class AudioSource : public Component {
public:
    Shared<AudioClip> Clip() const { return m_clip; }
    /// Stops the clip before, if it is another.
    void SetClip(Shared<AudioClip> clip);
    bool IsLooping() const { return m_loop; }
    void SetLoop(bool loop);
    /// From 0 to 1; it holds for the one-shots too.
    float Volume() const { return m_volume; }
    void SetVolume(float volume);
    bool IsMuted() const { return m_mute; }
    void SetMute(bool mute);

    /// Plays the clip from its start.
    void Play();
    void PlayOneShot(Shared<AudioClip> clip, float volumeScale = 1);
    /// These three take in the one-shots.
    void Stop();
    void Pause();
    void Resume();
    /// True while the clip or any one-shot is sounding, however quietly.
    bool IsPlaying() const;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void Start(Shared<AudioClip> clip, bool oneShot, float volumeScale);
    void StopOwnClip();
    void PassSettingsOn();

    Shared<AudioClip> m_clip;
    float m_volume = 1;
    bool m_loop = false;
    bool m_mute = false;
    bool m_playOnActivation = false;
    FIELDS(AudioSource, m_clip, m_volume, m_loop, m_mute, m_playOnActivation)

    List<std::shared_ptr<Voice>> m_voices;
};

} // namespace Engine
