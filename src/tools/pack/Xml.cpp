/*
 * Wraps pugixml for reading and writing markup, with a parse failure thrown as a LineError.
 * RootAttributes and AllAttributes each parse the text anew and return copies, so their results
 * outlive the document.
 */
#include "tools/pack/Xml.h"

#include <pugixml.hpp>
#include <sstream>

namespace Pack {
namespace {

// Goes depth first: an element's attributes, then its texts and child elements as they stand.
// Every entry carries the offset of its element, not of the attribute. CDATA sections are passed
// over.
void CollectAttributes(pugi::xml_node element, List<Xml::Attribute>& all) {
    const std::size_t offset = element.offset_debug();
    for (const pugi::xml_attribute attribute : element.attributes())
        all.push_back({element.name(), attribute.name(), attribute.value(), offset});
    for (const pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_pcdata)
            all.push_back({element.name(), "", Strings::Trim(child.value()), offset});
        if (child.type() == pugi::node_element) CollectAttributes(child, all);
    }
}

} // namespace

void Xml::Parse(std::string_view text, pugi::xml_document& document) {
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    // pugixml reports a byte offset, which is turned into a line of the text.
    if (!result) throw LineError(Place().At(text, result.offset).line, Concat("malformed XML: ", result.description()));
}

std::string Xml::Write(const pugi::xml_node& node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

Dict<std::string, std::string> Xml::RootAttributes(std::string_view text) {
    pugi::xml_document document;
    Parse(text, document);
    Dict<std::string, std::string> attributes;
    // There is a root here, since pugixml reports a text without any element as an error.
    for (const pugi::xml_attribute attribute : document.document_element().attributes())
        attributes.Set(attribute.name(), attribute.value());
    return attributes;
}

List<Xml::Attribute> Xml::AllAttributes(std::string_view text) {
    pugi::xml_document document;
    Parse(text, document);
    List<Attribute> all;
    CollectAttributes(document.document_element(), all);
    return all;
}

} // namespace Pack
