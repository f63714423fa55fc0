#include "game/wardrobe/WardrobeGuideLogic.h"

namespace Zandrel {

void WardrobeGuideLogic::RoleTrack() {}

// TODO(wardrobe): the guide's steps; until then it has none to show.
void WardrobeGuideLogic::CheckGuide(Action<> done) {
    done();
}

} // namespace Zandrel
