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

/// A literal that text is added to, one in a comment, or one that the comment after it calls "a root".
bool IsPrefixOrComment(std::string_view before, std::string_view after) {
    const std::string_view line = before.substr(before.rfind('\n') + 1);
    const std::size_t next = after.find_first_not_of(" \n");
    return (next != after.npos && after[next] == '+') || line.ends_with("Concat(") || line.ends_with("starts_with(") ||
           Strings::Contains(line, "// ") || Strings::Contains(after.substr(0, after.find('\n')), "// a root");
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

/// "lobby_new_img_label_free": the names of the interface's sprites, as the code spells them out.
bool IsSpriteName(std::string_view text) {
    const auto belongs = [](unsigned char c) { return std::islower(c) || std::isdigit(c) || c == '_'; };
    return !text.empty() && std::islower(static_cast<unsigned char>(text.front())) && !text.ends_with('_') &&
           Strings::Contains(text, "_img_") && std::ranges::all_of(text, belongs);
}

/// What a literal with a "+" before it is added to, such as a folder.
bool IsSuffix(std::string_view before) {
    const std::size_t last = before.find_last_not_of(' ');
    return last != before.npos && before[last] == '+';
}

/// A line marked for a feature that is not built yet, whose pictures come with it.
bool WaitsForAFeature(std::string_view after) {
    // In two pieces, so that a search of the tree for such marks does not find this check.
    constexpr std::string_view Mark =
        "TODO"
        "(";
    return Strings::Contains(after.substr(0, after.find('\n')), Mark);
}

void CheckSpritesOfCode(std::string_view code, const Place& file, const Catalog& catalog, Faults& faults) {
    for (std::size_t start = code.find('"'); start != code.npos; start = code.find('"', start + 1)) {
        const std::size_t end = code.find('"', start + 1);
        if (end == code.npos) return;
        const std::string name(code.substr(start + 1, end - start - 1));
        const std::string_view before = code.substr(0, start), after = code.substr(end + 1);
        if (IsSpriteName(name) && !IsPrefixOrComment(before, after) && !IsSuffix(before) && !WaitsForAFeature(after) &&
            !catalog.HasSpriteNamed(name) && !catalog.HasSpriteNamed(name + "_en"))
            faults.Fail(file.At(code, start), Format("no atlas holds the sprite {}", name));
        start = end;
    }
}

/// The sources and headers of the game, with the places that faults in them name.
void ForEachFileOfTheGame(const std::string& codeFolder,
                          const std::function<void(std::string_view, const Place&)>& look) {
    const std::string game = Files::Join(codeFolder, "game");
    for (const std::string& name : Files::ListFilesRecursively(game)) {
        const std::string file = Files::Join(game, name);
        if (name.ends_with(".cpp") || name.ends_with(".h")) look(Files::Read(file), {ShownPath(codeFolder, file)});
    }
}

/// The features whose texts a player meets before, around and while reading, in every language the game offers.
const List<std::string_view> EveryLanguageCode = {"lobby", "platform/boot", "settings", "reader", "storywindows"};
const List<std::string_view> EveryLanguageContent = {"lobby", "platform", "settings", "reader", "storywindows"};
const List<std::string_view> LanguageColumns = {"lanEn", "lanSp", "lanFr", "lanGe", "lanPo", "lanRu", "lanId"};

/// The languages that a text row leaves empty, as the heads of texts.tsv name them.
std::string MissingLanguages(const Table::Row& row) {
    static const List<std::string_view> heads = {"en", "sp", "fr", "ge", "po", "ru", "id"};
    std::vector<std::string> missing;
    for (int i = 0; i < LanguageColumns.Count(); ++i)
        if (row.cells.Get(std::string(LanguageColumns[i])).empty()) missing.emplace_back(heads[i]);
    return Strings::Join(missing, " ");
}

bool IsInFeature(const std::string& shownPath, std::string_view top, const List<std::string_view>& features) {
    return features.Any([&](std::string_view feature) { return shownPath.starts_with(Concat(top, feature, "/")); });
}

/// The merged rows of both text tables by key; a key in both is complete when either row is.
Dict<std::string, Table::Row> TextRows(const Tables& tables) {
    Dict<std::string, Table::Row> rows;
    for (const char* name : {"mul_language", "resources_excerpt_language"}) {
        const auto table = tables.ByName().find(name);
        if (table == tables.ByName().end()) continue;
        for (const Table::Row& row : table->second.Rows()) {
            const std::string key = row.cells.Get("wordKey");
            if (!rows.TryAdd(key, row) && !MissingLanguages(row).empty()) continue;
            rows[key] = row;
        }
    }
    return rows;
}

/// A whole file's places count from its first line; a table cell's is its row's.
void CheckKeysOfFile(std::string_view text, const Place& file, const Dict<std::string, Table::Row>& rows,
                     Faults& faults, bool isCell = false) {
    for (std::size_t start = text.find(KeyStart); start != text.npos; start = text.find(KeyStart, start + 1)) {
        const std::size_t end = text.find_first_of("\"'<> \n{|", start);
        const std::string key(text.substr(start, end == text.npos ? text.npos : end - start));
        const Table::Row* row = rows.Find(key);
        if (!IsWholeKey(key) || !row) continue;
        if (const std::string missing = MissingLanguages(*row); !missing.empty())
            faults.Fail(isCell ? file : file.At(text, start),
                        Format("{} lacks {} (defined at {})", key, missing, row->place.Text()));
    }
}

} // namespace

