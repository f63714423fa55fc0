#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Services around the book being read.
// TODO(reader): idle.
class BookHelperLogic : public Object {
public:
    /// Whether the role is the main role of a combined book.
    bool IsCombineBookByName(const std::string& roleName) const { return false; }
    void SetMainName(const std::string& mainDefaultName, const std::string& mainRoleName) {}
};

} // namespace Zandrel
