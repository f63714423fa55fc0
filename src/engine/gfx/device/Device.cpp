#include "engine/gfx/device/Device.h"

#include <GLES3/gl3.h>

#include <map>
#include <mutex>

#include "engine/gfx/device/Program.h"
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

void CountShadingOf(const std::string& what, double pixels, int triangles) {
    if (!s_shading || pixels <= 0) return;
    Shading& shading = (*s_shading)[what];
    shading.what = what;
    shading.pixels += int64_t(pixels);
    shading.triangles += triangles;
}

void CountShadingOf(const DrawList::Batch& batch, double pixels, int triangles,
                    const std::optional<Program::Needs>& needs = std::nullopt) {
    if (!s_shading) return;
    const Shared<Texture>& texture = batch.textures[0];
    const std::string narrowed =
        needs ? Format(" needing features={} slot={}", int(needs->features & batch.features), needs->slot) : "";
    CountShadingOf(Format("{} features={} slots={} mask={} texture={}x{}{}",
                          batch.material ? batch.material->ShaderName() : std::string("standard"), int(batch.features),
                          batch.textureCount, int(batch.mask), texture ? texture->Width() : 0,
                          texture ? texture->Height() : 0, narrowed),
                   pixels, triangles);
}

std::optional<PixelRect> s_limit;
bool s_partsAtOnce = true;
/// Where the bound surface is drawn on.
PixelRect s_scissor;

