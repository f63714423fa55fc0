/*
 * Keeps a list of the living renderers, which constructors append to and destructors remove from,
 * so its order is by age. It also holds the settings that renderers share, among them a material
 * that is either shared or the renderer's own.
 */
#include "engine/gfx/Renderer.h"

#include "engine/gfx/Camera.h"
#include "engine/gfx/Change.h"
#include "engine/gfx/Screen.h"

namespace Engine {
namespace {

/// Never destroyed, as the tree may outlive any static.
List<Renderer*>& Renderers() {
    static auto* renderers = new List<Renderer*>;
    return *renderers;
}

} // namespace

Renderer::Renderer() {
    Renderers().push_back(this);
}

Renderer::~Renderer() {
    Renderers().Remove(this);
}

bool Renderer::IsSeenBy(const Camera& camera) const {
    return camera.CullingMask().Has(OwnNode().Layer());
}

Rect Renderer::OverlayView() const {
    return Screen::Bounds();
}

void Renderer::SetSortingOrder(int order) {
    Change(m_sortingOrder, order);
}

void Renderer::SetMaskInteraction(EMaskInteraction interaction) {
    Change(m_maskInteraction, interaction);
}

void Renderer::SetMaterial(Shared<Material> material) {
    // The given material may have other holders, so the next `OwnMaterial` must copy it, even if
    // this renderer had its own before.
    m_ownsMaterial = false;
    Change(m_material, std::move(material));
}

Shared<Material> Renderer::OwnMaterial() {
    // The exchange lets only the first call since `SetMaterial` clone or make one; later calls
    // return the same material.
    if (!std::exchange(m_ownsMaterial, true)) m_material = m_material ? m_material->Clone() : MakeShared<Material>();
    return m_material;
}

List<Ref<Renderer>> Renderer::All() {
    return {Renderers().begin(), Renderers().end()};
}

} // namespace Engine
