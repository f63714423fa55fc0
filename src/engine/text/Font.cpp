/*
 * Maps font names to fonts, each an ordered list of faces to search for a character. One
 * catalogue, built on first use, owns the faces, fonts and aliases, and the other functions go
 * through it. Fonts refer to their bold and italic relatives by name, so these are looked up only
 * when a style is asked for. Building the catalogue opens no font file, since a face does that on
 * first use.
 */
#include "engine/text/Font.h"

#include <map>

#include "engine/text/FontFace.h"

namespace Engine {
namespace {

// In ems. Both text families add up to 1.2, so sans and serif lines are equally high.
struct Family {
    float ascent, descent;
};
constexpr Family Sans{0.965f, 0.235f}, Serif{0.925f, 0.275f}, Icons{1, 0};

/// The packaged bold of the serif has no Cyrillic, so its bold is the regular cut, thickened.
constexpr float SerifBoldWeight = 0.026f;

// `file` is a path below FontFolder, while `fallback` is a bare name in its Noto folder. `bold`
// and `italic` name other rows, or the row itself where it already has that style. The extra
// weight goes to `file` alone, not to the fallbacks.
struct BuiltIn {
    const char* name;
    Family family;
    const char *file, *fallback, *bold, *italic;
    float extraWeight = 0;
};
// clang-format off
constexpr BuiltIn BuiltIns[] = {
    {"sans", Sans, "opentype/inter/Inter-Regular.otf", "NotoSans-Regular", "sans-bold", "sans-italic"},
    {"sans-medium", Sans, "opentype/inter/Inter-Medium.otf", "NotoSans-Regular", "sans-bold", "sans-italic"},
    {"sans-bold", Sans, "opentype/inter/Inter-Bold.otf", "NotoSans-Bold", "sans-bold", "sans-bold-italic"},
    {"sans-italic", Sans, "opentype/inter/Inter-Italic.otf", "NotoSans-Italic", "sans-bold-italic", "sans-italic"},
    {"sans-bold-italic", Sans, "opentype/inter/Inter-BoldItalic.otf", "NotoSans-BoldItalic", "sans-bold-italic",
     "sans-bold-italic"},
    {"serif", Serif, "opentype/ebgaramond/EBGaramond12-Regular.otf", "NotoSerif-Regular", "serif-bold", "serif-italic"},
    {"serif-italic", Serif, "opentype/ebgaramond/EBGaramond12-Italic.otf", "NotoSerif-Italic", "serif-bold-italic",
     "serif-italic"},
    {"serif-bold", Serif, "opentype/ebgaramond/EBGaramond12-Regular.otf", "NotoSerif-Bold", "serif-bold",
     "serif-bold-italic", SerifBoldWeight},
    {"serif-bold-italic", Serif, "opentype/ebgaramond/EBGaramond12-Italic.otf", "NotoSerif-BoldItalic",
     "serif-bold-italic", "serif-bold-italic", SerifBoldWeight},
    {"icons", Icons, "truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf", "NotoSans-Regular", "icons",
     "icons"},
};
// clang-format on
constexpr const char* LastResorts[] = {"truetype/wqy/wqy-microhei.ttc", "truetype/noto/NotoSansSymbols2-Regular.ttf",
                                       "truetype/noto/NotoSansSymbols-Regular.ttf",
                                       "truetype/noto/NotoSansMath-Regular.ttf"};
constexpr std::string_view FontFolder = "/usr/share/fonts/";

/// Nothing is ever taken out, so shaped text may point at fonts and faces.
struct Catalogue {
    Catalogue() {
        for (const BuiltIn& row : BuiltIns) {
            Font font{row.name, row.family.ascent, row.family.descent, row.bold, row.italic};
            // The order is the priority: the font's own file, its Noto counterpart, then the last
            // resorts.
            font.faces = {FaceAt(Concat(FontFolder, row.file), row.extraWeight),
                          FaceAt(Concat(FontFolder, "truetype/noto/", row.fallback, ".ttf"))};
            for (const char* file : LastResorts) font.faces.push_back(FaceAt(Concat(FontFolder, file)));
            fonts.emplace(row.name, std::move(font));
        }
    }

