#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

// What only the fastest devices show.

/// A top bar's background: see-through where there is a blur behind it, and otherwise opaque.
class UITopBg : public Component {
    void OnCreated() override;
};

/// That blur's node.
class UITopBlurShader : public Component {
    void OnCreated() override;
};

/// The particles on its node.
class ParticleControlUtil : public Component {
    void OnStarted() override;
};

} // namespace Zandrel
