#include "game/wardrobe/windows/UIWardrobeNormalItem.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/pointer/PointerRelay.h"
#include "engine/canvas/text/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/motion/Tweens.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/kernel/events/EventComponent.h"
#include "game/kernel/events/GameEvents.h"
#include "game/resources/EResDownloadDir.h"
#include "game/resources/ResLoader.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/ui/UI.h"
#include "game/wardrobe/WardrobeConstant.h"
#include "game/wardrobe/WardrobeMgr.h"
#include "game/wardrobe/WardrobePrice.h"
#include "game/wardrobe/WardrobeUtil.h"
#include "game/wardrobe/downloads/WardrobeDownloadMgr.h"
#include "game/wardrobe/model/Character.h"
#include "game/wardrobe/model/WardrobeComponent.h"
#include "game/wardrobe/windows/items/UIWardrobeDetailsWindow.h"
#include "game/wardrobe/windows/items/UIWardrobeWayWindow.h"

namespace Zandrel {
namespace {

/// The docked card's width, for a screen of the design's shape.
constexpr float DetailsWidth = 260;
/// How far a chosen cell's contents shrink inside its frame.
constexpr float SelectedScale = 0.8f;
constexpr float SpinSeconds = 1;
/// Room for the last figure's overhang, which a text's measured width leaves out.
constexpr float PriceRoom = 6;

Shared<Sprite> CurrencyIcon(int currency) {
    return Sprite::Find(currency == WardrobePrice::Diamonds ? "ui_kit/diamond" : "ui_kit/coin");
}

const int s_events[] = {WardrobeBuyFinishedEventArgs::EventId, WardrobeGetItemEventArgs::EventId,
                        WardrobeChangeConflictEventArgs::EventId};

} // namespace

REGISTER_COMPONENT(UIWardrobeNormalItem)

void UIWardrobeNormalItem::OnCreated() {
    Adaptation();
    btnItem->onClick.Add(this, &UIWardrobeNormalItem::OnClickItem);
    btnItemBuy->onClick.Add(this, &UIWardrobeNormalItem::OnClickBuy);
    btnItemConfirm->onClick.Add(this, &UIWardrobeNormalItem::OnClickBuyConfirm);
    const Ref<PointerRelay> relay = btnItem->GetNode()->Add<PointerRelay>();
    relay->onDown.Add({this, [this](const PointerEvent&) { OnPointerDown(); }});
    relay->onUp.Add({this, [this](const PointerEvent&) { OnPointerUp(); }});
    const EventHandler handlers[] = {{this, &UIWardrobeNormalItem::OnBuyFinished},
                                     {this, &UIWardrobeNormalItem::OnGetItemFinished},
                                     {this, &UIWardrobeNormalItem::OnChangeConflict}};
    for (int i = 0; i < 3; ++i) EventComponent::Get()->Subscribe(s_events[i], handlers[i]);
}

void UIWardrobeNormalItem::OnDestroyed() {
    if (const auto manager = WardrobeMgr::Get()) manager->GetDownloadMgr().RemoveObserver(this);
    const auto events = EventComponent::Get();
    if (!events) return;
    const EventHandler handlers[] = {{this, &UIWardrobeNormalItem::OnBuyFinished},
                                     {this, &UIWardrobeNormalItem::OnGetItemFinished},
                                     {this, &UIWardrobeNormalItem::OnChangeConflict}};
    for (int i = 0; i < 3; ++i) events->Unsubscribe(s_events[i], handlers[i]);
}

// On a screen squatter than 16:9 the cell and its contents shrink with it.
void UIWardrobeNormalItem::Adaptation() {
    constexpr float Wide = 1.7777778f;
    const float ratio = UI::SCREEN_HEIGHT / UI::SCREEN_WIDTH;
    if (ratio >= Wide) return;
    const float s = ratio / Wide;
    OwnNode().SetSize({WardrobeConstant::NORMAL_ITEM_WIDTH * s, WardrobeConstant::NORMAL_ITEM_HEIGHT * s});
    content->SetLocalScale(s);
}

void UIWardrobeNormalItem::SetCellScale(float scale) {
    OwnNode().SetSize({WardrobeConstant::NORMAL_ITEM_WIDTH * scale, WardrobeConstant::NORMAL_ITEM_HEIGHT * scale});
    content->SetLocalScale(scale);
}

void UIWardrobeNormalItem::SetData(int index, Item* item, IWardrobeItemListener* listener) {
    Adaptation();
    DataIndex = index;
    m_item = item;
    m_listener = listener;
    mFullResName = item ? Concat(EnumName(EResDownloadDir::ResourcesWardrobe), "/", item->GetResName(), ".assetbundle")
                        : std::string();
    mIsPressDown = mIsLongPressing = false;
    WardrobeMgr::Get()->GetDownloadMgr().RemoveObserver(this);
    ShowIcon();
    Refresh();
}

// An icon that is not on the device yet shows once its item's bundle has arrived; until then the cell spins.
void UIWardrobeNormalItem::ShowIcon() {
    const Shared<Sprite> icon = m_item ? WardrobeUtil::GetItemSprite(m_item->GetResName()) : nullptr;
    imgIcon->SetSprite(icon);
    imgIcon->GetNode()->SetActive(bool(icon));
    const bool waiting = m_item && !icon;
    loadingPanel->SetActive(waiting);
    Tweens::Kill(loadingAnim);
    if (waiting) Tweens::Rotate(loadingAnim, -360, SpinSeconds).Relative().Loops(Tween::Forever);
    if (waiting) WardrobeMgr::Get()->GetDownloadMgr().AddObserver({this, &UIWardrobeNormalItem::DownloadFinished});
}

// Packs name their files under their own folder, so the bundle's own name is matched at the end too.
void UIWardrobeNormalItem::DownloadFinished(EResDownloadStatus status, const std::string& fileName) {
    if (status != EResDownloadStatus::Success || !m_item) return;
    if (fileName != mFullResName && !fileName.ends_with(m_item->GetResName() + ".assetbundle")) return;
    WardrobeMgr::Get()->GetDownloadMgr().RemoveObserver(this);
    ShowIcon();
}

void UIWardrobeNormalItem::Refresh() {
    if (!m_item) return;
    RefreshBaseInfo();
    RefreshWay();
    int star = 0;
    for (const Ref<Node>& mark : rarityParent->Children()) mark->SetActive(star++ < m_item->GetStar());
    SelectedChanged(m_item->GetSelected());
}

void UIWardrobeNormalItem::RefreshBaseInfo() {
    Item& item = *m_item;
    txtName->SetText(item.GetName());
    txtNumber->SetText(Concat(DataIndex + 1));
    objNew->SetActive(item.IsNew);
    const WardrobeMgr& manager = *WardrobeMgr::Get();
    const bool conflict = manager.HasCharacter() && (manager.GetCharacter().GetItemIsConflictMenu(item) ||
                                                     manager.GetCharacter().GetItemIsConflictItem(item));
    imgConflict->SetActive(conflict);
}

// Owned: nothing. Got elsewhere: the way's badge. Sold: the price, also on the confirm button.
void UIWardrobeNormalItem::RefreshWay() {
    Item& item = *m_item;
    const bool owned = item.IsAcquired();
    const bool elsewhere = !owned && item.IsCanJump();
    const bool forSale = !owned && !elsewhere && item.IsForSale();
    specialPanel->SetActive(elsewhere);
    pricePanel->SetActive(forSale);
    if (elsewhere) {
        const int way = item.GetJumpParam().front().mType;
        const std::string type = Concat(way);
        // The note names the way, as the ways window's row does; a story's piece is found in stories.
        txtSpecialName->SetText(Text(way == int(EWardrobeJumpType::Book) ? "^text_wardrobe_get_elsewhere"
                                                                         : Concat("^text_wardrobe_way", type)));
        imgSpecialBg->SetSprite(
            UIAtlasMgr::Get()->GetSpriteByName(Concat("wardrobe_special_icon0", type), EAtlasType::Lobby));
        imgSpecialIcon->SetSprite(
            UIAtlasMgr::Get()->GetSpriteByName(Concat("wardrobe_special_icon", type), EAtlasType::Lobby));
    }
    if (!forSale) return;
    const List<int>& price = item.GetPrice();
    const std::string amount = Concat(WardrobePrice::Charge(price[1], WardrobeUtil::ItemDiscount()));
    textBuyPrice->SetText(amount);
    txtConfirmPrice->SetText(amount);
    imgPriceIcon->SetSprite(CurrencyIcon(price[0]));
    imgConfirmIcon->SetSprite(CurrencyIcon(price[0]));
    // Each price sits on a plate as wide as its icon and its number.
    pricePanel->SetWidth(priceIconPanel->Size().x + textBuyPrice->PreferredWidth() + PriceRoom);
    ConfirmPricePanel->SetWidth(confirmPriceIconPanel->Size().x + txtConfirmPrice->PreferredWidth() + PriceRoom);
}

// A chosen cell is framed; an unbought one that is sold offers to buy just itself.
void UIWardrobeNormalItem::SelectedChanged(bool selected) {
    Item& item = *m_item;
    const bool owned = item.IsAcquired();
    const bool framed = selected && (owned || !item.IsCanJump());
    const bool priced = framed && !owned && item.IsForSale();
    if (framed)
        imgBg->SetSprite(
            UIAtlasMgr::Get()->GetSpriteByName(priced ? "wardrobe_buy" : "wardrobe_change", EAtlasType::NineGrid));
    imgBg->GetNode()->SetActive(framed);
    fixArea->SetLocalScale(framed ? SelectedScale : 1.f);
    imgHaveSelected->SetActive(framed && owned);
    if (!priced || !btnItemConfirm->GetNode()->IsActiveSelf()) btnItemBuy->GetNode()->SetActive(priced);
    if (!priced) btnItemConfirm->GetNode()->SetActive(false);
    // The buy and confirm buttons stand where the price does.
    pricePanel->SetActive(!priced && !owned && !item.IsCanJump() && item.IsForSale());
}

void UIWardrobeNormalItem::OnClickBuy() {
    btnItemBuy->GetNode()->SetActive(false);
    btnItemConfirm->GetNode()->SetActive(true);
}

void UIWardrobeNormalItem::OnClickBuyConfirm() {
    if (Item* item = m_item.Get()) WardrobeUtil::BuyClothItem({item});
}

// Only an item whose pictures are here can be held.
void UIWardrobeNormalItem::OnPointerDown() {
    m_press.Stop();
    mIsPressDown = mIsLongPressing = false;
    if (!m_item || !imgIcon->GetNode()->IsActiveSelf()) return;
    mIsPressDown = true;
    pressStartTime = Time::Now();
    m_press = StartRoutine(WatchPress());
}

void UIWardrobeNormalItem::OnPointerUp() {
    mIsPressDown = false;
    m_press.Stop();
}

// Looks at the press once a frame while it lasts; only a cell being held pays for it.
Routine UIWardrobeNormalItem::WatchPress() {
    while (mIsPressDown && Time::Now() - pressStartTime <= mLongPressDuration) co_await NextFrame();
    Item* item = m_item.Get();
    if (!mIsPressDown || !item) co_return;
    mIsLongPressing = true;
    mWidth = UI::mOffRatioY < 1 ? DetailsWidth * UI::mOffRatioY : DetailsWidth;
    UI::Get()->GetWindow<UIWardrobeDetailsWindow>()->ShowWindow(item->GetId(), true, mWidth);
}

// A tap wears the item, or takes the worn one off; an item got elsewhere shows where instead. The end of a long press
// is no tap, and an item whose pictures are not here yet takes none.
void UIWardrobeNormalItem::OnClickItem() {
    Item* item = m_item.Get();
    if (!item || std::exchange(mIsLongPressing, false) || !imgIcon->GetNode()->IsActiveSelf()) return;
    if (item->IsCanJump() && !item->IsAcquired()) {
        UI::Get()->GetWindow<UIWardrobeWayWindow>()->ShowWindow(item);
        return;
    }
    WardrobeMgr& manager = *WardrobeMgr::Get();
    const Menu* menu = manager.GetMenuByName(item->GetMenuName());
    const WardrobeComponent* worn = manager.GetCharacterComponent(item->GetMenuName());
    const bool isWorn = worn && worn->GetId() == item->GetId();
    if (!isWorn) {
        manager.ExecuteChangeItem(*item, false);
        if (m_listener) m_listener->OnClickNormalItem(this, false);
    } else if (!menu || menu->GetDisableSwitchUnselect() != 1) {
        manager.RemoveItem(*item);
        if (m_listener) m_listener->OnClickNormalItem(this, true);
    } else {
        const bool male = manager.GetCharacterSexType() == ESexType::male;
        const std::string key = Concat(male ? "wardrobe_male_default_id_" : "wardrobe_default_id_", menu->GetName());
        if (WardrobeUtil::Param(key, 0) == item->GetId()) return;
        SwitchToDefault(*item);
    }
    if (item->IsNew) {
        item->IsNew = false;
        manager.RecordClickedState(item->GetId());
    }
    Refresh();
}

// Clothes that stand in for the default underwear, a menu without defaults, or no default item: the tapped item
// stays on.
void UIWardrobeNormalItem::SwitchToDefault(Item& item) {
    WardrobeMgr& manager = *WardrobeMgr::Get();
    const WardrobeComponent* worn = manager.GetCharacterComponent(item.GetMenuName());
    Item* fallback = manager.GetDefaultItemByMenuName(item.GetMenuName(), manager.GetCharacterSexType());
    const bool keep = !worn || WardrobeUtil::IsInfluenceDefaultBra(*worn) ||
                      WardrobeUtil::IsInfluenceDefaultPants(*worn) ||
                      !WardrobeUtil::GetMenuIsDefault(item.GetMenuName()) || !fallback;
    if (keep) {
        manager.ExecuteChangeItem(item, false);
        if (m_listener) m_listener->OnClickNormalItem(this, false);
        return;
    }
    manager.ExecuteChangeItem(*fallback, false);
    if (m_listener) m_listener->OnClickNormalItem(this, true);
    fallback->SetSelected(true);
}

void UIWardrobeNormalItem::OnBuyFinished(const Ref<Object>&, const GameEventArgs& args) {
    const List<int>& bought = static_cast<const WardrobeBuyFinishedEventArgs&>(args).mBuyItemIdList;
    if (!m_item || !bought.Contains(m_item->GetId())) return;
    RefreshWay();
    SelectedChanged(true);
}

void UIWardrobeNormalItem::OnGetItemFinished(const Ref<Object>&, const GameEventArgs& args) {
    if (m_item && static_cast<const WardrobeGetItemEventArgs&>(args).mItemId == m_item->GetId()) RefreshWay();
}

void UIWardrobeNormalItem::OnChangeConflict(const Ref<Object>&, const GameEventArgs&) {
    if (m_item) RefreshBaseInfo();
}

} // namespace Zandrel
