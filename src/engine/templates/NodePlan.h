#pragma once

#include "engine/scene/ComponentType.h"
#include "engine/templates/Placement.h"

namespace Engine {

class Template;

struct ComponentPlan {
    struct Setting {
        const Field* field;
        std::string text;
    };
    /// The nodes of a handle field, or of a list of handles, by their numbers in the order of building.
    struct Binding {
        const Field* field;
        List<int> nodes;
    };

    const ComponentType* type;
    bool enabled = true;
    List<Setting> settings;
    List<Binding> bindings;
};

/// A template with every name looked up, so that making an instance only creates and assigns.
struct NodePlan {
    /// Both throw `TemplateError`.
    static NodePlan Of(const Template& source);
    /// The tree is left inactive.
    Ref<Node> Build(const Ref<Node>& parent) const;

    int number = 0;
    std::string name, id, tag, place;
    std::optional<int> layer;
    bool active = true;
    bool isTemplateRoot = false;
    Placement placement;
    List<ComponentPlan> components;
    List<NodePlan> children;
};

} // namespace Engine
