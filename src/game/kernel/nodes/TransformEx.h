#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Moving nodes between parents, emptying them, and finding their components.
class TransformEx {
public:
    /// Puts the node at the new parent's pivot, unscaled. Only with `keepWorldPlacement` does it keep its rotation.
    static void SetParent2(const Ref<Node>& node, const Ref<Node>& parent, bool keepWorldPlacement = false);
    /// The same, but its former world position becomes its local one.
    static void SetParent3(const Ref<Node>& node, const Ref<Node>& parent, bool keepWorldPlacement = false);
    /// Changes the pivot without moving the rectangle.
    static void UpdatePivot(const Ref<Node>& node, Vec2 pivot);

    /// These two pass over what is inactive.
    static void ShowImagesInChildren(const Ref<Node>& node, float alpha);
    static void FadeOpacityGroupInChildren(const Ref<Node>& node, float start, float end, float seconds);

    /// Children that belong to the template cache go back to it; the others go at the frame's end, or at once.
    static void DoDestroyChildren(const Ref<Node>& node);
    static void DestroyChildrenImmediately(const Ref<Node>& node);
    /// Destroys them all, at the frame's end.
    static void DestroyChildren(const Ref<Node>& node);

    /// The node and everything below it, active or not.
    static List<Ref<Node>> FindAllTransInParent(const Ref<Node>& node);
    /// On the node at `path`, or on `node` itself for an empty one. What is missing is logged.
    template <class T>
    static Ref<T> FindComponent(const Ref<Node>& node, std::string_view path = {}) {
        const Ref<Node> holder = path.empty() ? node : node->Find(path);
        const Ref<T> component = holder ? holder->Get<T>() : nullptr;
        if (!holder)
            Log::Error(R"("{}" not be found!)", path);
        else if (!component)
            Log::Error(R"("{}": "{}" not be found!)", path, TypeName(typeid(T)));
        return component;
    }
    template <class T>
    static Ref<T> FindParentComponent(const Ref<Node>& node) {
        return node->Parent() ? node->Parent()->Get<T>() : nullptr;
    }
    /// On the nearest ancestor that has one.
    template <class T>
    static Ref<T> FindParentsComponentRecursively(const Ref<Node>& node) {
        if (!node) Log::Error("{} Not Found!", TypeName(typeid(T)));
        return node && node->Parent() ? node->Parent()->GetInParents<T>() : nullptr;
    }
    template <class T>
    static Ref<T> GetorAddComponent(const Ref<Node>& node) {
        return node->GetOrAdd<T>();
    }
};

} // namespace Zandrel