void CheckLanguagesOfPlayerTexts(const std::string& codeFolder, const Tables& tables, Faults& faults) {
    const Dict<std::string, Table::Row> rows = TextRows(tables);
    for (const auto& [key, row] : rows)
        if (IsInFeature(row.place.file, "content/", EveryLanguageContent))
            if (const std::string missing = MissingLanguages(row); !missing.empty())
                faults.Fail(row.place, Format("{} lacks {}", key, missing));

    for (const auto& [name, table] : tables.ByName())
        for (const Table::Row& row : table.Rows())
            if (IsInFeature(row.place.file, "content/", EveryLanguageContent) &&
                !rows.Contains(row.cells.Get("wordKey")))
                for (const auto& [column, cell] : row.cells) CheckKeysOfFile(cell, row.place, rows, faults, true);

    const std::string game = Files::Join(codeFolder, "game");
    if (!Files::IsFolder(game)) return;
    for (const std::string& name : Files::ListFilesRecursively(game)) {
        if (!IsInFeature(name, "", EveryLanguageCode)) continue;
        if (!name.ends_with(".cpp") && !name.ends_with(".h") && !name.ends_with(".xml")) continue;
        const std::string file = Files::Join(game, name);
        CheckKeysOfFile(Files::Read(file), {ShownPath(codeFolder, file)}, rows, faults);
    }
}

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

void CheckSpriteNamesInCode(const std::string& codeFolder, const Catalog& catalog, Faults& faults) {
    ForEachFileOfTheGame(
        codeFolder, [&](std::string_view code, const Place& file) { CheckSpritesOfCode(code, file, catalog, faults); });
}

void CheckTextKeysInCode(const std::string& codeFolder, const Tables& tables, Faults& faults) {
    ForEachFileOfTheGame(codeFolder,
                         [&](std::string_view code, const Place& file) { CheckCode(code, file, tables, faults); });
}

void CheckWardrobeItemsOfBothSexes(const Tables& tables, Faults& faults) {
    const std::map<std::string, Table>& byName = tables.ByName();
    const auto rowsOf = [&](const std::string& name) -> const List<Table::Row>& {
        static const List<Table::Row> none;
        const auto found = byName.find(name);
        return found == byName.end() ? none : found->second.Rows();
    };
    Dict<std::string, std::string> english;
    for (const Table::Row& row : rowsOf("mul_language")) english.Set(row.cells.Get("wordKey"), row.cells.Get("lanEn"));
    // A row that is retired or kept out of the menus shows nowhere.
    const auto shows = [](const Table::Row& row) {
        return row.cells.Get("deprecated") != "1" &&
               Numbers::ParseInt(Strings::TrimView(row.cells.Get("notShownMenu"))).value_or(0) < 1;
    };
    const auto shownName = [&](const Table::Row& row) {
        const std::string& key = row.cells.Get("name");
        const std::string* text = english.Find(key);
        return text && !text->empty() ? *text : key;
    };
    const auto placeOf = [&](const Table::Row& row) { return Concat(row.cells.Get("menu"), "\t", shownName(row)); };
    struct Shown {
        const Table::Row* row;
        std::string_view table;
    };
    // What a player of each sex sees: the common items, then those of the sex.
    for (const std::string_view sex : {"female", "male"}) {
        Dict<std::string, Shown> seen;
        for (const std::string_view table : {std::string_view("common"), sex})
            for (const Table::Row& row : rowsOf(Concat("wardrobe_item_", table))) {
                if (!shows(row)) continue;
                const Shown* twin = seen.Find(placeOf(row));
                if (!twin) {
                    seen.Set(placeOf(row), {&row, table});
                    continue;
                }
                // Two common items show to both sexes: told once.
                if (table == "common" && sex == "male") continue;
                faults.Fail(row.place, Format("the {} item {} shows to a {} player in the menu {} as \"{}\", as the {} "
                                              "item {} does at {}: give each sex its own, or another name",
                                              table, row.cells.Get("id"), sex, row.cells.Get("menu"), shownName(row),
                                              twin->table, twin->row->cells.Get("id"), twin->row->place.Text()));
            }
    }
}

} // namespace Pack
