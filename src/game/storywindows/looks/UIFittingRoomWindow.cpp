/*
 * Lets the player try unlocked hair and outfits on the main role, and buy those that still carry a
 * price. Show reads the story data into two row lists, fills the icon lists from them and sets a
 * background and the role's texture behind. A tapped icon calls back into the window, which
 * changes the actor alone; confirming stores the look in the story, and going back restores the
 * last confirmed one. A purchase is completed by the reply handler at the end, which finds the
 * window and has it confirm the look.
 */
#include "game/storywindows/looks/UIFittingRoomWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/canvas/text/Label.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/motion/Tweens.h"
#include "engine/templates/Theme.h"
#include "game/config/Config.h"
#include "game/config/WorldParam.h"
#include "game/config/profile/ConfigProp.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/nodes/SceneNodeExtension.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpResultCode.h"
#include "game/net/records/books/ChoiceRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/props/EPropId.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/resources/BookResLoader.h"
#include "game/reader/roles/Actor.h"
#include "game/reader/roles/BookRoleMgr.h"
#include "game/reader/stage/BookLayers.h"
#include "game/reader/stage/BookSceneMgr.h"
#include "game/reader/state/DataStoryRole.h"
#include "game/reader/state/DataStoryStorageInfo.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/resources/DownloadFileInfo.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/shop/EGiftSourceType.h"
#include "game/shop/ShopLogic.h"
#include "game/storywindows/BookBeingRead.h"
#include "game/storywindows/choices/UIPayFrameWindow.h"
#include "game/storywindows/things/UIBookItemIcon.h"
#include "game/tester/AutoPlayPanel.h"
#include "game/tester/DebugTools.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

constexpr char DiamondIcon[] = "read_icon_xuanxiang1", CostumeRow[] = "Costume";
constexpr float PriceIconScale = 0.7f;
constexpr int BackgroundPriority = 255;
constexpr Vec3 BackgroundPlace{0, 0, 10};
/// Between the top of the screen and the role's frame, for the title bar.
constexpr float RoleHeadroom = 0;

/// The book whose faces are told apart by the role's model rather than by the saved face.
std::string ModelTaggedBook() {
    // The default is an empty name, which is why GetFRData also checks that the current book's
    // name is not empty before comparing the two.
    return WorldParam("story_model_tag_book", std::string());
}

// Both conditions must hold: a VIP pays the full price in a book that is not finished. The detail
// view and GetCharge both ask here, so the VIP frame and the VIP reduction go together.
bool IsVipDiscount(const DataOfficialBook& book) {
    return UserData().IsVip() && book.IsFinish();
}

} // namespace

REGISTER_COMPONENT(UIFittingRoomItem)
REGISTER_COMPONENT(UIFittingRoomWindow)

// One icon

void UIFittingRoomItem::OnCreated() {
    if (const auto button = GetNode()->Get<Button>()) button->onClick.Add(this, &UIFittingRoomItem::OnClickItem);
}

// Called again when an icon is reused for another row, so it sets everything a tap needs: the list
// it belongs to, its place there and its row. The index counts from 0 within that list.
void UIFittingRoomItem::Init(UIFittingRoomWindow* window, EAvatar type, int index,
                             const Shared<ConfigStoryAvatarEn>& data, bool needBuy, int price) {
    m_window = window;
    m_avatarType = type;
    m_index = index;
    m_data = data;
    const auto reader = BookReaderMgr::Get();
    if (reader && data) imgIcon->SetProperty(reader->mBookName, m_sSecondPath, data->closetIcon);
    cost->SetActive(needBuy);
    // An icon that needs buying has a price above 0, since both values come from the same pay
    // item. The label is therefore written whenever the cost is visible.
    if (price > 0) labCost->SetText("{0}", price);
}

void UIFittingRoomItem::OnClickItem() {
    if (m_window && m_data) m_window->OnClickItem(m_avatarType, m_data, m_index);
}

void UIFittingRoomItem::BuyFinished() {
    cost->SetActive(false);
}

bool UIFittingRoomItem::IsItemNeedBuy() const {
    return m_window && m_data && m_window->IsItemNeedBuy(*m_data);
}

bool UIFittingRoomItem::ShowsPrice() const {
    return cost->IsActiveSelf();
}

// The room

