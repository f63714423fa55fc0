/*
 * Turns a score into stereo samples by adding up sines and filtered noise, and encodes samples as
 * MP3. `Render` makes a mono tone of each note, which `Mix` pans into one buffer that grows as
 * needed; reverb, wrapping and levelling then work on the whole buffer, in that order. Samples lie
 * left and right in turn, so positions in the mix are sample counts times `Channels`. One random
 * generator with its default seed runs through all notes, so the same score gives the same noise.
 */
#include "tools/pack/media/Synth.h"

#include <lame/lame.h>

#include <numbers>
#include <random>

namespace Pack {
namespace {

using Synth::SampleRate;
using Samples = std::vector<float>;

constexpr double Turn = 2 * std::numbers::pi;
constexpr int Channels = 2;
constexpr float HighestFrequency = 16000;
constexpr float VibratoFrequency = 5.2f;
/// Pitch is worked out once for this many samples.
constexpr int Block = 32;
constexpr float ReverbSeconds = 2;
constexpr float Silence = 0.002f;

int SampleCount(float seconds) {
    return static_cast<int>(std::lround(std::max(seconds, 0.f) * SampleRate));
}

// The glide is even in pitch rather than in hertz: from 440 to 880 Hz it is at 622 halfway. Past
// the note's length the exponent stays at 1, so the release keeps the end pitch. Needs a length
// and frequencies above 0.
double FrequencyAt(const Score::Note& note, int sample) {
    const double time = double(sample) / SampleRate;
    const double glide = std::pow(note.endFrequency / note.frequency, std::min(time / note.seconds, 1.0));
    return note.frequency * glide * (1 + note.instrument.vibrato * std::sin(Turn * VibratoFrequency * time));
}

/// What is left of a level after one sample, when it falls to a third in `decay` seconds.
double KeptPerSample(double decay) {
    return decay > 0 ? std::exp(-1 / (decay * SampleRate)) : 1;
}

// Higher partials fade sooner: with a damping of 0.5 and a decay of 1.2 s, the partial at ratio 3
// is left with 1.2 / (1 + 0.5 * 2) = 0.6 s.
void AddPartial(const Score::Note& note, float ratio, double gain, Samples& tone) {
    // Partials near or above half the sample rate would fold back as false tones. The note's
    // starting pitch decides.
    if (note.frequency * ratio > HighestFrequency) return;
    const double kept = KeptPerSample(note.instrument.decay / (1 + note.instrument.damping * (ratio - 1)));
    float* const out = tone.data();
    const int count = tone.size();
    // A point that turns and shrinks costs far less than a sine for every sample.
    double x = gain, y = 0;
    // The rotation is fixed within a block, but the point carries over from one to the next, so a
    // changing pitch leaves no jump in the wave.
    for (int first = 0; first < count; first += Block) {
        const double angle = Turn * FrequencyAt(note, first) * ratio / SampleRate;
        const double cosine = kept * std::cos(angle), sine = kept * std::sin(angle);
        for (int i = first, end = std::min(first + Block, count); i < end; ++i) {
            out[i] += y;
            // Kept aside, because the new y still needs the old x.
            const double turnedX = x * cosine - y * sine;
            y = x * sine + y * cosine;
            x = turnedX;
        }
    }
}

/// White noise through a band filter at the note's pitch.
void AddNoise(const Score::Note& note, std::minstd_rand& random, Samples& tone) {
    constexpr double Widest = 0.9, LevelAtOneKilohertz = 2.5;
    const double kept = KeptPerSample(note.instrument.decay);
    // A lower band is narrower and lets less noise through, so it is raised to match: at 250 Hz
    // the factor is twice that at 1000.
    double gain = note.instrument.noise * LevelAtOneKilohertz * std::sqrt(1000 / note.frequency);
    double low = 0, band = 0, step = 0;
    for (std::size_t i = 0; i < tone.size(); ++i, gain *= kept) {
        // The cap takes hold above about 6.3 kHz. With too large a step this feedback filter would
        // grow without bound.
        if (i % Block == 0) step = std::min(Turn * FrequencyAt(note, i) / SampleRate, Widest);
        const double white = 2.0 * random() / std::minstd_rand::max() - 1;
        low += step * band;
        band += step * (white - low - band);
        tone[i] += band * gain;
    }
}

Samples RenderTone(const Score::Note& note, std::minstd_rand& random) {
    const Instrument& instrument = note.instrument;
    const int held = SampleCount(note.seconds);
    // At least one sample, as it is divided by below; the release gets at least a block, so that a
    // tone does not break off with a click.
    const int attack = std::max(SampleCount(instrument.attack), 1);
    const int release = std::max(SampleCount(instrument.release), Block);

    Samples tone(held + release);
    for (const auto& [ratio, gain] : instrument.partials) {
        AddPartial(note, ratio, gain, tone);
        // The copy drifts in and out of step with the first: at 440 Hz a chorus of 0.003 beats 1.3
        // times a second.
        if (instrument.chorus > 0) AddPartial(note, ratio * (1 + instrument.chorus), gain / 2, tone);
    }
    if (instrument.noise > 0) AddNoise(note, random, tone);

    for (int i = 0; i < std::min(attack, held + release); ++i) tone[i] *= float(i) / attack;
    for (int i = 0; i < release; ++i) {
        // The cube falls quickly and ends softly: halfway through, an eighth is left.
        const float left = 1 - float(i) / release;
        tone[held + i] *= left * left * left;
    }
    return tone;
}

void Mix(const Score::Note& note, const Samples& tone, Samples& mix) {
    const std::size_t start = std::size_t(SampleCount(note.start)) * Channels;
    mix.resize(std::max(mix.size(), start + tone.size() * Channels));
    // Pan -1, 0 and 1 become 0, 45 and 90 degrees. The squares of cosine and sine add up to 1, so
    // loudness holds across the middle, where both sides get 0.71.
    const double angle = (std::clamp(note.instrument.pan, -1.f, 1.f) + 1) * Turn / 8;
    const float left = note.instrument.gain * std::cos(angle), right = note.instrument.gain * std::sin(angle);
    float* out = mix.data() + start;
    for (const float sample : tone) {
        *out++ += sample * left;
        *out++ += sample * right;
    }
}

/// A room: echoes of unrelated lengths, each duller than the last, then smeared.
Samples Reverberate(const Samples& mix, int channel) {
    constexpr int EchoLengths[] = {1433, 1601, 1867, 2053, 2251}, SmearLengths[] = {347, 113};
    constexpr int StereoSpread = 29;
    constexpr float Feedback = 0.82f, Dullness = 0.35f, Smear = 0.6f;

    const int count = mix.size() / Channels;
    const float* const dry = mix.data() + channel;
    Samples result(count);
    float* const wet = result.data();
    for (const int length : EchoLengths) {
        // A ring in which a slot comes round again after one echo length. The right channel's
        // rings are 29 samples longer, so the two sides differ and the room sounds wide.
        Samples memory(length + channel * StereoSpread);
        float dull = 0;
        for (int i = 0; i < count; ++i) {
            float& echo = memory[i % memory.size()];
            wet[i] += echo / std::size(EchoLengths);
            // Follows the echo with a lag, which takes off its highs. What is fed back is scaled
            // by 0.82; at 1 or more the echoes would not die away.
            dull += (echo - dull) * (1 - Dullness);
            echo = dry[i * Channels] + dull * Feedback;
        }
    }
    // These stages pass all frequencies at equal strength and only spread them in time, which
    // blurs the separate echoes.
    for (const int length : SmearLengths) {
        Samples memory(length);
        for (int i = 0; i < count; ++i) {
            const float earlier = memory[i % length];
            memory[i % length] = wet[i] + earlier * Smear;
            wet[i] = earlier - memory[i % length] * Smear;
        }
    }
    return result;
}

void AddReverb(float amount, Samples& mix) {
    // Makes room for the tail first, since `Reverberate` gives as many samples as the mix has.
    mix.resize(mix.size() + SampleCount(ReverbSeconds) * Channels);
    for (int channel = 0; channel < Channels; ++channel) {
        const Samples wet = Reverberate(mix, channel);
        for (std::size_t i = 0; i < wet.size(); ++i) mix[i * Channels + channel] += wet[i] * amount;
    }
}

void WrapAround(std::size_t length, Samples& mix) {
    // The length is a whole number of stereo pairs, so left stays on left. A tail longer than the
    // loop goes round more than once.
    for (std::size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

void Normalize(float volume, Samples& mix) {
    // Starting from this floor avoids a division by zero and keeps a nearly silent mix from being
    // blown up to full volume.
    float peak = Silence;
    for (const float sample : mix) peak = std::max(peak, std::abs(sample));
    for (float& sample : mix) sample *= volume / peak;
}

} // namespace

std::vector<float> Synth::Render(const Score& score) {
    // At least one pair, so that `WrapAround` does not divide by zero.
    const std::size_t length = std::max(SampleCount(score.seconds), 1) * Channels;
    Samples mix(length);
    std::minstd_rand random;
    for (const Score::Note& note : score.notes) Mix(note, RenderTone(note, random), mix);
    if (score.reverb > 0) AddReverb(score.reverb, mix);
    if (score.loops) WrapAround(length, mix);
    // Comes after the reverb and the wrapping, as both add to the peaks.
    Normalize(score.volume, mix);
    // Cuts the faint end of the tail pair by pair, but not into the score's own length, so closing
    // rests are kept.
    while (mix.size() > length && std::abs(mix.back()) + std::abs(mix[mix.size() - 2]) < Silence)
        mix.resize(mix.size() - Channels);
    return mix;
}

std::string Synth::EncodeMp3(const std::vector<float>& samples) {
    constexpr int KilobitsPerSecond = 112, EncoderSlack = 16384;
    const std::unique_ptr<lame_global_flags, int (*)(lame_t)> encoder(lame_init(), lame_close);
    {
        // The encoder fills tables that all its instances share.
        static std::mutex s_mutex;
        const std::lock_guard lock(s_mutex);
        lame_set_in_samplerate(encoder.get(), SampleRate);
        lame_set_out_samplerate(encoder.get(), SampleRate);
        lame_set_brate(encoder.get(), KilobitsPerSecond);
        if (lame_init_params(encoder.get()) < 0) throw Error("the MP3 encoder does not start");
    }
    // A byte for each float is ample: a second has 88200 of them, while 112 kilobits are 14000
    // bytes.
    std::string mp3(samples.size() + EncoderSlack, '\0');
    auto* const out = reinterpret_cast<unsigned char*>(mp3.data());
    int size = lame_encode_buffer_interleaved_ieee_float(encoder.get(), samples.data(), samples.size() / Channels, out,
                                                         mp3.size());
    if (size < 0) throw Error("the MP3 encoder failed");
    // Writes what the encoder still holds back behind the bytes so far, into the space that is
    // left.
    size += lame_encode_flush(encoder.get(), out + size, mp3.size() - size);
    // The header can be filled in only now that the whole length is known; it goes over the frame
    // the encoder reserved at the front.
    lame_get_lametag_frame(encoder.get(), out, size);
    mp3.resize(size);
    return mp3;
}

} // namespace Pack
