#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Light;
}

namespace Zandrel::Tools {

/// Makes the light on its node flicker.
class ChaosLight : public Component {
public:
    /// Between 0 and 1: more is deeper and slower.
    float chaos = 0;
    FIELDS(ChaosLight, chaos)

private:
    void OnStarted() override;
    void OnFrame() override;

    float intensity = 0;
    Ref<Light> light;
};

} // namespace Zandrel::Tools
