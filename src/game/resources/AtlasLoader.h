#pragma once

#include "game/resources/ResourceTypes.h"

namespace Zandrel {

/// Answers templates that name a sprite as "atlas/name", from `UIAtlasMgr`.
class AtlasLoader : public Component {
public:
    static void RequestAtlas(std::string_view tag, const Action<Shared<Atlas>>& callback);

private:
    void OnActivated() override;
    void OnDeactivated() override;
};

} // namespace Zandrel
