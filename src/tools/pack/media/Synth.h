#pragma once

#include "tools/pack/media/Score.h"

namespace Pack::Synth {

constexpr int SampleRate = 44100;

/// Left and right in turn, between -1 and 1.
std::vector<float> Render(const Score& score);
/// With the header that tells a player where the sound really begins and ends, so that a loop has no gap.
std::string EncodeMp3(const std::vector<float>& samples);

} // namespace Pack::Synth
