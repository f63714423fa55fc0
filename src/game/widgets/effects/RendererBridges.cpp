/*
 * Passes canvas state on to renderers and materials that do not follow it themselves: clip
 * rectangle, atlas position, group alpha and render queue. The clip and the alpha are checked
 * again in each frame, the atlas position when the mesh is modified, and the queue once at the
 * start.
 */
#include "game/widgets/effects/RendererBridges.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Clip.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/images/Image.h"
#include "engine/templates/Template.h"

namespace Zandrel {

[[maybe_unused]] static const bool s_registeredClip = ComponentType::Register<Widgets::Clip>("MeshClip");
REGISTER_COMPONENT(SpriteUV)
REGISTER_COMPONENT(SyncSpineWithCanvasGroup)
REGISTER_COMPONENT(UIRenderQ)

namespace {

void SetIfChanged(Material& material, std::string_view name, Vec4 value) {
    // Callers run often with mostly equal values, so the material is written only on a difference.
    if (material.GetVector(name) != value) material.SetVector(name, value);
}

Vec4 Edges(const Rect& rect) {
    return {rect.min.x, rect.min.y, rect.max.x, rect.max.y};
}

} // namespace

void Widgets::Clip::OnCreated() {
    if (m_meshTemplate) m_MeshRenderer = m_meshTemplate->Instantiate<Renderer>(GetNode());
    if (m_MeshRenderer) m_MeshRenderer->SetMaterial(m_Material);
}

void Widgets::Clip::OnLateFrame() {
    const Ref<Canvas> canvas = Canvas::Of(OwnNode());
    const std::optional<Rect> open = Engine::Clip::WorldRectAround(OwnNode());
    if (!m_MeshRenderer || !m_Material || !canvas || !open) return;
    const Node& space = canvas->OwnNode();
    // The clip arrives in world space and is brought into the canvas's own space, as lower and
    // upper corner in one vector.
    SetIfChanged(*m_Material, "_ClipRect", Edges(space.WorldMatrix().Inverse().Apply(*open)));
    // Half the canvas height: a canvas 1920 high gives 960.
    SetIfChanged(*m_Material, "_Scale", {space.Size().y / 2});
}

void SpriteUV::ModifyMesh(Mesh& mesh) {
    const Ref<Image> mImage = OwnNode().Get<Image>();
    if (!mImage || !mImage->GetSprite()) return;
    const Shared<Material> mMat = mImage->OwnMaterial();
    // The mesh itself is left as it is; this hook only serves as the moment to update the
    // material.
    SetIfChanged(*mMat, "_UVRect", Edges(mImage->GetSprite()->Uv()));
    // Atlases do not trim their sprites, so each fills its whole rectangle.
    SetIfChanged(*mMat, "_UVScale", {1, 1});
}

void SyncSpineWithCanvasGroup::OnFrame() {
    const Ref<Renderer> renderer = OwnNode().Get<Renderer>();
    if (!canvasGroup || !renderer) return;
    const Shared<Material> spineMaterial = renderer->OwnMaterial();
    const Color color = spineMaterial->GetColor();
    if (color.a != canvasGroup->Alpha()) spineMaterial->SetColor(color.WithAlpha(canvasGroup->Alpha()));
}

void UIRenderQ::OnStarted() {
    // Renderers added below the node later keep their own queue.
    for (const Ref<Renderer>& renderer : OwnNode().GetAllInChildren<Renderer>())
        renderer->OwnMaterial()->SetRenderQueue(queue);
}

} // namespace Zandrel
