#pragma once

#include "game/lobby/LobbyRecords.h"

namespace Zandrel {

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
