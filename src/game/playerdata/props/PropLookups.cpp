// What `DataCenterProp` knows of a prop from the tables alone.

#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/profile/ConfigHeadFrame.h"
#include "game/config/profile/ConfigProp.h"
#include "game/config/shop/ConfigVirtualCoin.h"
#include "game/config/wardrobe/ConfigWardrobeItem.h"
#include "game/kernel/util/UtilString.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/resources/UIAtlasMgr.h"

namespace Zandrel {
namespace {

// A reward is a list that starts with the prop id. Its third number, when there is one above zero,
// makes the prop a limited one: {101, 1, 24} gives true, {101, 1} and {101, 1, 0} give false.
bool HasHours(const List<int>& reward) {
    return reward.HasIndex(2) && reward[2] > 0;
}

} // namespace

bool DataCenterProp::IsCopons(int propId) {
    const auto row = Config::Get()->prop->GetPropByPropType(propId);
    return row && EPropType(row->type) == EPropType::DiamondCopon;
}

bool DataCenterProp::IsWardrobeItem(int propId) {
    const Config& config = *Config::Get();
    return config.wardrobe_item_common->Find(propId) || config.wardrobe_item_male->Find(propId) ||
           config.wardrobe_item_female->Find(propId);
}

// Compares just the first number of each reward, so an id that turns up as an amount does not
// match. Empty lists are passed over before their first number is read.
bool DataCenterProp::ContainsProp(const std::string& awardStr, int propId) {
    return UtilString::SplitStrToIntArr2(awardStr).Any(
        [&](const List<int>& reward) { return !reward.empty() && reward[0] == propId; });
}

// An id without a row or an icon is logged but not refused: the result is then empty, or "_limit"
// alone when `isLimit` is set.
std::string DataCenterProp::GetPropIconName(int id, bool isLimit) {
    const auto row = Config::Get()->prop->GetPropByPropType(id);
    const std::string icon = row ? row->icon : "";
    if (icon.empty()) Log::Warning("道具图标不存在 id ={}", id);
    return isLimit ? icon + "_limit" : icon;
}

// `propData` must hold at least the id. With `checkLimit` false, even a limited reward gets its
// plain icon name.
std::string DataCenterProp::GetPropIconName(const List<int>& propData, bool checkLimit) {
    return GetPropIconName(propData[0], checkLimit && HasHours(propData));
}

Shared<Sprite> DataCenterProp::GetPropIcon(int id, bool isLimit, const std::string& suffix) {
    return UIAtlasMgr::Get()->GetSpriteByName(GetPropIconName(id, isLimit) + suffix, EAtlasType::Lobby);
}

Shared<Sprite> DataCenterProp::GetPropIcon(const List<int>& propData, const std::string& suffix) {
    return GetPropIcon(propData[0], HasHours(propData), suffix);
}

// The prop table goes first: an id that is both a prop and a head frame gets the prop's key.
// Virtual coins share the props' prefix, so a coin with id 7 gives "^text_prop_des7". An id in
// none of the three tables gives the empty text, which `GetPropDes` tests before it looks a text
// up.
std::string DataCenterProp::GetPropDesKey(int propId) {
    const Config& config = *Config::Get();
    const bool isProp = bool(config.prop->GetPropByPropType(propId));
    if (!isProp && config.picture_frame->GetFrameById(propId)) return Concat("^text_head_des", propId);
    return isProp || config.virtual_coin->GetPropById(propId) ? Concat("^text_prop_des", propId) : "";
}

std::string DataCenterProp::GetPropDes(int propId) {
    const std::string key = GetPropDesKey(propId);
    return key.empty() ? "" : Text(key);
}

} // namespace Zandrel
