#pragma once

#include <set>

#include "game/ui/UIPopupWindow.h"
#include "game/wardrobe/model/WardrobeEnums.h"

namespace Engine {
class Button;
class Image;
class Label;
class Toggle;
} // namespace Engine

namespace Zandrel {

/// Hears the taps on the filter's entries.
class IWardrobeFilterItemListener {
public:
    virtual ~IWardrobeFilterItemListener() = default;
    virtual void OnClickItem(EWardrobeFilterType type, const std::string& name) = 0;
};

/// One style or tag of the filter, which the player ticks.
class UIWardrobeFilterItemBase : public Component {
public:
    virtual void SetData(IWardrobeFilterItemListener* listener, EWardrobeFilterType type, bool selected,
                         const std::string& name, const std::string& bgName);
    virtual void CancelSelected();
    virtual void OnClickItem();
    const std::string& GetName() const { return mName; }

protected:
    void OnCreated() override;

    EWardrobeFilterType mType = EWardrobeFilterType::Style;
    std::string mName;
    IWardrobeFilterItemListener* mListener = nullptr;

private:
    Ref<Button> btnItem;
    FIELDS(UIWardrobeFilterItemBase, btnItem)
};

/// A style entry: its name over the style's picture.
class UIWardrobeFilterStyleItem : public UIWardrobeFilterItemBase {
public:
    void SetData(IWardrobeFilterItemListener* listener, EWardrobeFilterType type, bool selected,
                 const std::string& name, const std::string& bgName) override;
    void CancelSelected() override;
    void OnClickItem() override;

private:
    Ref<Image> imgBg;
    Ref<Label> txtName;
    Ref<Node> objSelected;
    FIELDS(UIWardrobeFilterStyleItem, imgBg, txtName, objSelected)
};

/// A tag entry: its name.
class UIWardrobeFilterTagItem : public UIWardrobeFilterItemBase {
public:
    void SetData(IWardrobeFilterItemListener* listener, EWardrobeFilterType type, bool selected,
                 const std::string& name, const std::string& bgName) override;
    void CancelSelected() override;
    void OnClickItem() override;

private:
    Ref<Label> txtName;
    Ref<Node> objSelected;
    FIELDS(UIWardrobeFilterTagItem, txtName, objSelected)
};

/// A foldable list of the styles or of the tags.
class UIWardrobeFilterPanel : public Component {
public:
    void RefreshStyleList(IWardrobeFilterItemListener* listener, const std::set<std::string>& selected);
    void RefreshTagList(IWardrobeFilterItemListener* listener, const std::set<std::string>& selected);
    void CancelSelected();
    void OnClickArrowBtn();

protected:
    void OnCreated() override;

private:
    /// The n-th entry, made from the template when there are fewer.
    Ref<UIWardrobeFilterItemBase> EntryAt(int index);
    void HideFrom(int count);

    Ref<Node> itemBaseBlueprint, imgArrow, elementList;
    Ref<Button> btnArrow;
    FIELDS(UIWardrobeFilterPanel, itemBaseBlueprint, imgArrow, elementList, btnArrow)

    List<Ref<UIWardrobeFilterItemBase>> itemList;
};

/// Picks the styles and tags, and whether an item must match all or any of them, that narrow the wardrobe's menus.
/// It edits a copy; only a confirmed selection that matches something reaches the wardrobe.
class UIWardrobeFilterWindow : public UIPopupWindow, public IWardrobeFilterItemListener {
public:
    void ShowWindow(const std::set<std::string>& styles, const std::set<std::string>& tags, EWardrobeFilterLogic logic);
    void Show() override;
    void OnClickItem(EWardrobeFilterType type, const std::string& name) override;
    void OnToggleChanged(const Ref<Toggle>& toggle);
    void OnClickResetBtn();
    void OnClickConfirmBtn();
    void OnClickCloseArea();

protected:
    void OnCreated() override;

private:
    void RefreshList();
    void RefreshToggleShow();

    Ref<UIWardrobeFilterPanel> stylePanel, tagPanel;
    Ref<Toggle> toggleAnd, toggleOr;
    Ref<Button> btnReset, btnConfirm;
    FIELDS(UIWardrobeFilterWindow, stylePanel, tagPanel, toggleAnd, toggleOr, btnReset, btnConfirm)

    EWardrobeFilterLogic mWardrobeFilterLogic = EWardrobeFilterLogic::And;
    std::set<std::string> mCurrentSelectedStyleSet, mCurrentSelectedTagSet;
};

} // namespace Zandrel
