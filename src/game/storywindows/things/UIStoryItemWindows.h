#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Label;
class RawImage;
} // namespace Engine

namespace Zandrel {

/// Where an item's picture lies: the book's row of that name in its "item" folder, else "Books/common/item/<name>".
std::string StoryItemPath(std::string_view itemName);

/// Gives the picture its own proportions at the width that every item is shown at.
void FitStoryItem(const Ref<RawImage>& picture, float designWidth);

/// Turns its node, for a picture on its way.
class UIStorySpinner : public Component {
private:
    void OnFrame() override;
};

/// A thing the heroine receives, shown large, with or without a line of text. Until its picture is on the device a
/// spinner turns in its place; a picture that never arrives leaves the spinner.
///
/// A take-item command calls `SetProperty` (line, item), shows the window, waits for a tap and hides it; the tap comes
/// through the reading screen's tap catcher, or `OnClickBtn`. An item-show command passes an empty line and waits its
/// seconds instead.
class UIStoryTakeItemWindow : public UIWindow {
public:
    static constexpr float DESIGN_SIZE = 870;
    /// How far the picture rises to make room for the line.
    static constexpr float TextLift = 118;

    void SetProperty(const std::string& msg, const std::string& itemName);
    void OnClickBtn();
    void SetItemSize(const Ref<RawImage>& rect);
    bool IsLoading() const;

protected:
    void OnCreated() override;

private:
    void OnItemLoaded(const std::string& path);

    Ref<Node> storySelectItem, optionItem, txtLoading, imgItemLoading;
    Ref<RawImage> imgItem;
    Ref<Label> label;
    Ref<Button> btnContinue;
    FIELDS(UIStoryTakeItemWindow, storySelectItem, optionItem, txtLoading, imgItemLoading, imgItem, label, btnContinue)

    std::string m_asked;
};

/// A gift, shown large for the two seconds of a gift-show command, which calls `SetProperty` (gift) and then shows and
/// hides the window. A picture that is missing leaves the spinner and is logged.
class UIStoryGiftShowWindow : public UIWindow {
public:
    static constexpr float DESIGN_SIZE = 870;

    void SetProperty(const std::string& resName);
    void SetItemSize(const Ref<RawImage>& rect);

private:
    Ref<RawImage> image;
    Ref<Node> txtLoading, imgItemLoading;
    FIELDS(UIStoryGiftShowWindow, image, txtLoading, imgItemLoading)
};

/// One picture of `UIStoryItemListWindow`.
class UIStoryItemListItem : public Component {
public:
    void SetProperty(const std::string& resName);

private:
    Ref<RawImage> image;
    FIELDS(UIStoryItemListItem, image)
};

/// A row of item pictures. No command opens it: a caller adds the items and shows it.
class UIStoryItemListWindow : public UIWindow {
public:
    void AddItem(const std::string& resName);
    void Clear();
    int Count() const { return mItemList.Count(); }

private:
    Ref<Node> listSlot, itemTemplate;
    FIELDS(UIStoryItemListWindow, listSlot, itemTemplate)

    List<Ref<UIStoryItemListItem>> mItemList;
};

} // namespace Zandrel
