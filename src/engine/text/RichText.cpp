/*
 * Takes markup out of a text in one pass over its UTF-16 units: a unit is either emitted as text
 * or swallowed as part of a tag. Emitting appends to the text, the source indices and the style
 * indices together, so the three stay equally long. The last entry of `styles` is the one in
 * force; opening a tag adds a changed copy of it, and closing one adds a style rebuilt from the
 * tags still open.
 */
#include "engine/text/RichText.h"

#include "engine/text/Font.h"

namespace Engine {
namespace {

constexpr std::size_t LongestTag = 512;
/// Deeper tags are drawn as text, which keeps hostile markup cheap.
constexpr int DeepestNesting = 64;
constexpr float LargestSize = 1000;

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"aqua", "#0ff"},      {"black", "#000"},     {"blue", "#00f"},         {"brown", "#a52a2a"},
    {"cyan", "#0ff"},      {"fuchsia", "#f0f"},   {"darkblue", "#0000a0"},  {"gold", "#ffd700"},
    {"gray", "#808080"},   {"green", "#008000"},  {"grey", "#808080"},      {"lime", "#0f0"},
    {"magenta", "#f0f"},   {"maroon", "#800000"}, {"lightblue", "#add8e6"}, {"navy", "#000080"},
    {"olive", "#808000"},  {"orange", "#ffa500"}, {"pink", "#ffc0cb"},      {"purple", "#800080"},
    {"silver", "#c0c0c0"}, {"red", "#f00"},       {"teal", "#008080"},      {"white", "#fff"},
    {"yellow", "#ff0"}};

constexpr std::pair<std::string_view, bool SpanStyle::*> Switches[] = {
    {"b", &SpanStyle::bold}, {"i", &SpanStyle::italic}, {"u", &SpanStyle::underline}, {"s", &SpanStyle::strike}};

struct Tag {
    std::string name, value;
    int link = -1;
};

// Splits at the first equals sign: `Color="#F80"` gives the name `color` and the value `#F80`.
// Without a sign the whole is the name and the value stays empty.
Tag ReadTag(std::string_view inside) {
    const std::size_t equals = inside.find('=');
    Tag tag{Strings::ToLower(inside.substr(0, equals))};
    if (equals != inside.npos) tag.value = Strings::Trim(inside.substr(equals + 1), "\"'");
    return tag;
}

bool ApplyColor(std::string_view value, SpanStyle& style) {
    for (const auto& [name, hex] : NamedColors)
        if (Strings::EqualsIgnoreCase(name, value)) value = hex;
    Color color;
    if (!ParseValue(value, color)) return false;
    style.color = color;
    return true;
}

bool ApplySize(std::string_view value, SpanStyle& style) {
    const bool percent = value.ends_with('%');
    // `percent` counts as 1 here, which leaves the percent sign out of the number.
    const auto number = Numbers::ParseFloat(value.substr(0, value.size() - percent));
    if (!number || std::abs(*number) > LargestSize) return false;
    const bool relative = value.starts_with('+') || value.starts_with('-');
    // A plain 40 gives factor 0 and offset 40, +4 gives factor 1 and offset 4, and 80% gives
    // factor 0.8 and offset 0.
    style.sizeFactor = percent ? *number / 100 : relative ? 1 : 0;
    style.sizeOffset = percent ? 0 : *number;
    return true;
}

/// False when the tag means nothing.
bool Apply(const Tag& tag, SpanStyle& style) {
    for (const auto& [name, flag] : Switches)
        if (tag.name == name && tag.value.empty()) return (style.*flag = true);
    if (tag.name == "color") return ApplyColor(tag.value, style);
    if (tag.name == "size") return ApplySize(tag.value, style);
    if (tag.name == "font" && Font::Exists(tag.value)) return (style.font = &Font::Named(tag.value));
    // A link changes no style, so having an index in `links` is what makes it count.
    return tag.link >= 0;
}

