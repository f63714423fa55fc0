#pragma once
// How the assembly makes a feature's logic: owned by one of LogicMgr's lists and known by its field.

#include "game/kernel/Prelude.h"

#include <memory>

namespace Zandrel::LogicCreation {

/// Makes a Logic, owned by `owner`, and points `field` at it. The logic is held as an Object from the start, so that
/// only its constructor is compiled here and it is destroyed through its virtual destructor, in its own file.
template <class Logic>
Logic* Create(Ref<Logic>& field, List<std::unique_ptr<Object>>& owner) {
    std::unique_ptr<Object> logic(new Logic());
    auto* made = static_cast<Logic*>(logic.get());
    field = made;
    owner.push_back(std::move(logic));
    return made;
}

/// Drops the logic that `field` points at from `owner` and makes a new one in its place.
template <class T>
void Renew(Ref<T>& field, List<std::unique_ptr<Object>>& owner) {
    const Object* old = field.Get();
    owner.RemoveIf([old](const auto& logic) { return logic.get() == old; });
    Create(field, owner);
}

} // namespace Zandrel::LogicCreation
