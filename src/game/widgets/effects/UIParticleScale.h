#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Shrinks the particle effects in its node on screens narrower than 9:16.
class UIParticleScale : public Component {
    struct ScaleData {
        Ref<Node> transform;
        Vec3 beginScale = Vec3::All(1);
    };

    void OnCreated() override;
    void OnStarted() override;

    List<ScaleData> scaleDatas;
};

} // namespace Zandrel
