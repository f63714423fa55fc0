/*
 * Loads the wardrobe's parameters into static fields and answers questions from them about default
 * pieces, skins, picture files and item rows. InitUtil has to run before the menu and skin
 * lookups, which read the fields it fills; Clear empties the lists and maps again. Default item
 * ids are not kept but read from the parameter table at each call. Local file names carry the
 * user's id, so their paths are built anew each time they are asked for.
 */
#include "game/wardrobe/WardrobeUtil.h"

#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Sprite.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/config/Config.h"
#include "game/config/wardrobe/ConfigWardrobeItem.h"
#include "game/config/wardrobe/ConfigWardrobeParam.h"
#include "game/kernel/util/UtilAesEncrypt.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"
#include "game/wardrobe/WardrobeConstant.h"
#include "game/wardrobe/WardrobeMgr.h"
#include "game/wardrobe/model/Character.h"

namespace Zandrel {
namespace {

constexpr int JpegQuality = 85;

// The order counts: InitUtil gives the first key skin 1, and that number is compared with a digit
// from the picture's name. A key put in the middle would shift the skins after it, and both sexes
// need the same order.
const char* const s_femaleSkinKeys[] = {"wardrobe_f_white_skin_id", "wardrobe_f_brown_skin_id",
                                        "wardrobe_f_yellow_skin_id", "wardrobe_f_black_skin_id"};
const char* const s_maleSkinKeys[] = {"wardrobe_m_white_skin_id", "wardrobe_m_brown_skin_id",
                                      "wardrobe_m_yellow_skin_id", "wardrobe_m_black_skin_id"};
constexpr const char* NoSkinNumberText = "脸部组件没有配置编号 或者图片名称不规范";

// Null when the configuration or its parameter table is missing. The readers below then return
// their fallback, so InitUtil still leaves usable values.
const ConfigWardrobeParamDic* Params() {
    const Config* config = Config::Get().Get();
    return config ? config->wardrobe_param.Get() : nullptr;
}

std::string TextParam(std::string_view key, std::string_view fallback) {
    const ConfigWardrobeParamDic* params = Params();
    return params ? params->GetParamValue(key, fallback) : std::string(fallback);
}

List<std::string> ListParam(std::string_view key) {
    const std::string value = TextParam(key, "");
    // An empty value is handled apart so that the list has no names at all, not one empty name.
    return value.empty() ? List<std::string>() : Strings::Split(value, ',');
}

// Without a manager or a character the answer is female, so the default lookups work before any
// character is made.
ESexType AvatarSex() {
    const WardrobeMgr* manager = WardrobeMgr::Get().Get();
    return manager && manager->HasCharacter() ? manager->GetCharacterSexType() : ESexType::female;
}

/// The number that holds a face picture's skin, or nothing when the name has no part for it.
std::optional<int> SkinNumberOf(std::string_view name) {
    // With skin index 4 and beard index 5, a_b_face_c_20001 gives 20001. In a_b_face_c_beard_30001
    // part 4 holds the beard name, so part 5 is read instead and gives 30001.
    const List<std::string_view> parts = Strings::SplitViews(name, '_');
    int index = WardrobeUtil::mFaceResourcesSkinIndex;
    if (!parts.HasIndex(index)) return std::nullopt;
    if (Strings::Contains(parts[index], WardrobeUtil::mFaceResourcesBeardName) &&
        parts.HasIndex(WardrobeUtil::mFaceResourcesBeardSkinIndex))
        index = WardrobeUtil::mFaceResourcesBeardSkinIndex;
    // A part that is there but is not a number gives 0, so callers do not log it as they do a
    // missing part.
    return Numbers::ParseInt(parts[index]).value_or(0);
}

// Only the first picture decides, and a set without pictures is not a face.
bool IsFacePicture(const WardrobeItemImageData& data) {
    return !data.images.empty() && Strings::Contains(data.images[0].mResName, WardrobeUtil::mFaceResourcesName);
}

std::string UserId() {
    return Concat(UserData().m_iUserID);
}

// One file for each user id, so users on the same device keep separate states.
std::string ClickedStatesPath() {
    return Files::Join(Paths::Data(), Concat("Wardrobe/ClickedStates_", UserId(), ".dat"));
}

} // namespace

int WardrobeUtil::Param(std::string_view key, int fallback) {
    const ConfigWardrobeParamDic* params = Params();
    return params ? params->GetParamValue(key, fallback) : fallback;
}

void WardrobeUtil::InitUtil() {
    fSkinName.clear();
    mSkinName.clear();
    // Skins count from 1 and the key arrays from 0. Digits 0 and 5 to 9 get no key, which
    // GetSkinComponent logs when it meets one.
    for (int skin = 1; skin <= 4; ++skin) {
        fSkinName.Set(skin, s_femaleSkinKeys[skin - 1]);
        mSkinName.Set(skin, s_maleSkinKeys[skin - 1]);
    }
    InitTopComponentMenuNames();
    InitBottomComponentMenuNames();
    InitDefaultComponentNames();
    mCommandCapacity = Param(WardrobeConstant::COMMAND_CAPACITY_KEY, 10);
    mFaceMenuName = TextParam(WardrobeConstant::FACE_KEY, "face");
    mSkinMenuName = TextParam(WardrobeConstant::SKIN_KEY, "skin");
    mExpressionMenuName = TextParam(WardrobeConstant::EXPRESSION_KEY, "expression");
    mPoseMenuName = TextParam(WardrobeConstant::POSE_KEY, "pose");
    mBraMenuName = TextParam(WardrobeConstant::BRA_KEY, "bra");
    mPantsMenuName = TextParam(WardrobeConstant::PANTS_KEY, "pants");
    mGenderMenuName = TextParam(WardrobeConstant::GENDER_KEY, "gender");
    mBackgroundMenuName = TextParam(WardrobeConstant::BACKGROUND_KEY, "background");
    mTattooMenuName = TextParam(WardrobeConstant::TATTOO_KEY, "tattoo");
    mClothMenuName = TextParam(WardrobeConstant::CLOTH_KEY, "cloth");
    mFaceResourcesName = TextParam(WardrobeConstant::wardrobe_face_resources_name, "face");
    // The indexes count the parts of a picture name split at underscores, starting at 0. The beard
    // index is used only when the beard name turns up at the skin index.
    mFaceResourcesSkinIndex = Param(WardrobeConstant::wardrobe_face_resources_skin_index, 4);
    mFaceResourcesBeardName = TextParam(WardrobeConstant::wardrobe_face_resources_beard_name, "beard");
    mFaceResourcesBeardSkinIndex = Param(WardrobeConstant::wardrobe_face_resources_beard_skin_index, 5);
    mFaceResourcesExpressionIndex = Param(WardrobeConstant::wardrobe_face_resources_expression_index, 3);
    mBodyResourcesSkinIndex = Param(WardrobeConstant::wardrobe_body_resources_skin_index, 3);
}

void WardrobeUtil::InitTopComponentMenuNames() {
    mTopComponentMenuNames = ListParam("wardrobe_not_selected_wear_bra");
}

void WardrobeUtil::InitBottomComponentMenuNames() {
    mBottomComponentMenuNames = ListParam("wardrobe_not_selected_wear_pants");
}

void WardrobeUtil::InitDefaultComponentNames() {
    mMaleDefaultComponentNames = ListParam(WardrobeConstant::DEFAULT_PART_MALE_KEY);
    mFemaleDefaultComponentNames = ListParam(WardrobeConstant::DEFAULT_PART_FEMALE_KEY);
}

// The menu names and picture indexes keep their last values; InitUtil overwrites them on its next
// run.
void WardrobeUtil::Clear() {
    fSkinName.clear();
    mSkinName.clear();
    mMaleDefaultComponentNames.clear();
    mFemaleDefaultComponentNames.clear();
    mTopComponentMenuNames.clear();
    mBottomComponentMenuNames.clear();
    mColorDic.clear();
    mCommandCapacity = 10;
}

// Returns a reference to a static list that InitUtil and Clear change, so it should not be held
// across either call.
const List<std::string>& WardrobeUtil::GetDefaultMenuNames(ESexType sex) {
    return sex == ESexType::male ? mMaleDefaultComponentNames : mFemaleDefaultComponentNames;
}

bool WardrobeUtil::GetMenuIsDefault(std::string_view menuName) {
    return GetDefaultMenuNames(AvatarSex()).Contains(menuName);
}

// The menu pants gives wardrobe_male_default_id_pants for male and wardrobe_default_id_pants
// otherwise.
std::string WardrobeUtil::DefaultItemKey(std::string_view menuName, ESexType sex) {
    return Concat(sex == ESexType::male ? "wardrobe_male_default_id_" : "wardrobe_default_id_", menuName);
}

List<int> WardrobeUtil::GetDefaultItemIds(ESexType sex) {
    List<int> ids;
    for (const std::string& menu : mFemaleDefaultComponentNames) ids.push_back(Param(DefaultItemKey(menu, sex)));
    return ids;
}

bool WardrobeUtil::IsDefaultBra(int64_t itemId) {
    return itemId == Param("wardrobe_default_id_bra");
}

bool WardrobeUtil::IsDefaultPants(int64_t itemId) {
    return itemId == Param(DefaultItemKey("pants", AvatarSex()));
}

// Tests for one particular item, the male gender piece, not whether a garment is meant for men.
bool WardrobeUtil::IsMale(int itemId) {
    return itemId == Param("wardrobe_male_default_id_gender");
}

// Goes by the menu name alone, so each piece of a listed menu counts, whichever item it is.
bool WardrobeUtil::IsInfluenceDefaultBra(const WardrobeComponent& component) {
    return mTopComponentMenuNames.Contains(component.GetMenuName());
}

bool WardrobeUtil::IsInfluenceDefaultBra(const List<WardrobeComponent*>& components) {
    return components.Any([](const WardrobeComponent* component) { return IsInfluenceDefaultBra(*component); });
}

bool WardrobeUtil::IsInfluenceDefaultPants(const WardrobeComponent& component) {
    return mBottomComponentMenuNames.Contains(component.GetMenuName());
}

bool WardrobeUtil::IsInfluenceDefaultPants(const List<WardrobeComponent*>& components) {
    return components.Any([](const WardrobeComponent* component) { return IsInfluenceDefaultPants(*component); });
}

// For 20001 the division gives 2 and the digit is 2; for 130001 it gives 13 and the digit is 3.
// Numbers below 10000 give 0, and negative ones -1.
int WardrobeUtil::GetTenThousandsDigit(int number) {
    if (number < 0) {
        Log::Info("输入无效，请输入一个非负整数。");
        return -1;
    }
    return number / 10000 % 10;
}

// The result is 0 both for a picture that is not a face and for a face whose name has no skin
// part. A negative number in the name comes back as -1.
int WardrobeUtil::GetSkinId(const WardrobeItemImageData& data) {
    if (!IsFacePicture(data)) return 0;
    const std::optional<int> number = SkinNumberOf(data.images[0].mResName);
    if (!number) {
        Log::Error(NoSkinNumberText);
        return 0;
    }
    return GetTenThousandsDigit(*number);
}

// Finds the skin piece that goes with a face: the picture's name gives a digit, the digit a
// parameter key, the key an item id, and the item its pictures. It returns null when the set is
// not a face, the number is negative, or the item or its pictures cannot be found.
WardrobeComponent* WardrobeUtil::GetSkinComponent(const WardrobeItemImageData& data, int64_t commandId) {
    if (!IsFacePicture(data)) return nullptr;
    const std::optional<int> number = SkinNumberOf(data.images[0].mResName);
    int skin = 0;
    if (!number)
        Log::Error(NoSkinNumberText);
    else
        skin = GetTenThousandsDigit(*number);
    // Only a negative number in the name ends here. A missing one goes on as skin 0, which has no
    // key, and so leads to a lookup of item 0.
    if (skin < 0) return nullptr;
    const bool female = AvatarSex() == ESexType::female;
    const std::string key = (female ? fSkinName : mSkinName).Get(skin);
    if (key.empty()) Log::Error("{}{}", female ? "女性肤色配置错误 skinId =" : "男性肤色配置错误 skinId =", skin);
    const int itemId = key.empty() ? 0 : Param(key);
    WardrobeMgr* manager = WardrobeMgr::Get().Get();
    Item* item = manager->GetItemById(itemId);
    if (!item) {
        Log::Error("#ERR# item.id={}  ,未找到此换装物品", itemId);
        return nullptr;
    }
    // Loaded before the component is created, so that a failed load leaves no component without
    // pictures behind.
    const std::shared_ptr<const WardrobeItemImageData> images = WardrobeMgr::LoadImageData(*item);
    if (!images) return nullptr;
    WardrobeComponent* component = manager->CreateComponent(*item, commandId);
    component->SetData(images, item);
    return component;
}

std::string WardrobeUtil::WardrobeImageFolder() {
    return Files::Join(Paths::Data(), "WardrobeImage");
}

std::string WardrobeUtil::PhotoName() {
    return UserId() + "_photo";
}

std::string WardrobeUtil::HeadName() {
    return UserId() + "_head";
}

// User 42 gets WardrobeImage/42_photo.jpg below the data folder.
std::string WardrobeUtil::PhotoPath() {
    return Files::Join(WardrobeImageFolder(), PhotoName() + ".jpg");
}

std::string WardrobeUtil::HeadPath() {
    return Files::Join(WardrobeImageFolder(), HeadName() + ".jpg");
}

// Not a plain test: it also stores the current user's path in mWardrobeHomeImagePath, which
// GetPhotoTexture reads right after. True means only that the file exists, not that it can be
// decoded.
bool WardrobeUtil::GetWardrobeImageIsExist() {
    mWardrobeHomeImagePath = PhotoPath();
    return Files::Exists(mWardrobeHomeImagePath);
}

bool WardrobeUtil::GetWardrobeHeadIsExist() {
    mWardrobeHomeHeadPath = HeadPath();
    return Files::Exists(mWardrobeHomeHeadPath);
}

// The queue writes after any earlier write of the same file, so a read that follows sees this picture.
std::string WardrobeUtil::SaveRenderTextureToJPG(RenderTexture& texture, const std::string& folderPath,
                                                 const std::string& fileName) {
    // Encoded on the calling thread; only the writing is left for later. The same bytes are
    // returned, so a caller can use the picture without waiting for the file.
    std::string bytes = texture.ReadPixels().EncodeJpeg(JpegQuality);
    Files::WriteLater(Files::Join(folderPath, fileName + ".jpg"), bytes);
    return bytes;
}

// Takes the id of whichever player is asked about, while the folder comes from the current user's
// data. The names differ from the local ones: 42_photo.png here, 42_photo.jpg on the device.
std::string WardrobeUtil::GetNetWardrobeImagePhotoPath(int playerId) {
    const DataCenterUser& user = UserData();
    return Concat(user.m_sOssUrl, "cover/", user.m_wardrobeOssFolder, "/", playerId, "_photo.png");
}

// The ending differs from the local head as well: 42_head_icon.png here, 42_head.jpg on the
// device.
std::string WardrobeUtil::GetNetWardrobeImageHeadPath(int playerId) {
    const DataCenterUser& user = UserData();
    return Concat(user.m_sOssUrl, "cover/", user.m_wardrobeOssFolder, "/", playerId, "_head_icon.png");
}

void WardrobeUtil::SaveClickedStates(const std::set<int>& ids) {
    const List<int> list(ids.begin(), ids.end());
    // The ids are written as a JSON array and then encrypted; LoadClickedStates has to undo the
    // two steps in reverse order.
    Files::WriteLater(ClickedStatesPath(), UtilAesEncrypt::AesEncrypt(Json::Write(list)));
}

// A missing file and text that does not parse both give an empty set, so a damaged file counts as
// nothing clicked instead of stopping the load.
std::set<int> WardrobeUtil::LoadClickedStates() {
    const std::optional<std::string> text = Files::TryRead(ClickedStatesPath());
    if (!text) return {};
    const std::optional<List<int>> ids = ParseIdList(UtilAesEncrypt::AesDecrypt(*text));
    return ids ? std::set<int>(ids->begin(), ids->end()) : std::set<int>();
}

// Takes the whole list or nothing: [1, 2.5] gives no list at all, not a list with 1. An empty
// array is valid and gives an empty list, which differs from no list.
std::optional<List<int>> WardrobeUtil::ParseIdList(std::string_view json) {
    const std::optional<Json> parsed = Json::TryParse(json);
    if (!parsed || !parsed->IsArray()) return std::nullopt;
    List<int> ids;
    for (int i = 0; i < parsed->Count(); ++i) {
        const Json& value = (*parsed)[i];
        if (value.Type() != Json::EType::Integer) return std::nullopt;
        const int64_t id = value.AsInt64();
        // Tested while still 64 bits wide. Narrowed unchecked, 4294967297 would turn into 1 and
        // stand for another item.
        if (id < INT32_MIN || id > INT32_MAX) return std::nullopt;
        ids.push_back(int(id));
    }
    return ids;
}

// Searches the common table, then the male, then the female one, and the first row found wins if
// an id occurs twice. Missing tables are passed over, but the configuration itself must be loaded.
Shared<ConfigWardrobeItem> WardrobeUtil::GetWardrobeItemConfig(int itemId) {
    const Config* config = Config::Get().Get();
    for (const auto* table :
         {static_cast<const TConfigDictionary<ConfigWardrobeItem>*>(config->wardrobe_item_common.Get()),
          static_cast<const TConfigDictionary<ConfigWardrobeItem>*>(config->wardrobe_item_male.Get()),
          static_cast<const TConfigDictionary<ConfigWardrobeItem>*>(config->wardrobe_item_female.Get())})
        if (table)
            if (Shared<ConfigWardrobeItem> row = table->Find(itemId)) return row;
    return {};
}

// Results are kept under the exact text, so two spellings of one colour take two entries. Text
// that does not parse gives white and is not kept, so it is parsed again at each call.
Color WardrobeUtil::GetColorByHex(const std::string& text) {
    if (const Color* cached = mColorDic.Find(text)) return *cached;
    Color color;
    if (!ParseValue(text, color)) return Color::White();
    return mColorDic.Set(text, color);
}

Shared<Sprite> WardrobeUtil::GetItemSprite(int itemId) {
    const Shared<ConfigWardrobeItem> row = GetWardrobeItemConfig(itemId);
    return row ? GetItemSprite(row->resName) : nullptr;
}

Shared<Sprite> WardrobeUtil::GetItemSprite(const std::string& resName) {
    // Without a local file entry for the name there is no sprite and no load is tried, so callers
    // must expect null.
    if (!FileSystemMgr::Get()->wardrobeFileSystem()->FindLocalFileInfo(resName)) return {};
    // The name serves as both folder and file ending: top01 loads top01/icon_top01.
    return ResLoader::LoadSprite(resName + "/icon_" + resName);
}

} // namespace Zandrel
