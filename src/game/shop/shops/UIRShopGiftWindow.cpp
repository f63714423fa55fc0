#include "game/shop/shops/UIRShopGiftWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "game/config/shop/ConfigRMoneyShop.h"
#include "game/kernel/util/UtilString.h"
#include "game/net/HttpMsgReq.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/shop/UIRShopWindow.h"

namespace Zandrel {

REGISTER_COMPONENT(UIRShopGiftWindow)
REGISTER_COMPONENT(UIRShopGiftItem)

void UIRShopGiftItem::Init(const List<int>& propData) {
    imgIcon->SetSprite(RowIcon(propData.front()));
    txtCount->SetLiteralText(Concat("×", propData.HasIndex(1) ? propData[1] : 1));
}

void UIRShopGiftWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnClaim->onClick.Add(this, &UIRShopGiftWindow::OnClickClaim);
}

// A pack of more than three props shows its first three.
void UIRShopGiftWindow::ShowWindow(const Ref<UIRShopItem_New>& item, const Shared<ConfigRMoneyShop>& config) {
    m_item = item;
    m_config = config;
    while (m_itemList.Count() < Slots) {
        const Ref<Node> slot = profShopItem->Clone(panelItemList);
        m_itemList.push_back(slot->Get<UIRShopGiftItem>());
    }
    const List<std::string> entries = Strings::SplitNonEmpty(config->awardStr, '|');
    for (int i = 0; i < Slots; ++i) {
        const bool shown = entries.HasIndex(i);
        m_itemList[i]->OwnNode().SetActive(shown);
        if (shown) m_itemList[i]->Init(UtilString::SplitToInt(entries[i], ','));
    }
    imgGift->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(config->icon, EAtlasType::Lobby));
    txtGiftName->SetText(config->itemName);
    txtPrice->SetLiteralText(Concat(config->rmoneyPrice));
    RefreshShow();
    Show();
    txtNotEnough->SetText("^text_not_enough_r");
}

bool UIRShopGiftWindow::CanBuy() const {
    return m_item && m_item->HaveRemainCount() && UserData().GetRMoney() >= m_config->rmoneyPrice;
}

void UIRShopGiftWindow::RefreshShow() {
    btnClaim->SetActive(CanBuy());
    panelNotEnough->SetActive(!CanBuy());
}

void UIRShopGiftWindow::OnClickClaim() {
    if (CanBuy()) HttpMsgReq::SendRmoneyShopExchangeReq(m_config->itemId, 1, m_config->rmoneyPrice);
}

} // namespace Zandrel
