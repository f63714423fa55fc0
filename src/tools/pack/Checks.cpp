#include "tools/pack/Checks.h"

#include "engine/io/Files.h"
#include "tools/pack/Xml.h"

namespace Pack {
namespace {

constexpr std::string_view KeyStart = "^text_";

/// The attributes of a template that name an asset. A sprite may also be a picture.
const Dict<std::string, EAssetKind> AssetAttributes = {
    {"sprite", EAssetKind::Atlas},      {"picture", EAssetKind::Picture},   {"texture", EAssetKind::Picture},
    {"from", EAssetKind::Template},     {"template", EAssetKind::Template}, {"skeleton", EAssetKind::Skeleton},
    {"material", EAssetKind::Material},
};

/// False for a key that is completed at run time.
bool IsWholeKey(std::string_view text) {
    const auto belongs = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    return text.starts_with(KeyStart) && !text.ends_with('_') && std::ranges::all_of(text.substr(1), belongs);
}

void CheckAttribute(const Xml::Attribute& attribute, Resource& owner, const Catalog& catalog) {
    const std::string& value = attribute.value;
    if (IsWholeKey(value) && !catalog.GetTables().HasText(value)) throw Error("there is no text " + value);

    // A value without a folder, or with a parameter in it, is no resource path.
    const EAssetKind* kind = AssetAttributes.Find(attribute.name.substr(attribute.name.rfind('.') + 1));
    if (!kind || !Strings::Contains(value, "/") || value.find_first_of("{$|") != value.npos) return;
    const Resource* needed = *kind == EAssetKind::Atlas ? catalog.FindSprite(value) : catalog.Find(*kind, value);
    if (!needed) throw Error(Format("{}=\"{}\" names nothing", attribute.name, value));
    owner.needs.push_back(needed);
}

bool IsPrefixOrComment(std::string_view before, std::string_view after) {
    const std::string_view line = before.substr(before.rfind('\n') + 1);
    const std::size_t next = after.find_first_not_of(" \n");
    return (next != after.npos && after[next] == '+') || line.ends_with("Concat(") || line.ends_with("starts_with(") ||
           Strings::Contains(line, "// ");
}

void CheckCode(std::string_view code, const Place& file, const Tables& tables, Faults& faults) {
    const std::string opening = Concat("\"", KeyStart);
    for (std::size_t start = code.find(opening); start != code.npos; start = code.find(opening, start + 1)) {
        const std::size_t end = std::min(code.find('"', start + 1), code.size() - 1);
        const std::string key(code.substr(start + 1, end - start - 1));
        if (IsWholeKey(key) && !tables.HasText(key) && !IsPrefixOrComment(code.substr(0, start), code.substr(end + 1)))
            faults.Warn(file.At(code, start), "there is no text " + key);
    }
}

} // namespace

void CheckTemplates(Catalog& catalog, Faults& faults) {
    for (Resource* resource : catalog.Resources()) {
        if (resource->kind != EAssetKind::Template) continue;
        const std::string& text = *resource->job->bytes;
        List<Xml::Attribute> attributes;
        faults.Try(resource->place, [&] { attributes = Xml::AllAttributes(text); });
        for (const Xml::Attribute& attribute : attributes) {
            try {
                CheckAttribute(attribute, *resource, catalog);
            } catch (const Error& error) {
                faults.Fail(resource->place.At(text, attribute.offset), error.what());
            }
        }
    }
}

void CheckTextKeysInCode(const std::string& codeFolder, const Tables& tables, Faults& faults) {
    const std::string game = Files::Join(codeFolder, "game");
    for (const std::string& name : Files::ListFilesRecursively(game)) {
        const std::string file = Files::Join(game, name);
        if (name.ends_with(".cpp") || name.ends_with(".h"))
            CheckCode(Files::Read(file), {ShownPath(codeFolder, file)}, tables, faults);
    }
}

} // namespace Pack
