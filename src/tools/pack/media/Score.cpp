/*
 * Reads a sound's text into timed notes. `Score::Parse` cuts every line into words without its
 * comments and hands them to one `ScoreReader`, whose tempo, voice and clock carry over from line
 * to line. The order of lines therefore matters: a tempo holds for the steps after it, and steps
 * need a voice before them. A note takes along its own copy of the instrument, so later changes to
 * the voice do not reach it. Faults found on the way are thrown without a place, and `Parse` adds
 * the line number.
 */
#include "tools/pack/media/Score.h"

namespace Pack {
namespace {

// Held against the voice's clock after every step, so "C4 x100000" at one second a step stops at
// the 301st instead of filling memory.
constexpr float LongestSeconds = 300;

// clang-format off
const Dict<std::string, Instrument> Instruments = {
    {"sine",     {.partials = {{1, 1}}, .attack = 0.01f}},
    {"piano",    {.partials = {{1, 1}, {2.001f, 0.45f}, {3.004f, 0.2f}, {4.01f, 0.1f}, {5.02f, 0.04f}},
                  .attack = 0.004f, .decay = 1.2f, .release = 0.3f, .damping = 0.5f}},
    {"harp",     {.partials = {{1, 1}, {2, 0.35f}, {3, 0.18f}, {4, 0.06f}},
                  .attack = 0.003f, .decay = 0.7f, .release = 1.2f, .damping = 0.9f, .strum = 0.04f}},
    {"pluck",    {.partials = {{1, 1}, {2, 0.5f}, {3, 0.3f}, {4, 0.15f}, {5, 0.08f}},
                  .attack = 0.002f, .decay = 0.2f, .release = 0.15f, .damping = 0.8f}},
    {"bell",     {.partials = {{1, 1}, {2, 0.4f}, {2.76f, 0.25f}, {4.07f, 0.12f}, {5.4f, 0.06f}},
                  .attack = 0.002f, .decay = 0.8f, .release = 1.5f, .damping = 0.45f}},
    {"musicbox", {.partials = {{1, 1}, {3, 0.12f}, {6.27f, 0.08f}},
                  .attack = 0.002f, .decay = 0.45f, .release = 0.9f, .damping = 0.7f}},
    {"marimba",  {.partials = {{1, 1}, {4, 0.3f}, {9.9f, 0.05f}},
                  .attack = 0.002f, .decay = 0.14f, .release = 0.25f, .damping = 0.9f}},
    {"pad",      {.partials = {{1, 0.5f}, {2, 0.18f}, {3, 0.06f}}, .attack = 0.7f, .release = 1.4f, .chorus = 0.003f}},
    {"strings",  {.partials = {{1, 0.45f}, {2, 0.24f}, {3, 0.14f}, {4, 0.08f}, {5, 0.04f}},
                  .attack = 0.25f, .release = 0.6f, .chorus = 0.002f, .vibrato = 0.003f}},
    {"flute",    {.partials = {{1, 0.7f}, {2, 0.14f}, {3, 0.05f}},
                  .attack = 0.07f, .release = 0.18f, .vibrato = 0.004f, .noise = 0.03f}},
    {"bass",     {.partials = {{1, 1}, {2, 0.35f}, {3, 0.1f}}, .attack = 0.01f, .decay = 1.5f, .release = 0.2f}},
    {"thud",     {.partials = {{1, 1}}, .attack = 0.002f, .decay = 0.07f, .noise = 0.15f}},
    {"tick",     {.partials = {{1, 0.5f}}, .attack = 0.001f, .decay = 0.015f, .release = 0.03f, .noise = 0.6f}},
    {"noise",    {.attack = 0.05f, .release = 0.2f, .noise = 1}},
};

// Pointers to members, so that an option's name picks the float to overwrite. Partials and damping
// are not listed and stay as the instrument has them.
const Dict<std::string, float Instrument::*> VoiceOptions = {
    {"gain", &Instrument::gain},     {"pan", &Instrument::pan},         {"attack", &Instrument::attack},
    {"decay", &Instrument::decay},   {"release", &Instrument::release}, {"strum", &Instrument::strum},
    {"noise", &Instrument::noise},   {"vibrato", &Instrument::vibrato}, {"chorus", &Instrument::chorus},
};
// clang-format on

/// Also takes a fraction such as "1/3".
float Number(std::string_view text) {
    // Without a slash this is `npos`, so the whole text is the value and the divisor is 1. "1/3"
    // gives 1 / 3, and a divisor of 0 is refused before the division.
    const std::size_t slash = text.find('/');
    const std::optional<float> value = Numbers::ParseFloat(text.substr(0, slash));
    const std::optional<float> divisor = slash == text.npos ? 1 : Numbers::ParseFloat(text.substr(slash + 1));
    if (!value || !divisor || *divisor == 0) throw Error(Format("\"{}\" is not a number", text));
    return *value / *divisor;
}

float Positive(std::string_view text) {
    if (Number(text) <= 0) throw Error(Format("{} should be above 0", text));
    return Number(text);
}

/// "A4", "F#3", "Bb5", or hertz.
float Frequency(std::string_view pitch) {
    // A letter's index is its distance from C in semitones, the dots standing for the black keys:
    // F is at 5, A at 9.
    constexpr std::string_view Octave = "C.D.EF.G.A.B";
    // The dot needs its own test, because it occurs in the table: ".5" would otherwise pass for a
    // note.
    if (pitch.empty() || pitch[0] == '.' || Octave.find(pitch[0]) == Octave.npos) return Positive(pitch);
    const int shift = pitch.substr(1).starts_with('#') - pitch.substr(1).starts_with('b');
    // "F#3" is 5 + 1 - 9 + 12 * (3 - 4) = -15 semitones from A4, which makes 440 * 2^(-15/12),
    // about 185 Hz.
    const float semitonesFromA4 =
        int(Octave.find(pitch[0])) + shift - 9 + 12 * (Number(pitch.substr(shift ? 2 : 1)) - 4);
    return 440 * std::exp2(semitonesFromA4 / 12);
}

class ScoreReader {
public:
    // Expects at least one word. A first word that is no keyword is itself a step, so the whole
    // line goes to `ReadSteps`.
    void ReadLine(const List<std::string>& words) {
        const std::string& first = words[0];
        const std::string value = words.HasIndex(1) ? words[1] : "";
        if (first == "loop")
            score.loops = true;
        else if (first == "tempo")
            m_beatSeconds = 60 / Positive(value);
        else if (first == "reverb")
            score.reverb = Number(value);
        else if (first == "volume")
            score.volume = std::min(Positive(value), 1.f);
        else if (first == "voice")
            BeginVoice(value, words);
        else
            ReadSteps(words);
    }

