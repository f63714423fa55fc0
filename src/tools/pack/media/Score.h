#pragma once

#include "tools/pack/Faults.h"

namespace Pack {

/// How a voice sounds. Times are in seconds.
struct Instrument {
    struct Partial {
        /// Of the note's frequency.
        float ratio;
        float gain;
    };

    List<Partial> partials;
    float attack = 0.005f;
    /// The time in which a held note falls to about a third; 0 keeps it level.
    float decay = 0;
    float release = 0.1f;
    /// How much sooner the higher partials die away.
    float damping = 0;
    /// A second copy this far off in pitch, as a fraction, makes the tone shimmer.
    float chorus = 0;
    float vibrato = 0;
    /// Noise around the note's pitch.
    float noise = 0;
    float gain = 1;
    /// From -1, left, to 1.
    float pan = 0;
    /// The delay from one note of a chord to the next.
    float strum = 0;
};

/// A sound as its description has it; content/README.md tells how to write one.
struct Score {
    struct Note {
        Instrument instrument;
        float start;
        float seconds;
        /// In hertz. The pitch glides from the one to the other.
        float frequency;
        float endFrequency;
    };

    /// Throws `LineError`.
    static Score Parse(std::string_view description);

    List<Note> notes;
    /// Up to the end of the longest voice, rests included.
    float seconds = 0;
    /// What rings on past the end is laid over the start.
    bool loops = false;
    float reverb = 0.2f;
    /// The level of the loudest sample.
    float volume = 0.7f;
};

} // namespace Pack
