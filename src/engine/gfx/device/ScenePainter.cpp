#include "engine/gfx/device/ScenePainter.h"

#include "engine/gfx/PostEffect.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/device/Window.h"

namespace Engine::ScenePainter {
namespace {

using Renderers = List<Ref<Renderer>>;

/// Kept between frames for its memory. A renderer that draws a camera of its own finds it taken, and starts anew.
DrawList s_spareList;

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

void Paint(const Renderers& renderers, const Rect& view, const Surface& surface) {
    if (view.IsEmpty()) return;
    List<Ref<SpriteMask>> masks;
    for (const auto& renderer : renderers)
        if (const auto mask = renderer.As<SpriteMask>()) masks.push_back(mask);

    DrawList list = std::move(s_spareList);
    list.Reset(view);
    for (const auto& renderer : renderers) {
        if (!renderer || masks.Contains(renderer)) continue;
        Guarded([&] {
            ApplyMasks(*renderer, masks, list);
            renderer->Draw(list);
        });
        list.ResetState();
    }
    Device::Submit(list, surface);
    list.Reset(view);
    s_spareList = std::move(list);
}

void PaintOverlays(const Surface& screen) {
    const Renderers overlays = InPaintingOrder([](const Renderer& renderer) { return renderer.IsOverlay(); });
    for (auto first = overlays.begin(); first != overlays.end();) {
        const Rect view = (*first)->OverlayView();
        const auto end =
            std::find_if(first + 1, overlays.end(), [&](auto& next) { return next->OverlayView() != view; });
        Paint({first, end}, view, screen);
        first = end;
    }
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

} // namespace

Surface ScreenSurface() {
    if (Window::IsOpen()) return Surface(Window::Viewport());
    static std::optional<RenderTexture> standIn;
    if (!standIn || standIn->Height() != Screen::Height()) standIn.emplace(Screen::Width(), Screen::Height());
    return Surface(*standIn);
}

void PaintAll(const Surface& screen) {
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

void PaintCamera(const Ref<Camera>& camera, const Surface& surface) {
    if (camera->Clears()) {
        const Color background = camera->BackgroundColor();
        Device::Clear(surface, camera->Target() ? background : background.WithAlpha(1));
    }
    const auto seen = [&](const Renderer& renderer) { return !renderer.IsOverlay() && renderer.IsSeenBy(*camera); };
    Paint(InPaintingOrder(seen), camera->ViewRect(), surface);
    ApplyEffects(RunningEffects(*camera), surface);
}

bool HasRunningEffects() {
    return Camera::All().Any([](const Ref<Camera>& camera) { return !RunningEffects(*camera).empty(); });
}

} // namespace Engine::ScenePainter
