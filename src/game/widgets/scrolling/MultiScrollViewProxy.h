#pragma once

#include "game/widgets/scrolling/DragEventScrollRect.h"

namespace Zandrel {

class MultiScrollViewProxy;

/// The page of a `MultiScrollViewProxy`.
class MultiScrollRectParent : public DragEventScrollRect {
public:
    void Init(const Ref<MultiScrollViewProxy>& proxy);
    /// False for an upward drag once the header is out of sight.
    bool CanDrag(const PointerEvent& event) const;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    /// After a turn of the wheel.
    Action<const PointerEvent&> OnSrollEvt;

private:
    bool IsAtBottom() const;

    Ref<MultiScrollViewProxy> multiScrollViewProxy;
    bool m_bCanDrag = false;
};

/// The list of a `MultiScrollViewProxy`. The callbacks of a drag that it keeps come twice.
class MultiScrollRectChild : public DragEventScrollRect {
public:
    void Init(const Ref<MultiScrollViewProxy>& proxy);
    /// Whether this step of a drag is for the page.
    bool SetTransfer(const PointerEvent& event) const;
    void ScrollToTop();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

private:
    Ref<MultiScrollViewProxy> multiScrollViewProxy;
    bool m_bTrasnfer = false;
};

/// Makes a page (a header, a bar and a list) and the list in it scroll as one surface: first the header leaves, then
/// the list moves, within one gesture. It sizes the list and the page's content when it starts.
class MultiScrollViewProxy : public Component {
public:
    Ref<MultiScrollRectParent> GetParentScroll() const;
    Ref<MultiScrollRectChild> GetChildScroll() const;

    /// Both bring page and list to their tops.
    void MoveToTop();
    void MoveToBottom();
    void EnableScroll();
    void UnEnableScroll();
    /// The list is at its top.
    bool IsReachTop() const;
    /// The header is out of sight.
    bool IsReachBottom() const;
    /// The room below the bar.
    float GetDefaultHeight() const;
    void SetScrollViewHeight(float height);

private:
    void OnStarted() override;

    Ref<MultiScrollRectParent> parentScrollView;
    Ref<MultiScrollRectChild> childScrollView;
    Ref<Node> topPanel, fixedPanel;
    FIELDS(MultiScrollViewProxy, parentScrollView, childScrollView, topPanel, fixedPanel)
};

} // namespace Zandrel
