/*
 * Builds sound clips from MP3 bytes or from ready samples, and opens readers that play them. An
 * MP3 is parsed once up front for its length and then kept compressed; a sample clip keeps its
 * floats. `Open` tells the two apart by whether there are MP3 bytes, and the reader it gives looks
 * straight into the clip's storage.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/SampleReader.h"
#include "engine/core/Workers.h"
#include "engine/io/Files.h"

namespace Engine {
namespace {

[[maybe_unused]] const bool s_registered =
    Assets::RegisterDecoder(AudioClip::Kind, [](std::string_view, std::string_view bytes) -> Shared<Asset> {
        return AudioClip::FromMp3({}, std::string(bytes));
    });

} // namespace

Shared<AudioClip> AudioClip::FromMp3(std::string name, std::string bytes) {
    auto clip = MakeShared<AudioClip>();
    clip->name = std::move(name);
    clip->m_mp3 = std::move(bytes);
    // The throwaway reader views the bytes in the clip, so they have to be moved there first. Its
    // constructor throws for bytes that are not MPEG audio.
    clip->m_length = Mp3Reader(clip->m_mp3).MeasureSeconds();
    if (clip->m_length <= 0) throw Error("it holds no sound");
    return clip;
}

Shared<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples, int sampleRate) {
    if (sampleRate <= 0) throw Error(Format("The sound {} has no sample rate", name));
    auto clip = MakeShared<AudioClip>();
    clip->name = std::move(name);
    // One channel, so samples are frames: 22050 of them at 44100 make 0.5 seconds.
    clip->m_length = static_cast<float>(samples.size()) / sampleRate;
    clip->m_samples = std::move(samples);
    clip->m_sampleRate = sampleRate;
    return clip;
}

void AudioClip::LoadFile(std::string path, Action<Shared<AudioClip>, const std::string&> done) {
    using Outcome = std::pair<Shared<AudioClip>, std::string>;
    // The path is captured by value, as the work outlives this call. An `Error` becomes the
    // outcome's text.
    const auto load = [path]() -> Outcome {
        try {
            return {FromMp3(Files::StemOf(path), Files::Read(path)), {}};
        } catch (const Error& error) {
            return {nullptr, Format("{}: {}", Files::NameOf(path), error.what())};
        }
    };
    Workers::Compute<Outcome>(load, {Owner::None(), [done](Outcome outcome) { done(outcome.first, outcome.second); }});
}

std::unique_ptr<SampleReader> AudioClip::Open() const {
    if (m_mp3.empty()) return std::make_unique<MonoReader>(m_samples, m_sampleRate);
    return std::make_unique<Mp3Reader>(m_mp3);
}

bool ParseValue(std::string_view text, Shared<AudioClip>& value) {
    value = text.empty() ? nullptr : Assets::Find<AudioClip>(text);
    // An unknown path is a failure and leaves `value` null; an empty text leaves it null too, but
    // succeeds.
    return value || text.empty();
}

} // namespace Engine
