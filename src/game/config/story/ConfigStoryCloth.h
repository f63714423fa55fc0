#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

class ConfigStoryResList;

/// The accessories that go with one outfit of a role, by index.
struct ConfigStoryCloth {
    /// The name of its section, in lower case; it may name several roles.
    std::string roleName;
    int clothID = 0;
    int acc_necklace = 0;
    int acc_earring = 0;
    int acc_braceletL = 0;
    int acc_braceletR = 0;
    int acc_handbag = 0;
    int acc_hat = 0;
    int acc_glasses = 0;
};

/// The file "roleReload": sections from "[role]" to "[end]", whose lines are eight numbers apart by tabs.
class ConfigStoryClothList {
public:
    /// Adds the entries of the file that all books share, if there is one.
    void Load();
    /// Adds to the entries. A bad line is logged and passed over; a section inside another ends the reading.
    void LoadContent(std::string_view content);

    /// `resources` are the book's, which tell the resource behind a role's name.
    Shared<ConfigStoryCloth> FindCloth(const ConfigStoryResList& resources, std::string_view roleName,
                                       int clothID) const;

private:
    bool AddEntry(const std::string& section, std::string_view line);

    List<Shared<ConfigStoryCloth>> mClothList;
};

} // namespace Zandrel
