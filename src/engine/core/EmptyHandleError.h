#pragma once

#include "engine/core/Error.h"

namespace Engine {

/// What `ThrowEmptyHandle` throws: an empty or dead handle was used, which a caller may take for something that has
/// gone away rather than for a fault of its own.
class EmptyHandleError : public Error {
public:
    using Error::Error;
};

} // namespace Engine
