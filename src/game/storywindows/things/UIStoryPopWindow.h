#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Image;
class Label;
class Panel;
} // namespace Engine

namespace Zandrel {

class UIBookItemIcon;

/// A short badge, the role's name and the signed change, when a role's property changes: teal for a gain, red for a
/// loss. The change-role-property command calls `ShowWindow` after it has changed the property. A property without
/// an icon and a colour in the book's prop table shows nothing. A new change restarts the badge.
class UIStoryPopWindow : public UIWindow {
public:
    static constexpr float RiseTime = 1.6f;

    /// `change` is the operator and the value, such as "+2".
    void ShowWindow(const std::string& role, const std::string& name, const std::string& change);
    void Show() override;
    void Hide() override;
    std::string Text() const;
    Color OutlineColor() const;

protected:
    void OnCreated() override;

private:
    Routine AddResource();

    Ref<Node> popNode;
    Ref<Label> label;
    Ref<Panel> bg;
    Ref<Image> icon;
    FIELDS(UIStoryPopWindow, popNode, label, bg, icon)

    /// On the icon's node.
    Ref<UIBookItemIcon> itemIcon;

    Vec3 m_originalPos;
    std::string m_animName = "addresource";
    std::string m_globalBookName;
    std::string m_secondPath = "item";
    RoutineHandle m_anim;
};

} // namespace Zandrel
