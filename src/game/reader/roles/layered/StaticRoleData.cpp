/*
 * Reads the layered roles of a book from JSON and answers questions about their parts, atlases and
 * sex. Load passes each role to RoleFromJson, which fills the part lists level by level, from
 * parts through units to images, and then derives the sex and the kind of body from the atlas
 * names. Lookups work on the finished role, so they rely on Load having run. Values that are
 * absent or cannot be read become defaults instead of stopping the load.
 */
#include "game/reader/roles/layered/StaticRoleData.h"

#include "game/config/story/ConfigBookAvatar.h"
#include "game/kernel/util/UtilJson.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {
namespace {

// Links a JSON key and a kind of clothing to the member that holds its parts, so that reading and
// looking up use the same list.
struct PartList {
    EExportKey key;
    EAvatar type;
    RoleDataBase::Parts RoleDataBase::*parts;
};

// A kind needs a row here both to be read from the JSON and to be found by PartsOf.
constexpr PartList PartLists[] = {
    {EExportKey::Body, EAvatar::face, &RoleDataBase::mBodys},
    {EExportKey::Cloth, EAvatar::outfit, &RoleDataBase::mCloths},
    {EExportKey::Hair, EAvatar::hair, &RoleDataBase::mHairs},
    {EExportKey::Necklace, EAvatar::necklace, &RoleDataBase::mAcc_Necklace},
    {EExportKey::Earring, EAvatar::earings, &RoleDataBase::mAcc_Earring},
    {EExportKey::BraceletL, EAvatar::braceletl, &RoleDataBase::mAcc_BraceletL},
    {EExportKey::BraceletR, EAvatar::braceletr, &RoleDataBase::mAcc_BraceletR},
    {EExportKey::Mask, EAvatar::mask, &RoleDataBase::mAcc_Mask},
    {EExportKey::Hat, EAvatar::hat, &RoleDataBase::mAcc_Hat},
    {EExportKey::Glasses, EAvatar::glasses, &RoleDataBase::mAcc_Glasses},
    {EExportKey::Specloth, EAvatar::specloth, &RoleDataBase::mAcc_Specloth},
    {EExportKey::Tattoo, EAvatar::tattoo, &RoleDataBase::mAcc_Tattoo},
};

// How the ids of body atlases begin.
constexpr std::string_view UniversalMale = "1011", UniversalFemale = "1012";
constexpr std::string_view SpecialMale = "601101", SpecialFemale = "601201";
constexpr std::string_view RelativeMale = "701101", RelativeFemale = "701201";

// Searches the dumped text, so it relies on Dump writing no space after the colon. The closing
// quote is left out to match beginnings: "1011" finds "atlasName":"101123456".
bool NamesAtlas(const std::string& roleText, std::initializer_list<std::string_view> prefixes) {
    return std::ranges::any_of(prefixes, [&](std::string_view prefix) {
        return Strings::Contains(roleText, R"("atlasName":")" + std::string(prefix));
    });
}

// A missing key and a null both give an empty text, which the callers that want a number turn into
// 0.
std::string TextAt(const Json& object, EExportKey key) {
    const Json* value = object.Find(EnumName(key));
    return value && !value->IsNull() ? value->ToText() : std::string();
}

const Json::Elements& ArrayAt(const Json& object, EExportKey key) {
    // The result is a reference, so the empty list has to outlive the call. With it, a missing key
    // or a value that is no array makes the callers' loops do nothing.
    static const Json::Elements none;
    const Json* value = object.Find(EnumName(key));
    return value && value->IsArray() ? value->AsArray() : none;
}

} // namespace

List<StaticImageData> StaticPartData::Images() const {
    List<StaticImageData> images;
    for (const StaticUnitData& unit : units) images.Append(unit.images);
    return images;
}

const RoleDataBase::Parts& RoleDataBase::PartsOf(EAvatar type) const {
    // Static because a reference to it is returned. The other results refer to this role's own
    // members and live no longer than the role.
    static const Parts none;
    for (const PartList& list : PartLists)
        if (list.type == type) return this->*list.parts;
    return none;
}

List<std::string> RoleDataBase::GetAtlasIdList(EAvatar type, int index) const {
    List<std::string> atlases;
    // Keeps the order in which atlases first appear: bodies naming A, A, B and a part naming B, C
    // give A, B, C.
    const auto add = [&](const StaticPartData& part) {
        for (const StaticImageData& image : part.Images())
            if (!atlases.Contains(image.atlasName)) atlases.push_back(image.atlasName);
    };
    for (const StaticPartData& body : mBodys) add(body);
    for (const StaticPartData& part : PartsOf(type))
        if (part.partId == index) add(part);
    return atlases;
}

std::string_view RoleDataBase::FirstBodyAtlas() const {
    // Any empty level gives an empty view, which begins with none of the prefixes. Otherwise the
    // view points into mBodys and must not outlast a change to it.
    if (mBodys.empty() || mBodys[0].units.empty() || mBodys[0].units[0].images.empty()) return {};
    return mBodys[0].units[0].images[0].atlasName;
}

