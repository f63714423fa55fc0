/*
 * Fills a popup that lists the ways to get one wardrobe item and takes the player from a tapped
 * way to the matching screen. ShowWindow stores the item, and Show reads it back and binds one
 * reused row to each of the item's jump parameters. RefreshShow settles whether a row's go button
 * appears: at once for activities, levels and achievements, but only after a reply for a book
 * whose data must be requested. A tap first goes through the wardrobe's exit handling, and Jump
 * then picks the window transition from the way's type.
 */
#include "game/wardrobe/windows/items/UIWardrobeWayWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/gfx/Sprite.h"
#include "game/activities/ActivityLogic.h"
#include "game/activities/EActivityType.h"
#include "game/activities/ECustomActivity.h"
#include "game/config/Texts.h"
#include "game/config/lobby/ConfigLobbyMoudle.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/banners/BookCardLinks.h"
#include "game/lobby/logs/ObjectVisibilityChecker.h"
#include "game/net/HttpMsgReq.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/shop/general/DataGeneralGift.h"
#include "game/shop/general/GeneralGiftLogic.h"
#include "game/ui/UI.h"
#include "game/ui/transitions/WindowTransitionManager.h"
#include "game/wardrobe/WardrobeUtil.h"
#include "game/wardrobe/windows/items/UIWardrobeDetailsWindow.h"

namespace Zandrel {
namespace {

/// The lobby's activity modules that a way opens.
constexpr int OffersModule = 1, EventsModule = 2;
/// The page that a book's exposure from here is filed under.
constexpr const char* ExposurePage = "UIProfileWindow";

} // namespace

REGISTER_COMPONENT(UIWardrobeWayItem)
REGISTER_COMPONENT(UIWardrobeWayWindow)

void UIWardrobeWayItem::OnCreated() {
    btnGo->onClick.Add(this, &UIWardrobeWayItem::OnClickGoBtn);
    objVisibleCheck = OwnNode().Get<ObjectVisibilityChecker>();
    // The checker is optional: without it the row still works, but no showing of a book is logged
    // and m_ExposureData stays null.
    if (objVisibleCheck) objVisibleCheck->OnVisibilityChangedEvent.Add(this, &UIWardrobeWayItem::OnVisibleChange);
}

void UIWardrobeWayItem::OnDeactivated() {
    // Dropping the token makes a reply that comes after the row hides fail the comparison in
    // GetBookIsShow, so it changes nothing.
    mReqBookCallback = nullptr;
}

void UIWardrobeWayItem::RefreshShow(const ItemJumpParam& itemJumpParam) {
    mItemJumpParam = itemJumpParam;
    // Rows are reused, so a reply for the previous book may still be due. It is disowned here even
    // when the new way is not a book.
    mReqBookCallback = nullptr;
    bool show = false;
    switch (EWardrobeJumpType(mItemJumpParam.mType)) {
        case EWardrobeJumpType::Book:
            show = GetBookIsShow();
            if (objVisibleCheck) objVisibleCheck->SetReady(true);
            break;
        case EWardrobeJumpType::Offers:
        case EWardrobeJumpType::Events: show = GetActivityIsShow(); break;
        case EWardrobeJumpType::LevelUp:
        // These ways have no state to look up: identifier 0 hides the go button, while the row
        // keeps its name and pictures.
        case EWardrobeJumpType::Achievements: show = mItemJumpParam.mIdentifier != 0; break;
        default: break;
    }
    // The type's number is the suffix of all three resources. Type 2 gives the text
    // "^text_wardrobe_way2", the frame "wardrobe_special_icon02" and the icon
    // "wardrobe_special_icon2"; only the extra 0 tells frame from icon.
    const std::string type = Concat(mItemJumpParam.mType);
    txtName->SetText(Text(Concat("^text_wardrobe_way", type)));
    imgFrame->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(Concat("wardrobe_special_icon0", type), EAtlasType::Lobby));
    imgIcon->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(Concat("wardrobe_special_icon", type), EAtlasType::Lobby));
    btnGo->GetNode()->SetActive(show);
}

// A book the player's data lacks is asked for; the go button shows once it comes.
bool UIWardrobeWayItem::GetBookIsShow() {
    if (BookData().GetBookDataByBigId(mItemJumpParam.mIdentifier, false)) return true;
    // Each request gets a token of its own, compared by pointer and not by its bool. If the row
    // goes from book 5 to book 8 before the first reply, that reply holds the old token and is
    // ignored. The lambda's copy keeps the token alive, so a later one cannot take its address.
    const auto pending = MakeShared<bool>(true);
    mReqBookCallback = pending;
    HttpMsgReq::SendGetOfficalBookInfoReq(0, mItemJumpParam.mIdentifier,
                                          {this, [this, pending](Shared<DataOfficialBook> book) {
                                               if (mReqBookCallback == pending) OnReqBookCallback(std::move(book));
                                           }});
    return false;
}

void UIWardrobeWayItem::OnReqBookCallback(Shared<DataOfficialBook> book) {
    mReqBookCallback = nullptr;
    // An empty reply leaves the button hidden, as RefreshShow set it.
    if (book) btnGo->GetNode()->SetActive(true);
}

