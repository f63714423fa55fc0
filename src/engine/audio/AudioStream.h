#pragma once

#include <memory>
#include <span>

namespace Engine {

struct Voice;

/// Sound that is handed over piece by piece, such as a video's. It plays what it has, and is silent when that runs out.
/// Any thread may use it.
class AudioStream {
public:
    AudioStream();
    AudioStream(const AudioStream&) = delete;
    ~AudioStream();

    /// Left and right in turn, from -1 to 1, at `Audio::SampleRate`.
    void Push(std::span<const float> samples);
    /// How much is still to be heard.
    float QueuedSeconds() const;
    void Clear();
    void SetVolume(float volume);
    void SetPaused(bool paused);

private:
    std::shared_ptr<Voice> m_voice;
};

} // namespace Engine