    Score score;

private:
    // A new voice starts at time 0 again and so sounds together with those before it. Its step
    // length returns to one beat, while the tempo stays.
    void BeginVoice(const std::string& name, const List<std::string>& words) {
        if (!Instruments.Contains(name)) throw Error("the instruments are: " + Strings::Join(Instruments.Keys(), " "));
        // A copy, so that the options below change this voice and not the shared table.
        m_voice = Instruments[name];
        m_time = 0;
        m_beats = 1;
        for (int i = 2; i < words.Count(); ++i) {
            const List<std::string> option = Strings::Split(words[i], '=');
            if (option.Count() != 2 || !VoiceOptions.Contains(option[0]))
                throw Error("a voice's options are: " + Strings::Join(VoiceOptions.Keys(), " "));
            (*m_voice).*VoiceOptions[option[0]] = Number(option[1]);
        }
    }

    // Takes the list by value, because the repeat count is removed from it.
    void ReadSteps(List<std::string> steps) {
        if (!m_voice) throw Error("notes need a line \"voice INSTRUMENT\" before them");
        float times = 1;
        if (steps.back().starts_with('x')) {
            times = Positive(steps.back().substr(1));
            steps.pop_back();
        }
        // "C4 E4 x2" plays C4 E4 C4 E4. A fraction is rounded up: x1.5 makes two passes.
        for (int i = 0; i < times; ++i)
            for (const std::string& step : steps)
                if (step != "|") ReadStep(step);
    }

    /// PITCH[+PITCH...][:BEATS][@GAIN]
    void ReadStep(const std::string& step) {
        const List<std::string> withGain = Strings::Split(step, '@');
        const List<std::string> withBeats = Strings::Split(withGain[0], ':');
        // The length stays in force for later steps until another is given, whereas a gain holds
        // for its own step.
        if (withBeats.HasIndex(1)) m_beats = Positive(withBeats[1]);
        const float seconds = m_beats * m_beatSeconds;

        Instrument instrument = *m_voice;
        if (withGain.HasIndex(1)) instrument.gain *= Number(withGain[1]);
        // Strum moves this copy, not `m_time`, so a spread chord does not delay the next step.
        // With a strum of 0.04, three notes begin 0, 0.04 and 0.08 s into the step. A rest adds no
        // note, but the clock still moves on below.
        float start = m_time;
        for (const std::string& pitch : Strings::Split(withBeats[0], '+')) {
            if (pitch == "-") continue;
            // Without a ">" front and back are the same word, so the pitch stays level.
            const List<std::string> glide = Strings::Split(pitch, '>');
            score.notes.push_back({instrument, start, seconds, Frequency(glide.front()), Frequency(glide.back())});
            start += std::max(instrument.strum, 0.f);
        }
        m_time += seconds;
        score.seconds = std::max(score.seconds, m_time);
        if (m_time > LongestSeconds) throw Error("the sound is longer than five minutes");
    }

    std::optional<Instrument> m_voice;
    float m_beatSeconds = 1;
    float m_beats = 1;
    float m_time = 0;
};

} // namespace

Score Score::Parse(std::string_view description) {
    ScoreReader reader;
    int number = 0;
    for (const std::string& line : Strings::Split(description, '\n')) {
        ++number;
        List<std::string> words = Strings::SplitNonEmpty(Strings::Trim(Strings::Replace(line, "\t", " ")), ' ');
        // Drops everything from the first word that begins with "#". A sharp such as "F#3"
        // survives, as its "#" is not in front.
        words.erase(std::ranges::find_if(words, [](const std::string& word) { return word[0] == '#'; }), words.end());
        try {
            if (!words.empty()) reader.ReadLine(words);
        } catch (const Error& error) {
            throw LineError(number, error.what());
        }
    }
    if (reader.score.notes.empty()) throw LineError(1, "the sound has no notes");
    // The score is a member of a local, which a plain return would copy.
    return std::move(reader.score);
}

} // namespace Pack
