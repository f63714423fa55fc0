#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// For a widget that works on a component of its own node, or failing that on one that its template names.
template <class T>
Ref<T> OwnOr(const Component& widget, const Ref<T>& named) {
    const Ref<T> own = widget.OwnNode().Get<T>();
    return own ? own : named;
}

} // namespace Zandrel