bool UIWardrobeWayItem::GetActivityIsShow() const {
    const LogicMgr& logic = *LogicMgr::Get();
    // For offers and events the identifier names the kind of activity and the extra parameter
    // picks the one within it. An unknown kind, or an activity that is not found, hides the
    // button.
    switch (EFuncType(mItemJumpParam.mIdentifier)) {
        case EFuncType::GeneralGift: {
            const auto gift = logic.m_GeneralGiftLogic->GetDataGeneralGift(mItemJumpParam.mExtraParam);
            return gift && gift->IsValid();
        }
        case EFuncType::CustomActivity: {
            const auto activity = logic.GetCustomActivityLogic(ECustomActivity(mItemJumpParam.mExtraParam));
            return activity && activity->IsShow();
        }
        case EFuncType::SystemActivity: {
            const auto activity = logic.GetSystemActivityLogic(EActivityType(mItemJumpParam.mExtraParam));
            return activity && activity->IsShow();
        }
        default: return false;
    }
}

void UIWardrobeWayItem::OnVisibleChange(bool visible) {
    // The same row may hold another kind of way after a rebind, so the type is checked on every
    // event.
    if (!visible || mItemJumpParam.mType != int(EWardrobeJumpType::Book)) return;
    // Each showing makes a new record; Jump hands the latest one on to the book's details.
    m_ExposureData = MakeShared<BookExposureData>(ExposurePage, "", 0, mItemJumpParam.mIdentifier);
    BookCardLinks::LogShow(mItemJumpParam.mIdentifier, m_ExposureData);
}

void UIWardrobeWayItem::OnClickGoBtn() {
    // Jump runs from the callback and ignores both arguments. It reads mItemJumpParam at that
    // moment, not at the tap.
    WardrobeUtil::HandleExitWardrobe({this, [this](int, const std::optional<List<int>>&) { Jump(); }});
}

void UIWardrobeWayItem::Jump() {
    WindowTransitionManager& transitions = *WindowTransitionManager::Get();
    const ItemJumpParam& way = mItemJumpParam;
    switch (EWardrobeJumpType(way.mType)) {
        case EWardrobeJumpType::Book:
            return transitions.ExecuteTransition(WindowTransitionDefine::WardrobeToLobbyBookDetails,
                                                 {way.mIdentifier, m_ExposureData});
        // Offers and events share one transition and differ only in the module number passed
        // first.
        case EWardrobeJumpType::Offers:
            return transitions.ExecuteTransition(WindowTransitionDefine::WardrobeToOffers,
                                                 {OffersModule, way.mIdentifier, way.mExtraParam});
        case EWardrobeJumpType::Events:
            return transitions.ExecuteTransition(WindowTransitionDefine::WardrobeToOffers,
                                                 {EventsModule, way.mIdentifier, way.mExtraParam});
        case EWardrobeJumpType::LevelUp:
            return transitions.ExecuteTransition(WindowTransitionDefine::WardrobeToProfile);
        case EWardrobeJumpType::Achievements:
            return transitions.ExecuteTransition(WindowTransitionDefine::WardrobeToAchievements);
        default: return;
    }
}

void UIWardrobeWayWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    // The blueprint stays hidden as a template; Show activates its clones one by one.
    wayItemBlueprint->SetActive(false);
    btnDetails->onClick.Add(this, &UIWardrobeWayWindow::OnClickDetails);
    btnTapMask->onClick.Add(this, &UIWardrobeWayWindow::OnClickTapMask);
}

void UIWardrobeWayWindow::ShowWindow(Item* item) {
    CompletePendingHide();
    // Show takes no argument and reads mItem, so the item must be stored first.
    mItem = item;
    Show();
}

void UIWardrobeWayWindow::Show() {
    UIPopupWindow::Show();
    Item* item = mItem.Get();
    // Without an item the window still opens, with its contents left as they were.
    if (!item) return;
    txtName->SetText(item->GetName());
    txtOwn->SetText("^text_wardrobe_own", Concat(item->GetCount()));
    const Shared<Sprite> icon = WardrobeUtil::GetItemSprite(item->GetResName());
    rImgIcon->SetSprite(icon);
    // An item without a picture hides the image, so the previous item's picture does not linger.
    rImgIcon->GetNode()->SetActive(bool(icon));
    int index = 0;
    // With five star nodes and a 3-star item, indexes 0 to 2 are on and 3 and 4 are off.
    for (const Ref<Node>& star : rarityPanel->Children()) star->SetActive(index++ < item->GetStar());
    const List<ItemJumpParam>& ways = item->GetJumpParam();
    for (int i = 0; i < ways.Count(); ++i) {
        while (mWayItems.Count() <= i) mWayItems.push_back(wayItemBlueprint->Clone(wayPanel)->Get<UIWardrobeWayItem>());
        // Binding comes before activation, so the row already holds its new way when it becomes
        // visible.
        mWayItems[i]->RefreshShow(ways[i]);
        mWayItems[i]->GetNode()->SetActive(true);
    }
    // The pool never shrinks. After an item with four ways, one with two rebinds rows 0 and 1 and
    // hides rows 2 and 3, which also disowns their book requests.
    for (int i = ways.Count(); i < mWayItems.Count(); ++i) mWayItems[i]->GetNode()->SetActive(false);
}

void UIWardrobeWayWindow::OnClickDetails() {
    if (mItem) UI::Get()->GetWindow<UIWardrobeDetailsWindow>()->ShowWindow(mItem->GetId(), false, 0);
}

void UIWardrobeWayWindow::OnClickTapMask() {
    Hide();
}

} // namespace Zandrel