void UIFittingRoomWindow::OnCreated() {
    UIWindow::OnCreated();
    // This node is the template that InitItems clones, so it stays hidden itself and each clone in
    // use is switched on there.
    objItem->SetActive(false);
    btnDown->SetActive(true);
    btnUp->SetActive(false);
    const auto wire = [this](const Ref<Button>& button, void (UIFittingRoomWindow::*handler)()) {
        button->onClick.Add(this, handler);
    };
    wire(btnExit, &UIFittingRoomWindow::OnClickBtnExit);
    wire(btnNext, &UIFittingRoomWindow::OnClickBtnNext);
    wire(btnPre, &UIFittingRoomWindow::OnClickBtnPre);
    wire(btnConfirm, &UIFittingRoomWindow::OnClickBtnConfirm);
    wire(btnBack, &UIFittingRoomWindow::OnClickBtnBack);
    wire(btnBuy, &UIFittingRoomWindow::OnClickBtnBuy);
    wire(btnHair, &UIFittingRoomWindow::OnClickBtnHair);
    wire(btnOutFit, &UIFittingRoomWindow::OnClickBtnOutFit);
    wire(btnDown, &UIFittingRoomWindow::OnClickBtnDown);
    wire(btnUp, &UIFittingRoomWindow::OnClickBtnUp);
}

void UIFittingRoomWindow::Show() {
    UIWindow::Show();
    m_bIsDetail = false;
    m_curAvatarType = EAvatar::hair;
    const auto reader = BookReaderMgr::Get();
    m_sRoleName = reader ? reader->GetMainPlayer() : "";
    // The order matters from here: GetFRData looks the role up by the name just set, InitFRItems
    // builds icons from the rows it collects, and RefreshBtns checks those rows to decide whether
    // to show the empty notice.
    GetFRData();
    InitFRItems();
    RefreshBtns(false);
    InitScene();
    InitRole();
    SuspendAutoPlay(true);
}

void UIFittingRoomWindow::Hide() {
    SuspendAutoPlay(false);
    UIWindow::Hide();
}

void UIFittingRoomWindow::OnDestroyed() {
    SuspendAutoPlay(false);
    UIWindow::OnDestroyed();
}

// Suspending and resuming make the same call on the panel, so the flag must keep them paired. Hide
// followed by OnDestroyed, for example, makes the call once, because the second finds the flag
// already false.
void UIFittingRoomWindow::SuspendAutoPlay(bool suspend) {
    if (m_autoPlaySuspended == suspend || !DebugTools::instance) return;
    m_autoPlaySuspended = suspend;
    DebugTools::instance->AutoPlayPanel->TempSuspension();
}

// Takes the same way out as the exit button, because Hide alone would not bring the reader's scene
// back or release the icons and the background.
void UIFittingRoomWindow::HandleEscape() {
    OnClickBtnExit();
}

// Rebuilds both row lists from what the story has unlocked. They are emptied first, so without a
// reader, story data or unlocked parts the room simply shows empty lists.
void UIFittingRoomWindow::GetFRData() {
    m_listHairIndex.clear();
    m_listOutFitIndex.clear();
    const auto reader = BookReaderMgr::Get();
    if (!reader || !reader->storyData) return;
    m_dicEnableAvatar = reader->storyData->storageInfo->m_dicEnableAvatar;
    const auto role = reader->storyData->GetRole(m_sRoleName);
    curAvatarList = role->avatarList;
    configAvatarEnList = reader->configAvatarEnList.values();
    // These hold the part last confirmed, for OnClickBtnBack to return to; 0 stands for no such
    // avatar on the role.
    m_iInitHair = role->FindAvatar(EAvatar::hair) ? role->FindAvatar(EAvatar::hair)->index : 0;
    m_iInitOutfit = role->FindAvatar(EAvatar::outfit) ? role->FindAvatar(EAvatar::outfit)->index : 0;
    if (m_dicEnableAvatar.empty()) return;

    const bool modelTagged = !reader->mBookName.empty() && reader->mBookName == ModelTaggedBook();
    std::string faceTag;
    if (modelTagged) {
        // In this book the tag depends only on whether the role has a model name: none gives
        // FemaleTag, any other gives MaleTag. A role without avatars keeps an empty tag.
        if (!curAvatarList.empty()) faceTag = role->modelName.empty() ? FemaleTag : MaleTag;
    } else {
        // In other books the tag is that of the configuration row for the face the role wears. If
        // no row matches, it stays empty, and then only outfits with an empty tag pass the filter
        // below.
        const int face = role->FindAvatar(EAvatar::face) ? role->FindAvatar(EAvatar::face)->index : 0;
        const auto row = configAvatarEnList.Find([&](const Shared<ConfigStoryAvatarEn>& each) {
            return each->position == static_cast<int>(EAvatar::face) && each->partID == face;
        });
        if (row) faceTag = row->tag;
    }
    // Goes through the unlocked ids in their order and, for each, through the configuration rows,
    // so icons follow the order of unlocking. Rows with no closet icon, or with "..." in its
    // place, are left out, and a row already collected is not added twice.
    const auto collect = [&](EAvatar type, bool byTag, List<Shared<ConfigStoryAvatarEn>>& into) {
        for (const int id : m_dicEnableAvatar.Get(type, {}))
            for (const auto& row : configAvatarEnList)
                if (row->position == static_cast<int>(type) && row->partID == id && !row->closetIcon.empty() &&
                    row->closetIcon != "..." && (!byTag || row->tag == faceTag) && !into.Contains(row))
                    into.push_back(row);
    };
    // Outfits must match the face's tag in every book, hair only in the book whose faces are told
    // apart by model.
    collect(EAvatar::outfit, true, m_listOutFitIndex);
    collect(EAvatar::hair, modelTagged, m_listHairIndex);
}

