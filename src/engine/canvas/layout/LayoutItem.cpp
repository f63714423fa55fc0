/*
 * Applies the overrides to a hint in the order preferred, maximum, minimum, weight, so a minimum
 * above the maximum wins.
 */
#include "engine/canvas/layout/LayoutItem.h"

#include "engine/scene/ComponentType.h"

namespace Engine {

REGISTER_COMPONENT(LayoutItem)

void LayoutItem::SetIgnored(bool ignored) {
    Change(m_ignore, ignored);
    // The search for what to rebuild does not climb from an ignored node to its group, so the
    // parent has to be marked itself.
    if (Node* parent = OwnNode().ParentPointer()) Layout::MarkDirty(*parent);
}

void LayoutItem::ApplyTo(SizeHint& hint, int axis) const {
    if (const float preferred = PreferredSize()[axis]; preferred >= 0) hint = {.preferred = preferred, .rigid = true};
    if (const float max = MaxSize()[axis]; max >= 0) {
        hint.preferred = std::min(hint.preferred, max);
        hint.min = std::min(hint.min, max);
        hint.rigid = true;
    }
    if (const float min = MinSize()[axis]; min >= 0) {
        // A floor does not by itself make a node one that may be squeezed.
        hint.min = hint.min >= 0 || m_flex > 0 ? min : std::max(min, hint.preferred);
    }
    if (m_flex >= 0) hint.flexible = m_flex;
}

} // namespace Engine