void Bind(const Surface& surface, bool withStencil = false) {
    Open();
    // What is drawn into a texture may be shown by another picture, and may leave it see-through.
    if (surface.texture) {
        surface.texture->Revise(std::nullopt);
        surface.texture->MarkOpaque(false);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(surface, withStencil));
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

void SetMasks(const DrawList::Batch& batch) {
    const int channels = batch.mask == EMask::Write ? 0
                         : batch.material           ? batch.material->ColorMask()
                                                    : Material::AllChannels;
    glColorMask(bool(channels & Material::Red), bool(channels & Material::Green), bool(channels & Material::Blue),
                bool(channels & Material::Alpha));
    if (batch.mask == EMask::None) return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    if (batch.clearsMask) ClearStencil();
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
    Placement(const DrawList& list, const Surface& surface) {
        const Vec2 scale{surface.viewport.width / list.View().Width(), surface.viewport.height / list.View().Height()};
        const Vec2 origin{surface.viewport.x - list.View().min.x * scale.x,
                          surface.viewport.y - list.View().min.y * scale.y};
        const auto corner = [&](size_t index) {
            const Vec2 point = list.Vertices()[list.Indices()[index]].position;
            return Vec2{origin.x + point.x * scale.x, origin.y + point.y * scale.y};
        };
        m_triangles.resize(list.Indices().size() / 3);
        for (const DrawList::Batch& batch : list.Batches()) {
            Rect bounds{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
            for (int first = batch.firstIndex; first + 2 < batch.firstIndex + batch.indexCount; first += 3) {
                const Vec2 a = corner(first), b = corner(first + 1), c = corner(first + 2);
                // A pixel is covered when its centre is; one more on each side leaves room for rounding.
                Triangle& triangle = m_triangles[first / 3];
                triangle.bounds = {{std::min({a.x, b.x, c.x}) - 1, std::min({a.y, b.y, c.y}) - 1},
                                   {std::max({a.x, b.x, c.x}) + 1, std::max({a.y, b.y, c.y}) + 1}};
                triangle.covered = 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
                bounds.min = {std::min(bounds.min.x, triangle.bounds.min.x),
                              std::min(bounds.min.y, triangle.bounds.min.y)};
                bounds.max = {std::max(bounds.max.x, triangle.bounds.max.x),
                              std::max(bounds.max.y, triangle.bounds.max.y)};
            }
            m_batches.push_back(bounds);
        }
    }

    /// Whether anything of the batch may lie inside `area`.
    bool Reaches(int batch, const PixelRect& area) const { return Overlaps(m_batches[batch], area); }

    /// Whether the triangle at this index may touch `area`; its covered pixels are counted in `shaded` as far as its
    /// bounds lie inside.
    bool Touches(size_t firstIndex, const PixelRect& area, double& shaded) const {
        const Triangle& triangle = m_triangles[firstIndex / 3];
        if (!Overlaps(triangle.bounds, area)) return false;
        const Rect& box = triangle.bounds;
        const float width = std::min(box.max.x, float(area.x + area.width)) - std::max(box.min.x, float(area.x));
        const float height = std::min(box.max.y, float(area.y + area.height)) - std::max(box.min.y, float(area.y));
        shaded += triangle.covered * width * height / (box.Width() * box.Height());
        return true;
    }

private:
    struct Triangle {
        Rect bounds;
        float covered;
    };

    static bool Overlaps(const Rect& box, const PixelRect& area) {
        return box.min.x < float(area.x + area.width) && box.max.x > float(area.x) &&
               box.min.y < float(area.y + area.height) && box.max.y > float(area.y);
    }

    std::vector<Triangle> m_triangles;
    List<Rect> m_batches;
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

/// What the triangles of a batch drawn in a part need of its shader, gathered one triangle at a time.
class NeedsOfTriangles {
public:
    void Add(const DrawList::PackedVertex& vertex) {
        const auto mode = EVertexMode(vertex.style.x);
        if (mode == EVertexMode::Glyph) m_needs.features |= DrawList::Glyphs;
        if (mode == EVertexMode::Shape) m_needs.features |= DrawList::Shapes;
        const int slot = int(vertex.style.y);
        if (slot == Program::NoSlot || m_needs.slot == Program::AnySlot) return;
        m_needs.slot = m_needs.slot == Program::NoSlot || m_needs.slot == slot ? slot : Program::AnySlot;
    }
    Program::Needs Take() { return std::exchange(m_needs, Fresh()); }

private:
    /// Clips and the mask's cutoff stay as the batch has them.
    static Program::Needs Fresh() { return {DrawList::Clips | DrawList::MaskCutoff, Program::NoSlot}; }
    Program::Needs m_needs = Fresh();
};

/// Draws the batches from the index buffer, each with `counts` of its indices from `starts`, and with a shader
/// narrowed to what its drawn triangles need where `needs` says. With `partEnds`, each batch's triangles go part by
/// part into the scissors set for the parts, the part `k` of batch `i` ending before its triangle `partEnds[i][k]`.
void DrawBatches(const DrawList& list, const Surface& surface, std::optional<EBlend> blend, int pass,
                 const List<int>& starts, const List<int>& counts, const List<Program::Needs>& needs = {},
                 const List<List<int>>& partEnds = {}) {
    const Program::Inputs inputs{list.View(), list.View().Width() / surface.viewport.width, pass};
    for (size_t i = 0; i < list.Batches().size(); ++i) {
        const DrawList::Batch& batch = list.Batches()[i];
        if (counts[i] == 0) {
            // The next batches may read the mask that this one begins anew.
            if (batch.clearsMask) ClearStencil();
            continue;
        }
        const std::optional<Program::Needs> narrowed =
            needs.empty() ? std::nullopt : std::optional<Program::Needs>(needs[i]);
        const Program& program = Program::For(batch, narrowed);
        program.Use(batch, inputs);
        program.SetPartEnds(partEnds.empty() ? List<int>() : partEnds[i]);
        SetBlend(blend.value_or(batch.material ? batch.material->Blend() : EBlend::Alpha));
        SetMasks(batch);
        glDrawElements(GL_TRIANGLES, counts[i], GL_UNSIGNED_INT, reinterpret_cast<void*>(starts[i] * sizeof(uint32_t)));
        ++s_counts.drawCalls;
        s_counts.triangles += counts[i] / 3;
    }
}

void Draw(const DrawList& list, const Surface& surface, std::optional<EBlend> blend, int pass) {
    if (list.Batches().empty()) return;
    Bind(surface, NeedsStencil(list));
    Upload(list);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.Indices().size() * sizeof(uint32_t), list.Indices().data(),
                 GL_STREAM_DRAW);
    List<int> starts, counts;
    const Placement placement(list, surface);
    const PixelRect area = Within(surface.viewport, s_limit);
    double shaded = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
        starts.push_back(batch.firstIndex);
        counts.push_back(batch.indexCount);
        const double before = shaded;
        for (int corner = 0; corner + 2 < batch.indexCount; corner += 3)
            placement.Touches(batch.firstIndex + corner, area, shaded);
        CountShadingOf(batch, shaded - before, batch.indexCount / 3);
    }
    s_counts.pixels += int64_t(shaded);
    DrawBatches(list, surface, blend, pass, starts, counts);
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
    s_scissor = Window::Whole();
    ClearBound(Color::Black());
    glEnable(GL_SCISSOR_TEST);
}

void Submit(const DrawList& list, const Surface& surface) {
    Draw(list, surface, std::nullopt, 0);
}

namespace {

/// As `SubmitWithin`, one draw for each batch over up to `most` parts, each triangle clipped by the scissor of its
/// part, or with `most` 1 by the one scissor.
void SubmitInParts(const DrawList& list, const Surface& surface, const List<Part>& parts,
                   const std::function<void()>& before, int most) {
    const std::optional<PixelRect> limit = s_limit;
    for (const auto& [part, firstIndex] : parts) {
        if (!before || firstIndex != 0) continue;
        LimitTo(part);
        before();
    }
    LimitTo(limit);
    if (list.Batches().empty()) return;
    const Placement placement(list, surface);
    const bool clearsMask = list.Batches().Any([](auto& batch) { return batch.clearsMask; });
    bool uploaded = false;
    std::vector<uint32_t> indices;
    List<int> starts, counts;
    List<Program::Needs> needs;
    List<List<int>> partEnds(list.Batches().size());
    List<PixelRect> areas;
    NeedsOfTriangles gathered;
    for (int first = 0; first < parts.Count(); first += most) {
        const int end = std::min(parts.Count(), first + most);
        areas.clear();
        for (int k = first; k < end; ++k) areas.push_back(Within(Within(surface.viewport, parts[k].area), limit));
        indices.clear();
        starts.clear();
        counts.clear();
        needs.clear();
        double shaded = 0;
        for (int i = 0; i < list.Batches().Count(); ++i) {
            const DrawList::Batch& batch = list.Batches()[i];
            starts.push_back(int(indices.size()));
            partEnds[i].clear();
            const double before = shaded;
            for (int k = first; k < end; ++k) {
                const PixelRect& area = areas[k - first];
                const int from =
                    placement.Reaches(i, area) ? std::max(0, parts[k].firstIndex - batch.firstIndex) : batch.indexCount;
                for (int corner = from; corner + 2 < batch.indexCount; corner += 3) {
                    const size_t index = batch.firstIndex + corner;
                    if (!placement.Touches(index, area, shaded)) continue;
                    indices.insert(indices.end(), list.Indices().begin() + index, list.Indices().begin() + index + 3);
                    gathered.Add(list.Vertices()[list.Indices()[index]]);
                }
                partEnds[i].push_back((int(indices.size()) - starts.back()) / 3);
            }
            counts.push_back(int(indices.size()) - starts.back());
            needs.push_back(gathered.Take());
            CountShadingOf(batch, shaded - before, counts.back() / 3, needs.back());
        }
        if (indices.empty() && !clearsMask) continue;
        s_counts.pixels += int64_t(shaded);
        if (most == 1) LimitTo(parts[first].area);
        Bind(surface, NeedsStencil(list));
        if (!std::exchange(uploaded, true)) Upload(list);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_STREAM_DRAW);
        if (most == 1) {
            DrawBatches(list, surface, std::nullopt, 0, starts, counts, needs);
            LimitTo(limit);
            continue;
        }
        std::vector<GLint> scissors;
        for (const PixelRect& area : areas) scissors.insert(scissors.end(), {area.x, area.y, area.width, area.height});
        SetScissors()(0, GLsizei(areas.size()), scissors.data());
        s_partAreas = areas;
        DrawBatches(list, surface, std::nullopt, 0, starts, counts, needs, partEnds);
        s_partAreas.clear();
        glScissor(s_scissor.x, s_scissor.y, s_scissor.width, s_scissor.height);
    }
}

} // namespace

