#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

enum class EAvatar;

// clang-format off
enum class EUnitType {
    body = 10, face = 11, ear = 12, cloth = 20, hair = 30, necklace = 40, earring = 50, bracelet_l = 60,
    bracelet_r = 70, mask = 80, hat = 90, glasses = 100, specloth = 110, tattoo = 120
};

/// The keys of the file "staticRole", which spells them as they are spelt here.
enum class EExportKey {
    Body = 1, Cloth, Hair, Necklace, Earring, BraceletL, BraceletR, Mask, Hat, Glasses, Specloth, Tattoo, mPosY, mPosX,
    partId, units, mUnitType, mImages, atlasName, resName, layer, offX, offY, mScale
};
// clang-format on
ENUM_NAMES(EUnitType, body, face, ear, cloth, hair, necklace, earring, bracelet_l, bracelet_r, mask, hat, glasses,
           specloth, tattoo)
ENUM_NAMES(EExportKey, Body, Cloth, Hair, Necklace, Earring, BraceletL, BraceletR, Mask, Hat, Glasses, Specloth, Tattoo,
           mPosY, mPosX, partId, units, mUnitType, mImages, atlasName, resName, layer, offX, offY, mScale)

enum class ESexType { male = 1, female, other, count };
enum class ESubType { all, adult, child, old, count };

/// One sprite of a layered character.
struct StaticImageData {
    EUnitType unitType{};
    /// Nine digits, whose first ones tell the kind of body.
    std::string atlasName;
    std::string resName;
    /// Higher is in front.
    int layer = 0;
    /// Its centre, in units.
    float offX = 0;
    float offY = 0;
};

struct StaticUnitData {
    EUnitType unitType{};
    List<StaticImageData> images;
};

/// One body, outfit, hair style or accessory.
struct StaticPartData {
    /// The images of all its units, in order.
    List<StaticImageData> Images() const;

    int partId = 0;
    List<StaticUnitData> units;
};

/// All that one layered role can wear.
class RoleDataBase {
public:
    using Parts = List<StaticPartData>;

    /// Empty for a kind that layered roles do not have.
    const Parts& PartsOf(EAvatar type) const;
    /// The atlases of all bodies, then those of that part; each once.
    List<std::string> GetAtlasIdList(EAvatar type, int index) const;
    /// A body that roles share, which takes no notice of `mPosX` and `mPosY`.
    bool IsUniversalBody() const;
    bool IsMale() const;

    /// Both judge by the atlases that are named anywhere in the role's JSON.
    void InitResType(const Json& role);
    static bool IsSpecialOrRelativeBody(const Json& role);

    Parts mBodys, mCloths, mHairs;
    Parts mAcc_Necklace, mAcc_Earring, mAcc_BraceletL, mAcc_BraceletR;
    Parts mAcc_Mask, mAcc_Hat, mAcc_Glasses, mAcc_Specloth, mAcc_Tattoo;
    float mPosY = 0;
    float mPosX = 0;
    float mScale = 1;
    bool mIsSpecialBody = false;
    ESexType mSexType = ESexType::other;
    ESubType mSubType = ESubType::all;

private:
    std::string_view FirstBodyAtlas() const;
};

/// The layered roles of a book.
class StaticRoleData {
public:
    /// Replaces the roles by those of the file "staticRole". Throws for a text that is no JSON object.
    void Load(std::string_view text);
    /// In any case; empty for an unknown role.
    Shared<RoleDataBase> GetRoleData(std::string_view roleName) const;

    /// By the name in lower case.
    Dict<std::string, Shared<RoleDataBase>> dicRoleConfig;
};

} // namespace Zandrel
