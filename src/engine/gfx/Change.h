#pragma once

#include <utility>

#include "engine/scene/Loop.h"

namespace Engine {

/// Sets a field that shows in the picture, and has the next frame drawn if its value is new.
template <class T>
void Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    Loop::MarkChanged();
}

} // namespace Engine
