#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct SlapFaceData;

/// The join button of both announcement pop-ups.
namespace SlapFaceJoin {

/// Follows the entry's jump. A jump that leads nowhere says so in an alert; a malformed one is only logged.
/// `onJumped` runs once the target has opened, `onBack` when the player comes back from it, or at once after
/// `onJumped` when the jump opened nothing.
void Join(const SlapFaceData& data, Action<> onJumped, Action<> onBack);

} // namespace SlapFaceJoin

} // namespace Zandrel
