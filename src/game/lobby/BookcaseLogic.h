#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// A text of the lobby, by name, with the books it names.
struct LobbyText {
    std::string name;
    std::string text;
    List<int> books;
    FIELDS(LobbyText, name, text, books)
};

/// A button of the lobby, by name.
struct LobbyIcon {
    std::string name;
    std::string icon;
    FIELDS(LobbyIcon, name, icon)
};

/// The lobby's banner: a book in `books` marks an entry from a banner.
struct LobbyBanner {
    List<int> books;
    int abtest = 0;
    FIELDS(LobbyBanner, books, abtest)
};

/// What the bookcase page holds for other features to read. Nothing fills it after it is made, so readers must cope
/// with the empty holder.
class BookcaseLogic : public Object {
public:
    /// 1 marks a new user.
    int isNew = 0;
    List<LobbyText> TagList;
    LobbyBanner Banner;
    List<LobbyIcon> Buttons;

    /// The first text of that name, or none.
    const LobbyText* GetLoobyText(std::string_view name) const;
};

} // namespace Zandrel
