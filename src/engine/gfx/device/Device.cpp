#include "engine/gfx/device/Device.h"

#include <GLES3/gl3.h>

#include <bit>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <span>
#include <vector>

#include "engine/gfx/device/Program.h"
#include "engine/gfx/device/TexelPlace.h"
#include "engine/gfx/device/Window.h"

namespace Engine::Device {
namespace {

using PackedVertex = DrawList::PackedVertex;
using EMask = DrawList::EMask;

struct Attribute {
    int size;
    GLenum type;
    std::size_t offset;
};

/// In the order of their locations in the vertex shader.
constexpr Attribute Attributes[] = {
    {2, GL_FLOAT, offsetof(PackedVertex, position)},      {2, GL_FLOAT, offsetof(PackedVertex, uv)},
    {4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color)}, {4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, edgeColor)},
    {4, GL_FLOAT, offsetof(PackedVertex, style)},         {4, GL_FLOAT, offsetof(PackedVertex, extent)},
    {4, GL_FLOAT, offsetof(PackedVertex, radii)},         {4, GL_FLOAT, offsetof(PackedVertex, clip)},
    {4, GL_FLOAT, offsetof(PackedVertex, roundClip)},
};

/// The extras that a material's own shader reads, from a buffer of their own, after the attributes above.
constexpr Attribute ExtraAttributes[] = {
    {2, GL_FLOAT, offsetof(VertexExtras, uv1)},     {2, GL_FLOAT, offsetof(VertexExtras, uv2)},
    {2, GL_FLOAT, offsetof(VertexExtras, uv3)},     {3, GL_FLOAT, offsetof(VertexExtras, normal)},
    {4, GL_FLOAT, offsetof(VertexExtras, tangent)},
};
constexpr GLuint FirstExtra = std::size(Attributes);

struct Discarded {
    std::mutex mutex;
    std::vector<std::pair<EObject, unsigned>> objects;
    /// What the textures and stencils among them hold, as far as told.
    int64_t storageBytes = 0;
};

/// Never destroyed: textures in other statics are discarded while the program ends.
Discarded& Bin() {
    static auto* bin = new Discarded;
    return *bin;
}

bool s_open;
Counts s_counts;
GLuint s_vertexBuffer, s_extrasBuffer;

GLuint FramebufferOf(const Surface& surface, bool withStencil = false) {
    return surface.texture ? surface.texture->Framebuffer(withStencil) : 0;
}

std::optional<std::map<std::string, Shading>> s_shading;
/// What the shading counted is drawn on: the window, or a texture by its size and name.
std::string s_surfaceName;
/// What the device's own draws are for, counted under it instead of their shader's name: the batches that make the
/// renderer let deleted textures go paint no screen, and with its threads off they run many times over, a one-off
/// that had read as a plain colour shaded over 4.5 % of the screen a frame for seconds after.
const char* s_shadedFor = nullptr;

void CountShadingOf(const std::string& shader, double pixels, int triangles) {
    if (!s_shading || pixels <= 0) return;
    const std::string what = Concat(s_surfaceName, ": ", s_shadedFor ? std::string(s_shadedFor) : shader);
    Shading& shading = (*s_shading)[what];
    shading.what = what;
    shading.pixels += int64_t(pixels);
    shading.triangles += triangles;
}

std::string ShaderOf(const DrawList::Batch& batch, const std::optional<Program::Needs>& needs) {
    const Shared<Texture>& texture = batch.textures[0];
    const std::string narrowed =
        needs ? Format(" needing features={} slot={}", int(needs->features & batch.features), needs->slot) : "";
    return Format("{} features={} slots={} mask={} texture={}x{}{}",
                  batch.material ? batch.material->ShaderName() : std::string("standard"), int(batch.features),
                  batch.textureCount, int(batch.mask), texture ? texture->Width() : 0, texture ? texture->Height() : 0,
                  narrowed);
}

void CountShadingOf(const DrawList::Batch& batch, double pixels, int triangles,
                    const std::optional<Program::Needs>& needs = std::nullopt) {
    if (!s_shading) return;
    CountShadingOf(ShaderOf(batch, needs), pixels, triangles);
}

bool s_shadingTimed = false;

/// While shading is timed, the time from its making to its end, the renderer's work before and after it done, is
/// counted to what the shader names.
class TimedPass {
public:
    explicit TimedPass(const std::function<std::string()>& shader) {
        if (!s_shading || !s_shadingTimed) return;
        m_what = Concat(s_surfaceName, ": ", s_shadedFor ? std::string(s_shadedFor) : shader());
        glFinish();
        m_start = std::chrono::steady_clock::now();
    }
    ~TimedPass() {
        if (m_what.empty() || !s_shading) return;
        glFinish();
        Shading& shading = (*s_shading)[m_what];
        shading.what = m_what;
        shading.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    }
    TimedPass(const TimedPass&) = delete;
    TimedPass& operator=(const TimedPass&) = delete;

private:
    std::string m_what;
    std::chrono::steady_clock::time_point m_start;
};

std::optional<PixelRect> s_limit;
bool s_partsAtOnce = true;
bool s_cutsClear = true;
/// Where the bound surface is drawn on.
PixelRect s_scissor;

void NameForShading(const Surface& surface) {
    if (!s_shading) return;
    s_surfaceName = surface.texture ? Format("texture {}x{} #{}", surface.texture->Width(), surface.texture->Height(),
                                             surface.texture->DeviceName())
                                    : std::string("window");
}

