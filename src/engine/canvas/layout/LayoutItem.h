#pragma once

#include "engine/canvas/layout/Layout.h"

namespace Engine {

/// Overrides what a node asks of a layout. A negative number leaves that part as it is.
class LayoutItem : public LayoutComponent {
public:
    /// An ignored node keeps its own anchors and takes no room in its parent's group.
    bool IsIgnored() const { return m_ignore; }
    void SetIgnored(bool ignored);
    /// The node's weight when the free room along its row or column is shared out. A node with a weight starts from
    /// its minimum, not from its preferred size, so equal weights give equal sizes.
    float Flex() const { return m_flex; }
    void SetFlex(float weight) { Change(m_flex, weight); }

    Vec2 MinSize() const { return {m_minWidth, m_minHeight}; }
    void SetMinWidth(float width) { Change(m_minWidth, width); }
    void SetMinHeight(float height) { Change(m_minHeight, height); }
    Vec2 PreferredSize() const { return {m_preferredWidth, m_preferredHeight}; }
    void SetPreferredWidth(float width) { Change(m_preferredWidth, width); }
    void SetPreferredHeight(float height) { Change(m_preferredHeight, height); }
    /// Caps the preferred size: a speech bubble grows to this width and then wraps.
    Vec2 MaxSize() const { return {m_maxWidth, m_maxHeight}; }
    void SetMaxWidth(float width) { Change(m_maxWidth, width); }
    void SetMaxHeight(float height) { Change(m_maxHeight, height); }

    void ApplyTo(SizeHint& hint, int axis) const;

private:
    bool m_ignore = false;
    float m_flex = -1;
    float m_minWidth = -1, m_minHeight = -1;
    float m_preferredWidth = -1, m_preferredHeight = -1;
    float m_maxWidth = -1, m_maxHeight = -1;
    FIELDS(LayoutItem, m_ignore, m_flex, m_minWidth, m_minHeight, m_preferredWidth, m_preferredHeight, m_maxWidth,
           m_maxHeight)
};

} // namespace Engine
