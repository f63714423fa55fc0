#pragma once

#include "game/playerdata/EventData.h"
#include "game/ui/UIWindow.h"

namespace Engine {
class Group;
class Label;
class Button;
struct PointerEvent;
} // namespace Engine

namespace Zandrel {

class UIPropIcon;
class UIScrollNewsWindow;
class UITouch;

/// The running line of the marquee: one news from the right edge to the left, with prop icons where its
/// placeholders stood.
class UIScrollNewsItem : public Component {
public:
    static constexpr float m_speed = 80;
    static constexpr int FirstIconKey = 100, LastIconKey = 200;
    static constexpr int IconSize = 75;
    static constexpr auto IconRoom = "      ";
    static constexpr float IconShift = 33, IconY = 16.8f;

    void Init(Ref<UIScrollNewsWindow> window);
    void ResetState();
    void StartScroll(const DataScrollNew& news);
    bool IsScrolling() const;
    float TextWidth() const { return m_textWidth; }

private:
    void OnLateFrame() override;
    Routine LoadIcon(DataScrollNew news);

    Ref<Label> txtContent;
    Ref<UIPropIcon> icon;
    FIELDS(UIScrollNewsItem, txtContent, icon)

    Vec2 m_vector;
    Ref<UIScrollNewsWindow> m_window;
    float m_textWidth = 0;
    List<Ref<UIPropIcon>> tempIcons;
};

/// The news marquee over the lobby and the reader: one news at a time, pushed by the service and handed over by the
/// push channel's queue. It unfolds on the first news, folds with its button, can be dragged up and down, and fades
/// while the topmost window wants no news.
class UIScrollNewsWindow : public UIWindow {
public:
    /// Unfolded, the panel ends short of the home page's floating column at the right, whose strip begins 236 in
    /// from the edge: 24 from the left, 808 wide, and a gap of 12 before the column.
    static constexpr float OpenWidth = 808, FoldedWidth = 88;
    static constexpr float FoldSeconds = 0.2f, FadeSeconds = 0.3f;
    static constexpr float m_topLimitY = -10, BottomRoom = 240;

    void ShowWindow(const DataScrollNew& news);
    bool IsScrolling() const;
    float GetWidth() const { return m_width; }
    void OnClickFold();
    void OnEventCheckTopLayerLastWindow(Ref<UIWindow> window);
    bool IsUnfolded() const { return show; }

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnDragStart(const PointerEvent& event);
    void OnDragging(const PointerEvent& event);
    void OnDragEnd(const PointerEvent& event);
    Vec2 LocalPoint(const PointerEvent& event) const;

    Ref<Node> imgPanel, txtMask;
    List<Ref<UIScrollNewsItem>> item;
    Ref<Group> canvasGroup;
    Ref<UITouch> touch;
    Ref<Node> touchRectTransform;
    Ref<Button> btnFold;
    FIELDS(UIScrollNewsWindow, imgPanel, txtMask, item, canvasGroup, touch, touchRectTransform, btnFold)

    float m_width = 0;
    bool m_init = false;
    bool tweening = false;
    bool show = false;
    Vec2 touchOffset;
    float m_bottomLimitY = 0;
};

} // namespace Zandrel
