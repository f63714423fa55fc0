#pragma once

#include "game/config/story/StoryTable.h"

namespace Zandrel {

/// The kinds of thing that a role can wear.
enum class EAvatar {
    face = 1,
    outfit,
    hair,
    necklace,
    earings,
    braceletl,
    braceletr,
    handbag,
    hat,
    glasses,
    specloth,
    headwear,
    backwear,
    mask,
    tattoo,
    count,
};
ENUM_NAMES(EAvatar, face, outfit, hair, necklace, earings, braceletl, braceletr, handbag, hat, glasses, specloth,
           headwear, backwear, mask, tattoo, count)

struct ConfigBookAvatar : ConfigRowAutoParse {
    /// The role's.
    std::string name;
    /// An `EAvatar`.
    int partId = 0;
    /// What scripts call it.
    std::string avatarName;
    /// Its index within the role and the kind.
    int avatarNo = 0;
    int cost = 0;
    int wardrobe = 0;
    std::string desc;
    int hideHair = 0;
    FIELDS(ConfigBookAvatar, name, partId, avatarName, avatarNo, cost, wardrobe, desc, hideHair)
};

/// The file "avatar": what the roles can wear.
class ConfigBookAvatarList : public StoryTable<ConfigBookAvatar> {
public:
    Shared<ConfigBookAvatar> FindAvatar(std::string_view roleName, std::string_view avatarName) const;
    Shared<ConfigBookAvatar> FindAvatar(std::string_view roleName, EAvatar type, int index) const;
    Shared<ConfigBookAvatar> FindFirstAvatar(std::string_view roleName, EAvatar type) const;
};

struct ConfigStoryAvatarEn : ConfigRowAutoParse {
    std::string name;
    std::string desc;
    /// Its index within the kind.
    int partID = 0;
    /// Its icon in the fitting room; "..." or empty for none.
    std::string closetIcon;
    std::string tag;
    std::string showName;
    /// An `EAvatar`.
    int position = 0;
    FIELDS(ConfigStoryAvatarEn, name, desc, partID, closetIcon, tag, showName, position)
};

/// The file "avatar_en", which books of the older layout have.
class ConfigStoryAvatarEnList : public StoryTable<ConfigStoryAvatarEn> {
public:
    Shared<ConfigStoryAvatarEn> FindAvatar(std::string_view name) const;
    Shared<ConfigStoryAvatarEn> FindAvatar(EAvatar type, int partId) const;
};

} // namespace Zandrel
