/*
 * Adds a sine wave, timed by the clock, to the intensity that the light had at the start, so the
 * changes never add up.
 */
#include "game/reader/stage/ChaosLight.h"

#include "engine/gfx/Light.h"

namespace Zandrel::Tools {
namespace {

constexpr float LeastChaos = 0.01f;
constexpr float MostChaos = 0.99f;
constexpr float Depth = 0.2f;
constexpr double DegreesPerSecond = 500;
constexpr double SecondsPerDay = 24 * 60 * 60;

double SecondsSinceMidnight() {
    return std::fmod(double(Time::UnixMilliseconds()) / 1000 + Time::UtcOffsetSeconds(Time::UnixSeconds()),
                     SecondsPerDay);
}

} // namespace

REGISTER_COMPONENT(ChaosLight)

void ChaosLight::OnStarted() {
    light = OwnNode().Get<Light>();
    if (light) intensity = light->Intensity();
}

void ChaosLight::OnFrame() {
    if (!light || !light->IsActiveAndEnabled() || chaos <= LeastChaos || chaos > MostChaos) return;
    // At a `chaos` of 0.5 the phase turns 250 degrees a second and the intensity swings by 0.1
    // either way. The remainder is taken as a double, because late in the day a float can no
    // longer tell single degrees apart.
    const auto degrees = float(std::fmod((1 - chaos) * SecondsSinceMidnight() * DegreesPerSecond, 360));
    light->SetIntensity(intensity + chaos * Depth * std::sin(degrees * DegreesToRadians));
}

} // namespace Zandrel::Tools