// A row is charged for only if a pay item bears its name, costs more than 0 and is not among the
// book's paid items. The buy-out check comes first and frees every row at once.
bool UIFittingRoomWindow::IsItemNeedBuy(const ConfigStoryAvatarEn& row) const {
    const auto reader = BookReaderMgr::Get();
    const auto book = BookBeingRead();
    if (!reader || !book || book->IsUnlockChapterBuyOut(0)) return false;
    const auto payItem = reader->configPayItemList.FindPayItem(row.name);
    return payItem && payItem->costNum > 0 && !book->m_payItems.Contains(payItem->payItemId);
}

// Gives 0 when there is no pay item and lifts a negative cost to 0. This is the cost before any
// discount; GetCharge works out what is really taken.
int UIFittingRoomWindow::GetPayItemCostNum(const ConfigStoryAvatarEn& row) const {
    const auto reader = BookReaderMgr::Get();
    const auto payItem = reader ? reader->configPayItemList.FindPayItem(row.name) : nullptr;
    return payItem ? std::max(payItem->costNum, 0) : 0;
}

void UIFittingRoomWindow::SetShopIcon() {
    RefreshDetailItem();
    btnShop->RefreshDiamondLabel(true);
}

void UIFittingRoomWindow::InitFRItems() {
    InitItems(EAvatar::hair, m_listHairIndex, m_listHairItem, objHairContent);
    InitItems(EAvatar::outfit, m_listOutFitIndex, m_listOutFitItem, objOutFitsContent);
    SwitchAvatarType(m_curAvatarType);
}

void UIFittingRoomWindow::InitItems(EAvatar type, const List<Shared<ConfigStoryAvatarEn>>& rows,
                                    List<Ref<UIFittingRoomItem>>& items, const Ref<Node>& content) {
    // Runs to the longer of the two lists so that icons can be reused. With 3 rows and 5 icons,
    // the first 3 are set up again and the last 2 hidden; with 5 rows and 3 icons, 2 more are
    // cloned.
    for (int i = 0; i < std::max(rows.Count(), items.Count()); ++i) {
        if (i >= rows.Count()) {
            items[i]->GetNode()->SetActive(false);
            continue;
        }
        if (i >= items.Count()) items.push_back(objItem->Clone(content)->Get<UIFittingRoomItem>());
        items[i]->GetNode()->SetActive(true);
        items[i]->Init(this, type, i, rows[i], IsItemNeedBuy(*rows[i]), GetPayItemCostNum(*rows[i]));
    }
}

void UIFittingRoomWindow::OnClickBtnHair() {
    SwitchAvatarType(EAvatar::hair);
}

void UIFittingRoomWindow::OnClickBtnOutFit() {
    SwitchAvatarType(EAvatar::outfit);
}