class Parser {
public:
    RichText Run(std::string_view utf8, bool markup) {
        const std::u16string source = Strings::ToUtf16(utf8);
        // Style 0 is the plain one. It has to exist before the first `Emit` or `Open`, since both
        // refer to the last style.
        m_result.styles.emplace_back();
        for (m_position = 0; m_position < source.size(); ++m_position) {
            // `TakeTag` leaves the position on the closing bracket, and the loop then steps past
            // it.
            if (markup && source[m_position] == u'<' && TakeTag(source)) continue;
            Emit(source[m_position]);
        }
        // Links that were not closed reach to the end of the text.
        for (const Tag& tag : m_open) EndLink(tag);
        return std::move(m_result);
    }

private:
    void Emit(char16_t unit) {
        m_result.text.push_back(unit);
        m_result.sourceIndices.push_back(m_position);
        m_result.styleIndices.push_back(m_result.styles.Count() - 1);
    }

    bool TakeTag(std::u16string_view source) {
        const std::u16string_view rest = source.substr(m_position + 1, LongestTag);
        // Another opening bracket before the closing one makes the first plain text: in `a < b
        // <i>`, the first is emitted and `<i>` is still read as a tag.
        const std::size_t length = rest.find_first_of(u"<>");
        if (length == rest.npos || rest[length] != u'>') return false;
        if (!Obey(ReadTag(Strings::FromUtf16(rest.substr(0, length))))) return false;
        m_position += length + 1;
        return true;
    }

    bool Obey(Tag tag) {
        // Inside a verbatim stretch the closing tag alone is obeyed; even a second `<noparse>` is
        // text there.
        if (tag.name == (m_verbatim ? "/noparse" : "noparse")) {
            m_verbatim = !m_verbatim;
            return true;
        }
        if (m_verbatim) return false;
        if (tag.name == "br") {
            // The position still points at the start of the tag, so the source indices stay in
            // rising order, as the search in `CharacterOfSource` needs.
            Emit(u'\n');
            return true;
        }
        return tag.name.starts_with('/') ? Close(tag.name.substr(1)) : Open(std::move(tag));
    }

    bool Open(Tag tag) {
        if (m_open.Count() == DeepestNesting) return false;
        // `ReadTag` splits at the equals sign, so the name still holds the attribute. It is cut to
        // `a` below, for `</a>` to find it.
        const bool anchor = tag.name == "a href" && tag.value.find_first_of(" \t\r\n") == tag.value.npos;
        if ((anchor || tag.name == "link") && !tag.value.empty()) {
            if (anchor) tag.name = "a";
            tag.link = m_result.links.Count();
            m_result.links.push_back({tag.value, m_result.Count(), m_result.Count()});
        }
        SpanStyle style = m_result.styles.back();
        if (!Apply(tag, style)) return false;
        m_result.styles.push_back(style);
        m_open.push_back(std::move(tag));
        return true;
    }

    /// Tags need not close in order.
    bool Close(const std::string& name) {
        // Searches from the innermost tag outwards. In `<b><i>x</b>y</i>` the bold goes first and
        // `y` stays italic.
        int index = m_open.Count() - 1;
        while (index >= 0 && m_open[index].name != name) --index;
        if (index < 0) return false;
        EndLink(m_open[index]);
        m_open.RemoveAt(index);
        // Starts from the plain style and applies the remaining tags in opening order, so an inner
        // colour still wins over an outer one.
        SpanStyle& style = m_result.styles.emplace_back();
        for (const Tag& tag : m_open) Apply(tag, style);
        return true;
    }

    void EndLink(const Tag& tag) {
        if (tag.link >= 0) m_result.links[tag.link].end = m_result.Count();
    }

    RichText m_result;
    List<Tag> m_open;
    int m_position = 0;
    bool m_verbatim = false;
};

} // namespace

RichText RichText::Parse(std::string_view source) {
    return Parser().Run(source, true);
}

RichText RichText::Plain(std::string_view source) {
    return Parser().Run(source, false);
}

std::string RichText::Escape(std::string_view text) {
    return Strings::Replace(text, "<", "<noparse><</noparse>");
}

std::string RichText::Strip(std::string_view source) {
    return Strings::FromUtf16(Parse(source).text);
}

int RichText::CharacterOfSource(int sourceIndex) const {
    // For `<b>hi` the indices are 3 and 4: source index 1 gives character 0, and 5 gives 2, the
    // end of the text.
    return std::ranges::lower_bound(sourceIndices, sourceIndex) - sourceIndices.begin();
}

} // namespace Engine
