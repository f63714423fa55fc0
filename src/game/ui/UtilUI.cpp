#include "game/ui/UtilUI.h"

#include "game/config/Config.h"
#include "game/config/activities/ConfigPuzzleProp.h"
#include "game/config/profile/ConfigHeadFrame.h"
#include "game/config/profile/ConfigProp.h"
#include "game/config/shop/ConfigVirtualCoin.h"
#include "game/config/wardrobe/ConfigWardrobeItem.h"

namespace Zandrel {

void UtilUI::RefreshUI() {}

void UtilUI::ShowNumJump(int propId, int addCount, int startNum, bool needRefresh) {
    if (needRefresh) RefreshUI();
}

Shared<ConfigRow> UtilUI::GetPropConfig(int propId) {
    const Config& tables = *Config::Get();
    if (const auto coin = tables.virtual_coin->GetPropById(propId)) return coin;
    if (const auto frame = tables.picture_frame->GetFrameById(propId)) return frame;
    if (const auto piece = tables.puzzle_prop->GetPuzzleById(propId)) return piece;
    if (const auto prop = tables.prop->GetPropByPropType(propId)) return prop;
    if (const auto item = tables.wardrobe_item_common->Find(propId)) return item;
    if (const auto item = tables.wardrobe_item_male->Find(propId)) return item;
    return tables.wardrobe_item_female->Find(propId);
}

} // namespace Zandrel