void UIFittingRoomWindow::SwitchAvatarType(EAvatar type) {
    // Must be set before the rest, since CurRows chooses its list by it.
    m_curAvatarType = type;
    const bool hair = type == EAvatar::hair;
    objHairContent->SetActive(hair);
    objOutFitsContent->SetActive(!hair);
    scrContent->SetContent(hair ? objHairContent : objOutFitsContent);
    // Back to the top of the list, so the scroll position of the other list is not carried over.
    scrContent->SetNormalizedPosition({0, 1});
    imgBtnHair->SetActive(hair);
    imgBtnOutfit->SetActive(!hair);
    labHair->SetColor(Theme::ColorOf(hair ? "gold" : "textSoft"));
    labOutFit->SetColor(Theme::ColorOf(hair ? "textSoft" : "gold"));
    // The notice belongs to the lists, so it stays hidden while a single item is shown in detail,
    // even if the list is empty.
    labEmpty->SetActive(!m_bIsDetail && CurRows().empty());
    scrContent->GetNode()->SetActive(!CurRows().empty());
}

// Switches between the lists and the detail of one item. It changes visibility only; what the
// detail says is filled in by RefreshDetailItem.
void UIFittingRoomWindow::RefreshBtns(bool detail) {
    m_bIsDetail = detail;
    btnExit->SetActive(!detail);
    objAvatarContent->SetActive(!detail);
    objDescibeContent->SetActive(detail);
    // Hidden in both views at first; RefreshDetailItem shows it again for an item that has to be
    // bought.
    btnShop->SetActive(false);
    btnNext->SetActive(detail);
    btnPre->SetActive(detail);
    labEmpty->SetActive(!detail && CurRows().empty());
}

const List<Shared<ConfigStoryAvatarEn>>& UIFittingRoomWindow::CurRows() const {
    return m_curAvatarType == EAvatar::hair ? m_listHairIndex : m_listOutFitIndex;
}

List<Ref<UIFittingRoomItem>>& UIFittingRoomWindow::CurItems() {
    return m_curAvatarType == EAvatar::hair ? m_listHairItem : m_listOutFitItem;
}

// A pick

void UIFittingRoomWindow::OnClickItem(EAvatar type, const Shared<ConfigStoryAvatarEn>& row, int position) {
    if (!row) return;
    // Tries the part on the actor only. The story's role and the remembered part stay as they were
    // until OnClickBtnConfirm.
    if (curActor) curActor->ChangeAvatar(type, row->partID);
    mCurType = type;
    mData = row;
    m_curAvatarIndex = row->partID;
    m_iCurChooseIndex = position;
    // Must precede RefreshDetailItem, as it hides the shop button which that method may show.
    RefreshBtns(true);
    RefreshDetailItem();
}

void UIFittingRoomWindow::OnClickBtnPre() {
    const auto& rows = CurRows();
    if (rows.empty()) return;
    // Adding the count keeps the dividend from going negative, as the remainder in C++ would then
    // be negative too. From index 0 of 5, (0 - 1 + 5) % 5 gives 4, the last row.
    const int index = (m_iCurChooseIndex - 1 + rows.Count()) % rows.Count();
    OnClickItem(m_curAvatarType, rows[index], index);
}

void UIFittingRoomWindow::OnClickBtnNext() {
    const auto& rows = CurRows();
    if (rows.empty()) return;
    // Wraps at the end: from index 4 of 5, (4 + 1) % 5 gives 0.
    const int index = (m_iCurChooseIndex + 1) % rows.Count();
    OnClickItem(m_curAvatarType, rows[index], index);
}

