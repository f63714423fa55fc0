#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The frames around head pictures.
// TODO(profile): idle.
class HeadFrameLogic : public Object {
public:
    /// Makes these encoded picture bytes the player's own head picture.
    void UpdateHeadSculpture(const std::string& headIcon);
    /// The frame that a VIP purchase brings.
    void AddVipHeadFrame();
};

} // namespace Zandrel
