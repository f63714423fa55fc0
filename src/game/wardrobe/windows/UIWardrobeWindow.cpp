/*
 * Runs the wardrobe screen and the wallet panel above it. A click on a mode button such as buy or
 * worn items sets flags and plays a clip; an event named inside the clip then calls the step that
 * swaps the panels, so that step reads the flags to learn which way to go. Outfit changes go to
 * the manager, which answers through the observer callbacks, and purchases, saves and gender
 * changes arrive as game events. Listen ties the window to both sources from Show until Hide or
 * destruction. Layout is fitted once on creation, while the worn items' grid is fitted at each
 * refresh.
 */
#include "game/wardrobe/windows/UIWardrobeWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/canvas/layout/Grid.h"
#include "engine/canvas/layout/LinearGroup.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/canvas/text/Label.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/motion/Animator.h"
#include "game/config/Texts.h"
#include "game/kernel/events/EventComponent.h"
#include "game/kernel/events/GameEvents.h"
#include "game/lobby/ReddotTrans.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/shop/EVipSourceType.h"
#include "game/shop/UIRShopWindow.h"
#include "game/shop/UIShopWindow.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/wardrobe/WardrobeConstant.h"
#include "game/wardrobe/WardrobeMgr.h"
#include "game/wardrobe/WardrobePurchase.h"
#include "game/wardrobe/WardrobeUtil.h"
#include "game/wardrobe/camera/WardrobeCamera.h"
#include "game/wardrobe/model/Character.h"
#include "game/wardrobe/windows/UIWardrobeClearTipsWindow.h"
#include "game/wardrobe/windows/filter/UIWardrobeFilterWindow.h"
#include "game/wardrobe/windows/share/UIWardrobeShareWindow.h"

