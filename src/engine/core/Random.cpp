#include "engine/core/Random.h"

#include <random>

namespace Engine::Random {
namespace {

// The standard fixes this generator's numbers but not those of its distributions, so ranges are cut by hand.
std::mt19937_64& Source() {
    static std::mt19937_64 source{std::random_device()()};
    return source;
}

} // namespace

void Seed(uint64_t seed) {
    Source().seed(seed);
}

int Range(int low, int high) {
    if (high <= low) return low;
    return static_cast<int>(low + static_cast<int64_t>(Source()() % static_cast<uint64_t>(int64_t{high} - low)));
}

float Range(float low, float high) {
    return low + (high - low) * Value();
}

float Value() {
    constexpr int FloatBits = 24;
    return static_cast<float>(Source()() >> (64 - FloatBits)) / (1 << FloatBits);
}

} // namespace Engine::Random
