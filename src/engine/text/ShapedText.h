#pragma once

#include "engine/core/Shared.h"
#include "engine/text/FontFace.h"
#include "engine/text/RichText.h"

namespace Engine {

/// A text turned into glyphs, with the places where it may break. It holds for every size and every box.
struct ShapedText {
    struct Options {
        bool markup = true;
        bool upperCase = false;
        bool ligatures = true;
    };

    struct Character {
        /// In ems. The letters of a ligature share its width.
        float advance = 0;
        /// The glyphs that begin at this character.
        int firstGlyph = 0, glyphCount = 0;
        /// False inside a surrogate pair and before a combining mark: no caret or cut belongs there.
        bool isBoundary = true;
        bool mayBreakBefore = false;
        bool isSpace = false;
        bool endsLine = false;
    };

    /// Recently used texts are remembered. Main thread only.
    static Shared<const ShapedText> Of(std::string_view source, const Font& font, Options options);
    /// How many texts have really been shaped.
    static int64_t ShapeCount();

    const Font& FontAt(int character) const { return *fonts[rich.styleIndices[character]]; }

    RichText rich;
    /// For each of its styles.
    List<const Font*> fonts;
    List<Character> characters;
    List<ShapedGlyph> glyphs;
};

} // namespace Engine
