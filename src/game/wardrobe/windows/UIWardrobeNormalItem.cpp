#include "game/wardrobe/windows/UIWardrobeNormalItem.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/gfx/Sprite.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/wardrobe/ConfigWardrobeItemDiscount.h"
#include "game/kernel/events/EventComponent.h"
#include "game/kernel/events/GameEvents.h"
#include "game/resources/ResLoader.h"
#include "game/wardrobe/WardrobeMgr.h"
#include "game/wardrobe/WardrobePrice.h"
#include "game/wardrobe/WardrobeUtil.h"
#include "game/wardrobe/downloads/WardrobeDownloadMgr.h"
#include "game/wardrobe/model/Character.h"

namespace Zandrel {
namespace {

float Discount() {
    const auto& rows = Config::Get()->wardrobe_item_discount;
    const Shared<ConfigWardrobeItemDiscount> row = rows ? rows->GetDiscountConfig() : nullptr;
    return row ? row->discount : 1.f;
}

} // namespace

REGISTER_COMPONENT(UIWardrobeNormalItem)

void UIWardrobeNormalItem::OnCreated() {
    btnItem->onClick.Add(this, &UIWardrobeNormalItem::OnClickItem);
    EventComponent::Get()->Subscribe(WardrobeBuyFinishedEventArgs::EventId,
                                     {this, &UIWardrobeNormalItem::OnBuyFinished});
}

void UIWardrobeNormalItem::OnDestroyed() {
    if (const auto manager = WardrobeMgr::Get()) manager->GetDownloadMgr().RemoveObserver(this);
    if (const auto events = EventComponent::Get())
        events->Unsubscribe(WardrobeBuyFinishedEventArgs::EventId, {this, &UIWardrobeNormalItem::OnBuyFinished});
}

void UIWardrobeNormalItem::SetData(int index, Item* item, IWardrobeItemListener* listener) {
    m_index = index;
    m_item = item;
    m_listener = listener;
    WardrobeMgr::Get()->GetDownloadMgr().RemoveObserver(this);
    ShowIcon();
    Refresh();
}

// An icon that is not on the device yet shows once its item's bundle has arrived.
void UIWardrobeNormalItem::ShowIcon() {
    const Shared<Sprite> icon = m_item ? WardrobeUtil::GetItemSprite(m_item->GetResName()) : nullptr;
    imgIcon->SetSprite(icon);
    imgIcon->GetNode()->SetActive(bool(icon));
    if (icon || !m_item) return;
    const std::string bundle = m_item->GetResName() + ".assetbundle";
    WardrobeMgr::Get()->GetDownloadMgr().AddObserver(
        {this, [this, bundle](EResDownloadStatus, const std::string& name) {
             if (!name.ends_with(bundle)) return;
             WardrobeMgr::Get()->GetDownloadMgr().RemoveObserver(this);
             ShowIcon();
         }});
}

void UIWardrobeNormalItem::Refresh() {
    Item* item = m_item.Get();
    if (!item) return;
    txtName->SetText(item->GetName());
    const bool forSale = !item->IsAcquired() && item->IsForSale();
    objPrice->SetActive(forSale);
    objOwned->SetActive(!forSale && item->IsCanJump() && !item->IsAcquired());
    objNew->SetActive(item->IsNew);
    objSelected->SetActive(item->GetSelected());
    if (forSale) {
        const List<int>& price = item->GetPrice();
        txtPrice->SetText(Concat(WardrobePrice::Charge(price[1], Discount())));
        imgCurrency->SetSprite(Sprite::Find(price[0] == WardrobePrice::Diamonds ? "ui_kit/diamond" : "ui_kit/coin"));
    }
}

// A tap wears the item; a tap on the worn one takes it off, unless its menu always keeps one on.
void UIWardrobeNormalItem::OnClickItem() {
    Item* item = m_item.Get();
    if (!item) return;
    WardrobeMgr& manager = *WardrobeMgr::Get();
    if (item->IsNew) {
        item->IsNew = false;
        manager.RecordClickedState(item->GetId());
    }
    const Menu* menu = manager.GetMenuByName(item->GetMenuName());
    const WardrobeComponent* worn = manager.GetCharacterComponent(item->GetMenuName());
    const bool isWorn = worn && worn->GetId() == item->GetId();
    if (isWorn) {
        if (menu && menu->GetDisableSwitchUnselect() == 1) return;
        manager.RemoveItem(*item);
        if (m_listener) m_listener->OnClickNormalItem(this, true);
    } else {
        manager.ExecuteChangeItem(*item, false);
        if (m_listener) m_listener->OnClickNormalItem(this, false);
    }
    Refresh();
}

void UIWardrobeNormalItem::OnBuyFinished(const Ref<Object>&, const GameEventArgs&) {
    Refresh();
}

} // namespace Zandrel