    // Fonts that name the same file share a face, but the weight is part of the key: "serif" and
    // "serif-bold" use one file through two faces.
    FontFace* FaceAt(const std::string& path, float extraWeight = 0) {
        return &faces.try_emplace({path, extraWeight}, path, extraWeight).first->second;
    }

    const Font* Find(std::string_view name) const {
        if (const auto font = fonts.find(name); font != fonts.end()) return &font->second;
        const auto alias = aliases.find(name);
        return alias == aliases.end() ? nullptr : alias->second;
    }

    // The maps keep their elements in place as they grow. The face pointers in fonts, the aliases
    // and the references that Named returns depend on that.
    std::map<std::pair<std::string, float>, FontFace> faces;
    std::map<std::string, Font, std::less<>> fonts;
    std::map<std::string, const Font*, std::less<>> aliases;
    std::unordered_set<std::string> reported;
};

Catalogue& TheCatalogue() {
    static Catalogue catalogue;
    return catalogue;
}

} // namespace

const Font& Font::Named(std::string_view name) {
    Catalogue& catalogue = TheCatalogue();
    if (const Font* font = catalogue.Find(name)) return *font;
    if (catalogue.reported.emplace(name).second) Log::Error("There is no font named \"{}\"", name);
    // The built-in rows include "sans", so this lookup cannot come back null.
    return *catalogue.Find("sans");
}

bool Font::Exists(std::string_view name) {
    return TheCatalogue().Find(name);
}

void Font::AddAlias(const std::string& alias, std::string_view name) {
    Catalogue& catalogue = TheCatalogue();
    if (!Exists(name) || catalogue.fonts.contains(alias))
        throw Error(Format("\"{}\" cannot stand for the font \"{}\"", alias, name));
    // Stores the font itself, so an alias of an alias does not depend on the first one. Adding an
    // alias again redirects it.
    catalogue.aliases[alias] = &Named(name);
}

void Font::AddFile(const std::string& name, const std::string& path) {
    // Aliases count as taken too; otherwise the new font would hide one, as Find tries fonts
    // first.
    if (Exists(name)) throw Error(Format("There already is a font named \"{}\"", name));
    Font font = Named("sans");
    // Naming itself for both styles makes Styled return this font instead of a bold or italic
    // "sans".
    font.name = font.boldName = font.italicName = name;
    // Goes in front of the faces copied from "sans", which thereby become the fallbacks.
    font.faces.Insert(0, TheCatalogue().FaceAt(path));
    TheCatalogue().fonts.emplace(name, std::move(font));
}

// Italic is looked up from the bold font, not from this one: "serif" goes to "serif-bold" and on
// to "serif-bold-italic".
const Font& Font::Styled(bool bold, bool italic) const {
    const Font& weighted = bold ? Named(boldName) : *this;
    return italic ? Named(weighted.italicName) : weighted;
}

// Asking a face opens its file, so a character that none has opens all the files in the list.
FontFace& Font::FaceFor(char32_t character) const {
    for (FontFace* face : faces)
        if (face->Has(character)) return *face;
    return Face();
}

int Font::Advance(char32_t character, float size) const {
    // Control characters such as tabs and line breaks take no room.
    if (character < U' ') return 0;
    std::string utf8;
    Strings::Append(utf8, character);
    const std::u16string units = Strings::ToUtf16(utf8);
    List<ShapedGlyph> glyphs;
    // A character above U+FFFF is two UTF-16 units, and one character may shape into several
    // glyphs, so the whole range is shaped and the advances are added up.
    FaceFor(character).Shape(units, 0, units.size(), false, glyphs);
    float ems = 0;
    for (const ShapedGlyph& glyph : glyphs) ems += glyph.advance;
    return Numbers::Round(ems * size);
}

} // namespace Engine
