#pragma once

#include "engine/templates/Markup.h"

namespace Engine {

class Template;

/// An element once styles, pieces, parameters and included templates have been worked in: exactly one node.
struct Expanded {
    static Expanded Of(const Template& source);

    std::string name;
    std::string place;
    List<std::string> components;
    Attributes attributes;
    /// The root of a template keeps the ids inside it to itself.
    bool isTemplateRoot = false;
    List<Expanded> children;
};

} // namespace Engine
