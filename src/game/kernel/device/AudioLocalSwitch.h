#pragma once

#include "game/playerdata/LocalSwitch.h"

namespace Engine {
class AudioSource;
}

namespace Zandrel {

/// A channel of sound with the player's switch for it. Switched off, it plays on in silence.
class AudioLocalSwitch : public LocalSwitch {
public:
    AudioLocalSwitch(std::string key, bool defaultValue, bool isUser, Ref<AudioSource> source);

    /// Also ends the channel's changes of volume; a fade-out is finished.
    void Set(bool state) override;

    /// The channel's own source. A running fade-out is finished first, so it is ready for the next clip.
    Ref<AudioSource> GetAudioSource();
    /// A source that is idle, a new one while the channel may still grow, or else its own.
    Ref<AudioSource> GetOrCreateNotPlayAudioSource();

    /// These two do nothing while the switch is off.
    void AdjustVolumn(float endVolume, float seconds, Action<> completed = {});
    /// Fades out, stops, and puts the volume back.
    void DoFadeStop(float seconds);
    void Stop();

private:
    static constexpr int m_maxSourceCount = 3;

    void ApplyState();
    void FinishFadeStop();
    /// Ends the sources' tweens too.
    void SetVolume(float volume);

    /// The channel's own source, then the copies made of it.
    List<Ref<AudioSource>> m_sourceSounds;
    /// The volume from before the fade-out, while one runs.
    std::optional<float> fadeStopVolumn;
};

} // namespace Zandrel
