#pragma once

#include "engine/gfx/Renderer.h"

namespace Engine {

/// Shows what a camera would film of one subtree, as if that picture lay on a unit square centred on the node. The
/// subtree is drawn in place, so it stays sharp at any size and needs no texture, and it is not cut at the square.
/// Only while the material's colour is translucent does it go through a texture, so that it fades as one picture.
class Projector : public Renderer {
public:
    /// The camera gives the view and the layers; it need not be enabled.
    void SetSource(Ref<Camera> camera, Ref<Node> subject);

    void Draw(DrawList& list) override;

private:
    void DrawSubject(DrawList& list, const Shared<Material>& material) const;

    Ref<Camera> m_camera;
    Ref<Node> m_subject;
};

} // namespace Engine
