#pragma once

#include "tools/pack/Faults.h"

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

/// What drawings and templates share. Malformed text throws `LineError`.
namespace Pack::Xml {

struct Attribute {
    std::string element;
    /// Empty for the text inside the element.
    std::string name;
    std::string value;
    /// Of the element, in bytes.
    std::size_t offset;
};

void Parse(std::string_view text, pugi::xml_document& document);
std::string Write(const pugi::xml_node& node);
Dict<std::string, std::string> RootAttributes(std::string_view text);
List<Attribute> AllAttributes(std::string_view text);

} // namespace Pack::Xml
