#pragma once

#include "game/profile/medals/UIBadgeInfoWindow.h"
#include "game/profile/medals/UIMedalItem.h"
#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
class Group;
class Material;
} // namespace Engine

namespace Zandrel {

class UIPropIcon;
struct ConfigProp;
struct DataProp;

/// One medal or title of another player's collection: in colour when that player holds it. A long press tells what
/// it is; a tap does nothing.
class UIPreviewMedalItem : public Component {
public:
    void Refresh(const Shared<ConfigProp>& prop, bool owned, bool isTitle);

private:
    void OnFrame() override;

    Ref<UIPropIcon> propIcon;
    Ref<Button> btnPreview;
    FIELDS(UIPreviewMedalItem, propIcon, btnPreview)

    Shared<ConfigProp> configProp;
    bool m_isTitle = false;
    BadgePress m_press;
    Shared<Material> medalGrayMat;
};

/// One title of another player's collection.
class UIPreviewTitleItem : public UIPreviewMedalItem {};

/// A row of another player's medals, coming in as the own collection's rows do.
class UIPreviewMedalItemGroup : public UIBadgeRowGroup {
public:
    void ClearItems() { itemList.clear(); }
    void AddMedalItem(const Ref<UIPreviewMedalItem>& item);
    int Count() const { return itemList.Count(); }

private:
    List<Ref<UIPreviewMedalItem>> itemList;
};

/// Another player's medals or titles, those held first; what the window lists is a kind of the prop table.
class UIPreviewBadgeWindow : public UIPopupWindow {
public:
    void ShowWindow(const List<DataProp>& propList);
    void RefreshShow();
    /// Held by the shown player: for good with a count, or for a time not yet over.
    static bool Holds(const List<DataProp>& propList, int propId);
    void HandleEscape() override;

protected:
    void OnCreated() override;
    virtual List<Shared<ConfigProp>> Rows() const = 0;
    virtual bool IsTitle() const = 0;

private:
    /// Where an item goes: its row of five, made when first needed, when the template has rows.
    Ref<Node> ItemParent(int index);
    /// Gives the list the height of that many rows, up to the template's, so that a few leave no empty panel.
    void FitList(int rows);

    Ref<Node> content, listScroll;
    Ref<UIPreviewMedalItem> previewItem;
    OptionalRef<UIPreviewMedalItemGroup> itemGroup;
    FIELDS(UIPreviewBadgeWindow, content, listScroll, previewItem, itemGroup)

    /// The content's own fade.
    Ref<Group> canvasContent;

    List<DataProp> m_propList;
    List<Ref<UIPreviewMedalItem>> m_items;
    List<Ref<UIPreviewMedalItemGroup>> m_groups;
    float m_groupDelay = 0;
    float m_listMaxHeight = 0;
};

class UIPreviewMedalWindow : public UIPreviewBadgeWindow {
    List<Shared<ConfigProp>> Rows() const override;
    bool IsTitle() const override { return false; }
};

class UIPreviewTitleWindow : public UIPreviewBadgeWindow {
    List<Shared<ConfigProp>> Rows() const override;
    bool IsTitle() const override { return true; }
};

} // namespace Zandrel
