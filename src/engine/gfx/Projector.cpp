/*
 * Redraws a subtree through a base matrix that carries the camera's view onto the node's unit
 * square. An opaque material goes straight into the caller's list; a translucent one needs the
 * subtree painted to a texture first, which is then drawn as a single rectangle.
 */
#include "engine/gfx/Projector.h"

#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/device/Device.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Loop.h"

namespace Engine {

REGISTER_COMPONENT(Projector)

void Projector::SetSource(Ref<Camera> camera, Ref<Node> subject) {
    m_camera = std::move(camera);
    m_subject = std::move(subject);
    Loop::MarkChanged();
}

void Projector::Draw(DrawList& list) {
    const float alpha = SharedMaterial() ? SharedMaterial()->GetColor().a : 1;
    if (!m_camera || !m_subject || alpha <= 0) return;
    if (alpha >= 1) return DrawSubject(list, SharedMaterial());

    DrawList whole(list.View());
    // No material here: the fade is applied once, to the finished picture, so overlapping parts
    // don't show through each other.
    DrawSubject(whole, {});
    const Shared<RenderTexture> picture = RenderTexture::Temporary(Screen::Width(), Screen::Height());
    // A pooled texture may hold an old picture.
    picture->Clear();
    Device::Submit(whole, Surface(*picture));

    Mesh mesh;
    mesh.texture = picture;
    mesh.AddRect(list.View());
    list.Add(mesh, {}, {}, SharedMaterial());
}

void Projector::DrawSubject(DrawList& list, const Shared<Material>& material) const {
    const Rect view = m_camera->ViewRect();
    const Affine squareToView = Affine::Place(view.Center(), 0, view.Size());
    // For a view from {0, 0} to {10, 20}, the inverse takes {10, 20} to {0.5, 0.5}, the square's
    // corner, before the node's matrix places it.
    list.SetBase(OwnNode().WorldMatrix() * squareToView.Inverse(), material);

    auto renderers = m_subject->GetAllInChildren<Renderer>();
    renderers.Sort([](const auto& a, const auto& b) { return a->SortingOrder() < b->SortingOrder(); });
    for (const auto& renderer : renderers)
        if (renderer->IsActiveAndEnabled() && renderer->IsSeenBy(*m_camera)) renderer->Draw(list);
    // Otherwise whatever is added to this list next would be moved too.
    list.SetBase({}, {});
}

} // namespace Engine
