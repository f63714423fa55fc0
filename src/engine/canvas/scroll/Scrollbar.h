#pragma once

#include "engine/canvas/scroll/ScrollView.h"

namespace Engine {

/// Shows where a scroll view stands, by stretching a handle over a part of its own node. By default the view is the
/// nearest one above, and the handle is the first child. The handle is hidden while all the content is in sight.
class Scrollbar : public Component {
public:
    /// Whether there is anything to scroll.
    bool IsNeeded() const;
    /// The view's normalised position, kept between 0 and 1.
    float Value() const;

private:
    void OnStarted() override;
    int Axis() const { return m_view->IsVertical() ? 1 : 0; }
    void PlaceHandle();

    Ref<ScrollView> m_view;
    Ref<Node> m_handle;
    FIELDS(Scrollbar, m_view, m_handle)
};

} // namespace Engine