namespace Zandrel {
namespace {
/// The buy-all title's outline: thin, as the day pass's buttons have it.
constexpr float BuyAllOutlineWidth = 2;

// Dereferences without a check, so callers count on the manager existing. Listen, which also runs
// while the window is being destroyed, takes the Ref itself and tests it.
WardrobeMgr& Manager() {
    return *WardrobeMgr::Get();
}

// The order matters: Listen pairs each id here with the handler at the same index in its own
// array.
const int s_events[] = {WardrobeBuyFinishedEventArgs::EventId, WardrobeChangeGenderEventArgs::EventId,
                        WardrobeManualChangeConflictEventArgs::EventId, WardrobeSaveFinishedEventArgs::EventId};

// One plain function per window type, so it can be handed to a shop as a callback without
// capturing anything.
template <class Window>
void HideIfVisible() {
    if (const auto window = UI::Get()->FindVisibleWindow<Window>()) window->Hide();
}

} // namespace

REGISTER_COMPONENT(UIWardrobeTopPanel)
REGISTER_COMPONENT(UIWardrobeWindow)

void UIWardrobeTopPanel::OnCreated() {
    // Turns the list set up in the layout into a lookup by type, which SetRedDot uses.
    for (const Ref<ReddotTrans>& dot : RedDotTrans) m_dicRedDot.Set(dot->m_ERedDotType, dot->trans());
    btnDiamond->onClick.Add(this, &UIWardrobeTopPanel::OnClickDiamond);
    btnRCoin->onClick.Add(this, &UIWardrobeTopPanel::OnClickRMoney);
}

void UIWardrobeTopPanel::RefreshTopUI() {
    RefreshDiamond(UserData().GetDiamond());
    RefreshRCoin(UserData().GetRMoney());
    // The default of 0 keeps the dot off until the setting has been stored as 1.
    SetRedDot(ERedDotType::LobbyTopRMoney, ISavedPrefs::GetInt(ISavedPrefs::RedPointTopRMoney, 0, true) == 1);
}

void UIWardrobeTopPanel::RefreshDiamond(int diamond) {
    txtDiamond->SetText(Concat(diamond));
}

void UIWardrobeTopPanel::RefreshRCoin(int rCoin) {
    txtRCoin->SetText(Concat(rCoin));
}

void UIWardrobeTopPanel::SetRedDot(ERedDotType type, bool shown) {
    if (const Ref<Node> dot = m_dicRedDot.Get(type)) dot->SetActive(shown);
}

// Either shop opened from here takes the place of the other.
void UIWardrobeTopPanel::OnClickDiamond() {
    if (const auto shop = UI::Get()->GetWindow<UIShopWindow>())
        shop->ShowWindow({}, vipSourceType, HideIfVisible<UIRShopWindow>, true);
}

void UIWardrobeTopPanel::OnClickRMoney() {
    SetRedDot(ERedDotType::LobbyTopRMoney, false);
    if (const auto shop = UI::Get()->GetWindow<UIRShopWindow>())
        shop->ShowWindow(EShopShort::DIAMOND, {}, vipSourceType, HideIfVisible<UIShopWindow>, false);
    // Reported whether or not the shop window was found.
    TATools::SendBtnClick(BtnName::rshop);
}

void UIWardrobeWindow::OnCreated() {
    UIWindow::OnCreated();
    btnReturn->onClick.Add(this, &UIWardrobeWindow::OnClickReturnBtn);
    btnBackward->onClick.Add(this, &UIWardrobeWindow::OnClickBackwardBtn);
    btnForward->onClick.Add(this, &UIWardrobeWindow::OnClickForwardBtn);
    btnEmptying->onClick.Add(this, &UIWardrobeWindow::OnClickEmptyingBtn);
    btnSave->onClick.Add(this, &UIWardrobeWindow::OnClickSaveBtn);
    btnBuy->onClick.Add(this, &UIWardrobeWindow::OnClickBuyBtn);
    btnBuyAll->onClick.Add(this, &UIWardrobeWindow::OnClickBuyAllBtn);
    btnMainMask->onClick.Add(this, &UIWardrobeWindow::OnClickMainMask);
    btnFilter->onClick.Add(this, &UIWardrobeWindow::OnClickFilterBtn);
    btnFilterClose->onClick.Add(this, &UIWardrobeWindow::OnClickFilterCloseBtn);
    btnShare->onClick.Add(this, &UIWardrobeWindow::OnClickShareBtn);
    btnWearing->onClick.Add(this, &UIWardrobeWindow::OnClickWearingBtn);
    btnPreview->onClick.Add(this, &UIWardrobeWindow::OnClickPreviewBtn);
    PreviewMask->onClick.Add(this, &UIWardrobeWindow::OnClickClosePreview);
    // The blueprints are templates to clone from and stay hidden themselves. Code that fills a
    // clone from normalItemBlueprint therefore activates it explicitly.
    levelFirstItemBlueprint->SetActive(false);
    levelSecondItemBlueprint->SetActive(false);
    levelThreeItemBlueprint->SetActive(false);
    normalItemBlueprint->SetActive(false);
    AdaptLayout();
    mainAreaScroll->InitScrollCtrl(this);
    // From here on the clips drive the content: OnClipEvent does the swaps in mid-clip,
    // OnClipFinished the work left for a clip's end.
    mAnimation->OnEvent.Add(this, &UIWardrobeWindow::OnClipEvent);
    mAnimation->OnFinished.Add(this, &UIWardrobeWindow::OnClipFinished);
}

// Below 16:9 the buy grid's cells shrink with the screen, the second level's rows close up and the first-level
// column shrinks (to a spacing of -15 and a scale of 0.63 at 4:3; nothing is held back below that).
void UIWardrobeWindow::AdaptLayout() {
    constexpr float Wide = 1.7777778f;
    const float ratio = UI::SCREEN_HEIGHT / UI::SCREEN_WIDTH;
    float spacing = 30, scale = 1;
    if (ratio < Wide) {
        if (const auto grid = transBuyItemParent->Get<Grid>())
            grid->SetCellSize({ratio / Wide * WardrobeConstant::NORMAL_ITEM_WIDTH,
                               ratio / Wide * WardrobeConstant::NORMAL_ITEM_HEIGHT});
        // Runs from 0 at 16:9 to -1 at 4:3. At 3:2 the ratio is 1.5 and d is -0.625, which gives a
        // spacing of about 1.9 and a scale of about 0.77.
        const float d = (ratio - Wide) / 0.44444442f;
        spacing = 30 + 45 * d;
        scale = 1 + 0.37f * d;
    }
    if (const auto column = transLevelSecondMenu->Get<Column>()) column->SetSpacing(spacing);
    firstMenu_ScaleAdaptation->SetLocalScale(scale);
    if (ratio < Wide) FitShortScreen(ratio / Wide);
}

// A squat screen keeps the avatar in sight: the menu panel shrinks with the screen, the avatar stands whole, head to
// shoes, between the balances and the panel, and the tools stand between the balances and the panel, smaller if they
// must.
void UIWardrobeWindow::FitShortScreen(float s) {
    // The second level's four rows keep the room they need above the save button.
    constexpr float PanelHeight = 860, MinPanelHeight = 700, RoleSize = 1300, ToolsTop = 150, ToolsGap = 20,
                    FigureGap = 10;
    // The floor takes over once s drops below about 0.81: at 0.9 the panel is 774 high, at 0.75 it
    // would be 645 and is held at 700.
    const float panel = std::max(PanelHeight * s, MinPanelHeight);
    bottomPanel->SetHeight(panel);
    // The menu column shrinks toward its top, where its first menu is.
    firstMenu_ScaleAdaptation->SetPivot({firstMenu_ScaleAdaptation->Pivot().x, 1});
    // The avatar shrinks with the screen, and further if the whole figure would not fit; its shoes stand just above
    // the panel.
    const float feet = UI::SCREEN_HEIGHT - panel - FigureGap;
    // The largest scale at which the figure, 0.68 of the picture's height, fits between ToolsTop
    // and the feet. On a screen 1440 high with a panel of 700, feet is 730 and the scale is 580 /
    // 884, about 0.66.
    const float fit = (feet - ToolsTop) / ((FigureBottom - FigureTop) * RoleSize);
    // While the panel is at PanelHeight * s the first term is simply s. Once the panel is held at
    // its minimum, the term shrinks by the share of height that the panel took from the avatar. In
    // the 1440 example with s at 0.75 it is 0.75 * 740 / 795, about 0.70, so the fit of 0.66 wins.
    const float role = std::min(s * (UI::SCREEN_HEIGHT - panel) / (UI::SCREEN_HEIGHT - PanelHeight * s), fit);
    imgRole->GetNode()->SetSize({RoleSize * role, RoleSize * role});
    // Counts from the picture's top edge with y growing upward: the shoes lie FigureBottom of the
    // height below that edge, and this offset brings them to feet below the anchor. With a picture
    // 853 high and feet at 730 the offset is about 89.
    imgRole->GetNode()->SetAnchoredPosition({0, FigureBottom * RoleSize * role - feet});
    // The tools' height is read next, so pending layout must be carried out first or the size
    // could be out of date.
    Layout::Flush();
    const float tools = RightPanel->Size().y;
    // Without a height there is nothing to fit, and the division below would have zero under it.
    if (tools <= 0) return;
    const float room = UI::SCREEN_HEIGHT - panel - ToolsTop - ToolsGap;
    // Shrinks but does not enlarge. With 570 of room, tools 760 high get 0.75 and tools 400 high
    // stay at 1.
    const float scale = std::min(1.f, room / tools);
    RightPanel->SetLocalScale(scale);
    Vec2 position = RightPanel->AnchoredPosition();
    // Sets the middle of the scaled tools, measured up from the screen's centre, so that their top
    // edge lies ToolsTop below the screen's top. On a screen 1440 high, tools of 570 after scaling
    // get 720 - 150 - 285 = 285.
    position.y = UI::SCREEN_HEIGHT / 2 - ToolsTop - tools * scale / 2;
    RightPanel->SetAnchoredPosition(position);
}

void UIWardrobeWindow::Show() {
    UIWindow::Show();
    mNeedBuyComponentList.clear();
    mAnimation->Play("main_entry");
    // The choice from the last showing is dropped before the first level is rebuilt, so
    // DefaultSelectFirstMenu starts with no menu current.
    mCurFirstMenu = mCurSecondMenu = mCurThirdMenu = nullptr;
    txtSave->SetText("^text_wardrobe_saved");
    noItemsTipsPanel->SetActive(false);
    PreviewMask->GetNode()->SetActive(false);
    RefreshFilterLooks();
    itemBuyPanel->SetActive(mIsBuy);
    // Comes before CalculatePrices, so that an observer call made during it already reaches this
    // window.
    Listen(true);
    // Without a camera the pictures keep the textures they had.
    if (const auto camera = Manager().GetCamera()) {
        imgBackground->SetTexture(camera->GetBackgroundTexture());
        imgRole->SetTexture(camera->GetRoleTexture(WardrobeCamera::FigureView));
        imgRole->SetUvRect(camera->RoleWholeUv());
    }
    topPanel->RefreshTopUI();
    // Both arrows start disabled, until the manager reports its real undo and redo counts.
    OnCommandUpdate(0, 0);
    RefreshFirstMenu(Manager().GetLevel1Menu());
    DefaultSelectFirstMenu();
    Manager().CalculatePrices();
}

void UIWardrobeWindow::OnDestroyed() {
    Listen(false);
    UIWindow::OnDestroyed();
}

void UIWardrobeWindow::Hide() {
    Listen(false);
    UIWindow::Hide();
}

bool UIWardrobeWindow::IsClipPlaying() const {
    return mAnimation->IsPlaying();
}

// The clips call back at the moment the old content is out of sight.
void UIWardrobeWindow::OnClipEvent(const std::string& name) {
    // These names must match the events placed in the clips exactly; a name not listed here is
    // ignored.
    if (name == "first_menu_invisible") return OnFirstMenuAnimationBecomesInvisible();
    if (name == "second_menu_invisible") return OnSecondMenuAnimationBecomesInvisible();
    if (name == "third_menu_invisible") return OnThirdMenuAnimationBecomesInvisible();
    if (name == "third_back_second_invisible") return OnThirdBackSecondAnimationBecomesInvisible();
    if (name == "buy_invisible") return OnBuyAnimationBecomesInvisible();
    if (name == "wearing_invisible") return OnWearingEntryAnimationBecomesInvisible();
}

void UIWardrobeWindow::OnClipFinished(const std::string& name) {
    if (name == "second_to_third") OnSecondToThirdOver();
}

void UIWardrobeWindow::Listen(bool on) {
    // Null is allowed for, as is a missing EventComponent below, because Hide and OnDestroyed call
    // this too and each half can be done without the other.
    const Ref<WardrobeMgr> manager = WardrobeMgr::Get();
    if (manager) {
        // Removal comes first even when turning on, so a second Show without a Hide between does
        // not leave the window registered twice.
        manager->RemoveCommandObserver(this);
        manager->RemoveMenuObserver(this);
        manager->RemoveCharacterObserver(this);
        if (on) {
            manager->AddCommandObserver(this);
            manager->AddMenuObserver(this);
            manager->AddCharacterObserver(this);
        }
    }
    const auto events = EventComponent::Get();
    if (!events) return;
    // Same order as s_events. A swapped pair would hand a handler the wrong argument type, which
    // OnBuyItemFinished casts without checking.
    const EventHandler handlers[] = {{this, &UIWardrobeWindow::OnBuyItemFinished},
                                     {this, &UIWardrobeWindow::OnGenderChanged},
                                     {this, &UIWardrobeWindow::OnManualChangeConflict},
                                     {this, &UIWardrobeWindow::OnSaveFinished}};
    // The 4 is the length of both arrays, so a new event needs an entry in each and a change here.
    for (int i = 0; i < 4; ++i) {
        events->Unsubscribe(s_events[i], handlers[i]);
        if (on) events->Subscribe(s_events[i], handlers[i]);
    }
}

void UIWardrobeWindow::RefreshTopUI() {
    topPanel->RefreshTopUI();
    // The prices' colours depend on the balances, so an open buy panel must follow a change of
    // balance.
    if (mIsBuy) RefreshBuyPanel();
}

void UIWardrobeWindow::OnCommandUpdate(int undoCount, int redoCount) {
    btnBackward->SetInteractable(undoCount != 0);
    btnForward->SetInteractable(redoCount != 0);
    const auto arrow = [](int count) {
        return UIAtlasMgr::Get()->GetSpriteByName(count ? "wardrobe_previous1" : "wardrobe_previous2",
                                                  EAtlasType::Lobby);
    };
    imgBackwardIcon->SetSprite(arrow(undoCount));
    imgForwardIcon->SetSprite(arrow(redoCount));
    mainAreaScroll->RefreshCells();
}

void UIWardrobeWindow::OnFilterUpdate(const List<Menu*>& menus) {
    // An empty result changes nothing on screen: menus, items and filter button stay as they were.
    if (menus.empty()) return;
    // A filter acts on the menus, so the worn items give way to them. The swap is called directly,
    // with no clip to wait for.
    if (mIsWearing) {
        mIsWearing = mIsWearingEntry = false;
        mIsWearingLeave = true;
        OnWearingEntryAnimationBecomesInvisible();
    }
    RefreshFilterLooks();
    RefreshFirstMenu(menus);
    // With no first menu current there is nothing to restore, so the default choice takes over and
    // the steps below are skipped.
    if (!mCurFirstMenu) return DefaultSelectFirstMenu();
    if (const auto cell = FindFirstCell(mCurFirstMenu->GetName())) cell->Selected();
    RefreshSecondMenu(mCurFirstMenu->GetChildMenus());
    if (!mCurSecondMenu) return;
    OnSecondMenuAnimationBecomesInvisible();
    transLevelSecondMenu->SetActive(false);
}

// The two totals passed in are not used; the window works out its own from needBuy.
void UIWardrobeWindow::OnItemChange(const List<int>& idList, int totalDiamond, int totalRMoney,
                                    const List<WardrobeComponent*>& needBuy) {
    mNeedBuyComponentList = needBuy;
    // The buy panel shows what buying them all charges: each item at its discounted price, as its cell shows it and
    // as the purchase sends it, not the avatar's list prices.
    List<Item*> items;
    // A component without an item adds nothing to the price, though the count shown on the buy
    // button includes it.
    for (const WardrobeComponent* component : needBuy)
        if (Item* item = component->GetItem()) items.push_back(item);
    const WardrobePurchase charged = WardrobePurchase::Plan(items, WardrobeUtil::ItemDiscount(), 0, 0, 0);
    mBuyDiamondTotalPrice = charged.diamonds;
    mBuyRMoneyTotalPrice = charged.rCoins;
    // Exactly one of the two buttons shows: buy while something worn is unpaid, save once nothing
    // is.
    btnBuy->GetNode()->SetActive(!needBuy.empty());
    btnSave->GetNode()->SetActive(needBuy.empty());
    txtBuyCount->SetText(Concat(needBuy.Count()));
    // The ids go to the manager in ascending order, whatever order they came in. The sort needs a
    // copy because the list received is const.
    List<int> sorted = idList;
    sorted.Sort();
    txtSave->SetText(Manager().GetItemIsChanged(sorted) ? "^text_wardrobe_save" : "^text_wardrobe_saved");
    // Refreshes the totals and the count but not the cells, which RefreshBuyItemList fills when
    // the panel opens.
    if (mIsBuy) RefreshBuyPanel();
}

void UIWardrobeWindow::OnClickNormalItem(UIWardrobeNormalItem* cell, bool cancelSelected) {
    if (!cell) return;
    if (cancelSelected) {
        if (Item* item = cell->GetItem()) item->SetSelected(false);
    } else if (!mIsWearing && !mIsBuy) {
        // In the menu's list one item is chosen at a time, so the others lose their mark. Worn and
        // to-be-bought items are marked side by side, so in those views a click marks its own item
        // and leaves the rest alone.
        mainAreaScroll->RefreshItemSelected(cell->GetIndex());
    } else if (Item* item = cell->GetItem()) {
        item->SetSelected(true);
    }
    mainAreaScroll->RefreshCells();
    // The same item can stand in several lists at once, so a change made in one is redrawn in the
    // others. Inactive cells are spares from a longer list and are skipped.
    for (const List<Ref<UIWardrobeNormalItem>>* cells : {&mCurrentOutfitItemList, &mBuyItemList})
        for (const Ref<UIWardrobeNormalItem>& other : *cells)
            if (other->GetNode()->IsActiveSelf()) other->Refresh();
}

void UIWardrobeWindow::OnClickWearingBtn() {
    // A second tap during the clip would flip the flags before the swap has read them.
    if (IsClipPlaying()) return;
    mIsWearing = !mIsWearing;
    mIsWearingEntry = mIsWearing;
    mIsWearingLeave = !mIsWearing;
    // The same clip serves both directions; mIsWearingEntry tells the swap which panel to show.
    mAnimation->Play("wearing");
}

// Called by the clip's event, and directly by OnFilterUpdate and OnClickBuyBtn, which leave the
// worn items without playing this clip. The flags must be set before the call.
void UIWardrobeWindow::OnWearingEntryAnimationBecomesInvisible() {
    mainPanel->SetActive(!mIsWearingEntry);
    currentOutfitPanel->SetActive(mIsWearingEntry);
    if (mIsWearingEntry) RefreshCurrentOutfit();
}

void UIWardrobeWindow::RefreshCurrentOutfit() {
    const List<WardrobeComponent*> worn = Manager().GetWearingComponents();
    int count = 0;
    for (const WardrobeComponent* component : worn) {
        Item* item = component->GetItem();
        if (!item) continue;
        // Cells are kept and reused, and new ones are cloned when the list outgrows them. As count
        // moves on for real items alone, three components with an empty second one fill cells 0
        // and 1 without a gap.
        while (mCurrentOutfitItemList.Count() <= count)
            mCurrentOutfitItemList.push_back(
                normalItemBlueprint->Clone(transCurrentOutfit)->Get<UIWardrobeNormalItem>());
        item->SetSelected(true);
        mCurrentOutfitItemList[count]->GetNode()->SetActive(true);
        mCurrentOutfitItemList[count]->SetData(count, item, this);
        ++count;
    }
    for (int i = count; i < mCurrentOutfitItemList.Count(); ++i) mCurrentOutfitItemList[i]->GetNode()->SetActive(false);
    FitCurrentOutfit();
}

// As many rows as come nearest to filling the panel at the cells' own size, shrunk until they fit whole, and as many
// columns of them as the width holds: no row is cut at the panel's edge until the list scrolls.
void UIWardrobeWindow::FitCurrentOutfit() {
    constexpr float Wide = 1.7777778f;
    const float ratio = UI::SCREEN_HEIGHT / UI::SCREEN_WIDTH;
    const float own = ratio < Wide ? ratio / Wide : 1;
    // The panel may have been activated just before this, so its size is brought up to date before
    // being measured.
    Layout::Flush();
    const Vec2 view = currentOutfitScroll->Viewport()->Size();
    const auto grid = transCurrentOutfit->Get<Grid>();
    const Vec2 gap = grid->Spacing();
    const float height = WardrobeConstant::NORMAL_ITEM_HEIGHT;
    // n rows take n heights and n - 1 gaps, so one gap is added to the view before dividing. With
    // a view 900 high, cells of 300 and gaps of 20, 920 / 320 is 2.875, which rounds to 3 rows. At
    // least one row remains in a very low view.
    const int rows = std::max(1, int(std::lround((view.y + gap.y) / (height * own + gap.y))));
    // In that example the gaps leave 860 for three rows, a scale of about 0.96. Where rounding
    // went down there is room to spare, and the cells stay at their own size instead of growing.
    const float scale = std::min(own, (view.y - gap.y * float(rows - 1)) / (height * float(rows)));
    const Vec2 cell{WardrobeConstant::NORMAL_ITEM_WIDTH * scale, height * scale};
    grid->SetCellSize(cell);
    // Cut down rather than rounded, so the columns stay within the width: a view 700 wide with
    // cells of 200 and gaps of 20 gives 720 / 220, about 3.3, so 3 columns.
    grid->SetColumns(std::max(1, int((view.x + gap.x) / (cell.x + gap.x))));
    for (const Ref<UIWardrobeNormalItem>& item : mCurrentOutfitItemList) item->SetCellScale(scale);
}

// Preview shows the avatar alone in the middle; a tap anywhere brings the menus back.
void UIWardrobeWindow::OnClickPreviewBtn() {
    if (mIsPreview) return OnClickClosePreview();
    if (IsClipPlaying()) return;
    mIsPreview = true;
    Manager().Preview();
    PreviewMask->GetNode()->SetActive(true);
    mAnimation->Play("preview_entry");
}

void UIWardrobeWindow::OnClickClosePreview() {
    // A tap during the entry clip is dropped, so the entry runs to its end and a later tap closes
    // the preview.
    if (!mIsPreview || IsClipPlaying()) return;
    Manager().ClosePreview();
    PreviewMask->GetNode()->SetActive(false);
    mAnimation->Play("preview_leave");
    mIsPreview = false;
}

void UIWardrobeWindow::HandleEscape() {
    // Tested before the clip check because closing the preview has its own. After that, the key
    // does nothing while a clip plays. The worn items are not a step of their own: from there the
    // key goes on to the return button's path.
    if (mIsPreview) return OnClickClosePreview();
    if (IsClipPlaying()) return;
    if (mIsBuy) return OnClickMainMask();
    OnClickReturnBtn();
}

void UIWardrobeWindow::OnClickReturnBtn() {
    // The callback looks at neither the code nor the list, so the wardrobe is left whatever result
    // is handed to it.
    WardrobeUtil::HandleExitWardrobe({this, [](int, const std::optional<List<int>>&) { WardrobeMgr::Get()->Exit(); }});
}

void UIWardrobeWindow::OnClickBackwardBtn() {
    Manager().Undo();
}

void UIWardrobeWindow::OnClickForwardBtn() {
    Manager().Redo();
}

void UIWardrobeWindow::OnClickEmptyingBtn() {
    if (!Manager().IsPopupClearShapeTips()) return Manager().ExecuteEmptyCommand();
    // The callback is tied to the manager and captures nothing of this window, since the command
    // belongs to the manager.
    UI::Get()->GetWindow<UIWardrobeClearTipsWindow>()->ShowWindow(
        {WardrobeMgr::Get().Get(), [] { WardrobeMgr::Get()->ExecuteEmptyCommand(); }});
}

void UIWardrobeWindow::OnClickFilterBtn() {
    // Hands over the present choice and logic along with the request to show the filter window.
    UI::Get()->GetWindow<UIWardrobeFilterWindow>()->ShowWindow(
        Manager().GetSelectedStyleSet(), Manager().GetSelectedTagSet(), Manager().GetFilterLogic());
}

void UIWardrobeWindow::OnClickFilterCloseBtn() {
    // The looks are reset here rather than left to OnFilterUpdate, which returns before redrawing
    // them when its list is empty.
    imgFilterNormal->SetActive(true);
    imgFilterSelected->SetActive(false);
    btnFilterClose->GetNode()->SetActive(false);
    Manager().ClearFilter();
}

void UIWardrobeWindow::RefreshFilterLooks() {
    const bool filtered = Manager().IsHaveFilter();
    imgFilterNormal->SetActive(!filtered);
    imgFilterSelected->SetActive(filtered);
    btnFilterClose->GetNode()->SetActive(filtered);
}

// Only an outfit that is wholly owned can be shared.
void UIWardrobeWindow::OnClickShareBtn() {
    if (!mNeedBuyComponentList.empty()) {
        Dialogs::Toast("^text_wardrobe_unpurchased_items");
        return;
    }
    UI::Get()->GetWindow<UIWardrobeShareWindow>()->ShowWindow(btnShare->GetNode(), Manager().GetShareTexture(), true);
}

void UIWardrobeWindow::OnClickSaveBtn() {
    // During a preview this button, like the buy button, just ends the preview; saving takes
    // another tap.
    if (mIsPreview) return OnClickClosePreview();
    WardrobeUtil::SaveCurWardrobeList({this, &UIWardrobeWindow::OnSaved}, "", true);
}

void UIWardrobeWindow::OnSaved(int code, const std::optional<List<int>>&) {
    // Zero stands for success; with another code the label stays as it was and no event is sent.
    if (code != 0) return;
    Dialogs::Toast("^text_appearance_saved");
    // The label is changed by OnSaveFinished, which listens for this event along with any other
    // subscriber.
    EventComponent::Get()->Fire(this, WardrobeSaveFinishedEventArgs::Create());
}

void UIWardrobeWindow::OnClickBuyBtn() {
    if (mIsPreview) return OnClickClosePreview();
    if (IsClipPlaying()) return;
    // Set before the clip starts, because OnBuyAnimationBecomesInvisible reads it to choose
    // between opening and closing.
    mIsBuy = true;
    if (mIsWearing) {
        mIsWearing = mIsWearingEntry = false;
        mIsWearingLeave = true;
        OnWearingEntryAnimationBecomesInvisible();
    }
    mAnimation->Play("buy_entry");
}

void UIWardrobeWindow::OnBuyAnimationBecomesInvisible() {
    itemBuyPanel->SetActive(mIsBuy);
    // On the way out hiding the panel is enough; its cells stay in place for reuse at the next
    // opening.
    if (!mIsBuy) return;
    RefreshBuyPanel();
    RefreshBuyItemList();
}

void UIWardrobeWindow::OnClickMainMask() {
    if (IsClipPlaying()) return;
    if (mIsBuy) {
        // The panel itself is still visible here and is hidden by the clip's event, once its
        // content is out of sight.
        mIsBuy = false;
        mAnimation->Play("buy_leave");
    } else if (!mIsWearing && mCurFirstMenu) {
        const auto cell = FindFirstCell(mCurFirstMenu->GetName());
        // A tap beside the menus acts as the back button, provided the current first menu's cell
        // is in its Back state.
        if (cell && cell->GetCurState() == EWardrobeFirstMenuState::Back) OnClickFirstBackBtn();
    }
    if (!mIsWearing) return;
    mIsWearing = mIsWearingEntry = false;
    mIsWearingLeave = true;
    mAnimation->Play("wearing");
}

void UIWardrobeWindow::RefreshBuyPanel() {
    txtSelectedNumber->SetText("^text_wardrobe_items_selected", mNeedBuyComponentList.Count());
    // A currency that costs nothing has its price hidden: 120 diamonds and 0 R coins show the
    // diamonds alone.
    diamondPriceItem->SetActive(mBuyDiamondTotalPrice >= 1);
    rMoneyPriceItem->SetActive(mBuyRMoneyTotalPrice >= 1);
    txtBuyDiamond->SetText(Concat(mBuyDiamondTotalPrice));
    txtBuyRMoney->SetText(Concat(mBuyRMoneyTotalPrice));
    // Red means too little: with a price of 100, a balance of 99 turns it red and 100 leaves it
    // white.
    txtBuyDiamond->SetColor(UserData().GetDiamond() < mBuyDiamondTotalPrice ? WardrobeUtil::GetColorByHex("#ff2146")
                                                                            : Color::White());
    txtBuyRMoney->SetColor(UserData().GetRMoney() < mBuyRMoneyTotalPrice ? WardrobeUtil::GetColorByHex("#ff2146")
                                                                         : Color::White());
    btnBuyAllInterdict->SetActive(mNeedBuyComponentList.empty());
    // The buy-all title's outline fades with the button when there is nothing to buy.
    Color outline = WardrobeUtil::GetColorByHex(mNeedBuyComponentList.empty() ? "#703a55" : "#b8390d");
    if (mNeedBuyComponentList.empty()) outline.a = 0.6f;
    txtBuyAll->SetOutlineColor(outline);
    // A width already set is kept; the constant fills in where there is none, since the colour
    // could not be seen without a width.
    if (txtBuyAll->OutlineWidth() <= 0) txtBuyAll->SetOutlineWidth(BuyAllOutlineWidth);
}

// The cells are filled when the panel opens; a purchase while it is open refreshes each bought cell by itself.
void UIWardrobeWindow::RefreshBuyItemList() {
    if (mNeedBuyComponentList.empty()) return;
    for (int i = 0; i < mNeedBuyComponentList.Count(); ++i) {
        // Grows the kept cells on demand, as the worn list does, but here cell i stands for
        // component i, whether or not it has an item.
        while (mBuyItemList.Count() <= i)
            mBuyItemList.push_back(normalItemBlueprint->Clone(transBuyItemParent)->Get<UIWardrobeNormalItem>());
        Item* item = mNeedBuyComponentList[i]->GetItem();
        if (item) item->SetSelected(true);
        mBuyItemList[i]->GetNode()->SetActive(true);
        mBuyItemList[i]->SetData(i, item, this);
    }
    // Cells left over from a longer list are hidden, not destroyed.
    for (int i = mNeedBuyComponentList.Count(); i < mBuyItemList.Count(); ++i)
        mBuyItemList[i]->GetNode()->SetActive(false);
}

void UIWardrobeWindow::OnClickBuyAllBtn() {
    if (mNeedBuyComponentList.empty()) return;
    List<Item*> items;
    for (const WardrobeComponent* component : mNeedBuyComponentList) items.push_back(component->GetItem());
    // The panel stays open for now; OnBuyItemFinished closes it when the purchase event arrives.
    WardrobeUtil::BuyClothItem(items);
}

void UIWardrobeWindow::OnBuyItemFinished(const Ref<Object>&, const GameEventArgs& args) {
    Dialogs::Toast("^text_successfully_purchased");
    // The cast relies on this handler being subscribed under the purchase event's id alone.
    const List<int>& bought = static_cast<const WardrobeBuyFinishedEventArgs&>(args).mBuyItemIdList;
    if (bought.empty()) return;
    // Compared by count: 3 bought of 3 closes the panel, 1 of 3 leaves it open. This must come
    // before CalculatePrices, because OnItemChange replaces mNeedBuyComponentList and the
    // comparison needs the list as it was at the purchase.
    if (mIsBuy && bought.Count() == mNeedBuyComponentList.Count()) {
        mIsBuy = false;
        mAnimation->Play("buy_leave");
    }
    Manager().CalculatePrices();
    for (int id : bought) Manager().RecordClickedState(id);
    Manager().AddItemList(bought);
}

void UIWardrobeWindow::OnGenderChanged(const Ref<Object>&, const GameEventArgs&) {
    // The menus are fetched anew for the changed gender, so the old pointers are dropped before
    // the first level is rebuilt.
    mCurFirstMenu = mCurSecondMenu = mCurThirdMenu = nullptr;
    RefreshFirstMenu(Manager().GetLevel1Menu());
    DefaultSelectFirstMenu();
}

void UIWardrobeWindow::OnManualChangeConflict(const Ref<Object>&, const GameEventArgs&) {
    Dialogs::Toast("^text_wardrobe_conflict_tips");
}

void UIWardrobeWindow::OnSaveFinished(const Ref<Object>&, const GameEventArgs&) {
    txtSave->SetText("^text_wardrobe_saved");
}

} // namespace Zandrel
