#pragma once

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Action.h"

namespace Engine {

class SampleReader;

/// A sound or a piece of music. An MP3 stays compressed and is decoded as it plays, so a long one takes little memory.
class AudioClip : public Asset {
public:
    static constexpr EAssetKind Kind = EAssetKind::Sound;

    /// Throws `Error` when the bytes hold no MPEG audio. Usable on any thread.
    static Shared<AudioClip> FromMp3(std::string name, std::string bytes);
    /// One channel, from -1 to 1.
    static Shared<AudioClip> FromSamples(std::string name, std::vector<float> samples, int sampleRate);
    /// Reads an MP3 in the background. `done` is given the clip, named after the file; or none and the reason.
    static void LoadFile(std::string path, Action<Shared<AudioClip>, const std::string&> done);

    /// In seconds.
    float Length() const { return m_length; }
    /// For the mixer: a reader at the clip's start, which must not outlive the clip.
    std::unique_ptr<SampleReader> Open() const;

private:
    std::string m_mp3;
    std::vector<float> m_samples;
    int m_sampleRate = 0;
    float m_length = 0;
};

/// A sound's resource path. An empty text gives no clip.
bool ParseValue(std::string_view text, Shared<AudioClip>& value);

} // namespace Engine