bool RoleDataBase::IsUniversalBody() const {
    return FirstBodyAtlas().starts_with(UniversalMale) || FirstBodyAtlas().starts_with(UniversalFemale);
}

bool RoleDataBase::IsMale() const {
    // The two ways can differ. A first body beginning with 601101 makes mSexType male, but the
    // other test accepts only the universal prefix 1011.
    if (UserData().mRoleParamVaro == 1) return mSexType == ESexType::male;
    return FirstBodyAtlas().starts_with(UniversalMale);
}

void RoleDataBase::InitResType(const Json& role) {
    const std::string text = role.Dump();
    // Male prefixes are tried first, so a role that names atlases of both sexes counts as male.
    mSexType = NamesAtlas(text, {UniversalMale, SpecialMale, RelativeMale})         ? ESexType::male
               : NamesAtlas(text, {UniversalFemale, SpecialFemale, RelativeFemale}) ? ESexType::female
                                                                                    : ESexType::other;
    mSubType = mSexType == ESexType::other ? ESubType::all : ESubType::adult;
}

bool RoleDataBase::IsSpecialOrRelativeBody(const Json& role) {
    return NamesAtlas(role.Dump(), {SpecialMale, SpecialFemale, RelativeMale, RelativeFemale});
}

void StaticRoleData::Load(std::string_view text) {
    // The old roles go before the new text is parsed, so a text that throws leaves the book
    // without roles.
    dicRoleConfig.clear();
    // A byte order mark is not part of the JSON value and is removed before parsing.
    const Json roles = Json::Parse(Strings::WithoutByteOrderMark(text));
    for (const auto& [name, role] : roles.AsObject())
        dicRoleConfig.TryAdd(Strings::ToLower(name), UtilJson::RoleFromJson(role));
}

Shared<RoleDataBase> StaticRoleData::GetRoleData(std::string_view roleName) const {
    return dicRoleConfig.Get(Strings::ToLower(roleName));
}

Shared<RoleDataBase> UtilJson::RoleFromJson(const Json& role) {
    const auto data = MakeShared<RoleDataBase>();
    // Unary `*` binds tighter than `.*`, so the last argument is `(*data).*list.parts`, the list
    // of this role that belongs to the key.
    for (const PartList& list : PartLists) AddToRoleBase(list.key, role, *data.*list.parts);
    FromJson(role, EnumName(EExportKey::mPosY), data->mPosY);
    FromJson(role, EnumName(EExportKey::mPosX), data->mPosX);
    FromJson(role, EnumName(EExportKey::mScale), data->mScale, 1);
    data->mIsSpecialBody = RoleDataBase::IsSpecialOrRelativeBody(role);
    data->InitResType(role);
    return data;
}

void UtilJson::AddToRoleBase(EExportKey key, const Json& role, List<StaticPartData>& parts) {
    for (const Json& part : ArrayAt(role, key)) parts.push_back(PartFromJson(part));
}

StaticPartData UtilJson::PartFromJson(const Json& part) {
    StaticPartData data{Numbers::ParseInt(TextAt(part, EExportKey::partId)).value_or(0)};
    for (const Json& unit : ArrayAt(part, EExportKey::units)) data.units.push_back(UnitFromJson(unit));
    return data;
}

StaticUnitData UtilJson::UnitFromJson(const Json& unit) {
    // The type may be written as a name or as a number: "face" and "11" both mean face, while "13"
    // is not among the values and gives EUnitType(), which is 0.
    const std::string type = TextAt(unit, EExportKey::mUnitType);
    // A number names a type only when it is one of the types; anything else is no type at all.
    const std::optional<int> number = Numbers::ParseInt(type);
    const bool isType = number && EnumValues<EUnitType>().Contains(EUnitType(*number));
    StaticUnitData data{ParseEnum<EUnitType>(type).value_or(isType ? EUnitType(*number) : EUnitType())};
    // Each image carries its unit's type, because Images() later joins the units into one list and
    // only the image can still tell what it is.
    for (const Json& image : ArrayAt(unit, EExportKey::mImages))
        data.images.push_back(ImageFromJson(image, data.unitType));
    return data;
}

StaticImageData UtilJson::ImageFromJson(const Json& image, EUnitType unitType) {
    // The values are matched by position, so their order must follow the fields of
    // StaticImageData.
    return {unitType,
            TextAt(image, EExportKey::atlasName),
            TextAt(image, EExportKey::resName),
            Numbers::ParseInt(TextAt(image, EExportKey::layer)).value_or(0),
            Numbers::ParseFloat(TextAt(image, EExportKey::offX)).value_or(0),
            Numbers::ParseFloat(TextAt(image, EExportKey::offY)).value_or(0)};
}

} // namespace Zandrel
