#pragma once

#include "game/lobby/ERedDotType.h"
#include "game/shop/EVipSourceType.h"
#include "game/ui/UIWindow.h"
#include "game/ui/rewards/IBalanceDisplay.h"
#include "game/wardrobe/commands/ICommand.h"
#include "game/wardrobe/model/EntityMgr.h"
#include "game/wardrobe/windows/UIWardrobeNormalItem.h"
#include "game/wardrobe/windows/UIWardrobeScrollerControl.h"
#include "game/wardrobe/windows/menus/UIWardrobeMenuItems.h"

namespace Engine {
class Animator;
class Button;
class Image;
class Label;
class RawImage;
class ScrollView;
} // namespace Engine

namespace Zandrel {

class ReddotTrans;

/// The wallet at the top of the wardrobe.
class UIWardrobeTopPanel : public Component {
public:
    /// The balances, and the R coins' dot while the player's setting asks for it.
    void RefreshTopUI();
    void RefreshDiamond(int diamond);
    void RefreshRCoin(int rCoin);
    /// A type without a dot on this panel is ignored.
    void SetRedDot(ERedDotType type, bool shown);
    void OnClickDiamond();
    /// Hides the dot for now; the setting stays, so the next refresh shows it again.
    void OnClickRMoney();

    /// Reported to the shops that are opened from here.
    EVipSourceType vipSourceType = EVipSourceType::wardrobe;

protected:
    void OnCreated() override;

private:
    List<Ref<ReddotTrans>> RedDotTrans;
    Dict<ERedDotType, Ref<Node>> m_dicRedDot;
    Ref<Label> txtDiamond, txtRCoin;
    Ref<Button> btnDiamond, btnRCoin;
    FIELDS(UIWardrobeTopPanel, RedDotTrans, txtDiamond, txtRCoin, btnDiamond, btnRCoin, vipSourceType)
};

/// The wardrobe's screen: the avatar, the menus and items around it, undo and redo, buying, saving and leaving.
/// It holds display state only; the outfit, its history and every request belong to the wardrobe's manager.
class UIWardrobeWindow : public UIWindow,
                         public IBalanceDisplay,
                         public IWardrobeMenuListener,
                         public ICommandObserver,
                         public IMenuFilterObserver,
                         public ICharacterObserver,
                         public IWardrobeItemListener {
public:
    /// The shares of the role picture's height, from its top, between which the avatar of either sex stands, a hat
    /// and shoes included.
    static constexpr float FigureTop = 0.28f, FigureBottom = 0.96f;

    void Show() override;
    void Hide() override;
    void RefreshTopUI();
    void RedrawBalances() override { RefreshTopUI(); }

    void OnClickFirstMenuItem(Menu* menu, bool disableAnimation) override;
    void OnClickSecondMenuItem(Menu* menu, bool disableAnimation) override;
    void OnClickThirdMenuItem(Menu* menu, bool disableAnimation) override;
    void OnClickFirstBackBtn() override;
    void OnCommandUpdate(int undoCount, int redoCount) override;
    void OnFilterUpdate(const List<Menu*>& menus) override;
    void OnItemChange(const List<int>& idList, int totalDiamond, int totalRMoney,
                      const List<WardrobeComponent*>& needBuy) override;
    void OnClickNormalItem(UIWardrobeNormalItem* cell, bool cancelSelected) override;

    /// The back key steps back as a person would expect: out of the preview, out of the buying panel, and else out
    /// of the wardrobe as its return button does.
    void HandleEscape() override;
    void OnClickReturnBtn();
    void OnClickBackwardBtn();
    void OnClickForwardBtn();
    void OnClickEmptyingBtn();
    void OnClickFilterBtn();
    void OnClickFilterCloseBtn();
    void OnClickShareBtn();
    void OnClickWearingBtn();
    void OnClickPreviewBtn();
    void OnClickClosePreview();
    void OnClickSaveBtn();
    void OnClickBuyBtn();
    void OnClickBuyAllBtn();
    void OnClickMainMask();

protected:
    void OnCreated() override;
    /// The manager's observer lists hold plain pointers: a window that goes with its scene leaves them first.
    void OnDestroyed() override;

private:
    void Listen(bool on);
    /// Whether one of the window's clips is playing: menu changes and mode changes wait for it.
    bool IsClipPlaying() const;
    void OnClipEvent(const std::string& name);
    void OnClipFinished(const std::string& name);
    void ChangeMenu(Menu*& waiting, const Menu* current, Menu* menu, bool disableAnimation, const char* clip,
                    void (UIWardrobeWindow::*apply)());
    void OnBuyAnimationBecomesInvisible();
    void AdaptLayout();
    void FitShortScreen(float s);
    void RefreshFirstMenu(const List<Menu*>& menus);
    void RefreshSecondMenu(const List<Menu*>& menus);
    void RefreshThirdMenu(const List<Menu*>& menus);
    /// Each applies a menu change at the moment the old content is out of sight.
    void OnFirstMenuAnimationBecomesInvisible();
    void OnSecondMenuAnimationBecomesInvisible();
    void OnSecondToThirdOver();
    void OnThirdMenuAnimationBecomesInvisible();
    void OnThirdBackSecondAnimationBecomesInvisible();
    Ref<UIWardrobeFirstMenuItem> FindFirstCell(const std::string& name) const;
    Ref<UIWardrobeThirdMenuItem> FindThirdCell(const std::string& name) const;
    void DefaultSelectFirstMenu();
    void RefreshNormalItem(Menu* menu);
    void RefreshBuyPanel();
    void RefreshBuyItemList();
    void RefreshFilterLooks();
    /// Swaps the menus and the worn items, after the flags say which way.
    void OnWearingEntryAnimationBecomesInvisible();
    void RefreshCurrentOutfit();
    /// Sizes the worn items' cells so that whole rows fill the panel's height.
    void FitCurrentOutfit();
    void OnBuyItemFinished(const Ref<Object>& sender, const GameEventArgs& args);
    void OnGenderChanged(const Ref<Object>& sender, const GameEventArgs& args);
    void OnManualChangeConflict(const Ref<Object>& sender, const GameEventArgs& args);
    void OnSaveFinished(const Ref<Object>& sender, const GameEventArgs& args);
    void OnSaved(int code, const std::optional<List<int>>& ids);

    Ref<RawImage> imgRole, imgBackground;
    Ref<Button> btnReturn, btnBackward, btnForward, btnEmptying, btnSave, btnBuy, btnBuyAll, btnMainMask;
    Ref<Image> imgBackwardIcon, imgForwardIcon;
    Ref<Animator> mAnimation;
    Ref<Node> firstMenu_ScaleAdaptation;
    Ref<Node> transLevelFirstMenu, transLevelSecondMenu, transLevelThirdMenu, levelFirstItemBlueprint,
        levelSecondItemBlueprint, levelThreeItemBlueprint;
    Ref<UIWardrobeScrollerControl> mainAreaScroll;
    Ref<Node> normalItemBlueprint, noItemsTipsPanel, itemBuyPanel, transBuyItemParent;
    Ref<Label> txtSave, txtBuyCount, txtSelectedNumber, txtBuyDiamond, txtBuyRMoney, txtBuyAll;
    Ref<Node> diamondPriceItem, rMoneyPriceItem, btnBuyAllInterdict;
    Ref<UIWardrobeTopPanel> topPanel;
    Ref<Button> btnFilter, btnFilterClose, btnShare, btnWearing, btnPreview, PreviewMask;
    Ref<Node> imgFilterNormal, imgFilterSelected, mainPanel, currentOutfitPanel, transCurrentOutfit, bottomPanel,
        RightPanel;
    Ref<ScrollView> currentOutfitScroll;
    FIELDS(UIWardrobeWindow, mAnimation, firstMenu_ScaleAdaptation, btnFilter, btnFilterClose, btnShare, btnWearing,
           btnPreview, PreviewMask, imgFilterNormal, imgFilterSelected, mainPanel, currentOutfitPanel,
           currentOutfitScroll, transCurrentOutfit, bottomPanel, RightPanel, imgRole, imgBackground, btnReturn,
           btnBackward, btnForward, btnEmptying, btnSave, btnBuy, btnBuyAll, btnMainMask, imgBackwardIcon,
           imgForwardIcon, transLevelFirstMenu, transLevelSecondMenu, levelFirstItemBlueprint, levelSecondItemBlueprint,
           transLevelThirdMenu, levelThreeItemBlueprint, mainAreaScroll, normalItemBlueprint, noItemsTipsPanel,
           itemBuyPanel, transBuyItemParent, txtSave, txtBuyCount, txtSelectedNumber, txtBuyDiamond, txtBuyRMoney,
           diamondPriceItem, rMoneyPriceItem, btnBuyAllInterdict, topPanel, txtBuyAll)

    Menu* mCurFirstMenu = nullptr;
    Menu* mWillSelectedFirstMenuItem = nullptr;
    Menu* mCurSecondMenu = nullptr;
    Menu* mCurThirdMenu = nullptr;
    Menu* mWillSelectedThirdMenuItem = nullptr;
    List<Ref<UIWardrobeFirstMenuItem>> mLevelFirstItemList;
    List<Ref<UIWardrobeSecondMenuItem>> mLevelSecondItemList;
    List<Ref<UIWardrobeThirdMenuItem>> mLevelThirdItemList;
    List<Ref<UIWardrobeNormalItem>> mBuyItemList, mCurrentOutfitItemList;
    List<WardrobeComponent*> mNeedBuyComponentList;
    int mBuyRMoneyTotalPrice = 0;
    int mBuyDiamondTotalPrice = 0;
    bool mIsBuy = false;
    bool mIsPreview = false;
    bool mIsWearing = false;
    bool mIsWearingEntry = false;
    bool mIsWearingLeave = false;
};

} // namespace Zandrel
