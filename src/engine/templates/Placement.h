#pragma once

#include "engine/scene/Node.h"
#include "engine/templates/Markup.h"

namespace Engine {

/// Where a template puts a node.
struct Placement {
    /// Reads the attributes that concern it, and removes them.
    static Placement Take(Attributes& attributes, std::string_view place);
    void ApplyTo(Node& node) const;

    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    Vec2 sizeDelta;
    Vec3 position, rotation;
    Vec3 scale = Vec3::All(1);
};

} // namespace Engine
