#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"

namespace Engine {

/// The base of whatever a canvas draws. Its mesh, in the node's own space, is built when first needed after a change.
/// A subclass that overrides `OnActivated`, `OnDeactivated` or `OnRectChanged` calls the one here too.
class Graphic : public CanvasElement {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { Change(m_color, color); }
    /// The colour's alpha.
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { SetColor(m_color.WithAlpha(alpha)); }
    /// A second alpha, applied when drawing; changing it builds no mesh.
    float RendererAlpha() const { return m_rendererAlpha; }
    void SetRendererAlpha(float alpha) { Show(m_rendererAlpha, alpha); }

    /// Whether it stops touches from reaching what lies behind it.
    bool TakesTouches() const { return m_takesTouches; }
    void SetTakesTouches(bool takes) { m_takesTouches = takes; }

    /// May be empty, and may be shared with others.
    const Shared<Material>& SharedMaterial() const { return m_material; }
    void SetMaterial(Shared<Material> material);
    /// A material that this graphic alone has: made, or copied from the shared one, at the first call.
    Shared<Material> OwnMaterial();

    void MarkMeshDirty();
    /// Up to date, with the effects applied.
    const Mesh& GetMesh();

    /// Adds the one mesh. A graphic with several textures overrides it, and calls `DrawMesh` for each.
    void Draw(DrawList& list, Color tint) override;
    bool TakesTouchAt(Vec2 local) const final { return m_takesTouches && ContainsPoint(local); }

protected:
    explicit Graphic(bool takesTouches = true) : m_takesTouches(takesTouches) {}

    /// Fills the emptied mesh, in `GetColor()`. By default with the node's rectangle.
    virtual void BuildMesh(Mesh& mesh);
    /// The hit filter. By default the node's rectangle.
    virtual bool ContainsPoint(Vec2 local) const;
    /// With the node's placement, the renderer alpha and the material.
    void DrawMesh(DrawList& list, const Mesh& mesh, Color tint) const;

    /// Sets a field that the mesh depends on, and tells whether that changed it.
    template <class T>
    bool Change(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        MarkMeshDirty();
        return true;
    }

    void OnActivated() override { MarkMeshDirty(); }
    void OnRectChanged() override { MarkMeshDirty(); }

private:
    Color m_color;
    float m_rendererAlpha = 1;
    bool m_takesTouches;
    Shared<Material> m_material;
    FIELDS(Graphic, m_color, m_rendererAlpha, m_takesTouches, m_material)

    bool m_ownsMaterial = false;
    bool m_meshDirty = true;
    Mesh m_mesh;
    Rect m_meshBounds;
};

/// Reworks the mesh of the graphic on its node after each build. Several run in the order in which they were added.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(Mesh& mesh) = 0;

protected:
    /// For when a setting of the effect has changed.
    void MarkMeshDirty();

    void OnActivated() override { MarkMeshDirty(); }
    void OnDeactivated() override { MarkMeshDirty(); }
};

} // namespace Engine
