#pragma once

#include "engine/gfx/DrawList.h"
#include "engine/scene/Node.h"

namespace Engine {

class Camera;

enum class EMaskInteraction { None, VisibleInside, VisibleOutside };
ENUM_NAMES(EMaskInteraction, None, VisibleInside, VisibleOutside)

/// The base of whatever draws in the world. Each camera draws the running renderers that it sees: lower sorting order
/// first, then lower render queue, then greater z, then the older one.
/// Whoever changes what `Draw` would add calls `Loop::MarkChanged`; a frame without that is not drawn.
class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    /// Adds the meshes. It must not change the tree.
    virtual void Draw(DrawList& list) = 0;
    /// By default, when the node's layer is in the camera's mask.
    virtual bool IsSeenBy(const Camera& camera) const;
    /// An overlay is seen by no camera: it is drawn on the screen after them all.
    virtual bool IsOverlay() const { return false; }
    /// The part of the world that fills the screen for an overlay; by default the world is in screen units.
    virtual Rect OverlayView() const;

    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order);
    /// How the sprite masks whose range holds the sorting order act on it.
    EMaskInteraction MaskInteraction() const { return m_maskInteraction; }
    void SetMaskInteraction(EMaskInteraction interaction);

    /// May be empty, and may be shared with others.
    const Shared<Material>& SharedMaterial() const { return m_material; }
    void SetMaterial(Shared<Material> material);
    /// A material that this renderer alone has: made, or copied from the shared one, at the first call.
    Shared<Material> OwnMaterial();

    /// Every renderer that exists, running or not, oldest first.
    static List<Ref<Renderer>> All();

private:
    int m_sortingOrder = 0;
    EMaskInteraction m_maskInteraction = EMaskInteraction::None;
    Shared<Material> m_material;
    bool m_ownsMaterial = false;
    FIELDS(Renderer, m_sortingOrder, m_maskInteraction, m_material)
};

} // namespace Engine