// Fills the detail view from the picked row and looks up its pay item, which the purchase methods
// then use. It runs again after a purchase, when the item no longer needs buying and the confirm
// button takes the place of the buy button.
void UIFittingRoomWindow::RefreshDetailItem() {
    const auto reader = BookReaderMgr::Get();
    m_avatarData = mData;
    m_payItemData = reader && mData ? reader->configPayItemList.FindPayItem(mData->name) : nullptr;
    if (!mData) return;
    // The index counts from 0 but is shown from 1, so index 1 of 6 rows reads "2/6".
    labName->SetText("{0}  {1}/{2}", mData->showName, m_iCurChooseIndex + 1, CurRows().Count());
    labDescribe->SetText(mData->desc);
    const bool needBuy = IsItemNeedBuy(*mData);
    btnShop->SetActive(needBuy);
    btnBuy->SetActive(needBuy);
    btnConfirm->SetActive(!needBuy);
    objPrice->SetActive(needBuy);
    if (!needBuy) return;
    btnShop->RefreshDiamondLabel(true);
    const auto book = BookBeingRead();
    // Both prices start at the pay item's cost, which is what the labels show if no book is found.
    // The pay item exists here, as IsItemNeedBuy is true only when it found one.
    int listPrice = m_payItemData->costNum, finalPrice = m_payItemData->costNum;
    if (book) BookData().GetItemPrice(book->m_iId, listPrice, finalPrice, 0);
    const bool vip = book && IsVipDiscount(*book);
    labPrice->SetActive(!vip);
    imgVipFrame->SetActive(vip);
    textVipNum->SetActive(vip);
    textVipSrcNum->SetActive(vip);
    if (vip) {
        textVipNum->SetText("{0}", finalPrice);
        textVipSrcNum->SetText("{0}", listPrice);
    } else {
        labPrice->SetText("{0}", listPrice);
    }
    imgIcon->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(DiamondIcon, EAtlasType::Game));
    imgIcon->SetNativeSize();
    imgIcon->GetNode()->SetLocalScale(PriceIconScale);
}

// Works out the diamonds to take for a cost by multiplying the discounts that apply. OnClickBtnBuy
// checks the balance against it and OnBuyItemConfirmed deducts it, so both go by the same rule.
int UIFittingRoomWindow::GetCharge(int costNum) {
    const auto book = BookBeingRead();
    float discount = book && IsVipDiscount(*book) ? DataCenterBook::VipDiscount : 1;
    // The pass's count is a percentage to pay: without the VIP discount, a count of 80 gives 1 *
    // 80 / 100 = 0.8 of the cost. A count of 0 leaves the discount as it is rather than making the
    // item free.
    if (book && book->HasChoiceDiscount())
        if (const int count = Config::Get()->prop->GetDiscountCount(EPropId::ChoiceDiscountPass); count != 0)
            discount = discount * float(count) / 100;
    return DataCenterBook::GetFinalCost(discount, costNum);
}

void UIFittingRoomWindow::OnClickBtnBuy() {
    if (!m_payItemData) return Log::Error("发生错误  m_PayItemData 为空");
    const auto book = BookBeingRead();
    if (!book) return;
    // The balance is compared with the discounted charge, so a player who can afford only the
    // reduced price is not sent to the shop.
    if (UserData().GetDiamond() < GetCharge(m_payItemData->costNum)) {
        return LogicMgr::Get()->m_ShopLogic->BookOpenPurchaseWindow(
            EShopShort::DIAMOND, EGiftSourceType::Fitting_Room_Not_Enough, ReadingRechargeFrom::FittingRoom, "", true);
    }
    // The request carries the cost before discounts. Nothing is deducted or unlocked here; that
    // waits for a successful reply, which leads to OnBuyItemConfirmed.
    SendAgainWhenLost(
        HttpMsgReq::SendOfficalBookBuyItemReq(book->m_iId, m_payItemData->payItemId, m_payItemData->costNum),
        HttpMsgId::HANDLE_BOOK_BUY_ITEM);
}

// Completes a purchase on the player's side: takes the diamonds, records the item as paid and puts
// the look on for good.
void UIFittingRoomWindow::OnBuyItemConfirmed() {
    if (!m_payItemData) return;
    const int charge = GetCharge(m_payItemData->costNum);
    UserData().AddDiamond(-charge, true, true);
    btnShop->RefreshDiamondLabel(true);
    // Recorded before RefreshDetailItem runs, because IsItemNeedBuy reads this list and would
    // otherwise still ask for payment. The check keeps the same item from being entered twice.
    if (const auto book = BookBeingRead(); book && !book->m_payItems.Contains(m_payItemData->payItemId))
        book->m_payItems.push_back(m_payItemData->payItemId);
    OnClickBtnConfirm();
    RefreshDetailItem();
    // Takes the price off the icon in the list, which was set when the icon was made and does not
    // follow the paid items by itself.
    const auto& items = mCurType == EAvatar::outfit ? m_listOutFitItem : m_listHairItem;
    if (items.HasIndex(m_iCurChooseIndex)) items[m_iCurChooseIndex]->BuyFinished();
}

