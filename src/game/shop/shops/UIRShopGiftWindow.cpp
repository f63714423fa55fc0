/*
 * Shows one pack of the R-coin shop with its props, explains a prop while it is pressed, and sends
 * the purchase. ShowWindow has to come first: it stores the shop item and the row that CanBuy and
 * OnClickClaim read, then fills the slots. Each slot keeps a pointer back to the window and passes
 * its presses on to ShowNote and HideNote. CanBuy decides both which panel is shown and whether a
 * claim is sent.
 */
#include "game/shop/shops/UIRShopGiftWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/profile/ConfigProp.h"
#include "game/config/shop/ConfigRMoneyShop.h"
#include "game/kernel/util/UtilString.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/shop/UIRShopWindow.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {

REGISTER_COMPONENT(UIRShopGiftWindow)
REGISTER_COMPONENT(UIRShopGiftItem)

void UIRShopGiftItem::Init(UIRShopGiftWindow* window, const List<int>& propData) {
    m_window = window;
    m_propData = propData;
    imgIcon->RefreshShow(propData.front());
    // An entry without a second number counts as one.
    txtCount->SetLiteralText(Concat("×", propData.HasIndex(1) ? propData[1] : 1));
}

void UIRShopGiftItem::OnPointerDown(const PointerEvent&) {
    // The slot's x is relative to its parent, the prop list, which is the space ShowNote works in.
    if (m_window) m_window->ShowNote(OwnNode().LocalPosition().x, m_propData);
}

void UIRShopGiftItem::OnPointerUp(const PointerEvent&) {
    if (m_window) m_window->HideNote();
}

void UIRShopGiftWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnClaim->onClick.Add(this, &UIRShopGiftWindow::OnClickClaim);
}

void UIRShopGiftWindow::OnClickClose() {
    Hide();
}

// A pack of more than three props shows its first three.
void UIRShopGiftWindow::ShowWindow(const Ref<UIRShopItem_New>& item, const Shared<ConfigRMoneyShop>& config) {
    m_item = item;
    m_config = config;
    // Slots are cloned on the first showing and used again on later ones.
    while (m_itemList.Count() < Slots) {
        const Ref<Node> slot = profShopItem->Clone(panelItemList);
        m_itemList.push_back(slot->Get<UIRShopGiftItem>());
    }
    // With "5,20|7" the first slot shows prop 5 with ×20, the second prop 7 with ×1, and the third
    // is hidden.
    const List<std::string> entries = Strings::SplitNonEmpty(config->awardStr, '|');
    for (int i = 0; i < Slots; ++i) {
        const bool shown = entries.HasIndex(i);
        m_itemList[i]->OwnNode().SetActive(shown);
        if (shown) m_itemList[i]->Init(this, UtilString::SplitToInt(entries[i], ','));
    }
    imgGift->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(config->icon, EAtlasType::Lobby));
    txtGiftName->SetText(config->itemName);
    txtPrice->SetLiteralText(Concat(config->rmoneyPrice));
    txtNotPrice->SetLiteralText(Concat(config->rmoneyPrice));
    RefreshShow();
    // Closes a note that was still open from an earlier showing.
    HideNote();
    Show();
    txtNotEnough->SetLiteralText(Strings::TrimEnd(Text("^text_not_enough_r")));
}

void UIRShopGiftWindow::ShowNote(float x, const List<int>& propData) {
    if (propData.empty()) return;
    const auto prop = Config::Get()->prop->GetPropByPropType(propData.front());
    if (!prop) return;
    txtItemName->SetLiteralText(prop->GetPropName());
    txtDesc->SetLiteralText(Concat(Text("^text_bag_rule"), "\n", prop->GetPropDes(), "\n\n", Text("^text_bag_usage"),
                                   "\n", prop->GetPropUsage()));
    // The arrow hangs from the middle of the note, which lies over the middle of the prop list.
    const float fromMiddle = x - panelItemList->LocalRect().Center().x;
    // A slot at x 100 in a list centred on 150 puts the arrow at -50, left of the middle; its
    // height is kept.
    imgNoteArrow->SetAnchoredPosition({fromMiddle, imgNoteArrow->AnchoredPosition().y});
    panelNote->SetActive(true);
    // Comes after the texts are set and the panel is active, so the note is laid out for this prop
    // at once.
    Layout::RebuildNow(imgNoteBg);
}

void UIRShopGiftWindow::HideNote() {
    panelNote->SetActive(false);
}

bool UIRShopGiftWindow::CanBuy() const {
    // The row is read only once m_item is known to be there. A balance equal to the price is
    // enough: 300 coins buy a pack that costs 300.
    return m_item && m_item->HaveRemainCount() && UserData().GetRMoney() >= m_config->rmoneyPrice;
}

void UIRShopGiftWindow::RefreshShow() {
    btnClaim->SetActive(CanBuy());
    panelNotEnough->SetActive(!CanBuy());
}

// CanBuy is asked again at the click, as the balance or the remaining count may have changed since
// RefreshShow set the button.
void UIRShopGiftWindow::OnClickClaim() {
    // Bought before an answer lost on the way back: it goes once more for the service's first answer.
    if (CanBuy())
        SendAgainWhenLost(HttpMsgReq::SendRmoneyShopExchangeReq(m_config->itemId, 1, m_config->rmoneyPrice),
                          HttpMsgId::HANDLE_RMONEY_SHOP_EXCHANGE);
}

} // namespace Zandrel
