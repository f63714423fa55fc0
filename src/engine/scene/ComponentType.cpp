/*
 * Keeps the registered component classes in two maps: one holds the entries by name, the other
 * finds them by C++ type. Add fills both.
 */
#include "engine/scene/ComponentType.h"

#include <typeindex>

namespace Engine {
namespace {

struct Registry {
    Dict<std::string, ComponentType> byName;
    Dict<std::type_index, const ComponentType*> byType;
};

Registry& TheRegistry() {
    // Built on first use, so static initialisers in other files can register in any order.
    static Registry registry;
    return registry;
}

} // namespace

const ComponentType* ComponentType::Named(std::string_view name) {
    return TheRegistry().byName.Find(name);
}

const ComponentType* ComponentType::Of(const Component& component) {
    return TheRegistry().byType.Get(typeid(component));
}

List<const ComponentType*> ComponentType::All() {
    return TheRegistry().byType.Values();
}

bool ComponentType::Add(const ComponentType& type) {
    Registry& registry = TheRegistry();
    if (registry.byName.Contains(type.name)) throw Error("two components are registered as " + std::string(type.name));
    // These pointers lead into byName, so its entries must keep their addresses as it grows.
    registry.byType.Set(*type.type, &registry.byName.Add(type.name, type));
    return true;
}

} // namespace Engine