void SubmitWithin(const DrawList& list, const Surface& surface, const List<Part>& parts,
                  const std::function<void()>& before) {
    SubmitInParts(list, surface, parts, before, s_partsAtOnce ? Program::MostParts() : 1);
}

void PaintPartsAtOnce(bool on) {
    s_partsAtOnce = on;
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
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    const PixelRect &a = from.viewport, &b = to.viewport;
    glBlitFramebuffer(a.x, a.y, a.x + a.width, a.y + a.height, b.x, b.y, b.x + b.width, b.y + b.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    s_counts.pixels += PixelsOf(s_scissor);
    CountShadingOf("copy", double(PixelsOf(s_scissor)), 0);
}

Bitmap ReadTexture(unsigned name, int width, int height) {
    GLuint framebuffer;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    Bitmap bitmap(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Data());
    glDeleteFramebuffers(1, &framebuffer);
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(bitmap.Row(y), bitmap.Row(y + 1), bitmap.Row(height - 1 - y));
    return bitmap;
}

Bitmap ReadWindow(const PixelRect& area) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Bitmap bitmap(area.width, area.height);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Data());
    for (int y = 0; y < area.height / 2; ++y)
        std::swap_ranges(bitmap.Row(y), bitmap.Row(y + 1), bitmap.Row(area.height - 1 - y));
    return bitmap;
}

void Discard(EObject kind, unsigned name) {
    if (!name) return;
    const std::lock_guard lock(Bin().mutex);
    Bin().objects.emplace_back(kind, name);
}

void DeleteDiscarded() {
    const std::lock_guard lock(Bin().mutex);
    for (const auto& [kind, name] : std::exchange(Bin().objects, {})) {
        switch (kind) {
            case EObject::Texture: glDeleteTextures(1, &name); break;
            case EObject::Framebuffer: glDeleteFramebuffers(1, &name); break;
            case EObject::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        }
    }
}

Counts TakeCounts() {
    return std::exchange(s_counts, {});
}

void CountShading(bool on) {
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
