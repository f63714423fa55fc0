/*
 * Shows what a priced option would draw on, either passes or diamonds, and sends a tap on the
 * counter to the matching place. RefreshDiamondLabel picks the currency and stores the cloth flag;
 * OnAddDiamondClick repeats the same tests at the moment of the tap, using the flag left by the
 * last refresh. Nothing here watches the balance, so the label keeps its value until an owner
 * refreshes it.
 */
#include "game/storywindows/choices/UIPayFrameWindow.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Config.h"
#include "game/config/profile/ConfigProp.h"
#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/interpreter/choices/ChoiceBlocks.h"
#include "game/kernel/LogicMgr.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/playerdata/props/EPropId.h"
#include "game/profile/bag/UIBagWindow.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/shop/ShopLogic.h"
#include "game/shop/UIGiftLogic.h"
#include "game/ui/UI.h"
#include "game/widgets/currency/ShopEntrances.h"

namespace Zandrel {
namespace {

bool FittingRoomVisible() {
    return UI::IsWindowVisible(UI::Get()->FindWindow("UIFittingRoomWindow"));
}

// The fitting room overrides the preference: while it is visible, diamonds are shown and offered
// even to a player who prefers passes.
bool PassesPreferred() {
    return DataCenterProp::IsUseProp() && !FittingRoomVisible();
}

} // namespace

REGISTER_COMPONENT(UIPayFrameWindow)

void UIPayFrameWindow::OnCreated() {
    OwnNode().GetOrAdd<Button>()->onClick.Add(this, &UIPayFrameWindow::OnAddDiamondClick);
}

void UIPayFrameWindow::RefreshDiamondLabel(bool cloth) {
    isCloth = cloth;
    const DataCenterProp& props = PropData();
    if (!isForceDiamond && PassesPreferred()) {
        // Outfit passes come first on a clothes counter. With 2 outfit and 5 choice passes, it
        // shows 2 when cloth is true and 5 when it is false.
        if (cloth && props.HasClothPassTicket())
            return ShowPass(EPropId::ClothPass, false, props.GetPropCount(EPropId::ClothPass));
        if (props.HasChoicePassTicket()) {
            // Limited passes hide the ordinary ones instead of adding to them: 1 limited and 4
            // ordinary show as 1, under the "_limit" icon.
            const bool limited = props.HasLimitTimeChoicePass();
            return ShowPass(EPropId::ChoicePass, limited,
                            limited ? props.GetLimitTimeChoicePassCount() : props.GetPropCount(EPropId::ChoicePass));
        }
    }
    label->SetText("{0}", UserData().GetDiamond());
    imgIcon->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(std::string(DiamondPath), EAtlasType::Game));
}

void UIPayFrameWindow::ShowPass(int propId, bool limited, int count) {
    const auto row = Config::Get()->prop->GetPropByPropType(propId);
    const std::string icon = row ? row->icon : "";
    imgIcon->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(limited ? icon + "_limit" : icon, EAtlasType::Lobby));
    label->SetText("{0}", count);
}

// The flag is not reset in this component, so later refreshes and taps skip the pass branches too.
void UIPayFrameWindow::ForceRefreshDiamond() {
    isForceDiamond = true;
    RefreshDiamondLabel(true);
}

namespace {

/// The name of the choice block the reader stands at; empty elsewhere.
std::string ShownBlockName() {
    const auto interpreter = BookScriptCmdMgr::Current();
    const auto block = interpreter ? interpreter->GetCurCmd().As<BookScriptCmd_SwitchModule>() : nullptr;
    return block ? block->optionName() : "";
}

} // namespace

void UIPayFrameWindow::OnAddDiamondClick() {
    const DataCenterProp& props = PropData();
    // An outfit pass alone leads to the bag only on a counter last refreshed for clothes; a choice
    // pass does so on either kind.
    const bool passFits = props.HasChoicePassTicket() || (isCloth && props.HasClothPassTicket());
    if (!isForceDiamond && PassesPreferred() && passFits) {
        UI::Get()->ShowWindow<UIBagWindow>();
        return;
    }
    // The newer gift model offers its gifts first; the shop comes at the end of its chain.
    if (UserData().m_iLimitGiftModel == UIGiftLogic::NewGiftModel && LogicMgr::Get()->m_ShopLogic)
        return LogicMgr::Get()->m_ShopLogic->BookOpenPurchaseWindow(
            EShopShort::DIAMOND, EGiftSourceType::Book_Diamond, ReadingRechargeFrom::PayFrame, ShownBlockName(), false);
    ShopEntrances::OpenDiamondShop(EVipSourceType::BookOption);
}

} // namespace Zandrel
