/*
 * Parses XML with pugixml and copies it into `Markup`, which no longer depends on the document.
 * Each element gets a place made of the template's name and a line, for later error messages.
 */
#include "engine/templates/Markup.h"

#include <pugixml.hpp>

#include "engine/core/Format.h"

namespace Engine {
namespace {

constexpr int DeepestNesting = 64;

// Borrows the name and the text, which must outlive it.
class Reader {
public:
    Reader(std::string_view name, std::string_view xml) : m_name(name), m_xml(xml) {}

    /// Offsets must be asked for in rising order.
    std::string PlaceAt(std::ptrdiff_t offset) {
        // Continues counting newlines where the last call stopped, so the text is scanned only
        // once. An offset beyond the end is cut to the size.
        for (; m_offset < std::min<std::ptrdiff_t>(offset, m_xml.size()); ++m_offset) m_line += m_xml[m_offset] == '\n';
        return Format("{}.xml:{}", m_name, m_line);
    }

    Markup Read(const pugi::xml_node& element, int depth) {
        // The place is taken before the children are read, which keeps the offsets rising.
        Markup markup{element.name(), PlaceAt(element.offset_debug())};
        if (depth > DeepestNesting) throw TemplateError(markup.place, "elements are nested too deeply");
        for (const pugi::xml_attribute& attribute : element.attributes())
            if (!markup.attributes.TryAdd(attribute.name(), attribute.value()))
                throw TemplateError(markup.place, Format("\"{}\" is given twice", attribute.name()));
        // Text and CDATA between child elements are joined in order, after any "source" attribute
        // already given. The default parse options drop comments.
        for (const pugi::xml_node& child : element.children()) {
            if (child.type() == pugi::node_element)
                markup.children.push_back(Read(child, depth + 1));
            else
                markup.attributes.GetOrAdd("source") += child.value();
        }
        return markup;
    }

private:
    std::string_view m_name, m_xml;
    std::ptrdiff_t m_offset = 0;
    int m_line = 1;
};

} // namespace

TemplateError::TemplateError(std::string_view place, std::string_view message) : Error(Concat(place, ": ", message)) {}

Markup Markup::Parse(std::string_view templateName, std::string_view xml) {
    Reader reader(templateName, xml);
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    // Nothing has been read yet, so the line is counted from the start.
    if (!result) throw TemplateError(reader.PlaceAt(result.offset), result.description());
    return reader.Read(document.document_element(), 0);
}

} // namespace Engine
