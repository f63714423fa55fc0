/*
 * Gathers meshes into shared vertex and index arrays, divided into batches that keep the order of
 * adding. `Add` works out a mesh's transform, tint, clip and mask, skips what would not show and
 * describes the batch it needs; `BatchFor` then extends the last batch or starts another, and
 * `Pack` writes the vertices. Clip, colour and texture slot travel in each vertex, so that
 * differing meshes can share a batch. The base, clip stack and mask apply to meshes added after
 * they are set.
 */
#include "engine/gfx/DrawList.h"

#include "engine/gfx/Pixels.h"

namespace Engine {
namespace {

/// The share of the view from which a mesh is worth a draw call of its own.
constexpr float LargeShare = 1.f / 6;
constexpr Vec4 NoClip{-1e9f, -1e9f, 1e9f, 1e9f};

Vec4 Flat(const Rect& rect) {
    return {rect.min.x, rect.min.y, rect.max.x, rect.max.y};
}

float Area(const Rect& rect) {
    return rect.Width() * rect.Height();
}

bool Encloses(const Rect& outer, const Rect& inner, Vec2 inset = {}) {
    return inner.min.x >= outer.min.x + inset.x && inner.min.y >= outer.min.y + inset.y &&
           inner.max.x <= outer.max.x - inset.x && inner.max.y <= outer.max.y - inset.y;
}

/// Whether all that it does fits into the vertices.
bool IsStandard(const Material& material) {
    return material.GetShader().code.empty() && material.ColorMask() == Material::AllChannels &&
           (material.Blend() == EBlend::Alpha || material.Blend() == EBlend::Additive);
}

uint8_t FeaturesOf(const Mesh& mesh) {
    uint8_t features = 0;
    for (const Vertex& vertex : mesh.vertices) {
        if (vertex.mode == EVertexMode::Glyph) features |= DrawList::Glyphs;
        if (vertex.mode == EVertexMode::Shape) features |= DrawList::Shapes;
    }
    return features;
}

int SlotOf(const DrawList::Batch& batch, const Shared<Texture>& texture) {
    for (int slot = 0; slot < batch.textureCount; ++slot)
        if (batch.textures[slot] == texture) return slot;
    return -1;
}

/// Whether the shader of `batch` already does all that `other` needs.
bool Serves(const DrawList::Batch& batch, const DrawList::Batch& other) {
    for (int slot = 0; slot < other.textureCount; ++slot)
        if (SlotOf(batch, other.textures[slot]) < 0) return false;
    return (other.features & ~batch.features) == 0;
}

} // namespace

void DrawList::Reset(const Rect& view) {
    m_vertices.clear();
    m_extras.clear();
    m_indices.clear();
    m_batches.clear();
    m_copies.clear();
    m_clips = {{view}};
    ResetState();
}

void DrawList::ResetState() {
    m_clips.resize(1);
    m_mask = EMask::None;
    SetBase({}, {});
}

// The vertices stay, without indices that use them. Runs that start at or past `index` go, and the
// last one left is shortened: with runs of 24 and 12 indices, dropping from 30 leaves 24 and 6.
void DrawList::DropFrom(int index) {
    if (index >= int(m_indices.size())) return;
    m_indices.resize(size_t(std::max(index, 0)));
    const auto cut = [&](auto& runs) {
        while (!runs.empty() && runs.back().firstIndex >= index) runs.pop_back();
        if (!runs.empty()) runs.back().indexCount = std::min(runs.back().indexCount, index - runs.back().firstIndex);
    };
    cut(m_batches);
    cut(m_copies);
}

void DrawList::SetBase(const Affine& transform, Shared<Material> material) {
    m_baseTransform = transform;
    m_baseMaterial = std::move(material);
}

void DrawList::PushClip(const Rect& worldRect, float cornerRadius) {
    Clip clip = m_clips.back();
    clip.rect = clip.rect.Intersection(worldRect);
    if (cornerRadius > 0) {
        // A single rounded rectangle is held: a rounded clip replaces it, a square one inherits
        // it. It is kept whole, not intersected, so that its corners stay in place. The radius
        // stops at half the shorter side: 30 on 100 by 40 becomes 20.
        clip.round = worldRect;
        clip.radius = std::min({cornerRadius, worldRect.Width() / 2, worldRect.Height() / 2});
    }
    m_clips.push_back(clip);
}

void DrawList::PopClip() {
    // The lowest entry is the view itself and has to stay.
    if (m_clips.Count() == 1) throw Error("PopClip without PushClip");
    m_clips.pop_back();
}

void DrawList::SetMask(EMask mask) {
    // The next mesh written clears the old mask; until then the new one counts as empty.
    if (mask == EMask::Write) m_maskIsNew = true;
    m_mask = mask;
}

bool DrawList::NeedsClip(const Rect& bounds) const {
    if (m_clips.Count() == 1) return false;
    const Clip& clip = m_clips.back();
    const Rect onTarget = bounds.Intersection(View());
    if (!Encloses(clip.rect, onTarget)) return true;
    // The corners cut nothing from a mesh that keeps a radius away from both the left and right
    // edges, or from both the top and bottom ones. In a clip of 100 by 40 with radius 10, a mesh
    // over x 10 to 90 at full height needs no clipping, but one over x 5 to 95 does.
    return clip.radius > 0 && !Encloses(clip.round, onTarget, {clip.radius, 0}) &&
           !Encloses(clip.round, onTarget, {0, clip.radius});
}

void DrawList::Add(const Mesh& mesh, const Affine& toBase, Color tint, const Shared<Material>& ownMaterial) {
    const Affine toWorld = m_baseTransform * toBase;
    const Shared<Material>& material = ownMaterial ? ownMaterial : m_baseMaterial;
    if (material) tint = tint * material->GetColor();
    // Until something is written the new mask is empty: nothing is inside it, and everything outside.
    const bool maskIsEmpty = m_maskIsNew && m_mask != EMask::Write;
    if (mesh.IsEmpty() || tint.a <= 0 || (maskIsEmpty && m_mask == EMask::Inside)) return;
    const Rect bounds = toWorld.Apply(mesh.Bounds());
    const Rect shown = VisibleRect().Intersection(bounds);
    if (shown.IsEmpty()) return;
    // Checked before anything is appended, so that a throw leaves the list as it was.
    for (uint32_t index : mesh.indices)
        if (index >= mesh.vertices.size()) ThrowBadIndex(index, mesh.vertices.size());

    const Shared<Texture> texture = !mesh.texture && material ? material->GetTexture("_MainTex") : mesh.texture;
    const bool clipped = NeedsClip(bounds);
    Batch wanted{.textures = {texture}, .textureCount = texture ? 1 : 0};
    wanted.features = FeaturesOf(mesh) | (clipped ? Clips : 0);
    wanted.large = Area(shown) > Area(View()) * LargeShare && !(wanted.features & Glyphs);
    // A standard material's colour and blend go into the vertices and its texture into a slot, so
    // its meshes can batch with those that have no material.
    if (material && !IsStandard(*material)) wanted.material = material;
    wanted.mask = maskIsEmpty ? EMask::None : m_mask;
    if (m_mask == EMask::Write) {
        wanted.features |= MaskCutoff;
        wanted.maskCutoff = m_maskCutoff;
        // Taken only past the early returns: a mask mesh that shows nothing leaves the flag up for
        // the next one.
        wanted.clearsMask = std::exchange(m_maskIsNew, false);
    }

    Batch& batch = BatchFor(std::move(wanted));
    const bool additive = mesh.additive || (material && material->Blend() == EBlend::Additive);
    Pack(mesh, toWorld, tint, SlotOf(batch, texture), additive, clipped);
    batch.indexCount = int(m_indices.size()) - batch.firstIndex;
}

bool DrawList::CanJoin(const Batch& batch, const Batch& wanted) const {
    if (batch.material != wanted.material || batch.mask != wanted.mask || batch.maskCutoff != wanted.maskCutoff ||
        wanted.clearsMask)
        return false;
    if (batch.material && batch.textures[0] != wanted.textures[0]) return false;
    // Keeps a large mesh from being shaded with features or textures that it does not use: text
    // after a plain backdrop that fills the view starts a new batch.
    if ((batch.large && !Serves(batch, wanted)) || (wanted.large && !Serves(wanted, batch))) return false;
    return wanted.textureCount == 0 || batch.textureCount < TextureSlots || SlotOf(batch, wanted.textures[0]) >= 0;
}

DrawList::Batch& DrawList::BatchFor(Batch wanted) {
    // Only the last batch is tried, as joining an earlier one would change the painting order and
    // break up its run of indices.
    if (m_batches.empty() || !CanJoin(m_batches.back(), wanted)) {
        wanted.firstIndex = int(m_indices.size());
        return m_batches.emplace_back(std::move(wanted));
    }
    Batch& batch = m_batches.back();
    batch.features |= wanted.features;
    batch.large |= wanted.large;
    if (wanted.textureCount > 0 && SlotOf(batch, wanted.textures[0]) < 0)
        batch.textures[batch.textureCount++] = wanted.textures[0];
    return batch;
}

void DrawList::Pack(const Mesh& mesh, const Affine& toWorld, Color tint, int slot, bool additive, bool clipped) {
    const uint32_t first = m_vertices.size();
    const std::size_t firstIndex = m_indices.size();
    // Leaves out an unfinished last triangle: of 8 indices, 6 are taken.
    m_indices.insert(m_indices.end(), mesh.indices.begin(), mesh.indices.end() - mesh.indices.size() % 3);
    for (std::size_t i = firstIndex; i < m_indices.size(); ++i) m_indices[i] += first;

    const Clip& clip = m_clips.back();
    const Vec4 clipRect = clipped ? Flat(clip.rect) : NoClip;
    const Vec4 roundRect = Flat(clip.round);
    const float roundRadius = clipped ? clip.radius : 0;
    // The root of the change in area gives one factor even for uneven scaling: 2 by 8 counts as 4.
    // Glyphs need it to turn their field's units from local to world size.
    const float scale = std::sqrt(std::abs(toWorld.xAxis.x * toWorld.yAxis.y - toWorld.xAxis.y * toWorld.yAxis.x));
    for (const Vertex& vertex : mesh.vertices) {
        const bool glyph = vertex.mode == EVertexMode::Glyph;
        const bool textured = glyph || vertex.mode == EVertexMode::Picture;
        const Vec2 extent = glyph ? Vec2{vertex.fieldPerUnit / scale} : vertex.halfSize;
        m_vertices.push_back({toWorld.Apply(vertex.position),
                              vertex.uv,
                              Pixels::ToBytes(vertex.color * tint),
                              Pixels::ToBytes(vertex.edgeColor * tint),
                              {float(vertex.mode), textured ? float(slot) : -1, vertex.edgeWidth, vertex.softness},
                              {extent.x, extent.y, roundRadius, additive ? 0.f : 1.f},
                              glyph ? Vec4{vertex.weight} : vertex.radii,
                              clipRect,
                              roundRect});
    }
    // Kept beside the vertices only from the first mesh that has them, so that the others cost nothing.
    if (!mesh.extras.empty() || !m_extras.empty()) {
        // Blank entries make up for earlier meshes without extras, and the last resize for a mesh
        // with too few, so that each entry keeps the index of its vertex.
        m_extras.resize(first);
        m_extras.insert(m_extras.end(), mesh.extras.begin(),
                        mesh.extras.begin() + std::min(mesh.extras.size(), mesh.vertices.size()));
        m_extras.resize(m_vertices.size());
    }
}

} // namespace Engine
