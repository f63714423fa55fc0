#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The form in which a chapter's progress travels: {"map":[["1203",0.35],["1204",1.0]]}.
struct EgretMap {
    using Progress = Dict<std::string, float>;

    /// Without white space.
    static std::string Write(const Progress& progress);
    /// Throws `Error` for a text of another shape.
    static Progress Read(std::string_view text);

    List<List<Json>> map;
    FIELDS(EgretMap, map)
};

} // namespace Zandrel
