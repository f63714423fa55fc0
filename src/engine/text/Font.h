#pragma once

#include <string>
#include <string_view>

#include "engine/core/List.h"

namespace Engine {

class FontFace;

/// A typeface known by name, with others behind it for the characters that it lacks. Main thread only.
///
/// Built in: "sans", "sans-medium", "sans-bold", "sans-italic", "sans-bold-italic", "serif", "serif-italic",
/// "serif-bold", "serif-bold-italic" and "icons".
class Font {
public:
    /// An unknown name is reported once and gives "sans".
    static const Font& Named(std::string_view name);
    static bool Exists(std::string_view name);
    /// Lets `alias` stand for an existing font. Throws when that is unknown or `alias` is a font's own name.
    static void AddAlias(const std::string& alias, std::string_view name);
    /// Adds a font from a file, with the line metrics and the fallbacks of "sans". Throws when the name is taken.
    static void AddFile(const std::string& name, const std::string& path);

    /// The member of the same family that is also bold, also italic, or both.
    const Font& Styled(bool bold, bool italic) const;
    FontFace& Face() const { return *faces.front(); }
    /// The first face that has the character; its own when none does.
    FontFace& FaceFor(char32_t character) const;
    /// Whole units that the character takes at this size, on its own.
    int Advance(char32_t character, float size) const;

    std::string name;
    /// How far a line reaches above and below its baseline, in ems. Capitals stand in the middle.
    float ascent, descent;
    std::string boldName, italicName;
    List<FontFace*> faces;
};

} // namespace Engine
