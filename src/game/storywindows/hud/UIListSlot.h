#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Template;
} // namespace Engine

namespace Zandrel {

/// A list of items made from one template.
class UIListSlot : public Component {
public:
    void DestroyChildren();
    /// A new item under the parent; empty without a template, or when the item lacks a `T`.
    template <class T>
    Ref<T> LoadBlueprint() {
        const Ref<Node> item = LoadItem();
        return item ? item->Get<T>() : Ref<T>();
    }

    /// The item's template.
    Shared<Template> blueprint;
    OptionalRef<Node> itemParent;
    FIELDS(UIListSlot, blueprint, itemParent)

private:
    Ref<Node> LoadItem();
    Ref<Node> Parent() const;
};

} // namespace Zandrel
