/*
 * Finds a window's template by its class name and sets the instance up on a canvas. The name
 * serves as both folder and file in either path, so renaming a class means renaming its template
 * too.
 */
#include "game/ui/WindowTemplates.h"

#include <cxxabi.h>

#include "engine/templates/Template.h"
#include "game/resources/ResLoader.h"

namespace Zandrel::WindowTemplates {

std::string ClassName(const std::type_info& type) {
    // The demangled text is allocated with malloc, hence the free. Should demangling fail, the raw
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    const std::string_view name = full ? full.get() : type.name();
    // "Zandrel::UITipsWindow" gives "UITipsWindow". Without a colon, rfind gives npos, and adding
    // 1 wraps to 0, which keeps the whole name.
    return std::string(name.substr(name.rfind(':') + 1));
}

std::string DownloadedPath(std::string_view name) {
    return Concat("System/UI/", name, '/', name);
}

Ref<Node> Load(std::string_view name, const Ref<Node>& parent) {
    const Shared<Template> builtIn = Assets::LoadBuiltIn<Template>(Concat("Blueprint/UI/", name, '/', name));
    return builtIn ? ResLoader::LoadInstance(builtIn, parent) : ResLoader::LoadFromAll(DownloadedPath(name), parent);
}

void Place(const Ref<Node>& root, const Ref<Node>& canvas) {
    if (root->Parent() != canvas) root->SetParent(canvas);
    // Children are included, since each node carries a layer of its own.
    root->SetLayerRecursively(Layers::Named(LayerName));
    if (root->Tag().empty() || root->Tag() == "Untagged") root->FillParent();
}

} // namespace Zandrel::WindowTemplates
