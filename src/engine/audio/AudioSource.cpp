/*
 * Starts sounds as voices and steers them afterwards. Each start makes a voice that both this
 * source and the mixer hold, so a change made here under the mixer's lock reaches the device's
 * thread. Ending a voice only sets a flag: the mixer drops it in its own time, and the source
 * forgets it at the next start or change of settings.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/scene/ComponentType.h"

namespace Engine {

REGISTER_COMPONENT(AudioSource)

void AudioSource::SetClip(Shared<AudioClip> clip) {
    // Setting the same clip again lets it play on. One-shots are never cut off here.
    if (clip != m_clip) StopOwnClip();
    m_clip = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    m_loop = loop;
    PassSettingsOn();
}

void AudioSource::SetVolume(float volume) {
    m_volume = Clamp01(volume);
    PassSettingsOn();
}

void AudioSource::SetMute(bool mute) {
    m_mute = mute;
    PassSettingsOn();
}

// The old voice is ended, not rewound, so the new one begins with a fresh reader. One-shots go on.
void AudioSource::Play() {
    StopOwnClip();
    Start(m_clip, false, 1);
}

void AudioSource::PlayOneShot(Shared<AudioClip> clip, float volumeScale) {
    Start(std::move(clip), true, volumeScale);
}

void AudioSource::Stop() {
    const auto lock = Mixer::Lock();
    // The list is emptied at once, while the mixer still holds the voices until it sees the flag.
    for (const auto& voice : std::exchange(m_voices, {})) voice->ended = true;
}

void AudioSource::Pause() {
    const auto lock = Mixer::Lock();
    // This marks only the voices there are now; one started later is not paused.
    for (const auto& voice : m_voices) voice->paused = true;
}

void AudioSource::Resume() {
    const auto lock = Mixer::Lock();
    for (const auto& voice : m_voices) voice->paused = false;
}

bool AudioSource::IsPlaying() const {
    const auto lock = Mixer::Lock();
    return m_voices.Any([](const auto& voice) { return !voice->ended && !voice->paused; });
}

void AudioSource::OnActivated() {
    if (m_playOnActivation) Play();
}

void AudioSource::OnDeactivated() {
    Stop();
}

void AudioSource::Start(Shared<AudioClip> clip, bool oneShot, float volumeScale) {
    if (!clip || !IsActiveAndEnabled()) return;
    const auto voice = std::make_shared<Voice>();
    voice->source = this;
    voice->clip = std::move(clip);
    voice->oneShot = oneShot;
    voice->volumeScale = volumeScale;
    m_voices.push_back(voice);
    // Volume and loop are set before the mixer learns of the voice, or its first stretch could
    // sound at full volume from a muted source. Both calls take the lock themselves, so it must
    // not be held here.
    PassSettingsOn();
    Mixer::Add(voice);
}

void AudioSource::StopOwnClip() {
    const auto lock = Mixer::Lock();
    for (const auto& voice : m_voices)
        if (!voice->oneShot) voice->ended = true;
}

void AudioSource::PassSettingsOn() {
    const auto lock = Mixer::Lock();
    m_voices.RemoveIf([](const auto& voice) { return voice->ended; });
    for (const auto& voice : m_voices) {
        voice->volume = m_mute ? 0 : m_volume;
        // One-shots never loop, whatever the source's setting.
        voice->loop = m_loop && !voice->oneShot;
    }
}

} // namespace Engine
