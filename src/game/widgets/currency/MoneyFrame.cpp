/*
 * Shows the balance of one currency with its picture and opens the matching shop on a tap.
 * `propId` picks a row of a table that holds the sprite, the getter and the tap handler, and
 * showing, refreshing and tapping all go through that row. Nothing here watches the balance:
 * `RefreshPropNum` has to be called after a change, and `Init` when `propId` itself changes.
 */
#include "game/widgets/currency/MoneyFrame.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/props/EPropId.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/widgets/currency/ShopEntrances.h"

namespace Zandrel {

REGISTER_COMPONENT(MoneyFrame)

namespace {

struct Currency {
    int propId;
    const char* sprite;
    int (DataCenterUser::*balance)() const;
    void (MoneyFrame::*openShop)();
};

constexpr Currency Currencies[] = {
    {EPropId::Diamond, "read_icon_top1", &DataCenterUser::GetDiamond, &MoneyFrame::OnClickDiamond},
    {EPropId::Ticket, "shop_icon_top4", &DataCenterUser::GetTicket, &MoneyFrame::OnClickTicket},
    {EPropId::RMoney, "r_money_icon", &DataCenterUser::GetRMoney, &MoneyFrame::OnClickRMoney},
};

// The result points into the constant table, so it stays valid; it is null for an id without a
// row.
const Currency* CurrencyOf(int propId) {
    const Currency* found = std::ranges::find(Currencies, propId, &Currency::propId);
    return found == std::end(Currencies) ? nullptr : found;
}

} // namespace

void MoneyFrame::OnStarted() {
    OwnNode().GetOrAdd<Button>()->onClick.Add(this, &MoneyFrame::OnClick);
    Init();
}

void MoneyFrame::Init() {
    const Currency* currency = CurrencyOf(propId);
    // An id without a row shows no picture and a plain 0, and a tap on it does nothing.
    imgIcon->SetEnabled(currency != nullptr);
    if (!currency) return label->SetText("0");
    imgIcon->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(currency->sprite, EAtlasType::Game));
    RefreshPropNum();
}

void MoneyFrame::RefreshPropNum() {
    if (const Currency* currency = CurrencyOf(propId)) label->SetText("{0}", (UserData().*currency->balance)());
}

void MoneyFrame::OnClick() {
    if (const Currency* currency = CurrencyOf(propId)) (this->*currency->openShop)();
}

void MoneyFrame::OnClickDiamond() {
    ShopEntrances::OpenDiamondShop(EVipSourceType::Lobby);
}

void MoneyFrame::OnClickTicket() {
    // Tickets share the shop of the diamonds.
    OnClickDiamond();
}

void MoneyFrame::OnClickRMoney() {
    ShopEntrances::OpenRShop(EVipSourceType::Lobby, true);
}

} // namespace Zandrel
