#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Which of the three item tables an item came from.
enum class EWardrobeItemCategory { Male = 0, Female = 1, Common = 2 };
/// The avatar's sex. Outfits are filed under the names of the first two.
enum class ESexType { male = 1, female = 2, other = 3, count = 4 };
enum class EWardrobeFilterLogic { And = 0, Or = 1 };
enum class EWardrobeFilterType { Style = 0, Tag = 1 };
/// Where an item that cannot be bought is got.
enum class EWardrobeJumpType { None = 0, Book = 1, Offers = 2, Events = 3, LevelUp = 4, Achievements = 5 };
/// How an image of an item is drawn.
enum class EWardrobeSpriteType { Normal = 0, Mask = 1, PoseBg = 2, PoseBody = 3 };
/// Where the player came into the wardrobe from.
enum class EWardrobeEnterSource { Profile = 1, Lobby = 2 };

/// The text under which an outfit of that sex is filed: "male" or "female" (any other sex files as female).
std::string SexName(ESexType sex);
/// "male" is male; every other name, the empty one too, is female.
ESexType SexOfName(std::string_view name);

} // namespace Zandrel
