#pragma once

#include "engine/core/Dict.h"

namespace Engine {

using Attributes = Dict<std::string, std::string>;

class TemplateError : public Error {
public:
    /// `place` is a template's name and a line.
    TemplateError(std::string_view place, std::string_view message);
};

/// An element of a template as it was written. Its inner text is the attribute "source".
struct Markup {
    static Markup Parse(std::string_view templateName, std::string_view xml);

    std::string name;
    std::string place;
    Attributes attributes;
    List<Markup> children;
};

} // namespace Engine