// Makes the tried look the role's own in three places: on the actor, in the part that going back
// returns to, and in the story's role. It then returns to the lists.
void UIFittingRoomWindow::OnClickBtnConfirm() {
    if (curActor) curActor->ChangeAvatar(m_curAvatarType, m_curAvatarIndex);
    (m_curAvatarType == EAvatar::outfit ? m_iInitOutfit : m_iInitHair) = m_curAvatarIndex;
    if (const auto reader = BookReaderMgr::Get(); reader && reader->storyData)
        reader->storyData->GetRole(m_sRoleName)->SetAvatar(m_curAvatarType, m_curAvatarIndex);
    RefreshBtns(false);
}

// Drops the tried look by putting the last confirmed part of the same kind back on the actor. The
// story's role needs no change, since trying never touched it.
void UIFittingRoomWindow::OnClickBtnBack() {
    const int worn = m_curAvatarType == EAvatar::outfit ? m_iInitOutfit : m_iInitHair;
    // With 0 there was no part of this kind on the role, so there is nothing to change back to.
    if (curActor && worn != 0) curActor->ChangeAvatar(m_curAvatarType, worn);
    RefreshBtns(false);
}

// The stage behind

void UIFittingRoomWindow::InitScene() {
    const auto reader = BookReaderMgr::Get();
    // Stays hidden until InitBG has a picture for it, so no earlier background shows in the
    // meantime.
    bgScene->SetActive(false);
    if (!reader || reader->configUIItemDic.values().empty()) return Log::Info("背景数据为空");
    // The reader's scene is hidden while the room is up, and OnClickBtnExit shows it again. With
    // no configuration rows the method has already returned and the scene stays visible.
    if (reader->sceneMgr)
        if (const auto scene = reader->sceneMgr->GetSceneObj()) scene->SetActive(false);
    const auto row = reader->configUIItemDic.Find(CostumeRow);
    if (row) InitBG(row->resName, true);
}

// Loads the background or, if it cannot be loaded yet, downloads its file and tries again. The
// second try passes false for allowDownload, so a file that still fails to load ends in an error
// instead of an endless round of downloads.
void UIFittingRoomWindow::InitBG(std::string name, bool allowDownload) {
    // The prefix is dropped before loading, so "bg_park" is asked for as "park".
    if (name.starts_with("bg_")) name = name.substr(3);
    // The member is emptied as the old background is handed over for destruction, so it is already
    // null if the new one fails to load.
    if (objBG) ResLoader::DestroyObject(std::exchange(objBG, nullptr));
    const auto reader = BookReaderMgr::Get();
    if (!reader || !reader->storyResLoader) return;
    objBG = reader->storyResLoader->LoadBG(name);
    if (!objBG) {
        if (!allowDownload) return Log::Error("Load scene failed:{0}", name);
        const std::string file = reader->storyResLoader->BgResName(name);
        if (file.empty()) return Log::Error("Load scene failed:{0}", name);
        // Stored before the download is started, so that the callback is in place whenever the
        // answer comes. The key is the file name, by which OnBGDownloaded finds it.
        mDicDownloadCb.Set(file, {this, [this, name] { InitBG(name, false); }});
        FileSystemMgr::Get()->TestDownloadFile(file, {this, &UIFittingRoomWindow::OnBGDownloaded}, false,
                                               BackgroundPriority);
        return;
    }
    objBG->SetParent(objBGContent, false);
    SceneNodeExtension::Reset(objBG);
    objBG->SetLocalPosition(BackgroundPlace);
    SceneNodeExtension::SetLayer(objBG, BookLayers::FittingRoom);
    // The lights inside the background are switched off; only its sprite is wanted here.
    for (const auto& light : objBG->GetAllInChildren<Light>()) light->SetEnabled(false);
    // The room shows the background's picture itself, filling the screen behind the role.
    const auto picture = objBG->GetInChildren<SpriteRenderer>();
    // The loaded node is hidden but kept in objBG until the next background or the exit destroys
    // it.
    objBG->SetActive(false);
    if (!picture || !picture->GetSprite()) return;
    bgScene->SetSprite(picture->GetSprite());
    bgScene->SetActive(true);
}

