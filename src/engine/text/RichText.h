#pragma once

#include <optional>
#include <string>

#include "engine/core/List.h"
#include "engine/core/Math.h"

namespace Engine {

class Font;

/// What the markup says of a stretch of text.
struct SpanStyle {
    bool bold = false, italic = false, underline = false, strike = false;
    std::optional<Color> color;
    /// The size is the text's own times `sizeFactor`, plus `sizeOffset`.
    float sizeFactor = 1, sizeOffset = 0;
    /// Null for the text's own.
    const Font* font = nullptr;
};

struct TextLink {
    std::string id;
    /// Its characters: from `begin` up to `end`.
    int begin, end;
};

/// A text with its markup taken out. A "character" is one UTF-16 unit of what remains.
///
/// Tags, in any case: <b> <i> <u> <s> <br>, <color=#f80> or <color=red>, <size=40>, <size=+4> or <size=80%>,
/// <font=serif>, <link=id> or <a href=id>, and <noparse>. A value may stand in quotes. A tag that is unknown, half
/// typed or closes nothing stays in the text.
struct RichText {
    static RichText Parse(std::string_view source);
    /// The source as it stands, tags and all.
    static RichText Plain(std::string_view source);
    /// Markup that shows `text` as it stands. For anything that a player wrote.
    static std::string Escape(std::string_view text);
    static std::string Strip(std::string_view source);

    int Count() const { return static_cast<int>(text.size()); }
    const SpanStyle& StyleAt(int character) const { return styles[styleIndices[character]]; }
    /// The character at this UTF-16 index of the source; for an index inside a tag, the next one.
    int CharacterOfSource(int sourceIndex) const;

    std::u16string text;
    /// For each character.
    List<int> sourceIndices, styleIndices;
    List<SpanStyle> styles;
    List<TextLink> links;
};

} // namespace Engine
