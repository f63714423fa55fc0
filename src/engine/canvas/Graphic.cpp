/*
 * Builds a graphic's mesh when it is first needed, lets the effects on its node rework it, and
 * adds it to the draw list if it is in view and not fully faded.
 */
#include "engine/canvas/Graphic.h"

#include "engine/gfx/DrawList.h"

namespace Engine {

void Graphic::SetMaterial(Shared<Material> material) {
    if (material == m_material) return;
    m_ownsMaterial = false;
    Show(m_material, material);
}

Shared<Material> Graphic::OwnMaterial() {
    // SetMaterial clears the ownership flag, so the flag is set only after this call.
    if (!m_ownsMaterial) SetMaterial(m_material ? m_material->Clone() : MakeShared<Material>());
    m_ownsMaterial = true;
    return m_material;
}

void Graphic::MarkMeshDirty() {
    m_meshDirty = true;
    Redraw();
}

const Mesh& Graphic::GetMesh() {
    // The flag is cleared before the build, so a mark made during it stays for the next call.
    if (!std::exchange(m_meshDirty, false)) return m_mesh;
    m_mesh.Clear();
    BuildMesh(m_mesh);
    for (const auto& component : OwnNode().OwnedComponents())
        if (auto* effect = dynamic_cast<MeshEffect*>(component.get()); effect && effect->IsEnabled())
            effect->ModifyMesh(m_mesh);
    // Measured after the effects, so that what they add outside the rectangle counts when
    // visibility is tested.
    m_meshBounds = m_mesh.Bounds();
    return m_mesh;
}

void Graphic::Draw(DrawList& list, Color tint) {
    const Mesh& mesh = GetMesh();
    if (!mesh.IsEmpty() && list.IsVisible(OwnNode().WorldMatrix().Apply(m_meshBounds))) DrawMesh(list, mesh, tint);
}

void Graphic::DrawMesh(DrawList& list, const Mesh& mesh, Color tint) const {
    tint.a *= m_rendererAlpha;
    if (tint.a > 0) list.Add(mesh, OwnNode().WorldMatrix(), tint, m_material);
}

void Graphic::BuildMesh(Mesh& mesh) {
    mesh.AddRect(OwnNode().LocalRect(), {{0, 0}, {1, 1}}, m_color);
}

bool Graphic::ContainsPoint(Vec2 local) const {
    return OwnNode().LocalRect().Contains(local);
}

void MeshEffect::MarkMeshDirty() {
    for (const Ref<Graphic>& graphic : OwnNode().GetAll<Graphic>()) graphic->MarkMeshDirty();
}

} // namespace Engine
