#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// How windows and loading covers come to be: each from the template that has the name of its class.
namespace WindowTemplates {

/// The layer that the interface's camera sees.
constexpr std::string_view LayerName = "UI";

/// Without its namespace.
std::string ClassName(const std::type_info& type);
std::string DownloadedPath(std::string_view name);

/// An instance of the built-in template, or else of the downloaded one; empty when there is neither.
Ref<Node> Load(std::string_view name, const Ref<Node>& parent);
/// An instance without such a component is destroyed again.
template <class T>
Ref<T> Load(std::string_view name, const Ref<Node>& parent) {
    const Ref<Node> root = Load(name, parent);
    const Ref<T> component = root ? root->Get<T>() : Ref<T>();
    if (root && !component) root->DestroyNow();
    return component;
}
/// Puts the root on a canvas, and stretches it over all of it unless it has a tag.
void Place(const Ref<Node>& root, const Ref<Node>& canvas);

} // namespace WindowTemplates

template <class T>
const std::string& WindowNameOf() {
    static const std::string name = WindowTemplates::ClassName(typeid(T));
    return name;
}

} // namespace Zandrel
