#include "engine/gfx/device/ScenePainter.h"

#include "engine/gfx/PostEffect.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/device/ChangedArea.h"
#include "engine/gfx/device/Window.h"

namespace Engine::ScenePainter {
namespace {

using Renderers = List<Ref<Renderer>>;

/// Kept between frames for its memory. A renderer that draws a camera of its own finds it taken, and starts anew.
DrawList s_spareList;

/// What the screen's picture holds: it lasts from frame to frame, so that only what changed needs painting again.
struct ScreenPicture {
    std::optional<RenderTexture> texture;
    /// The lists that painted it, in order; empty when it was painted otherwise.
    List<ChangedArea::Painted> painted;
    uint64_t textureRevision = 0;
    std::optional<PixelRect> lastArea;
} s_picture;

RenderTexture& PictureOfSize(int width, int height) {
    auto& texture = s_picture.texture;
    if (!texture || texture->Width() != width || texture->Height() != height) {
        texture.emplace(width, height);
        s_picture.painted.clear();
    }
    return *texture;
}

template <class Test>
Renderers InPaintingOrder(Test test) {
    Renderers renderers = Renderer::All().Filter(
        [&](const Ref<Renderer>& renderer) { return renderer && renderer->IsActiveAndEnabled() && test(*renderer); });
    const auto key = [](const Renderer& renderer) {
        const auto& material = renderer.SharedMaterial();
        return std::tuple(renderer.SortingOrder(), material ? material->RenderQueue() : Material::DefaultQueue,
                          -renderer.OwnNode().Position().z);
    };
    renderers.Sort([&](const Ref<Renderer>& a, const Ref<Renderer>& b) { return key(*a) < key(*b); });
    return renderers;
}

void ApplyMasks(const Renderer& renderer, const List<Ref<SpriteMask>>& masks, DrawList& list) {
    if (renderer.MaskInteraction() == EMaskInteraction::None) return;
    list.SetMask(DrawList::EMask::Write);
    for (const auto& mask : masks) {
        if (!mask->Covers(renderer.SortingOrder())) continue;
        list.SetMaskCutoff(mask->AlphaCutoff());
        mask->Draw(list);
    }
    const bool inside = renderer.MaskInteraction() == EMaskInteraction::VisibleInside;
    list.SetMask(inside ? DrawList::EMask::Inside : DrawList::EMask::Outside);
}

void Fill(DrawList& list, const Renderers& renderers) {
    List<Ref<SpriteMask>> masks;
    for (const auto& renderer : renderers)
        if (const auto mask = renderer.As<SpriteMask>()) masks.push_back(mask);
    for (const auto& renderer : renderers) {
        if (!renderer || masks.Contains(renderer)) continue;
        Guarded([&] {
            ApplyMasks(*renderer, masks, list);
            renderer->Draw(list);
        });
        list.ResetState();
    }
}

void Paint(const Renderers& renderers, const Rect& view, const Surface& surface) {
    if (view.IsEmpty()) return;
    DrawList list = std::move(s_spareList);
    list.Reset(view);
    Fill(list, renderers);
    Device::Submit(list, surface);
    list.Reset(view);
    s_spareList = std::move(list);
}

/// Calls `paint` with each run of overlays that share a view.
template <class PaintRun>
void ForEachOverlayRun(PaintRun paint) {
    const Renderers overlays = InPaintingOrder([](const Renderer& renderer) { return renderer.IsOverlay(); });
    for (auto first = overlays.begin(); first != overlays.end();) {
        const Rect view = (*first)->OverlayView();
        const auto end =
            std::find_if(first + 1, overlays.end(), [&](auto& next) { return next->OverlayView() != view; });
        paint(Renderers{first, end}, view);
        first = end;
    }
}

void PaintOverlays(const Surface& screen) {
    ForEachOverlayRun([&](const Renderers& run, const Rect& view) { Paint(run, view, screen); });
}

List<Ref<PostEffect>> RunningEffects(const Camera& camera) {
    return camera.OwnNode().GetAll<PostEffect>().Filter(
        [](auto& effect) { return effect && effect->IsActiveAndEnabled(); });
}

void ApplyEffects(const List<Ref<PostEffect>>& effects, const Surface& surface) {
    if (effects.empty()) return;
    auto picture = RenderTexture::Temporary(surface.viewport.width, surface.viewport.height);
    Device::Copy(surface, Surface(*picture));
    for (const auto& effect : effects) {
        if (!effect || !effect->IsActiveAndEnabled()) continue;
        const auto result = RenderTexture::Temporary(picture->Width(), picture->Height());
        if (Guarded([&] { effect->OnRenderImage(picture, result); })) picture = result;
    }
    Device::Copy(Surface(*picture), surface);
}

/// Cameras that draw into textures, and effects, read and write whole pictures; all else lands on the screen alone.
bool PaintsOnlyTheScreen() {
    return !Camera::All().Any(
        [](const Ref<Camera>& camera) { return camera && (camera->Target() || !RunningEffects(*camera).empty()); });
}

/// Each camera's renderers and the overlays, as lists for the screen, without drawing them.
List<ChangedArea::Painted> ListsOfTheScreen(const PixelRect& viewport) {
    List<ChangedArea::Painted> painted;
    const auto add = [&](const Renderers& renderers, const Rect& view) {
        if (view.IsEmpty()) return;
        DrawList list(view);
        Fill(list, renderers);
        painted.push_back({std::move(list), viewport});
    };
    for (const auto& camera : Camera::All()) {
        if (!camera) continue;
        add(InPaintingOrder(
                [&](const Renderer& renderer) { return !renderer.IsOverlay() && renderer.IsSeenBy(*camera); }),
            camera->ViewRect());
    }
    ForEachOverlayRun(add);
    return painted;
}

/// Paints the screen's lasting picture again where it differs from what it shows.
void Repaint(const Surface& picture) {
    List<ChangedArea::Painted> painted = ListsOfTheScreen(picture.viewport);
    std::optional<PixelRect> area = picture.viewport;
    if (!s_picture.painted.empty() && s_picture.textureRevision == Texture::Revision())
        area = ChangedArea::Between(s_picture.painted, painted, picture.viewport);
    if (area) {
        Device::LimitTo(area);
        Device::Clear(picture, Color::Black());
        size_t next = 0;
        for (const auto& camera : Camera::All()) {
            if (!camera) continue;
            if (camera->Clears()) {
                const Color background = camera->BackgroundColor();
                Device::Clear(picture, background.WithAlpha(1));
            }
            if (!camera->ViewRect().IsEmpty()) Device::Submit(painted[next++].list, picture);
        }
        for (; next < painted.size(); ++next) Device::Submit(painted[next].list, picture);
        Device::LimitTo(std::nullopt);
    }
    s_picture.painted = std::move(painted);
    s_picture.textureRevision = Texture::Revision();
    s_picture.lastArea = area;
}

void PaintEverything(const Surface& screen) {
    if (screen.texture)
        Device::Clear(screen, Color::Black());
    else
        Device::ClearWindow();
    for (const auto& camera : Camera::All()) {
        if (!camera) continue;
        // Held here, as an effect may take the target from its camera.
        const Shared<RenderTexture> target = camera->Target();
        PaintCamera(camera, target ? Surface(*target) : screen);
    }
    PaintOverlays(screen);
}

} // namespace

Surface ScreenSurface() {
    if (Window::IsOpen()) return Surface(Window::Viewport());
    return Surface(PictureOfSize(Screen::Width(), Screen::Height()));
}

void PaintAll(const Surface& screen) {
    const bool lasting = screen.texture && s_picture.texture && screen.texture == &*s_picture.texture;
    if (!PaintsOnlyTheScreen() || (screen.texture && !lasting)) {
        if (lasting) {
            s_picture.painted.clear();
            s_picture.lastArea = screen.viewport;
        }
        return PaintEverything(screen);
    }
    if (lasting) return Repaint(screen);
    // The window's own pixels are gone once shown, so the picture is kept beside it and copied in.
    const Surface picture(PictureOfSize(screen.viewport.width, screen.viewport.height));
    Repaint(picture);
    Device::ClearWindow();
    Device::Copy(picture, screen);
}

void PaintCamera(const Ref<Camera>& camera, const Surface& surface) {
    if (camera->Clears()) {
        const Color background = camera->BackgroundColor();
        Device::Clear(surface, camera->Target() ? background : background.WithAlpha(1));
    }
    const auto seen = [&](const Renderer& renderer) { return !renderer.IsOverlay() && renderer.IsSeenBy(*camera); };
    Paint(InPaintingOrder(seen), camera->ViewRect(), surface);
    ApplyEffects(RunningEffects(*camera), surface);
}

std::optional<PixelRect> LastRepaintedArea() {
    return s_picture.lastArea;
}

bool HasRunningEffects() {
    return Camera::All().Any([](const Ref<Camera>& camera) { return !RunningEffects(*camera).empty(); });
}

} // namespace Engine::ScenePainter
