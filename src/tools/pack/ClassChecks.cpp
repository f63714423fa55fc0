/*
 * Looks up the names that rows of three tables carry and fails, at the row's own place, on each
 * name without a match. Jump rows are held against the file stems of the templates, activity rows
 * against the catalog's pictures. Pop-up rows take a longer path: the code folder is scanned as
 * plain text for classes and enumeration values, a class name is formed from the row and those
 * values, and it must be among the classes found. An absent table is passed over.
 */
#include "tools/pack/ClassChecks.h"

#include <unordered_set>

#include "engine/core/Numbers.h"
#include "engine/io/Files.h"

namespace Pack {
namespace {

/// The enumeration of the ids of each kind of pop-up function; the functions of other kinds name no enumeration.
const Dict<int, std::string_view> PopUpIdsByKind = {
    {1, "EActivityType"},
    {2, "ECustomActivity"},
    {4, "EPopUpId"},
};
constexpr int GeneralGiftKind = 3;
constexpr std::string_view CheckBase = "PopUpLogic";
/// Where the activity centre's pictures lie, as the game asks for them.
constexpr std::string_view BannerFolder = "lobby/banner/292/";

bool IsNamePart(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Skips spaces but no line breaks, and gives an empty view when no name follows. `start` may be at
// most the length of `code`, since substr throws beyond that.
std::string_view NameAt(std::string_view code, std::size_t start) {
    while (start < code.size() && code[start] == ' ') ++start;
    std::size_t end = start;
    while (end < code.size() && IsNamePart(code[end])) ++end;
    return code.substr(start, end - start);
}

/// What the code of the game declares: its classes, and the names of its enumerations' values.
struct Declarations {
    std::unordered_set<std::string> classes;
    Dict<std::string, Dict<int, std::string>> enums;

    void Read(std::string_view code) {
        for (std::size_t at = code.find("class "); at != code.npos; at = code.find("class ", at + 1)) {
            // Passes over a longer word that merely ends in "class", such as "subclass".
            if (at > 0 && IsNamePart(code[at - 1])) continue;
            const std::string_view name = NameAt(code, at + 6);
            // The five characters before tell "enum class X" from "class X"; std::min keeps the
            // subtraction from wrapping around near the start of the text.
            if (code.substr(at - std::min<std::size_t>(at, 5), 5) == "enum ")
                ReadEnum(code, at, name);
            else if (!name.empty())
                classes.emplace(name);
        }
    }

    void ReadEnum(std::string_view code, std::size_t at, std::string_view name) {
        const std::size_t open = code.find('{', at), close = code.find('}', open);
        // A semicolon before the brace marks a forward declaration: the brace then belongs to
        // something further on.
        if (open == code.npos || close == code.npos || code.substr(at, open - at).find(';') != code.npos) return;
        Dict<int, std::string>& values = enums.GetOrAdd(std::string(name));
        for (const std::string& entry : Strings::Split(std::string(code.substr(open + 1, close - open - 1)), ',')) {
            const std::size_t equals = entry.find('=');
            // Values count only when written out: "SignIn = 1" puts "SignIn" under 1, while an
            // entry without "=" is left out.
            if (equals == entry.npos) continue;
            const auto value = Numbers::ParseInt(Strings::Trim(entry.substr(equals + 1)));
            if (value) values.TryAdd(*value, std::string(NameAt(entry, entry.find_first_not_of(" \n"))));
        }
    }
};

Declarations ReadDeclarations(const std::string& codeFolder) {
    Declarations found;
    const std::string game = Files::Join(codeFolder, "game");
    // Without the folder no class is known, so each pop-up row then fails.
    if (!Files::IsFolder(game)) return found;
    for (const std::string& name : Files::ListFilesRecursively(game))
        if (name.ends_with(".h") || name.ends_with(".cpp")) found.Read(Files::Read(Files::Join(game, name)));
    return found;
}

/// As the game forms it: "PopUpLogic_SystemActivity_SignIn" for kind 1 and id 1; an id without a name gives its
/// digits, and so no class.
std::string CheckClassOf(const Table::Row& row, const Declarations& code) {
    static const Dict<int, std::string_view> kindNames = {
        {1, "SystemActivity"}, {2, "CustomActivity"}, {GeneralGiftKind, "GeneralGift"}, {4, "PopUp"}};
    const int kind = Numbers::ParseInt(row.cells.Get("functionType")).value_or(0);
    const std::string id = row.cells.Get("functionId");
    const std::string_view* kindName = kindNames.Find(kind);
    // A kind that is missing here, or is no number and so read as 0, needs just the base class.
    if (!kindName) return std::string(CheckBase);
    if (kind == GeneralGiftKind) return Concat(CheckBase, "_", *kindName);
    // The inner Find is dereferenced unchecked: each kind in `kindNames` other than
    // GeneralGiftKind must also be in PopUpIdsByKind.
    const Dict<int, std::string>* names = code.enums.Find(std::string(*PopUpIdsByKind.Find(kind)));
    const std::string* idName = names ? names->Find(Numbers::ParseInt(id).value_or(-1)) : nullptr;
    return Concat(CheckBase, "_", *kindName, "_", idName ? *idName : id);
}

const Table* Find(const Tables& tables, const std::string& name) {
    const auto table = tables.ByName().find(name);
    return table == tables.ByName().end() ? nullptr : &table->second;
}

} // namespace

void CheckClassesNamedByTables(const std::string& codeFolder, const List<Source>& templates, const Tables& tables,
                               Faults& faults) {
    const Table* jumps = Find(tables, "jump");
    const Table* popUps = Find(tables, "popup_function");
    if (!jumps && !popUps) return;

    if (jumps) {
        std::unordered_set<std::string> windows;
        // The folder below "game/" plays no part, but the case of the name does.
        for (const Source& source : templates)
            if (source.path.starts_with("game/")) windows.insert(Files::StemOf(source.path));
        for (const Table::Row& row : jumps->Rows())
            if (const std::string window = row.cells.Get("uiName"); !windows.contains(window))
                faults.Fail(row.place, Format("no window is named {}: a jump to it would never come back", window));
    }
    if (popUps) {
        // Read in full before the first row, as an enumeration may stand in any file, and only
        // when there are pop-ups to check.
        const Declarations code = ReadDeclarations(codeFolder);
        for (const Table::Row& row : popUps->Rows())
            if (const std::string check = CheckClassOf(row, code); !code.classes.contains(check))
                faults.Fail(row.place, Format("no check is named {}: the row would never run", check));
    }
}

void CheckBannersNamedByTables(const Catalog& catalog, Faults& faults) {
    const Table* activities = Find(catalog.GetTables(), "activity");
    if (!activities) return;
    for (const Table::Row& row : activities->Rows()) {
        const std::string banner = row.cells.Get("bannerImg");
        // An empty cell or "0" stands for no banner and passes.
        if (!banner.empty() && banner != "0" && !catalog.Find(EAssetKind::Picture, Concat(BannerFolder, banner)))
            faults.Fail(row.place, Format("no banner is named {}: the entry would show a blank card", banner));
    }
}

} // namespace Pack
