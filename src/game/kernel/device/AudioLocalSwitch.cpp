/*
 * Drives the volume of a small group of audio sources from one saved switch. Every direct change
 * of volume goes through SetVolume, while fades run as tweens. A fade-out remembers the volume to
 * return to, and that stored value also marks the fade as running until FinishFadeStop clears it.
 */
#include "game/kernel/device/AudioLocalSwitch.h"

#include "engine/audio/AudioSource.h"
#include "engine/motion/Tweens.h"

namespace Zandrel {

AudioLocalSwitch::AudioLocalSwitch(std::string key, bool defaultValue, bool isUser, Ref<AudioSource> source)
    : LocalSwitch(std::move(key), defaultValue, isUser), m_sourceSounds{source} {
    ApplyState();
}

void AudioLocalSwitch::Set(bool state) {
    LocalSwitch::Set(state);
    // Must come before ApplyState: it restores the volume from before the fade, which would make a
    // channel that was just switched off audible again.
    FinishFadeStop();
    ApplyState();
}

Ref<AudioSource> AudioLocalSwitch::GetAudioSource() {
    FinishFadeStop();
    return m_sourceSounds.front();
}

Ref<AudioSource> AudioLocalSwitch::GetOrCreateNotPlayAudioSource() {
    if (auto idle = m_sourceSounds.Find([](const auto& source) { return !source->IsPlaying(); })) return idle;
    // With all three sources playing, the caller gets the channel's own one, which may still be
    // busy.
    if (m_sourceSounds.Count() >= m_maxSourceCount) return GetAudioSource();
    const Node& own = m_sourceSounds.front()->OwnNode();
    return m_sourceSounds.emplace_back(own.Clone(own.Parent())->Get<AudioSource>());
}

void AudioLocalSwitch::AdjustVolumn(float endVolume, float seconds, Action<> completed) {
    if (!State()) return;
    Tween last;
    // The tweens share one duration, so the callback hangs on the last alone and runs once for the
    // whole channel.
    for (const auto& source : m_sourceSounds) last = Tweens::Volume(source, endVolume, seconds);
    last.OnComplete(std::move(completed));
}

void AudioLocalSwitch::DoFadeStop(float seconds) {
    if (!State()) return;
    // A second fade-out must not take the half-faded volume for the one to return to.
    if (!fadeStopVolumn) fadeStopVolumn = m_sourceSounds.front()->Volume();
    AdjustVolumn(0, seconds, {this, &AudioLocalSwitch::FinishFadeStop});
}

void AudioLocalSwitch::Stop() {
    for (const auto& source : m_sourceSounds) source->Stop();
}

void AudioLocalSwitch::ApplyState() {
    SetVolume(State() ? 1 : 0);
}

void AudioLocalSwitch::FinishFadeStop() {
    if (!fadeStopVolumn) return;
    Stop();
    SetVolume(*std::exchange(fadeStopVolumn, std::nullopt));
}

void AudioLocalSwitch::SetVolume(float volume) {
    for (const auto& source : m_sourceSounds) {
        // A tween left running would overwrite the volume set next.
        Tweens::Kill(source);
        source->SetVolume(volume);
    }
}

} // namespace Zandrel
