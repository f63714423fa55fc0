#pragma once

#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"

namespace Engine {

/// The triangles of one camera's picture, in painting order, gathered into as few draw calls as it can. Pictures,
/// glyphs, shapes and clips all share a call; a fifth texture, a material with its own shader or blending, or a mask
/// starts a new one. Filling it needs no graphics device.
class DrawList {
public:
    static constexpr int TextureSlots = 4;

    /// `view` is the part of the world that fills the target.
    explicit DrawList(const Rect& view = {{-1e9f, -1e9f}, {1e9f, 1e9f}}) { Reset(view); }
    void Reset(const Rect& view);

    /// Copies the mesh. The tint and the material's colour multiply all its colours. A mesh that is out of sight is
    /// dropped; one with an index past its vertices throws.
    void Add(const Mesh& mesh, const Affine& toWorld = {}, Color tint = {}, const Shared<Material>& material = {});

    /// What is added from now on is also moved by this transform, and gets this material unless it has its own.
    void SetBase(const Affine& transform, Shared<Material> material);

    /// Until the matching `PopClip`, only what lies in this upright rectangle of the world shows. Clips nest; of
    /// several with round corners, the innermost one's are drawn.
    void PushClip(const Rect& worldRect, float cornerRadius = 0);
    void PopClip();
    /// The part of the world that can still show.
    const Rect& VisibleRect() const { return m_clips.back().rect; }
    bool IsVisible(const Rect& worldRect) const { return !VisibleRect().Intersection(worldRect).IsEmpty(); }
    const Rect& View() const { return m_clips.front().rect; }

    /// Masks of any shape; they do not nest. Meshes added under `Write` are not drawn: where their alpha reaches the
    /// cutoff they make a new mask, which those added under `Inside` or `Outside` then obey.
    enum class EMask { None, Write, Inside, Outside };
    void SetMask(EMask mask);
    void SetMaskCutoff(float alpha) { m_maskCutoff = alpha; }
    /// Drops all clips, the mask and the base.
    void ResetState();
    /// Drops the triangles from this index on, so that the list paints only what lies below them.
    void DropFrom(int index);

    // What the device reads

    struct PackedVertex {
        Vec2 position, uv;
        std::array<uint8_t, 4> color, edgeColor;
        /// Mode, texture slot or -1, edge width, softness.
        Vec4 style;
        /// A shape's half size, or a glyph's field values a world unit; radius of the round clip; 0 if additive.
        Vec4 extent;
        /// A glyph has its weight in the first.
        Vec4 radii;
        Vec4 clip, roundClip;
    };
    /// What a batch needs of the standard shader. The rest is left out of it, which a software renderer repays.
    enum EFeature : uint8_t { Glyphs = 1, Shapes = 2, Clips = 4, MaskCutoff = 8 };
    struct Batch {
        int firstIndex = 0, indexCount = 0;
        std::array<Shared<Texture>, TextureSlots> textures;
        int textureCount = 0;
        uint8_t features = 0;
        /// Empty for the standard shader and blending.
        Shared<Material> material;
        EMask mask = EMask::None;
        bool clearsMask = false;
        float maskCutoff = 0;
        /// It holds a mesh that covers much of the view, and so takes in nothing that would make its shader slower.
        bool large = false;
    };

    const std::vector<PackedVertex>& Vertices() const { return m_vertices; }
    /// Empty while no mesh had extras, and then one for each vertex.
    const std::vector<VertexExtras>& Extras() const { return m_extras; }
    const std::vector<uint32_t>& Indices() const { return m_indices; }
    const List<Batch>& Batches() const { return m_batches; }

    /// Where the list holds a copy of one batch of a part drawn once and kept, as `DrawListSplice` adds it. Two copies
    /// of one part and batch hold the same corners in the same order, showing the same textures whatever slots these
    /// take, so a comparison of two lists may pass over them.
    struct Copy {
        int firstIndex = 0, indexCount = 0;
        uint64_t part = 0;
        int batch = 0;
    };
    /// In the order of their indices.
    const List<Copy>& Copies() const { return m_copies; }

private:
    friend class DrawListSplice;
    struct Clip {
        Rect rect, round;
        float radius = 0;
    };

    bool NeedsClip(const Rect& bounds) const;
    bool CanJoin(const Batch& batch, const Batch& wanted) const;
    Batch& BatchFor(Batch wanted);
    void Pack(const Mesh& mesh, const Affine& toWorld, Color tint, int slot, bool additive, bool clipped);

    std::vector<PackedVertex> m_vertices;
    std::vector<VertexExtras> m_extras;
    std::vector<uint32_t> m_indices;
    List<Batch> m_batches;
    List<Copy> m_copies;
    List<Clip> m_clips;
    Affine m_baseTransform;
    Shared<Material> m_baseMaterial;
    EMask m_mask = EMask::None;
    bool m_maskIsNew = false;
    float m_maskCutoff = 0.2f;
};

} // namespace Engine
