#pragma once

#include <cstdint>

/// The game's random source, for the main thread. Not for keys or tokens.
namespace Engine::Random {

/// The same seed gives the same numbers on every machine.
void Seed(uint64_t seed);
/// From `low` up to but not including `high`; `low` when the range is empty.
int Range(int low, int high);
float Range(float low, float high);
/// From 0 up to but not including 1.
float Value();

} // namespace Engine::Random
