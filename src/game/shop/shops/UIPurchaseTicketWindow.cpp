#include "game/shop/shops/UIPurchaseTicketWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/shop/ConfigGift.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/kernel/LogicMgr.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/shop/ShopLogic.h"

namespace Zandrel {
namespace {

constexpr int PaidTickets = 4;
constexpr int FreeDiamonds = 15, FreeTickets = 16;

} // namespace

REGISTER_COMPONENT(UIPurchaseTicketWindow)
REGISTER_COMPONENT(UIShopItem)

void UIPurchaseTicketWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    LoadGrid();
}

void UIPurchaseTicketWindow::LoadGrid() {
    int slot = 0;
    for (const Shared<ConfigInfull>& row : Config::Get()->infull_config->values()) {
        if (row->shopShow != 1 || row->awardType != PaidTickets || slot >= shopItems.Count()) continue;
        shopItems[slot]->Init(row);
        shopItems[slot]->paySuccess = {this, &UIPurchaseTicketWindow::OnPaySuccess};
        ++slot;
    }
}

void UIPurchaseTicketWindow::OnPaySuccess() {
    Hide();
}

// One pack

void UIShopItem::OnCreated() {
    btnBuy->onClick.Add(this, &UIShopItem::OnClickItem);
}

void UIShopItem::Init(const Shared<ConfigInfull>& config) {
    m_config = config;
    RefreshShow();
}

void UIShopItem::RefreshShow() {
    if (!m_config) {
        m_gift = nullptr;
        return OwnNode().SetActive(false);
    }
    imgItemIcon->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(m_config->iconName, EAtlasType::Lobby));
    const std::string numbers = Config::Get()->infull_config->GetRewardNum(m_config);
    const int amount = Numbers::ParseInt(Strings::Split(numbers, '|').front()).value_or(0);
    const int extra = m_config->addValue;
    // TODO(activities): the recharge activities' bonus and countdown; none runs yet.
    const DataCenterUser& user = UserData();
    const bool isDouble = user.GetBuyHasDouble(m_config->payId) == 0 && user.IsRechargeFirstDouble(m_config->payId);
    imgDouble->SetActive(isDouble);
    txtCount->SetLiteralText(isDouble ? Concat(amount, "+", amount) : Concat(amount));
    if (extra < 1)
        txtCountAdd->SetLiteralText("");
    else
        txtCountAdd->SetText("+{0} {1}", Text("^text_extra"), extra);
    txtPrice->SetLiteralText(m_config->GetShowPrice());
    btnBuy->SetActive(m_config->awardType != FreeDiamonds && m_config->awardType != FreeTickets);
}

void UIShopItem::OnClickItem() {
    const Vec3 from = imgItemIcon->OwnNode().Position();
    const Action<int> done{this, &UIShopItem::PayResultCallBack};
    if (m_config)
        LogicMgr::Get()->m_ShopLogic->StartPay(m_config, done, "", {}, from);
    else if (m_gift)
        LogicMgr::Get()->m_ShopLogic->StartPay(m_gift, done, "", {}, from);
}

void UIShopItem::PayResultCallBack(int result) {
    if (result != 1 || !m_config) return;
    RefreshShow();
    const Action<> paid = paySuccess;
    paid();
}

} // namespace Zandrel
