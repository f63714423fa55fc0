/*
 * Reads the accessory entries of each outfit from sectioned text and finds the one for a role.
 * LoadContent walks the lines and remembers the open section, whose lower-case name AddEntry
 * stores in every entry. FindCloth first turns the role's name into its resource name, because
 * sections are matched by that.
 */
#include "game/config/story/ConfigStoryCloth.h"

#include "game/config/core/ConfigFiles.h"
#include "game/config/story/ConfigStoryRes.h"

namespace Zandrel {

namespace {

constexpr int NumbersPerEntry = 8;
constexpr auto BadFormat = "load story cloth config wrong";

} // namespace

void ConfigStoryClothList::Load() {
    if (const auto content = ConfigFiles::ReadOfAllBooks("roleReload")) LoadContent(*content);
}

void ConfigStoryClothList::LoadContent(std::string_view content) {
    std::optional<std::string> section;
    for (std::string_view untrimmed : Strings::SplitViews(Strings::WithoutByteOrderMark(content), '\n')) {
        const std::string_view line = Strings::TrimView(untrimmed);
        if (line.empty() || line.starts_with('#')) continue;
        if (line == "[end]") {
            section.reset();
        } else if (!line.starts_with('[')) {
            // A line outside a section is as wrong as one with a bad count; either is logged and
            // the reading goes on.
            if (!section || !AddEntry(*section, line)) Log::Error(BadFormat);
        } else if (!section) {
            section = Strings::ToLower(Strings::Trim(line, "[]"));
        } else {
            Log::Error(BadFormat);
            // Entries added before this point stay in the list.
            return;
        }
    }
}

bool ConfigStoryClothList::AddEntry(const std::string& section, std::string_view line) {
    const List<std::string_view> pieces = Strings::SplitViews(line, '\t');
    if (pieces.Count() != NumbersPerEntry) return false;
    // The numbers fill the struct by position after the section's name, so the columns must keep
    // the order of its fields, from clothID to acc_glasses.
    const auto at = [&](int index) { return Cells::ToInt(pieces[index]); };
    mClothList.push_back(MakeShared<ConfigStoryCloth>(
        ConfigStoryCloth{section, at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7)}));
    return true;
}

Shared<ConfigStoryCloth> ConfigStoryClothList::FindCloth(const ConfigStoryResList& resources, std::string_view roleName,
                                                         int clothID) const {
    const auto role = resources.FindRes(EResSubDir::role, roleName);
    const std::string name = role ? Strings::ToLower(role->resName) : std::string(roleName);
    // The section may hold several names, so the role's need only occur within it.
    return mClothList.Find(
        [&](const auto& cloth) { return cloth->clothID == clothID && Strings::Contains(cloth->roleName, name); });
}

} // namespace Zandrel
