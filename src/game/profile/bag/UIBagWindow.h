#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
class Image;
class Label;
class Toggle;
} // namespace Engine

namespace Zandrel {

class CloseBtnAnim;
class UIBagWindow;
class UIPropIcon;
struct DataProp;
enum class EBagSortType;

/// One place of the bag: a prop with its count and, for a timed one, the time left and a clock; a dot while it is new.
/// An empty place is a blank that takes no taps.
class UIBagItem : public Component {
public:
    void Init(const Shared<DataProp>& entry, int line, int slot);
    void SetBlank();
    void RefreshShow();
    void RefreshPropLeftTime();
    void SetState(bool selected);
    void OnClickItemButton();

    const Shared<DataProp>& Prop() const { return prop; }
    bool IsSelected() const { return m_bIsSelect; }
    UIBagWindow* owner = nullptr;

private:
    void OnCreated() override;

    Ref<Label> txtCount, txtLeftTime;
    Ref<UIPropIcon> imgIcon;
    Ref<Image> imgBg;
    Ref<Node> imgClock, imgRedPoint, LeftTimePanel;
    Ref<Button> btnItem;
    FIELDS(UIBagItem, txtCount, txtLeftTime, imgIcon, imgBg, imgClock, imgRedPoint, LeftTimePanel, btnItem)

    Shared<DataProp> prop;
    bool m_bIsSelect = false;
    int m_line = 0, m_slot = 0;
};

/// A line of three places.
class UIBagLine : public Component {
public:
    List<Ref<UIBagItem>> bagItems;

private:
    Ref<Node> prefBagItem;
    FIELDS(UIBagLine, prefBagItem)
    friend class UIBagWindow;
};

/// The props the player holds, three to a line in the order chosen, each readable in a panel that opens under its
/// line. Timed props leave as they run out, and are dropped from the player's data as the bag is built.
class UIBagWindow : public UIPopupWindow {
public:
    static constexpr int ITEMPERLINE = 3, MINLINE = 2;

    /// The entries in the order of the sort, ties as they stand.
    static List<Shared<DataProp>> Sorted(List<Shared<DataProp>> props, EBagSortType sortType);

    void Show() override;
    void RefreshBag();
    void OnClickSortTypeButton();
    void ChangeSortType();
    void OnClickBackButton();
    void HandleEscape() override;
    void OnHowToUseClick();
    void ShowDescription(const Shared<DataProp>& entry, int line, int slot);
    void HideDescription();

    const List<Ref<UIBagLine>>& Lines() const { return BagLines; }

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnShowTweenComplete() override;

private:
    void SetDescriptionState(int line, int slot);
    /// What closing does once the close button has gone.
    void CloseBag();
    void RefreshTimes();

    Ref<Node> NoItemPanel, bagContentPanel, UIBagItemPanel, Description, TakePlace, panelExpire, imgArray,
        imgDescriptionBG;
    Ref<UIBagLine> prefBagLine;
    Ref<Label> txtExpireTime, txtSortType, txtName, txtRuleContent, txtUsageContent;
    Ref<Button> btnSort, btnHowToUse, btnBack;
    FIELDS(UIBagWindow, NoItemPanel, bagContentPanel, UIBagItemPanel, Description, TakePlace, panelExpire, imgArray,
           imgDescriptionBG, prefBagLine, txtExpireTime, txtSortType, txtName, txtRuleContent, txtUsageContent, btnSort,
           btnHowToUse, btnBack)

    /// The close button drops in once the bag has opened, and rises away before it closes.
    Ref<CloseBtnAnim> closeBtnAnim;
    bool m_bClosing = false;
    int sortType = 0;
    List<Shared<DataProp>> dueProps;
    List<Ref<UIBagLine>> BagLines;
    Ref<UIBagItem> currentProp;
    Shared<DataProp> mCurSelectProp;
    float m_fDeltaTime = 0;
    bool needRefresh = false;
};

/// Chooses the bag's order: recently received, expiring soon, or by kind. A choice is stored for the player and
/// closes the pop-up.
class UIBagSortWindow : public UIPopupWindow {
public:
    void ShowWindow(Action<> callback);
    void Show() override;
    void OnChangeType(int type);
    void OnClickCancelButton();

protected:
    void OnCreated() override;

private:
    List<Ref<Toggle>> toggles;
    Ref<Button> btnCancel;
    FIELDS(UIBagSortWindow, toggles, btnCancel)

    Action<> changeSortType;
    bool m_init = false;
};

} // namespace Zandrel
