#pragma once

#include <memory>

#include "engine/scene/Component.h"

/// In a component's .cpp, at namespace level: lets templates name the class and lets `Node::Clone` copy it.
#define REGISTER_COMPONENT(Class) \
    [[maybe_unused]] static const bool s_registered##Class = ::Engine::ComponentType::Register<Class>(#Class);

namespace Engine {

/// A component class that can be made by name.
struct ComponentType {
    /// A component's fields, with the address that their offsets count from.
    struct Fields {
        const TypeInfo& info;
        void* record;
    };

    std::string_view name;
    const std::type_info* type;
    std::unique_ptr<Component> (*make)();
    Fields (*fieldsOf)(Component& component);
    /// Assigns the listed fields of `from` to `to`, both of this class.
    void (*copyFields)(Component& to, const Component& from);

    /// Null for a class that is not registered.
    static const ComponentType* Named(std::string_view name);
    static const ComponentType* Of(const Component& component);
    static List<const ComponentType*> All();

    template <class T>
    static bool Register(std::string_view name) {
        return Add({name, &typeid(T), [] { return std::unique_ptr<Component>(new T()); },
                    [](Component& component) {
                        T& typed = static_cast<T&>(component);
                        return Fields{TypeOf(typed), &typed};
                    },
                    [](Component& to, const Component& from) {
                        CopyFields(static_cast<T&>(to), static_cast<const T&>(from));
                    }});
    }

private:
    static bool Add(const ComponentType& type);
};

} // namespace Engine
