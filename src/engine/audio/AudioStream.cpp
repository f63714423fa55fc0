/*
 * Feeds sound to the mixer through one voice without a clip, which plays from its queue. The voice
 * joins the mix at construction and stays until the destructor marks it ended. Every access takes
 * the mixer's lock, as the device's thread empties the same queue.
 */
#include "engine/audio/AudioStream.h"

#include "engine/audio/Mixer.h"

namespace Engine {

AudioStream::AudioStream() : m_voice(std::make_shared<Voice>()) {
    Mixer::Add(m_voice);
}

AudioStream::~AudioStream() {
    const auto lock = Mixer::Lock();
    m_voice->ended = true;
}

void AudioStream::Push(std::span<const float> samples) {
    const auto lock = Mixer::Lock();
    // A left sample without its right one at the end is dropped.
    for (std::size_t i = 0; i + 1 < samples.size(); i += Audio::Channels)
        m_voice->queue.push_back({samples[i], samples[i + 1]});
}

float AudioStream::QueuedSeconds() const {
    const auto lock = Mixer::Lock();
    // The queue holds left and right pairs, so 22050 entries are half a second.
    return static_cast<float>(m_voice->queue.size()) / Audio::SampleRate;
}

void AudioStream::Clear() {
    const auto lock = Mixer::Lock();
    m_voice->queue.clear();
}

void AudioStream::SetVolume(float volume) {
    const auto lock = Mixer::Lock();
    m_voice->volume = Clamp01(volume);
}

void AudioStream::SetPaused(bool paused) {
    const auto lock = Mixer::Lock();
    m_voice->paused = paused;
}

} // namespace Engine