void Bind(const Surface& surface, bool withStencil = false) {
    Open();
    // What is drawn into a texture may be shown by another picture, and may leave it see-through.
    if (surface.texture) {
        surface.texture->Revise(std::nullopt);
        surface.texture->MarkOpaque(false);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(surface, withStencil));
    NameForShading(surface);
    const auto [x, y, width, height] = surface.viewport;
    glViewport(x, y, width, height);
    s_scissor = surface.viewport;
    if (s_limit) {
        const int left = std::max(x, s_limit->x), bottom = std::max(y, s_limit->y);
        const int right = std::min(x + width, s_limit->x + s_limit->width);
        const int top = std::min(y + height, s_limit->y + s_limit->height);
        s_scissor = {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
    }
    glScissor(s_scissor.x, s_scissor.y, s_scissor.width, s_scissor.height);
}

void ClearBound(Color color) {
    s_counts.pixels += int64_t(s_scissor.width) * s_scissor.height;
    CountShadingOf("clear", double(s_scissor.width) * s_scissor.height, 0);
    glColorMask(true, true, true, true);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    const TimedPass timed([] { return std::string("clear"); });
    glClear(GL_COLOR_BUFFER_BIT);
}

void SetBlend(EBlend blend) {
    if (blend == EBlend::Replace) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    // Additive needs no function of its own: the shader gives it an alpha of 0.
    glBlendFuncSeparate(blend == EBlend::Multiply ? GL_DST_COLOR : GL_ONE,
                        blend == EBlend::Screen ? GL_ONE_MINUS_SRC_COLOR : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
}

/// The parts that the current draws paint at once, each in its own scissor; empty while one scissor holds.
List<PixelRect> s_partAreas;

using ScissorArray = void (*)(GLuint first, GLsizei count, const GLint* v);
using ScissorIndexed = void (*)(GLuint index, GLint left, GLint bottom, GLsizei width, GLsizei height);

ScissorArray SetScissors() {
    static const auto set = reinterpret_cast<ScissorArray>(Window::Function("glScissorArrayvOES"));
    return set;
}

ScissorIndexed SetScissor() {
    static const auto set = reinterpret_cast<ScissorIndexed>(Window::Function("glScissorIndexedOES"));
    return set;
}

/// Clearing keeps to the first scissor, so each part is cleared in its turn.
void ClearStencil() {
    if (s_partAreas.empty()) return glClear(GL_STENCIL_BUFFER_BIT);
    for (const PixelRect& area : s_partAreas) {
        SetScissor()(0, area.x, area.y, area.width, area.height);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    const PixelRect& first = s_partAreas.front();
    SetScissor()(0, first.x, first.y, first.width, first.height);
}

/// `clear` on the first of a batch's draws: a later one must keep what the first wrote to the mask.
void SetMasks(const DrawList::Batch& batch, bool clear) {
    const int channels = batch.mask == EMask::Write ? 0
                         : batch.material           ? batch.material->ColorMask()
                                                    : Material::AllChannels;
    glColorMask(bool(channels & Material::Red), bool(channels & Material::Green), bool(channels & Material::Blue),
                bool(channels & Material::Alpha));
    if (batch.mask == EMask::None) return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    if (batch.clearsMask && clear) ClearStencil();
    glStencilFunc(batch.mask == EMask::Write ? GL_ALWAYS : batch.mask == EMask::Inside ? GL_EQUAL : GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, batch.mask == EMask::Write ? GL_REPLACE : GL_KEEP);
}

/// Without extras every vertex reads the defaults, as fixed values of the attributes.
void SetExtras(const std::vector<VertexExtras>& extras) {
    static bool s_enabled = false;
    if (s_enabled != !extras.empty()) {
        s_enabled = !extras.empty();
        for (GLuint location = FirstExtra; location < FirstExtra + std::size(ExtraAttributes); ++location) {
            if (s_enabled)
                glEnableVertexAttribArray(location);
            else
                glDisableVertexAttribArray(location);
        }
    }
    if (!s_enabled) return;
    glBindBuffer(GL_ARRAY_BUFFER, s_extrasBuffer);
    glBufferData(GL_ARRAY_BUFFER, extras.size() * sizeof(VertexExtras), extras.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, s_vertexBuffer);
}

/// Where a list's triangles land on its surface, in pixels from the lower left: the bounds of each, and of each batch.
class Placement {
public:
    Placement(const DrawList& list, const Surface& surface)
        : m_list(list),
          m_scale{surface.viewport.width / list.View().Width(), surface.viewport.height / list.View().Height()},
          m_origin{surface.viewport.x - list.View().min.x * m_scale.x,
                   surface.viewport.y - list.View().min.y * m_scale.y} {
        const Vec2 scale = m_scale, origin = m_origin;
        // Every triangle of every list painted is placed each frame, so this stays a plain loop over plain arrays: in
        // an unoptimised build, initialiser lists and checked indexing took the main thread several times as long.
        const PackedVertex* const vertices = list.Vertices().data();
        const uint32_t* const indices = list.Indices().data();
        const auto corner = [&](int index) {
            const Vec2 point = vertices[indices[index]].position;
            return Vec2{origin.x + point.x * scale.x, origin.y + point.y * scale.y};
        };
        m_triangles.resize(list.Indices().size() / 3);
        m_batches.reserve(list.Batches().size());
        Triangle* const triangles = m_triangles.data();
        for (const DrawList::Batch& batch : list.Batches()) {
            Rect bounds{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
            const bool clipped = ClipsToNothing(batch);
            for (int first = batch.firstIndex; first + 2 < batch.firstIndex + batch.indexCount; first += 3) {
                const Vec2 a = corner(first), b = corner(first + 1), c = corner(first + 2);
                // A pixel is covered when its centre is; one more on each side leaves room for rounding.
                Triangle& triangle = triangles[first / 3];
                triangle.bounds = {{Least(a.x, b.x, c.x) - 1, Least(a.y, b.y, c.y) - 1},
                                   {Most(a.x, b.x, c.x) + 1, Most(a.y, b.y, c.y) + 1}};
                triangle.covered = 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
                triangle.reach = triangle.bounds;
                if (clipped) ClipReach(vertices, indices + first, origin, scale, triangle);
                bounds.min = {Least(bounds.min.x, triangle.reach.min.x), Least(bounds.min.y, triangle.reach.min.y)};
                bounds.max = {Most(bounds.max.x, triangle.reach.max.x), Most(bounds.max.y, triangle.reach.max.y)};
            }
            m_batches.push_back(bounds);
        }
    }

    Placement(const Placement&) = delete;
    Placement& operator=(const Placement&) = delete;
    /// Leaves its memory to the next placement.
    ~Placement() {
        m_triangles.clear();
        m_batches.clear();
        if (m_triangles.capacity() > s_spare.triangles.capacity()) s_spare.triangles = std::move(m_triangles);
        if (m_batches.capacity() > s_spare.batches.capacity()) s_spare.batches = std::move(m_batches);
    }

    /// Where the triangle at this index may paint, in pixels from the lower left.
    const Rect& BoundsOf(size_t firstIndex) const { return m_triangles[firstIndex / 3].bounds; }
    /// Where the corner at this index of the list's indices lands, in pixels from the lower left.
    Vec2 Corner(size_t index) const {
        const Vec2 point = m_list.Vertices()[m_list.Indices()[index]].position;
        return {m_origin.x + point.x * m_scale.x, m_origin.y + point.y * m_scale.y};
    }

    /// Whether anything of the batch may lie inside `area`.
    bool Reaches(int batch, const PixelRect& area) const { return Overlaps(m_batches[batch], area); }

    /// Whether the triangle at this index may change a pixel of `area`; its covered pixels are counted in `shaded` as
    /// far as its bounds lie inside, since the renderer shades them inside its clip and out.
    bool Touches(size_t firstIndex, const PixelRect& area, double& shaded) const {
        const Triangle& triangle = m_triangles[firstIndex / 3];
        if (!Overlaps(triangle.reach, area)) return false;
        const Rect& box = triangle.bounds;
        const float width = std::min(box.max.x, float(area.x + area.width)) - std::max(box.min.x, float(area.x));
        const float height = std::min(box.max.y, float(area.y + area.height)) - std::max(box.min.y, float(area.y));
        shaded += triangle.covered * width * height / (box.Width() * box.Height());
        return true;
    }

private:
    struct Triangle {
        Rect bounds;
        /// The bounds inside the triangle's clip: beyond it the standard shader gives nothing, which blending onto
        /// the surface leaves as it was.
        Rect reach;
        float covered;
    };

    /// Whether what a batch's clip leaves out of its triangles changes no pixel: the standard shader clears it to
    /// nothing, and the standard blending adds nothing of nothing. A material may blend otherwise, and a batch that
    /// writes the mask writes it wherever it shades.
    static bool ClipsToNothing(const DrawList::Batch& batch) {
        return (batch.features & DrawList::Clips) && !batch.material && batch.mask != EMask::Write;
    }

    /// Narrows the triangle's reach to its clip, where its corners share one. A pixel whose centre lies outside the
    /// clip shows nothing of it; a pixel more on each side leaves room for rounding.
    static void ClipReach(const PackedVertex* vertices, const uint32_t* corners, Vec2 origin, Vec2 scale,
                          Triangle& triangle) {
        const Vec4& clip = vertices[corners[0]].clip;
        for (int k = 1; k < 3; ++k)
            if (std::memcmp(&vertices[corners[k]].clip, &clip, sizeof(Vec4))) return;
        const Rect inside{{origin.x + clip.x * scale.x - 1, origin.y + clip.y * scale.y - 1},
                          {origin.x + clip.z * scale.x + 1, origin.y + clip.w * scale.y + 1}};
        Rect& reach = triangle.reach;
        reach = {{Most(reach.min.x, inside.min.x), Most(reach.min.y, inside.min.y)},
                 {Least(reach.max.x, inside.max.x), Least(reach.max.y, inside.max.y)}};
        // Nothing of it shows anywhere.
        if (reach.min.x >= reach.max.x || reach.min.y >= reach.max.y)
            reach = {{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    }

    /// As `std::min` and `std::max`: the first of the least or the greatest.
    static float Least(float a, float b) { return b < a ? b : a; }
    static float Least(float a, float b, float c) { return Least(Least(a, b), c); }
    static float Most(float a, float b) { return a < b ? b : a; }
    static float Most(float a, float b, float c) { return Most(Most(a, b), c); }

    static bool Overlaps(const Rect& box, const PixelRect& area) {
        return box.min.x < float(area.x + area.width) && box.max.x > float(area.x) &&
               box.min.y < float(area.y + area.height) && box.max.y > float(area.y);
    }

    /// Every list painted is placed each frame, some twice: the memory of the last placement is taken by the next.
    struct Spare {
        std::vector<Triangle> triangles;
        List<Rect> batches;
    };
    static inline Spare s_spare;

    const DrawList& m_list;
    Vec2 m_scale, m_origin;
    std::vector<Triangle> m_triangles = std::exchange(s_spare.triangles, {});
    List<Rect> m_batches = std::exchange(s_spare.batches, {});
};

PixelRect Within(const PixelRect& area, const std::optional<PixelRect>& limit) {
    if (!limit) return area;
    const int left = std::max(area.x, limit->x), bottom = std::max(area.y, limit->y);
    const int right = std::min(area.x + area.width, limit->x + limit->width);
    const int top = std::min(area.y + area.height, limit->y + limit->height);
    return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

int64_t PixelsOf(const PixelRect& area) {
    return int64_t(area.width) * area.height;
}

void Upload(const DrawList& list) {
    glBufferData(GL_ARRAY_BUFFER, list.Vertices().size() * sizeof(PackedVertex), list.Vertices().data(),
                 GL_STREAM_DRAW);
    SetExtras(list.Extras());
}

bool NeedsStencil(const DrawList& list) {
    return list.Batches().Any([](const DrawList::Batch& batch) { return batch.mask != EMask::None; });
}

/// The batch that holds the quad whose first corner is at this index, if one does.
const DrawList::Batch* BatchOfQuad(const DrawList& list, int start) {
    const int index = list.Batches().FindIndex([&](const DrawList::Batch& batch) {
        return batch.firstIndex <= start && start < batch.firstIndex + batch.indexCount;
    });
    if (index < 0) return nullptr;
    const DrawList::Batch& batch = list.Batches()[index];
    return start + 6 <= batch.firstIndex + batch.indexCount ? &batch : nullptr;
}

/// Whether the list's triangles from `start` begin with an upright quad that paints every pixel of the part opaquely,
/// so that nothing painted there before it shows, as a stage's backdrop does: a plain picture of an opaque texture or
/// colour, of full alpha.
bool BeginsOpaqueOver(const DrawList& list, int start, const Placement& placement, const PixelRect& part) {
    const DrawList::Batch* found = BatchOfQuad(list, start);
    if (!found) return false;
    const DrawList::Batch& batch = *found;
    if (batch.material || batch.mask != EMask::None) return false;
    const PackedVertex* corners[6];
    Rect world{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (int k = 0; k < 6; ++k) {
        const PackedVertex& corner = *(corners[k] = &list.Vertices()[list.Indices()[start + k]]);
        const int slot = int(corner.style.y);
        const bool opaque = slot < 0 || (slot < batch.textureCount && batch.textures[slot]->IsOpaque());
        if (EVertexMode(corner.style.x) != EVertexMode::Picture || corner.color[3] != 255 || corner.extent.w != 1 ||
            corner.extent.z != 0 || !opaque || std::memcmp(&corner.clip, &corners[0]->clip, sizeof(Vec4)))
            return false;
        world.min = {std::min(world.min.x, corner.position.x), std::min(world.min.y, corner.position.y)};
        world.max = {std::max(world.max.x, corner.position.x), std::max(world.max.y, corner.position.y)};
    }
    if (batch.features & DrawList::Clips) {
        const Vec4& clip = corners[0]->clip;
        if (clip.x > world.min.x || clip.y > world.min.y || clip.z < world.max.x || clip.w < world.max.y) return false;
    }
    // Each triangle takes three corners of the rectangle, and the two leave out opposite ones.
    int left[2] = {};
    for (int half = 0; half < 2; ++half) {
        int seen = 0;
        for (int k = 3 * half; k < 3 * half + 3; ++k) {
            const Vec2 point = corners[k]->position;
            if ((point.x != world.min.x && point.x != world.max.x) ||
                (point.y != world.min.y && point.y != world.max.y))
                return false;
            seen |= 1 << ((point.x == world.max.x ? 1 : 0) + (point.y == world.max.y ? 2 : 0));
        }
        if (std::popcount(unsigned(seen)) != 3) return false;
        left[half] = std::countr_zero(unsigned(~seen & 0b1111));
    }
    if (left[0] + left[1] != 3) return false;
    // The bounds have a pixel of room on each side. A pixel is painted when its centre is inside, and the centres of
    // the part's pixels lie half a pixel inside it, which leaves room for rounding: a side that stops an eighth of a
    // pixel or less short of the part's edge, as a picture laid over the whole view may by a rounding error, still
    // covers every centre.
    const Rect& a = placement.BoundsOf(start);
    const Rect& b = placement.BoundsOf(start + 3);
    constexpr float Room = 1 - 0.125f;
    return std::min(a.min.x, b.min.x) + Room <= float(part.x) && std::min(a.min.y, b.min.y) + Room <= float(part.y) &&
           std::max(a.max.x, b.max.x) - Room >= float(part.x + part.width) &&
           std::max(a.max.y, b.max.y) - Room >= float(part.y + part.height);
}

/// A render texture that the list's quad from `start` shows pixel for pixel and untinted, with where the texture's
/// lower left pixel lies on the surface. Where the quad also hides all that comes before it, copying the texture's
/// pixels paints the same as shading them, for a fraction of the cost.
struct ShownAsIs {
    RenderTexture* texture;
    int left, bottom;
};

std::optional<ShownAsIs> QuadShownAsIs(const DrawList& list, int start, const Surface& surface) {
    const DrawList::Batch* found = BatchOfQuad(list, start);
    if (!found) return std::nullopt;
    const DrawList::Batch& batch = *found;
    const int slot = int(list.Vertices()[list.Indices()[start]].style.y);
    if (slot < 0 || slot >= batch.textureCount) return std::nullopt;
    auto* texture = dynamic_cast<RenderTexture*>(batch.textures[slot].Get());
    if (!texture || texture == surface.texture || texture->PixelFormat() != Texture::EFormat::Rgba) return std::nullopt;
    const Vec2 scale{surface.viewport.width / list.View().Width(), surface.viewport.height / list.View().Height()};
    const Vec2 origin{surface.viewport.x - list.View().min.x * scale.x,
                      surface.viewport.y - list.View().min.y * scale.y};
    const Vec2 size{float(texture->Width()), float(texture->Height())};
    // Off a whole pixel by less than this, every pixel's centre still samples its texel's centre alone.
    constexpr float Slack = 1e-3f;
    std::optional<Vec2> lowerLeft;
    for (int k = 0; k < 6; ++k) {
        const PackedVertex& corner = list.Vertices()[list.Indices()[start + k]];
        if (int(corner.style.y) != slot || corner.color != std::array<uint8_t, 4>{255, 255, 255, 255})
            return std::nullopt;
        const Vec2 uv = corner.uv;
        if ((uv.x != 0 && uv.x != 1) || (uv.y != 0 && uv.y != 1)) return std::nullopt;
        const Vec2 at{origin.x + corner.position.x * scale.x - uv.x * size.x,
                      origin.y + corner.position.y * scale.y - uv.y * size.y};
        if (!lowerLeft) lowerLeft = Vec2{std::round(at.x), std::round(at.y)};
        if (std::abs(at.x - lowerLeft->x) > Slack || std::abs(at.y - lowerLeft->y) > Slack) return std::nullopt;
    }
    return ShownAsIs{texture, int(lowerLeft->x), int(lowerLeft->y)};
}

/// Copies into the bound surface's `area` the pixels of the framebuffer `source` that lie `offset` further on. The
/// scissor is off, as with it the device would shade each pixel instead of copying rows.
void CopyBound(GLuint source, const PixelRect& area, int offsetX, int offsetY) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glDisable(GL_SCISSOR_TEST);
    std::optional<TimedPass> timed(std::in_place, [] { return std::string("copy"); });
    glBlitFramebuffer(area.x + offsetX, area.y + offsetY, area.x + offsetX + area.width, area.y + offsetY + area.height,
                      area.x, area.y, area.x + area.width, area.y + area.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    timed.reset();
    glEnable(GL_SCISSOR_TEST);
    s_counts.pixels += PixelsOf(area);
    CountShadingOf("copy", double(PixelsOf(area)), 0);
}

/// Whether the clip leaves every pixel of the triangle whole: it has no round corners, and its rectangle holds the
/// triangle with `pixel`, a pixel in world units, to spare.
bool ClipSparesAll(const DrawList& list, size_t firstIndex, float pixel) {
    Rect world{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (size_t corner = firstIndex; corner < firstIndex + 3; ++corner) {
        const Vec2 point = list.Vertices()[list.Indices()[corner]].position;
        world.min = {std::min(world.min.x, point.x), std::min(world.min.y, point.y)};
        world.max = {std::max(world.max.x, point.x), std::max(world.max.y, point.y)};
    }
    for (size_t corner = firstIndex; corner < firstIndex + 3; ++corner) {
        const PackedVertex& vertex = list.Vertices()[list.Indices()[corner]];
        const Vec4& clip = vertex.clip;
        if (vertex.extent.z != 0 || clip.x > world.min.x - pixel || clip.y > world.min.y - pixel ||
            clip.z < world.max.x + pixel || clip.w < world.max.y + pixel)
            return false;
    }
    return true;
}

/// Whether every pixel of `area` that the shape's triangle at this index paints shows its fill alone, the colour of
/// its corners: no border, soft edge or round corner reaches there, with more than a pixel to spare. The standard
/// shader gives such a pixel exactly the colour that it gives a plain one, by a far cheaper program. A quad of the
/// panel behind a bar of tabs or a card is mostly so where a little of what lies over it changes.
bool ShowsFillAlone(const DrawList& list, size_t firstIndex, const Placement& placement, const PixelRect& area) {
    const PackedVertex* corners[3];
    for (int k = 0; k < 3; ++k) {
        corners[k] = &list.Vertices()[list.Indices()[firstIndex + k]];
        if (EVertexMode(corners[k]->style.x) != EVertexMode::Shape ||
            std::memcmp(&corners[k]->style, &corners[0]->style, sizeof(Vec4)) ||
            std::memcmp(&corners[k]->extent, &corners[0]->extent, sizeof(Vec4)) ||
            std::memcmp(&corners[k]->radii, &corners[0]->radii, sizeof(Vec4)))
            return false;
    }
    // The shape's own coordinates as a function of the surface's pixels, from the triangle's corners.
    const Vec2 p0 = placement.Corner(firstIndex), p1 = placement.Corner(firstIndex + 1),
               p2 = placement.Corner(firstIndex + 2);
    const double ax = p1.x - p0.x, ay = p1.y - p0.y, bx = p2.x - p0.x, by = p2.y - p0.y;
    const double det = ax * by - bx * ay;
    if (!std::isfinite(det) || std::abs(det) < 1e-6) return false;
    const Vec2 uv0 = corners[0]->uv, du1 = corners[1]->uv - uv0, du2 = corners[2]->uv - uv0;
    // d(uv)/dx and d(uv)/dy, as the shader's derivatives find them.
    const double ux = (du1.x * by - du2.x * ay) / det, uy = (du2.x * ax - du1.x * bx) / det;
    const double vx = (du1.y * by - du2.y * ay) / det, vy = (du2.y * ax - du1.y * bx) / det;
    const Rect& bounds = placement.BoundsOf(firstIndex);
    const double left = std::max(double(bounds.min.x), double(area.x)),
                 right = std::min(double(bounds.max.x), double(area.x + area.width));
    const double bottom = std::max(double(bounds.min.y), double(area.y)),
                 top = std::min(double(bounds.max.y), double(area.y + area.height));
    if (left >= right || bottom >= top) return false;
    // How far from the centre the shaded pixels reach, each way; greatest at a corner of the box around them.
    double farU = 0, farV = 0;
    for (const double x : {left, right})
        for (const double y : {bottom, top}) {
            farU = std::max(farU, std::abs(uv0.x + ux * (x - p0.x) + uy * (y - p0.y)));
            farV = std::max(farV, std::abs(uv0.y + vx * (x - p0.x) + vy * (y - p0.y)));
        }
    const PackedVertex& shape = *corners[0];
    const double pixel = std::sqrt(0.5 * (ux * ux + vx * vx + uy * uy + vy * vy));
    const double edgeWidth = shape.style.z, softness = shape.style.w;
    const double radius = std::max({shape.radii.x, shape.radii.y, shape.radii.z, shape.radii.w, 0.f});
    // The depth inside at which the fill is whole and the border gone, with a pixel more for rounding.
    const double whole = std::max(pixel / 2 + softness, edgeWidth > 0 ? edgeWidth + pixel / 2 : 0.0) + pixel;
    // A round corner reaches no further in than its radius from either side, so the fill is whole in a band along
    // each axis, as a rounded panel's or a pill's middle: there the depth inside is the distance to the nearer side.
    const double corner = std::max(whole, radius);
    return std::isfinite(pixel) && ((farU <= shape.extent.x - corner && farV <= shape.extent.y - whole) ||
                                    (farU <= shape.extent.x - whole && farV <= shape.extent.y - corner));
}

/// What one triangle needs of the standard shader: its corners' modes and texture slots, and the clip unless it
/// spares the whole triangle. The mask's cutoff stays as the batch has it. With a part, a shape that shows its fill
/// alone there needs nothing of shapes.
Program::Needs NeedsOf(const DrawList& list, size_t firstIndex, float pixel, const Placement* placement = nullptr,
                       const PixelRect* area = nullptr) {
    Program::Needs needs{DrawList::MaskCutoff, Program::NoSlot};
    if (!ClipSparesAll(list, firstIndex, pixel)) needs.features |= DrawList::Clips;
    const bool fillAlone = placement && ShowsFillAlone(list, firstIndex, *placement, *area);
    for (size_t corner = firstIndex; corner < firstIndex + 3; ++corner) {
        const PackedVertex& vertex = list.Vertices()[list.Indices()[corner]];
        const auto mode = EVertexMode(vertex.style.x);
        if (mode == EVertexMode::Glyph) needs.features |= DrawList::Glyphs;
        if (mode == EVertexMode::Shape && !fillAlone) needs.features |= DrawList::Shapes;
        const int slot = int(vertex.style.y);
        if (slot == Program::NoSlot || needs.slot == Program::AnySlot) continue;
        needs.slot = needs.slot == Program::NoSlot || needs.slot == slot ? slot : Program::AnySlot;
    }
    return needs;
}

Program::Needs Joined(const Program::Needs& a, const Program::Needs& b) {
    const int slot = a.slot == b.slot || b.slot == Program::NoSlot ? a.slot
                     : a.slot == Program::NoSlot                   ? b.slot
                                                                   : Program::AnySlot;
    return {uint8_t(a.features | b.features), slot};
}

bool operator==(const Program::Needs& a, const Program::Needs& b) {
    return a.features == b.features && a.slot == b.slot;
}

/// One draw call of a batch: `count` indices from `start`, shaded by a program narrowed to `needs` if it has them;
/// with `partEnds`, the triangles go part by part into the scissors set for the parts, the part `k` ending before its
/// triangle `partEnds[k]`.
struct BatchDraw {
    int batch = 0;
    int start = 0, count = 0;
    std::optional<Program::Needs> needs;
    List<int> partEnds;
    /// Where the parts are pieces of those being painted, which then are their scissors.
    List<PixelRect> scissors;
};

void SetScissorArray(const List<PixelRect>& areas) {
    static std::vector<GLint> scissors;
    scissors.clear();
    for (const PixelRect& area : areas) scissors.insert(scissors.end(), {area.x, area.y, area.width, area.height});
    SetScissors()(0, GLsizei(areas.size()), scissors.data());
}

/// Makes the draws in order, each batch's after the last one's; a batch without any still begins the mask anew for
/// those after it.
void DrawBatches(const DrawList& list, const Surface& surface, std::optional<EBlend> blend, int pass,
                 const List<BatchDraw>& draws) {
    const Program::Inputs inputs{list.View(), list.View().Width() / surface.viewport.width, pass};
    size_t next = 0;
    bool ownScissors = false;
    for (int i = 0; i < list.Batches().Count(); ++i) {
        const DrawList::Batch& batch = list.Batches()[i];
        const size_t first = next;
        for (; next < draws.size() && draws[next].batch == i; ++next) {
            const BatchDraw& draw = draws[next];
            if (!draw.scissors.empty())
                SetScissorArray(draw.scissors);
            else if (ownScissors)
                SetScissorArray(s_partAreas);
            ownScissors = !draw.scissors.empty();
            int soleSlot = Program::AnySlot;
            const Program& program = Program::For(batch, draw.needs, &soleSlot);
            program.Use(batch, inputs, soleSlot);
            program.SetPartEnds(draw.partEnds);
            SetBlend(blend.value_or(batch.material ? batch.material->Blend() : EBlend::Alpha));
            SetMasks(batch, next == first);
            const TimedPass timed([&] { return ShaderOf(batch, draw.needs); });
            glDrawElements(GL_TRIANGLES, draw.count, GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(draw.start * sizeof(uint32_t)));
            ++s_counts.drawCalls;
            s_counts.triangles += draw.count / 3;
        }
        // The next batches may read the mask that this one begins anew.
        if (next == first && batch.clearsMask) ClearStencil();
    }
    if (ownScissors) SetScissorArray(s_partAreas);
}

void Draw(const DrawList& list, const Surface& surface, std::optional<EBlend> blend, int pass) {
    if (list.Batches().empty()) return;
    Bind(surface, NeedsStencil(list));
    Upload(list);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.Indices().size() * sizeof(uint32_t), list.Indices().data(),
                 GL_STREAM_DRAW);
    List<BatchDraw> draws;
    const Placement placement(list, surface);
    const PixelRect area = Within(surface.viewport, s_limit);
    double shaded = 0;
    for (int i = 0; i < list.Batches().Count(); ++i) {
        const DrawList::Batch& batch = list.Batches()[i];
        if (batch.indexCount > 0) draws.push_back({i, batch.firstIndex, batch.indexCount, std::nullopt, {}});
        const double before = shaded;
        for (int corner = 0; corner + 2 < batch.indexCount; corner += 3)
            placement.Touches(batch.firstIndex + corner, area, shaded);
        CountShadingOf(batch, shaded - before, batch.indexCount / 3);
    }
    s_counts.pixels += int64_t(shaded);
    DrawBatches(list, surface, blend, pass, draws);
}

} // namespace

void Open() {
    if (s_open) return;
    Window::EnsureContext();
    s_open = true;
    GLuint array, buffers[3];
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    glGenBuffers(3, buffers);
    s_vertexBuffer = buffers[0];
    s_extrasBuffer = buffers[2];
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBindBuffer(GL_ARRAY_BUFFER, s_extrasBuffer);
    for (GLuint location = FirstExtra; const auto& [size, type, offset] : ExtraAttributes)
        glVertexAttribPointer(location++, size, type, GL_FALSE, sizeof(VertexExtras), reinterpret_cast<void*>(offset));
    const VertexExtras defaults;
    glVertexAttrib3f(FirstExtra + 3, defaults.normal.x, defaults.normal.y, defaults.normal.z);
    glVertexAttrib4f(FirstExtra + 4, defaults.tangent.x, defaults.tangent.y, defaults.tangent.z, defaults.tangent.w);
    glBindBuffer(GL_ARRAY_BUFFER, s_vertexBuffer);
    for (GLuint location = 0; const auto& [size, type, offset] : Attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, size, type, type != GL_FLOAT, sizeof(PackedVertex),
                              reinterpret_cast<void*>(offset));
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glEnable(GL_SCISSOR_TEST);
}

void LimitTo(const std::optional<PixelRect>& area) {
    s_limit = area;
}

void Clear(const Surface& surface, Color color) {
    Bind(surface);
    ClearBound(color);
}

void ClearWindow() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    s_surfaceName = "window";
    s_scissor = Window::Whole();
    ClearBound(Color::Black());
    glEnable(GL_SCISSOR_TEST);
}

void Submit(const DrawList& list, const Surface& surface) {
    Draw(list, surface, std::nullopt, 0);
}

namespace {

/// The draws of one batch over some parts of a surface, each shaded by a program of just what its triangles need. A
/// batch often holds pictures, glyphs and shapes of several textures, and the program of them all costs a software
/// renderer several times the pixel of one that reads a single texture; so its triangles are drawn by need, as far
/// as the painting order allows: a triangle goes after every earlier one that it overlaps and needs otherwise. The
/// parts never overlap, so each draw may paint all of them.
class BatchPlan {
public:
    /// `pixel` is the size of a pixel in the list's world units. With `cuts`, where the triangles lie, a draw may be
    /// cut down to where its pictures hold colour.
    struct Memory;

    /// `memory` lends the plan its lists, which it empties first: every batch of every list painted is planned each
    /// frame, and growing them anew for each was a fifth of the main thread's planning.
    BatchPlan(const DrawList& list, const DrawList::Batch& batch, int index, float pixel, const Placement* cuts,
              Memory& memory)
        : m_list(list),
          m_batch(batch),
          m_index(index),
          m_pixel(pixel),
          // What a material or the mask does is the batch's whole, and so is kept in one draw.
          m_split(!batch.material && batch.mask == EMask::None),
          m_cuts(m_split ? cuts : nullptr),
          m_areas(memory.areas),
          m_triangles(memory.triangles),
          m_grids(memory.grids),
          m_partsBegin(memory.partsBegin) {
        m_areas.clear();
        m_triangles.clear();
    }

    /// Takes the triangles of the batch that touch the part, the next one, in order.
    void AddPart(const Placement& placement, const PixelRect& area, int firstIndex, bool reaches) {
        const size_t first = m_triangles.size();
        const int from = reaches ? std::max(0, firstIndex - m_batch.firstIndex) : m_batch.indexCount;
        for (int corner = from; corner + 2 < m_batch.indexCount; corner += 3) {
            const size_t index = m_batch.firstIndex + corner;
            double shaded = 0;
            if (!placement.Touches(index, area, shaded)) continue;
            m_triangles.push_back({uint32_t(index), m_parts, Inside(placement.BoundsOf(index), area),
                                   NeedsOf(m_list, index, m_pixel, &placement, &area), 0, -1, shaded});
        }
        Order(first);
        m_areas.push_back(area);
        ++m_parts;
    }

    /// Appends the draws' indices to `indices` and the draws to `draws`.
    void Plan(std::vector<uint32_t>& indices, List<BatchDraw>& draws) {
        std::optional<Program::Needs> before;
        if (!draws.empty() && draws.back().needs && draws.back().needs->slot == Program::NoSlot)
            before = draws.back().needs;
        for (const Group& group : Groups(before)) {
            if (m_cuts && PlanCut(group, indices, draws)) continue;
            BatchDraw draw{m_index, int(indices.size()), 0, group.needs, {}, {}};
            double shaded = 0;
            size_t next = 0;
            for (int part = 0; part < m_parts; ++part) {
                for (; next < m_triangles.size() && m_triangles[next].part == part; ++next) {
                    const Triangle& triangle = m_triangles[next];
                    if (triangle.group != group.id) continue;
                    indices.insert(indices.end(), m_list.Indices().begin() + triangle.firstIndex,
                                   m_list.Indices().begin() + triangle.firstIndex + 3);
                    shaded += triangle.shaded;
                }
                draw.partEnds.push_back((int(indices.size()) - draw.start) / 3);
            }
            draw.count = int(indices.size()) - draw.start;
            s_counts.pixels += int64_t(shaded);
            CountShadingOf(m_batch, shaded, draw.count / 3, group.needs);
            draws.push_back(std::move(draw));
        }
    }

private:
    /// Past so many triangles in a part, sorting them by need costs more than it saves.
    static constexpr int MostOrdered = 256;
    /// A draw of fewer pixels than this is not worth its call: such draws of a level are joined.
    static constexpr double LeastOwnPixels = 2048;

    struct Triangle {
        uint32_t firstIndex;
        int part;
        Rect box;
        Program::Needs needs;
        /// How many draws of other needs must come before it; then the draw it is in.
        int level, group;
        double shaded;
    };
    struct Group {
        int id;
        Program::Needs needs;
    };

    /// The side of the squares in which the cut finds where a draw may paint colour, in pixels of the surface.
    static constexpr int CutSide = 4;
    /// Past so many pieces the draws they take cost more than they spare; and a cut that keeps more than this share
    /// of the pixels shaded is not worth them either.
    static constexpr int MostPieces = 128;
    static constexpr double MostKeptShare = 0.9;
    /// What a draw costs beside its pixels, as many as a software renderer shades in that time; and the most rows of
    /// squares taken together.
    static constexpr double PixelsADraw = 4096;
    static constexpr int MostBand = 64;

    /// Squares of the surface, each of `CutSide` pixels, over one part: those where the draw may paint colour.
    struct CutGrid {
        /// In squares from the surface's lower left.
        int left = 0, bottom = 0, columns = 0, rows = 0;
        std::vector<uint8_t> squares;
        PixelRect area;

        void Reset(const PixelRect& part) {
            area = part;
            left = part.x / CutSide;
            bottom = part.y / CutSide;
            columns = (part.x + part.width + CutSide - 1) / CutSide - left;
            rows = (part.y + part.height + CutSide - 1) / CutSide - bottom;
            squares.assign(std::size_t(columns) * rows, 0);
        }
        /// Takes in every pixel whose centre lies in the box, in pixels from the surface's lower left.
        void Mark(const Rect& box) {
            const int x0 = std::max(int(std::floor(box.min.x / CutSide)) - left, 0);
            const int x1 = std::min(int(std::ceil(box.max.x / CutSide)) - left, columns);
            const int y0 = std::max(int(std::floor(box.min.y / CutSide)) - bottom, 0);
            const int y1 = std::min(int(std::ceil(box.max.y / CutSide)) - bottom, rows);
            for (int y = y0; y < y1; ++y) std::fill_n(&squares[std::size_t(y) * columns + x0], std::max(x1 - x0, 0), 1);
        }
        /// From now on the pieces are of single rows of squares, until `Coarsen`.
        void BeginBands() {
            banded = squares;
            band = 1;
            bands = rows;
        }
        /// Takes twice as many rows of squares as one.
        void Coarsen() {
            const int halved = (bands + 1) / 2;
            for (int y = 0; y < halved; ++y) {
                uint8_t* into = &banded[std::size_t(y) * columns];
                const uint8_t* lower = &banded[std::size_t(2 * y) * columns];
                std::copy_n(lower, columns, into);
                if (2 * y + 1 < bands) {
                    const uint8_t* upper = lower + columns;
                    for (int x = 0; x < columns; ++x) into[x] |= upper[x];
                }
            }
            banded.resize(std::size_t(halved) * columns);
            bands = halved;
            band *= 2;
        }
        /// The squares joined into pieces of the part, as many rows of them as one as the bands take.
        void AddPieces(int part, List<std::pair<PixelRect, int>>& pieces) {
            JoinedRuns(banded.data(), columns, bands, runs);
            for (const PixelRect& run : runs) {
                const int x0 = std::max((left + run.x) * CutSide, area.x);
                const int y0 = std::max((bottom + run.y * band) * CutSide, area.y);
                const int x1 = std::min((left + run.x + run.width) * CutSide, area.x + area.width);
                const int y1 = std::min((bottom + (run.y + run.height) * band) * CutSide, area.y + area.height);
                if (x1 > x0 && y1 > y0) pieces.push_back({{x0, y0, x1 - x0, y1 - y0}, part});
            }
        }

    private:
        std::vector<uint8_t> banded;
        int band = 1, bands = 0;
        /// Lent to each joining of the squares, as a frame plans a few hundred of them.
        std::vector<PixelRect> runs;
    };

    /// The box of texels that the surface's points near a rectangle show, through the map from a triangle's texels
    /// to its place, which is given by its first corner and its matrix.
    struct TexelWindow {
        double x0 = -INFINITY, x1 = INFINITY, y0 = -INFINITY, y1 = INFINITY;

        static TexelWindow Of(const Rect& bounds, double px, double py, double tx, double ty, double m00, double m01,
                              double m10, double m11) {
            // Wider than the pixel that a part's place is widened by, so that rounding never leaves out one that
            // reaches `bounds`.
            constexpr double Margin = 2;
            const double det = m00 * m11 - m01 * m10;
            if (bounds.IsEmpty() || !std::isfinite(det) || std::abs(det) < 1e-12) return {};
            TexelWindow window{INFINITY, -INFINITY, INFINITY, -INFINITY};
            for (const double sx : {double(bounds.min.x) - Margin, double(bounds.max.x) + Margin})
                for (const double sy : {double(bounds.min.y) - Margin, double(bounds.max.y) + Margin}) {
                    const double x = tx + (m11 * (sx - px) - m01 * (sy - py)) / det;
                    const double y = ty + (m00 * (sy - py) - m10 * (sx - px)) / det;
                    window.x0 = std::min(window.x0, x);
                    window.x1 = std::max(window.x1, x);
                    window.y0 = std::min(window.y0, y);
                    window.y1 = std::max(window.y1, y);
                }
            return window;
        }
        /// Whether texels between these overlap the window.
        bool Meets(double fromX, double toX, double fromY, double toY) const {
            return toX >= x0 && fromX <= x1 && toY >= y0 && fromY <= y1;
        }
    };

    /// Marks in the grid where the triangle at this index may paint any colour of the picture it shows, as far as that
    /// lies in `bounds`; false, marking nothing, when that is not known.
    bool MarkColour(size_t firstIndex, const Rect& bounds, CutGrid& grid) const {
        const PackedVertex* corners[3];
        for (int k = 0; k < 3; ++k) corners[k] = &m_list.Vertices()[m_list.Indices()[firstIndex + k]];
        const int slot = int(corners[0]->style.y);
        for (const PackedVertex* corner : corners)
            if (EVertexMode(corner->style.x) != EVertexMode::Picture || int(corner->style.y) != slot) return false;
        if (slot < 0 || slot >= m_batch.textureCount || !m_batch.textures[slot]) return false;
        Texture& texture = *m_batch.textures[slot];
        if (texture.Repeats() || !texture.ColouredParts()) return false;
        // Texels from the picture's lower left, and where the corners land.
        const double width = texture.Width(), height = texture.Height();
        double tx[3], ty[3], px[3], py[3];
        for (int k = 0; k < 3; ++k) {
            tx[k] = corners[k]->uv.x * width;
            ty[k] = corners[k]->uv.y * height;
            const Vec2 at = m_cuts->Corner(firstIndex + k);
            px[k] = at.x;
            py[k] = at.y;
        }
        const std::optional<TexelPlace> place = TexelPlace::Of(tx, ty, px, py, width, height);
        if (!place) return false;
        const List<PixelRect>* coloured = texture.ColouredParts(place->Magnified());
        // The texels whose place lies near `bounds`: a part beyond them marks nothing, and a picture of a thousand
        // parts under a small repaint would otherwise have every one of them placed on the surface, each frame.
        const TexelWindow near = TexelWindow::Of(bounds, place->px, place->py, place->tx, place->ty, place->m00,
                                                 place->m01, place->m10, place->m11);
        constexpr double Reach = TexelPlace::Reach;
        // Only the parts whose rows may reach the texels read near `bounds` are looked at.
        const double from = std::max(place->read.y0 - Reach, near.y0), to = std::min(place->read.y1 + Reach, near.y1);
        const Texture::PartRows rows = texture.ColouredPartRows(place->Magnified());
        auto part = coloured->begin();
        if (rows.inOrder) {
            const double first = std::min(from, height) - 2 * Reach - rows.tallest - 1;
            part = std::partition_point(coloured->begin(), coloured->end(),
                                        [&](const PixelRect& each) { return each.y < first; });
        }
        for (; part != coloured->end(); ++part) {
            // The rest begin below all that is read.
            if (rows.inOrder && part->y > 0 && part->y - Reach > to) break;
            const std::optional<TexelPlace::Box> texels = place->Reached(*part);
            if (!texels || !near.Meets(texels->x0, texels->x1, texels->y0, texels->y1)) continue;
            const TexelPlace::Box on = place->OnSurface(*texels);
            const Rect box =
                Rect{{float(on.x0 - 1), float(on.y0 - 1)}, {float(on.x1 + 1), float(on.y1 + 1)}}.Intersection(bounds);
            if (!box.IsEmpty()) grid.Mark(box);
        }
        return true;
    }

    /// Draws the group only inside the pieces of its parts where it may paint colour, each piece through a scissor of
    /// its own, and tells whether that spares enough to be done. A clear texel of a picture is all zero, premultiplied,
    /// and the standard shader makes it a clear colour whatever the tint, clip or blending, alpha or additive: so a
    /// pixel where each triangle of the draw reads clear texels alone keeps what it holds whether it is shaded or not.
    /// The triangles and their corners stay as they are, and so does every pixel that is shaded.
    bool PlanCut(const Group& group, std::vector<uint32_t>& indices, List<BatchDraw>& draws) {
        if (group.needs.slot == Program::NoSlot) return false;
        m_grids.resize(m_parts);
        bool any = false;
        double before = 0;
        for (int part = 0; part < m_parts; ++part) m_grids[part].Reset(m_areas[part]);
        for (const Triangle& triangle : m_triangles) {
            if (triangle.group != group.id) continue;
            before += triangle.shaded;
            CutGrid& grid = m_grids[triangle.part];
            const PixelRect& area = grid.area;
            const Rect bounds = m_cuts->BoundsOf(triangle.firstIndex)
                                    .Intersection({{float(area.x), float(area.y)},
                                                   {float(area.x + area.width), float(area.y + area.height)}});
            if (MarkColour(triangle.firstIndex, bounds, grid))
                any = true;
            else
                grid.Mark(bounds);
        }
        if (!any) return false;
        // The triangles come part by part: each piece looks only at those of its part.
        m_partsBegin.assign(m_parts + 1, 0);
        for (const Triangle& triangle : m_triangles) ++m_partsBegin[triangle.part + 1];
        for (int part = 0; part < m_parts; ++part) m_partsBegin[part + 1] += m_partsBegin[part];
        const auto ofPart = [&](int part) {
            return std::span(m_triangles.data() + m_partsBegin[part], m_triangles.data() + m_partsBegin[part + 1]);
        };
        // Rows of squares are taken together, fewer pieces shading more, as far as that makes it cheaper.
        const int most = Program::MostParts();
        const auto shadedIn = [&](const List<std::pair<PixelRect, int>>& pieces) {
            double shaded = 0;
            for (const auto& [area, part] : pieces)
                for (const Triangle& triangle : ofPart(part))
                    if (triangle.group == group.id) m_cuts->Touches(triangle.firstIndex, area, shaded);
            return shaded;
        };
        List<std::pair<PixelRect, int>> pieces, tried;
        double after = 0, cheapest = INFINITY;
        for (CutGrid& grid : m_grids) grid.BeginBands();
        for (int band = 1; band <= MostBand; band *= 2) {
            if (band > 1)
                for (CutGrid& grid : m_grids) grid.Coarsen();
            tried.clear();
            for (int part = 0; part < m_parts; ++part) m_grids[part].AddPieces(part, tried);
            if (tried.Count() > MostPieces) continue;
            // Taller bands shade no less, and past one draw they spare no call.
            const double shaded = shadedIn(tried);
            if (shaded >= cheapest) break;
            const int count = tried.Count();
            const double cost = shaded + PixelsADraw * double((count + most - 1) / most);
            if (cost < cheapest) {
                cheapest = cost;
                after = shaded;
                std::swap(pieces, tried);
            }
            if (count <= most) break;
        }
        if (cheapest > MostKeptShare * before + PixelsADraw) return false;

        int triangles = 0;
        for (int from = 0; from < pieces.Count(); from += most) {
            BatchDraw draw{m_index, int(indices.size()), 0, group.needs, {}, {}};
            for (int k = from; k < std::min(pieces.Count(), from + most); ++k) {
                const auto& [area, part] = pieces[k];
                double shaded = 0;
                for (const Triangle& triangle : ofPart(part))
                    if (triangle.group == group.id && m_cuts->Touches(triangle.firstIndex, area, shaded))
                        indices.insert(indices.end(), m_list.Indices().begin() + triangle.firstIndex,
                                       m_list.Indices().begin() + triangle.firstIndex + 3);
                draw.partEnds.push_back((int(indices.size()) - draw.start) / 3);
                draw.scissors.push_back(area);
            }
            draw.count = int(indices.size()) - draw.start;
            triangles += draw.count / 3;
            if (draw.count > 0) draws.push_back(std::move(draw));
        }
        s_counts.pixels += int64_t(after);
        CountShadingOf(m_batch, after, triangles, group.needs);
        return true;
    }

    static Rect Inside(const Rect& box, const PixelRect& area) {
        return {{std::max(box.min.x, float(area.x)), std::max(box.min.y, float(area.y))},
                {std::min(box.max.x, float(area.x + area.width)), std::min(box.max.y, float(area.y + area.height))}};
    }
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }

    /// Gives each of the part's triangles its level: that of an earlier one it overlaps with the same needs, or one
    /// more than that of one with other needs.
    void Order(size_t first) {
        const size_t count = m_triangles.size() - first;
        if (!m_split || count > size_t(MostOrdered)) {
            Program::Needs all = m_triangles.empty() || count == 0 ? Program::Needs{} : m_triangles[first].needs;
            for (size_t i = first; i < m_triangles.size(); ++i) all = Joined(all, m_triangles[i].needs);
            for (size_t i = first; i < m_triangles.size(); ++i) m_triangles[i].needs = all;
            return;
        }
        for (size_t i = first; i < m_triangles.size(); ++i) {
            Triangle& triangle = m_triangles[i];
            for (size_t j = first; j < i; ++j) {
                const Triangle& earlier = m_triangles[j];
                if (!Overlap(earlier.box, triangle.box)) continue;
                triangle.level = std::max(triangle.level, earlier.level + (earlier.needs == triangle.needs ? 0 : 1));
            }
        }
    }

    struct Kind {
        int level;
        Program::Needs needs;
        double pixels;
        int group;
    };
    /// What a draw needs of the shader, and whether it holds a kind worth a call of its own, whose needs those are
    /// then.
    struct Draw {
        Program::Needs needs;
        bool holdsLarge;
    };

    /// Whether the draw can take in the kind without shading a kind worth a call of its own by a wider program, nor
    /// more pixels by one than where only small kinds share a draw: it needs the same, or neither holds a kind worth a
    /// call. If so, `draw` is as it is then.
    static bool Takes(Draw& draw, const Kind& kind) {
        const bool large = kind.pixels >= LeastOwnPixels;
        if (!(kind.needs == draw.needs) && (large || draw.holdsLarge)) return false;
        draw = {Joined(draw.needs, kind.needs), draw.holdsLarge || large};
        return true;
    }

    /// The draws, level by level. Triangles of one level but other needs never overlap, so a draw may take in any
    /// kinds of its level, and its level's draws may come in any order. A draw paints its triangles in the list's
    /// order, so the last of a level may take in kinds of the next one too: the one that takes the most comes last.
    /// So pictures of one atlas below and above a card's label, a level apart, may be one draw. `before` is
    /// what the draw before the batch's needs, where it reads no texture.
    List<Group> Groups(const std::optional<Program::Needs>& before) {
        List<Kind> kinds;
        for (const Triangle& triangle : m_triangles) {
            const int found = kinds.FindIndex(
                [&](const Kind& kind) { return kind.level == triangle.level && kind.needs == triangle.needs; });
            if (found < 0)
                kinds.push_back({triangle.level, triangle.needs, triangle.shaded, -1});
            else
                kinds[found].pixels += triangle.shaded;
        }
        kinds.Sort([](const Kind& a, const Kind& b) { return a.level < b.level; });
        const auto levelEnd = [&](int first) {
            int end = first;
            while (end < kinds.Count() && kinds[end].level == kinds[first].level) ++end;
            return end;
        };
        List<Draw> draws;
        // Puts into the draw the kinds from `first` to `end` that it takes.
        const auto takeInto = [&](int draw, int first, int end) {
            for (int k = first; k < end; ++k)
                if (kinds[k].group < 0 && Takes(draws[draw], kinds[k])) kinds[k].group = draw;
        };
        for (int first = 0; first < kinds.Count();) {
            const int end = levelEnd(first);
            if (!draws.empty()) takeInto(draws.Count() - 1, first, end);
            const int own = draws.Count();
            for (int k = first; k < end; ++k) {
                if (kinds[k].group >= 0) continue;
                kinds[k].group = draws.Count();
                draws.push_back({kinds[k].needs, kinds[k].pixels >= LeastOwnPixels});
                takeInto(draws.Count() - 1, k + 1, end);
            }
            // The first draw of a batch that needs what the last one before it did may be joined with that one.
            const int free = own == 0 && before && PutFirstLike(kinds, draws, *before, first, end) ? 1 : own;
            if (end < kinds.Count() && draws.Count() - free > 1) PutLastWhatTakesMost(kinds, draws, free, first, end);
            first = end;
        }
        List<Group> groups;
        for (int d = 0; d < draws.Count(); ++d) groups.push_back({d, draws[d].needs});
        for (Triangle& triangle : m_triangles)
            triangle.group = kinds
                                 .Find([&](const Kind& kind) {
                                     return kind.level == triangle.level && kind.needs == triangle.needs;
                                 })
                                 .group;
        return groups;
    }

    /// Puts first the draw that needs as much as `needs`, if one does, and tells whether one did. The draws are all of
    /// the level whose kinds run from `first` to `end`.
    static bool PutFirstLike(List<Kind>& kinds, List<Draw>& draws, const Program::Needs& needs, int first, int end) {
        const int found = draws.FindIndex([&](const Draw& draw) { return draw.needs == needs; });
        if (found < 0) return false;
        std::swap(draws[0], draws[found]);
        for (int k = first; k < end; ++k)
            if (kinds[k].group == 0 || kinds[k].group == found) kinds[k].group = kinds[k].group == 0 ? found : 0;
        return true;
    }

    /// Of the draws from `own` on, those of the level whose kinds run from `first` to `end`, puts last the one that
    /// would take in the most kinds of the next level, the last one on a tie.
    static void PutLastWhatTakesMost(List<Kind>& kinds, List<Draw>& draws, int own, int first, int end) {
        int best = draws.Count() - 1, most = -1;
        for (int d = draws.Count() - 1; d >= own; --d) {
            Draw trial = draws[d];
            int taken = 0;
            for (int k = end; k < kinds.Count() && kinds[k].level == kinds[end].level; ++k)
                taken += Takes(trial, kinds[k]);
            if (taken > most) {
                most = taken;
                best = d;
            }
        }
        const int last = draws.Count() - 1;
        if (best == last) return;
        std::swap(draws[best], draws[last]);
        for (int k = first; k < end; ++k)
            if (kinds[k].group == best || kinds[k].group == last) kinds[k].group = kinds[k].group == best ? last : best;
    }

    const DrawList& m_list;
    const DrawList::Batch& m_batch;
    int m_index;
    float m_pixel;
    bool m_split;
    const Placement* m_cuts;
    int m_parts = 0;
    List<PixelRect>& m_areas;
    std::vector<Triangle>& m_triangles;
    /// Each is reset before it is marked; kept with the squares' memory.
    List<CutGrid>& m_grids;
    /// Where each part's triangles begin, and the end of the last part's.
    std::vector<int>& m_partsBegin;

public:
    /// What plans keep from one to the next, for its memory alone.
    struct Memory {
        List<PixelRect> areas;
        std::vector<Triangle> triangles;
        List<CutGrid> grids;
        std::vector<int> partsBegin;
    };
};

/// Whether a draw of one batch and the next one's after it are shaded alike by one program that binds nothing of
/// either: they read no texture, need the same of the shader, and neither batch has a material or a mask.
bool ShadedAlike(const DrawList& list, const BatchDraw& a, const BatchDraw& b) {
    if (a.batch == b.batch || !a.needs || !b.needs || !(*a.needs == *b.needs) || a.needs->slot != Program::NoSlot)
        return false;
    const auto plain = [&](int batch) {
        const DrawList::Batch& each = list.Batches()[batch];
        return !each.material && each.mask == EMask::None && !each.clearsMask;
    };
    return plain(a.batch) && plain(b.batch);
}

/// Joins each draw that ends a batch with the one that begins the next where they are shaded alike, as the plain
/// quad below a cover and the scrim over it. The joined draw's triangles are laid part by part again: those of the
/// first draw before those of the second in each part, and the parts never overlap.
void JoinAcrossBatches(const DrawList& list, std::vector<uint32_t>& indices, List<BatchDraw>& draws) {
    std::vector<uint32_t> joined;
    for (int d = draws.Count() - 1; d > 0; --d) {
        BatchDraw& a = draws[d - 1];
        const BatchDraw& b = draws[d];
        if (!ShadedAlike(list, a, b) || a.start + a.count != b.start || a.partEnds.size() != b.partEnds.size() ||
            !a.scissors.empty() || !b.scissors.empty())
            continue;
        joined.clear();
        List<int> ends;
        int fromA = 0, fromB = 0;
        for (size_t part = 0; part < a.partEnds.size(); ++part) {
            const auto take = [&](const BatchDraw& draw, int& from) {
                const int to = draw.partEnds[part] * 3;
                joined.insert(joined.end(), indices.begin() + draw.start + from, indices.begin() + draw.start + to);
                from = to;
            };
            take(a, fromA);
            take(b, fromB);
            ends.push_back(a.partEnds[part] + b.partEnds[part]);
        }
        std::copy(joined.begin(), joined.end(), indices.begin() + a.start);
        a.count += b.count;
        a.partEnds = std::move(ends);
        draws.erase(draws.begin() + d);
    }
}

/// What painting in parts keeps from one list to the next for its memory: a frame paints every list so, and each
/// round of parts plans every batch. Only the main thread paints, and a painting never begins another.
struct SubmitMemory {
    std::vector<uint32_t> indices;
    List<BatchDraw> draws;
    List<PixelRect> areas;
    BatchPlan::Memory plan;
    /// Each part's batches and the parts' order, as `GroupByBatches` finds them.
    std::vector<std::vector<int>> partBatches;
    std::vector<int> order;
    List<Part> ordered;
} s_submitMemory;

/// Orders the parts so that those into which the same batches paint come together. Each round of `most` parts draws
/// every batch that paints into any of them, so parts taken in the order found, as the fireflies over a stage come,
/// drew the line's box in each round though only a few parts lay under it, and gave a round of parts that only copy
/// the stage a draw of everything. The parts never overlap, so their order changes no pixel.
void GroupByBatches(const DrawList& list, const Placement& placement, const PixelRect& viewport,
                    const std::optional<PixelRect>& limit, List<Part>& parts) {
    // Each part's batches, as the indices of those that paint into it from where it begins. The lists last from frame
    // to frame, as a choice under rain groups some sixty parts a frame.
    std::vector<std::vector<int>>& batches = s_submitMemory.partBatches;
    if (batches.size() < parts.size()) batches.resize(parts.size());
    for (size_t k = 0; k < parts.size(); ++k) batches[k].clear();
    for (int k = 0; k < parts.Count(); ++k) {
        const PixelRect area = Within(Within(viewport, parts[k].area), limit);
        double shaded = 0;
        for (int i = 0; i < list.Batches().Count(); ++i) {
            const DrawList::Batch& batch = list.Batches()[i];
            if (!placement.Reaches(i, area)) continue;
            for (int corner = std::max(batch.firstIndex, parts[k].firstIndex);
                 corner + 2 < batch.firstIndex + batch.indexCount; corner += 3)
                if (placement.Touches(corner, area, shaded)) {
                    batches[k].push_back(i);
                    break;
                }
        }
    }
    std::vector<int>& order = s_submitMemory.order;
    order.resize(parts.size());
    for (int k = 0; k < parts.Count(); ++k) order[k] = k;
    // Alike ones side by side, sorted by the batches they paint; those that paint none last, where a round of
    // them alone draws nothing.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (batches[a].empty() != batches[b].empty()) return batches[b].empty();
        return batches[a] > batches[b];
    });
    List<Part>& ordered = s_submitMemory.ordered;
    ordered.clear();
    for (const int k : order) ordered.push_back(parts[k]);
    std::swap(parts, ordered);
}

/// As `SubmitWithin`, the draws of each batch over up to `most` parts, each triangle clipped by the scissor of its
/// part, or with `most` 1 by the one scissor.
void SubmitInParts(const DrawList& list, const Surface& surface, const List<Part>& parts,
                   const std::function<void()>& before, int most) {
    // A list below everything that shows in the parts has nothing to paint; placing its triangles would cost the main
    // thread as much as for a list that does.
    if (parts.empty()) return;
    const std::optional<PixelRect> limit = s_limit;
    if (list.Batches().empty()) {
        for (const auto& [part, firstIndex] : parts) {
            if (!before || firstIndex != 0) continue;
            LimitTo(part);
            before();
        }
        return LimitTo(limit);
    }
    const Placement placement(list, surface);
    // What comes before is not painted where the quad that a part begins with hides it, and where that quad shows a
    // render texture as it is, its pixels are copied in.
    List<Part> drawn = parts;
    for (Part& part : drawn) {
        const PixelRect area = Within(Within(surface.viewport, part.area), limit);
        if (!BeginsOpaqueOver(list, part.firstIndex, placement, area)) {
            if (part.firstIndex != 0 || !before) continue;
            LimitTo(part.area);
            before();
            continue;
        }
        const std::optional<ShownAsIs> shown = QuadShownAsIs(list, part.firstIndex, surface);
        if (!shown) continue;
        LimitTo(area);
        Bind(surface);
        CopyBound(shown->texture->Framebuffer(), s_scissor, -shown->left, -shown->bottom);
        part.firstIndex += 6;
    }
    LimitTo(limit);
    if (most > 1 && drawn.Count() > most) GroupByBatches(list, placement, surface.viewport, limit, drawn);
    NameForShading(surface);
    const bool clearsMask = list.Batches().Any([](auto& batch) { return batch.clearsMask; });
    bool uploaded = false;
    SubmitMemory& memory = s_submitMemory;
    std::vector<uint32_t>& indices = memory.indices;
    List<BatchDraw>& draws = memory.draws;
    List<PixelRect>& areas = memory.areas;
    for (int first = 0; first < drawn.Count(); first += most) {
        const int end = std::min(drawn.Count(), first + most);
        areas.clear();
        for (int k = first; k < end; ++k) areas.push_back(Within(Within(surface.viewport, drawn[k].area), limit));
        indices.clear();
        draws.clear();
        for (int i = 0; i < list.Batches().Count(); ++i) {
            BatchPlan plan(list, list.Batches()[i], i, list.View().Width() / float(surface.viewport.width),
                           most > 1 && s_cutsClear ? &placement : nullptr, memory.plan);
            for (int k = first; k < end; ++k)
                plan.AddPart(placement, areas[k - first], drawn[k].firstIndex, placement.Reaches(i, areas[k - first]));
            plan.Plan(indices, draws);
        }
        JoinAcrossBatches(list, indices, draws);
        if (indices.empty() && !clearsMask) continue;
        if (most == 1) LimitTo(drawn[first].area);
        Bind(surface, NeedsStencil(list));
        if (!std::exchange(uploaded, true)) Upload(list);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_STREAM_DRAW);
        if (most == 1) {
            for (BatchDraw& draw : draws) draw.partEnds.clear();
            DrawBatches(list, surface, std::nullopt, 0, draws);
            LimitTo(limit);
            continue;
        }
        SetScissorArray(areas);
        s_partAreas = areas;
        DrawBatches(list, surface, std::nullopt, 0, draws);
        s_partAreas.clear();
        glScissor(s_scissor.x, s_scissor.y, s_scissor.width, s_scissor.height);
    }
}

} // namespace

void SubmitWithin(const DrawList& list, const Surface& surface, const List<Part>& parts,
                  const std::function<void()>& before) {
    SubmitInParts(list, surface, parts, before, PartsAtOnce());
}

RenderTexture* ShownWholeAsIs(const DrawList& list, int start, const Surface& surface) {
    if (!surface.texture || surface.texture->PixelFormat() != Texture::EFormat::Rgba) return nullptr;
    const PixelRect& whole = surface.viewport;
    if (!BeginsOpaqueOver(list, start, Placement(list, surface), whole)) return nullptr;
    const std::optional<ShownAsIs> shown = QuadShownAsIs(list, start, surface);
    if (!shown || shown->left != whole.x || shown->bottom != whole.y || shown->texture->Width() != whole.width ||
        shown->texture->Height() != whole.height)
        return nullptr;
    return shown->texture;
}

void PaintPartsAtOnce(bool on) {
    s_partsAtOnce = on;
}

void CutClearPictures(bool on) {
    s_cutsClear = on;
}

int PartsAtOnce() {
    return s_partsAtOnce ? Program::MostParts() : 1;
}

void Blit(const Shared<Texture>& source, const Surface& surface, const Shared<Material>& material, int pass) {
    const Rect whole{{0, 0}, {1, 1}};
    Mesh mesh{.texture = source};
    mesh.AddRect(whole);
    DrawList list(whole);
    list.Add(mesh, {}, {}, material);
    if (list.Batches().empty()) Clear(surface, Color::Clear());
    Draw(list, surface, EBlend::Replace, pass);
}

void Copy(const Surface& from, const Surface& to) {
    const GLuint source = FramebufferOf(from);
    Bind(to);
    const PixelRect &a = from.viewport, &b = to.viewport;
    if (a.width == b.width && a.height == b.height) return CopyBound(source, s_scissor, a.x - b.x, a.y - b.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    {
        const TimedPass timed([] { return std::string("copy"); });
        glBlitFramebuffer(a.x, a.y, a.x + a.width, a.y + a.height, b.x, b.y, b.x + b.width, b.y + b.height,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    s_counts.pixels += PixelsOf(s_scissor);
    CountShadingOf("copy", double(PixelsOf(s_scissor)), 0);
}

namespace {

/// The device reads rows from the bottom up; a bitmap begins with the top. Whole rows are swapped through a buffer,
/// which is many times quicker than pixel by pixel in an unoptimised build, where a screen-sized read-back took as long
/// again to turn over as to read.
void TurnRowsOver(Bitmap& bitmap) {
    const int height = bitmap.Height();
    if (height < 2) return;
    const std::size_t bytes = std::size_t(bitmap.Width()) * 4;
    std::vector<uint8_t> row(bytes);
    for (int y = 0; y < height / 2; ++y) {
        uint8_t *top = bitmap.Row(y), *bottom = bitmap.Row(height - 1 - y);
        std::memcpy(row.data(), top, bytes);
        std::memcpy(top, bottom, bytes);
        std::memcpy(bottom, row.data(), bytes);
    }
}

} // namespace

Bitmap ReadTexture(unsigned name, int width, int height) {
    GLuint framebuffer;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    Bitmap bitmap(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Data());
    glDeleteFramebuffers(1, &framebuffer);
    TurnRowsOver(bitmap);
    return bitmap;
}

Bitmap ReadWindow(const PixelRect& area) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Bitmap bitmap(area.width, area.height);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Data());
    TurnRowsOver(bitmap);
    return bitmap;
}

void ReadPart(const Surface& surface, const PixelRect& area, uint8_t* pixels) {
    if (!pixels || area.width <= 0 || area.height <= 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, FramebufferOf(surface));
    {
        const TimedPass timed([] { return std::string("read"); });
        glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
    s_counts.pixels += PixelsOf(area);
    CountShadingOf("read", double(PixelsOf(area)), 0);
}

void Discard(EObject kind, unsigned name, int64_t bytes) {
    if (!name) return;
    const std::lock_guard lock(Bin().mutex);
    Bin().objects.emplace_back(kind, name);
    Bin().storageBytes += bytes;
}

namespace {

/// How many batches of work the software renderer may keep, as far as the game's frames ever have at once, and the
/// batch that goes before them: long enough, at 65,536 pixels on a target that few of the renderer's threads share,
/// that their clears are mostly all made before it is done, and each but the first so finds the ones before it at
/// work. Whether it was still at work once they were is asked of it; where it was not, the chain is made again behind
/// a batch twice as long, up to eight chains, the last behind one 128 times as long (some tens of milliseconds, spent
/// only once seven have missed). Going through the chain twice behind four times that length, each time, took about
/// 10 ms where a single pixel behind a wait takes 1; once, as it mostly is now, 2 to 4 ms. It is spent only where
/// textures, targets and stencils of a megabyte or more went. Beside forty busy loops on seven cores the first chain
/// missed five times in 185 frees and the second made it; in one of eighteen runs of every test, two at a time on
/// eight cores, a film of 4 MB stayed, as it does when four chains all miss.
constexpr int RendererBatches = 4, MostChainsOfBatches = 8;
constexpr int64_t LargeTextureBytes = 1 << 20;
constexpr int LongBatchSide = 128, LongBatchLayers = 4;

/// The renderer keeps a deleted texture's storage for as long as one of its sampling slots still holds the texture,
/// which lasts until a later draw samples others there, and while work queued before holds it: on a still screen,
/// which draws nothing, a picture that left the device, or a screenshot's, would keep its memory for good. A draw of
/// one pixel from a white texture fills the slots anew, and waiting for the queue lets its work go; textures go
/// seldom, so the wait is seldom too. The queue is waited for before the pixel as well: a target painted into just
/// before it went, as a film of the avatar that the wardrobe gives up, kept its storage through a pixel drawn behind
/// that painting, until some later frame's draws.
///
/// Nor is the queue one list: the software renderer keeps several batches of work, hands the next to the first of
/// them that is done, and a batch lets go of the textures and targets it drew with only when it is handed new work.
/// A batch that took work while the first was still busy, as a camera's film painted while the renderer was still at
/// the one before, holds those until the renderer is that busy again, which a screen that paints only itself never
/// is: the profile's films and pictures stayed, 20 to 30 MB, on the lobby after it. So the pixel comes behind a
/// batch of some length, and as many batches of one cleared pixel as the renderer may have follow at once, each
/// finding those before it still at work and so taking the next, which lets go of what it held.
void LetGoOfDeletedTextures(bool large) {
    // Kept to the end of the process, which must not give them back to a device that is gone.
    static auto* const s_spot = new Shared<RenderTexture>(MakeShared<RenderTexture>(1, 1));
    static auto* const s_white = new Shared<Texture>(Texture::FromBitmap(Bitmap(1, 1, Color::White())));
    static auto* const s_long = new Shared<RenderTexture>(MakeShared<RenderTexture>(LongBatchSide, LongBatchSide));
    static auto* const s_longBatch = [] {
        const Rect whole{{0, 0}, {1, 1}};
        auto* list = new DrawList(whole);
        Mesh mesh{.texture = *s_white};
        mesh.AddRect(whole);
        for (int layer = 0; layer < LongBatchLayers; ++layer) list->Add(mesh);
        return list;
    }();
    glFinish();
    // Again only where the long batch was done before the last clear was handed on, as when a thread of the game was
    // kept from running while it made them on a machine whose cores are all busy: the clears would have taken the
    // first batches again.
    s_shadedFor = "letting deleted textures go";
    for (int round = 0; round < (large ? MostChainsOfBatches : 0); ++round) {
        // Longer each time.
        for (int part = 0; part < 1 << round; ++part) Submit(*s_longBatch, Surface(**s_long));
        glFlush();
        const GLsync longDone = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        // Straight to the device, which a clear kept out by a scissor or a mask would not reach.
        glBindFramebuffer(GL_FRAMEBUFFER, (*s_spot)->Framebuffer());
        glDisable(GL_SCISSOR_TEST);
        glColorMask(true, true, true, true);
        for (int batch = 0; batch < RendererBatches; ++batch) {
            glClear(GL_COLOR_BUFFER_BIT);
            glFlush();
        }
        glEnable(GL_SCISSOR_TEST);
        const bool busyThroughout = glClientWaitSync(longDone, 0, 0) == GL_TIMEOUT_EXPIRED;
        glDeleteSync(longDone);
        if (busyThroughout) break;
        glFinish();
    }
    Blit(*s_white, Surface(**s_spot));
    s_shadedFor = nullptr;
    glFinish();
}

} // namespace

void DeleteDiscarded() {
    // A stencil's storage is held as a texture's is.
    bool storageDeleted = false;
    int64_t storageBytes = 0;
    {
        const std::lock_guard lock(Bin().mutex);
        storageBytes = std::exchange(Bin().storageBytes, 0);
        for (const auto& [kind, name] : std::exchange(Bin().objects, {})) {
            switch (kind) {
                case EObject::Texture:
                    glDeleteTextures(1, &name);
                    storageDeleted = true;
                    break;
                case EObject::Framebuffer: glDeleteFramebuffers(1, &name); break;
                case EObject::Renderbuffer:
                    glDeleteRenderbuffers(1, &name);
                    storageDeleted = true;
                    break;
            }
        }
    }
    if (storageDeleted) LetGoOfDeletedTextures(storageBytes >= LargeTextureBytes);
}

void Flush() {
    glFlush();
}

Counts TakeCounts() {
    return std::exchange(s_counts, {});
}

void CountShading(bool on, bool timed) {
    s_shadingTimed = on && timed;
    if (!on)
        s_shading.reset();
    else if (!s_shading)
        s_shading.emplace();
}

List<Shading> TakeShading() {
    List<Shading> shading;
    if (!s_shading) return shading;
    for (auto& [what, counted] : std::exchange(*s_shading, {})) shading.push_back(std::move(counted));
    shading.Sort([](const Shading& a, const Shading& b) { return a.pixels > b.pixels; });
    return shading;
}

} // namespace Engine::Device
