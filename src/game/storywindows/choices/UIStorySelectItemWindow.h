#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

class BookScriptCmd_SelectBranchOption;
class UIBookOptionItem;
class UIStorySelectItemWindow;

/// One item picture of an item choice. A tap selects it; the window's single button then confirms the pick.
class UIStorySelectItem : public Component {
public:
    static constexpr float DESIGN_SIZE = 870;
    static constexpr std::string_view bg_name_one = "read_icon_props2", bg_name_normal = "read_icon_props1",
                                      bg_name_buy = "read_icon_props3";

    void SetProperty(Ref<UIStorySelectItemWindow> window, const Shared<BookScriptCmd_SelectBranchOption>& cmd,
                     int index, int itemCount, Vec2 position, float scale);
    void OnSelected(bool selected);
    void OnClick();
    const Shared<BookScriptCmd_SelectBranchOption>& Cmd() const { return mCmd; }
    bool IsSelected() const { return m_selected; }

protected:
    void OnCreated() override;

private:
    void RefreshScaleAndBg();
    void OnPictureLoaded(const std::string& path);

    Ref<Image> imgBG, imgItem, imgItemLoading;
    Ref<Node> objBgGlow, objBgStar, effClick;
    Ref<Label> txtLoading, txtOption;
    FIELDS(UIStorySelectItem, imgBG, imgItem, imgItemLoading, objBgGlow, objBgStar, effClick, txtLoading, txtOption)

    float mScale = 1;
    Ref<UIStorySelectItemWindow> mWin;
    Shared<BookScriptCmd_SelectBranchOption> mCmd;
    int curItemCount = 0;
    int mIndex = 0;
    bool m_selected = false;
    std::string m_picturePath;
};

/// An item choice: up to a few item pictures, and once one is selected, a single option button that confirms it with
/// its price. Each option of the block adds itself with `AddItem`; a block of one is selected as soon as it shows.
class UIStorySelectItemWindow : public UIWindow {
public:
    void AddItem(const Shared<BookScriptCmd_SelectBranchOption>& cmd);
    void SetItemTip(const std::string& tip);
    void SetSelectedItem(int index);
    void OnClickShowTopButton();
    void RefreshBtn();
    int SelectedIndex() const { return curSelectIndex; }
    const List<Ref<UIStorySelectItem>>& Items() const { return mItemList; }
    Ref<UIBookOptionItem> OptionButton() const { return optionButton; }

    void Show() override;
    void PlayHideAnimation() override;
    bool IsHideAnimationPlaying() override { return isHideAnimationPlaying; }

protected:
    void OnCreated() override;
    void OnShowFinished() override;
    void OnHideFinished() override;
    void OnShowEffectObject() override;
    void OnHideEffectObject() override;

private:
    void RefreshTip();
    void SetChangePropCallBack();
    void BindOptionButton();

    Ref<Node> itemSlot, objItemTip, objItemMask, itemParent;
    Ref<UIBookOptionItem> optionButton;
    List<Ref<Node>> posSlotList;
    Ref<Label> txtItemTip;
    FIELDS(UIStorySelectItemWindow, itemSlot, objItemTip, objItemMask, itemParent, optionButton, posSlotList,
           txtItemTip)

    List<Ref<UIStorySelectItem>> mItemList;
    std::string itemTip;
    int curSelectIndex = -1;
    Shared<BookScriptCmd_SelectBranchOption> curSelectCmd;
    bool isHideAnimationPlaying = true;
};

} // namespace Zandrel