void UIFittingRoomWindow::OnBGDownloaded(const Shared<DownloadFileInfo>& download) {
    if (download->status != EResDownloadStatus::Success) return Log::Error("Download Failed={0}", download->fileName);
    // A file with no callback stored yields an empty action, and nothing is called.
    if (const Action<> action = mDicDownloadCb.Get(download->fileName, {})) action();
}

void UIFittingRoomWindow::InitRole() {
    const auto reader = BookReaderMgr::Get();
    // The image stays disabled until the actor is loaded and its texture set; if either the role
    // manager or the actor is lacking, it is left that way.
    roleAvatar->SetEnabled(false);
    if (!reader || !reader->roleMgr || m_sRoleName.empty()) return;
    curActor = reader->roleMgr->LoadMainActor();
    if (!curActor) return;
    roleAvatar->SetTexture(reader->roleMgr->FittingRoomTexture());
    // The role stands above the lists, head to foot.
    const float side = UI::SCREEN_HEIGHT - ContentPanel->Size().y - RoleHeadroom;
    // A square as high as the space the panel leaves free: a screen 1600 high and a panel 700 high
    // give 900 by 900.
    roleAvatar->GetNode()->SetSize({side, side});
    roleAvatar->SetEnabled(true);
}

// Leaving

void UIFittingRoomWindow::OnClickBtnExit() {
    const auto reader = BookReaderMgr::Get();
    // Undoes what the room did to the reader: its scene is shown again, the room's actor is hidden
    // and let go, and the role manager updates its record of the main actor.
    if (reader && reader->sceneMgr)
        if (const auto scene = reader->sceneMgr->GetSceneObj()) scene->SetActive(true);
    if (curActor) curActor->SetVisible(false, false);
    curActor = {};
    if (reader && reader->roleMgr) reader->roleMgr->UpdateMainActorRecord();
    // Icons and rows are cleared together, so the next showing builds its icons afresh from the
    // parts unlocked by then.
    UIWindow::Clear(m_listHairItem);
    UIWindow::Clear(m_listOutFitItem);
    m_listHairIndex.clear();
    m_listOutFitIndex.clear();
    if (objBG) ResLoader::DestroyObject(std::exchange(objBG, nullptr));
    Hide();
}

// The panel of lists slides down out of the way, and back up

void UIFittingRoomWindow::OnClickBtnDown() {
    // The target is reckoned from where the panel stands now, so a tap in the middle of a slide
    // would leave it at the wrong height. The flag turns such taps away until the slide completes.
    if (m_bPanelMoving) return;
    m_bPanelMoving = true;
    btnDown->SetActive(false);
    // Down and up move by the same length, so a panel at y 0 with a length of 500 goes to -500 and
    // back to 0.
    const float y = ContentPanel->AnchoredPosition().y - m_fMoveLength;
    Tweens::SlideY(ContentPanel, y, SlideTime).Ease(EEase::OutQuad).OnComplete({this, [this] {
                                                                                    btnUp->SetActive(true);
                                                                                    m_bPanelMoving = false;
                                                                                }});
}

void UIFittingRoomWindow::OnClickBtnUp() {
    if (m_bPanelMoving) return;
    m_bPanelMoving = true;
    // Each arrow goes as its slide starts and the opposite one appears only when it completes, so
    // neither shows while the panel moves.
    btnUp->SetActive(false);
    const float y = ContentPanel->AnchoredPosition().y + m_fMoveLength;
    Tweens::SlideY(ContentPanel, y, SlideTime).Ease(EEase::OutQuad).OnComplete({this, [this] {
                                                                                    btnDown->SetActive(true);
                                                                                    m_bPanelMoving = false;
                                                                                }});
}

namespace {

// Any code other than success leaves the room as it was: no diamonds are taken and the item
// remains unpaid.
void HandleBookItemBuy(const OfficalBookBuyItemRes& res, const OfficalBookBuyItemReq&) {
    if (res.code != HttpResultCode::SUCCESS) return;
    // If the window is not found, the reply changes nothing here. Otherwise the window completes
    // the purchase with the pay item it holds.
    if (const auto room = UI::Get()->FindWindow<UIFittingRoomWindow>()) room->OnBuyItemConfirmed();
}
REPLY_HANDLER(HANDLE_BOOK_BUY_ITEM, HandleBookItemBuy)

} // namespace

} // namespace Zandrel
