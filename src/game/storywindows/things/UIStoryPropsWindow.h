#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Label;
class Panel;
} // namespace Engine

namespace Zandrel {

struct ConfigStoryItemProp;
class UIBookItemIcon;

/// One counter of the prop strip: the prop's icon on its colour, and the count.
class UIStoryPropsItem : public Component {
public:
    void InitProp(const ConfigStoryItemProp& row);
    void SetLabel(const std::string& count);
    std::string Text() const;

private:
    Ref<Label> label;
    Ref<Panel> img;
    Ref<UIBookItemIcon> itemIcon;
    FIELDS(UIStoryPropsItem, label, img, itemIcon)

    std::string m_globalBookName;
    std::string m_secondPath = "item";
};

/// The strip of the book's counted props ("Prop" rows of its prop table) that stays on screen while the book is read.
/// The reader shows it when reading starts. A magic option lowers "MAGIC" by its price with `SetPropLabel`, and the
/// change-item command passes "MAGIC", "GOOD_GIRL" and "BAD_GIRL" to it while it is visible.
///
/// It moves aside while another window's diamond counter shows. Those windows announce their showing and hiding;
/// `OnWindowNotice` takes the announcement by the window's class name.
class UIStoryPropsWindow : public UIWindow {
public:
    /// Adds `count` to the main player's count of the prop, shows and stores the sum. Nothing without a record of the
    /// main player.
    void SetPropLabel(const std::string& propName, int count);
    /// The strip at its first place, `fixY` higher.
    void SetPos(float fixY);
    void SpawnProp();
    /// `diamondFrameActive` says whether the window shows its diamond counter; a show without one changes nothing.
    void OnWindowNotice(std::string_view windowName, bool shown, bool diamondFrameActive);

    const List<Ref<UIStoryPropsItem>>& Items() const { return m_propItemList; }
    float Offset() const { return m_offset; }

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    Ref<Node> prop, propParent;
    FIELDS(UIStoryPropsWindow, prop, propParent)

    List<Shared<ConfigStoryItemProp>> m_propList;
    List<Ref<UIStoryPropsItem>> m_propItemList;
    Vec3 parentPos, templatePos;
    bool m_placed = false;
    float m_offset = 0;
};

} // namespace Zandrel
