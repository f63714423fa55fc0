#pragma once

#include "engine/motion/Tween.h"
#include "game/ui/UIWindow.h"

namespace Engine {
class Group;
class Label;
} // namespace Engine

namespace Zandrel {

/// A toast: it rises, stays a second and fades.
class UILittleItem : public Component {
public:
    /// Replaces the message that is showing.
    void Play(std::string_view message);

private:
    Ref<Node> rectTipContent;
    Ref<Group> canvasGroup;
    Ref<Label> txtTip;
    /// A wider text is made smaller.
    float txtWidthMax = 930;
    float bgWidthAdd = 70;
    int fontSize = 42;
    FIELDS(UILittleItem, rectTipContent, canvasGroup, txtTip, txtWidthMax, bgWidthAdd, fontSize)

    /// Where it comes to rest; taken at the first play.
    std::optional<float> origin_y_nonTipsPanel;
    Sequence m_sequence;
};

/// Shows short notices, one at a time, and takes no touches.
///
///     UI::Get()->GetWindow<UILittleAlertWindow>()->ShowWindow(Text("^text_copied"));
class UILittleAlertWindow : public UIWindow {
public:
    /// A text, or the key of one.
    void ShowWindow(std::string_view message);

private:
    Ref<UILittleItem> littleItem;
    FIELDS(UILittleAlertWindow, littleItem)
};

} // namespace Zandrel
