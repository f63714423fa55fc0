/*
 * Keeps the list of sounding voices and adds them up for the device. With a device, its thread
 * pulls samples through `Audio::Mix`, which moves each voice on; without one, `Advance` lets the
 * frame's time pass instead. One lock guards the list and the voices' state, and ended voices are
 * erased in `Advance`, not while mixing.
 */
#include "engine/audio/Mixer.h"

#include "engine/core/Time.h"
#include "engine/scene/Loop.h"

namespace Engine {
namespace {

struct Mix {
    std::mutex mutex;
    List<std::shared_ptr<Voice>> voices;
};

/// Never destroyed: the device's thread may run until the process ends.
Mix& TheMix() {
    static Mix& mix = *new Mix;
    return mix;
}

void Advance() {
    // With a device the mixing itself moves the voices on, so skipping too would count the time
    // twice.
    const bool unheard = !Audio::HasDevice() && !Loop::IsPaused();
    const auto lock = Mixer::Lock();
    for (const auto& voice : TheMix().voices)
        if (unheard && !voice->paused) voice->Skip(Time::UnscaledDelta());
    TheMix().voices.RemoveIf([](const auto& voice) { return voice->ended; });
}

[[maybe_unused]] const bool s_joined =
    Loop::Join(EPhase::Input, Advance) && Loop::Join(EPhase::Reset, Mixer::StopClips);

} // namespace

void Voice::MixInto(std::span<float> samples) {
    // A change of volume is spread over the stretch, or fades would crackle.
    const float gain = volume * volumeScale;
    // The first stretch has no last gain and starts at its full one. Later, going from 1 to 0.5
    // over 2048 samples, the factor is 0.75 at sample 1024.
    const float startGain = std::exchange(m_lastGain, gain).value_or(gain);
    Vec2 frame;
    for (std::size_t i = 0; i + 1 < samples.size() && NextFrame(frame); i += Audio::Channels) {
        frame = frame * Lerp(startGain, gain, static_cast<float>(i) / samples.size());
        samples[i] += frame.x;
        samples[i + 1] += frame.y;
    }
}

bool Voice::NextFrame(Vec2& frame) {
    if (clip) return NextClipFrame(frame);
    if (queue.empty()) return false;
    frame = queue.front();
    queue.pop_front();
    return true;
}

bool Voice::NextClipFrame(Vec2& frame) {
    if (!m_reader) m_reader = clip->Open();
    // `m_between` starts at 2, so the first call reads two frames and gives the first. A clip at
    // 22050 then steps by 0.5: first frame, midpoint, second frame.
    for (; m_between >= 1; --m_between) {
        m_before = m_after;
        if (m_reader->Read(m_after)) continue;
        if (loop) m_reader->Rewind();
        // A looping clip that yields nothing even after the rewind ends, or this would never
        // finish.
        ended = !loop || !m_reader->Read(m_after);
        if (ended) return false;
    }
    frame = Lerp(m_before, m_after, m_between);
    m_between += static_cast<float>(m_reader->sampleRate) / Audio::SampleRate;
    return true;
}

void Voice::Skip(double seconds) {
    if (!clip) {
        // No more is taken than is queued, as erasing past the end is undefined.
        const auto frames = std::min<std::size_t>(queue.size(), std::lround(seconds * Audio::SampleRate));
        queue.erase(queue.begin(), queue.begin() + frames);
        return;
    }
    m_seconds += seconds;
    if (m_seconds < clip->Length()) return;
    m_seconds = 0;
    ended = ended || !loop;
}

// The mutex is not recursive: code that holds the lock must not call anything that takes it, such
// as `Add` or `StopClips`.
std::unique_lock<std::mutex> Mixer::Lock() {
    return std::unique_lock(TheMix().mutex);
}

void Mixer::Add(std::shared_ptr<Voice> voice) {
    const auto lock = Lock();
    TheMix().voices.push_back(std::move(voice));
}

// Streams have no clip and play on.
void Mixer::StopClips() {
    const auto lock = Lock();
    for (const auto& voice : TheMix().voices)
        if (voice->clip) voice->ended = true;
}

List<Audio::PlayingSound> Audio::Playing() {
    const auto lock = Mixer::Lock();
    List<PlayingSound> sounds;
    for (const auto& voice : TheMix().voices)
        if (voice->clip && !voice->ended && !voice->paused)
            sounds.push_back(
                {voice->source, voice->clip, voice->volume * voice->volumeScale, voice->loop, voice->oneShot});
    return sounds;
}

void Audio::Mix(std::span<float> samples) {
    // The voices add to what is there, so the buffer has to start silent.
    std::ranges::fill(samples, 0.f);
    const auto lock = Mixer::Lock();
    for (const auto& voice : TheMix().voices)
        if (!voice->ended && !voice->paused && !Guarded([&] { voice->MixInto(samples); })) voice->ended = true;
    // Voices can add up past the range: 0.8 and 0.8 make 1.6, which is cut to 1.
    for (float& sample : samples) sample = std::clamp(sample, -1.f, 1.f);
}

} // namespace Engine
