#pragma once

// What stands behind sources and streams. Only this module includes it.

#include <deque>
#include <mutex>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SampleReader.h"

namespace Engine {

/// One sound in the mix: a clip, or without one a stream. The device's thread reads it, so hold `Mixer::Lock`.
struct Voice {
    /// Adds the next stretch to the mix.
    void MixInto(std::span<float> samples);
    /// Lets the time pass unheard.
    void Skip(double seconds);

    Ref<AudioSource> source;
    Shared<AudioClip> clip;
    std::deque<Vec2> queue;
    float volume = 1;
    float volumeScale = 1;
    bool loop = false;
    bool oneShot = false;
    bool paused = false;
    bool ended = false;

private:
    bool NextFrame(Vec2& frame);
    bool NextClipFrame(Vec2& frame);

    std::unique_ptr<SampleReader> m_reader;
    /// The output lies `m_between` of the way from one of the clip's frames to the next.
    Vec2 m_before, m_after;
    float m_between = 2;
    std::optional<float> m_lastGain;
    double m_seconds = 0;
};

namespace Mixer {

std::unique_lock<std::mutex> Lock();
/// The voice stays in the mix until it has ended.
void Add(std::shared_ptr<Voice> voice);
void StopClips();

} // namespace Mixer
} // namespace Engine
