// The shorthands of Tweens.h for components and materials.

#include "engine/audio/AudioSource.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/particles/Particles.h"

namespace Engine::Tweens {
namespace {

// Makes a tween from a getter and a setter of one component. `T` is deduced from the getter, the
// setter and the end value, so all three must have exactly the same type: float for most uses
// here, `Color` for the tints. The component is also passed to `To` as the owner.
template <class C, class T>
Tween Member(Ref<C> target, T (C::*get)() const, void (C::*set)(T), T end, float seconds) {
    return To(
        target, [=] { return (*target.*get)(); }, [=](T value) { (*target.*set)(value); }, end, seconds);
}

// A material is tweened without an owner, so the two functions watch its life themselves. They
// hold it weakly, and the tween doesn't keep it alive.
template <class T, class Get, class Set>
Tween OfMaterial(const Shared<Material>& material, Get get, Set set, T end, float seconds) {
    const std::weak_ptr<Material> weak = material.Pointer();
    // The setter needs a handle to its own tween, which exists only once `To` has returned. The
    // shared holder is captured empty and filled by the last line.
    const auto self = std::make_shared<Tween>();
    // Once the material is gone the end value stands in, so there is nothing left to dereference.
    const auto read = [=]() -> T { return weak.expired() ? end : get(*weak.lock()); };
    const auto write = [=](T value) { weak.expired() ? self->Kill() : set(*weak.lock(), value); };
    return *self = To(Owner::None(), read, write, end, seconds);
}

} // namespace

Tween Fade(Ref<Graphic> graphic, float alpha, float seconds) {
    return Member(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

// All four channels are written, alpha too, so a `Fade` of the same graphic at the same time
// competes with it.
Tween Tint(Ref<Graphic> graphic, Color color, float seconds) {
    return Member(graphic, &Graphic::GetColor, &Graphic::SetColor, color, seconds);
}

Tween Fade(Ref<Group> group, float alpha, float seconds) {
    return Member(group, &Group::Alpha, &Group::SetAlpha, alpha, seconds);
}

Tween Fade(Ref<Particles> particles, float alpha, float seconds) {
    return Member(particles, &Particles::Alpha, &Particles::SetAlpha, alpha, seconds);
}

Tween Tint(Ref<SpriteRenderer> renderer, Color color, float seconds) {
    return Member(renderer, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor, color, seconds);
}

Tween ScrollX(Ref<ScrollView> view, float end, float seconds) {
    return Member(view, &ScrollView::HorizontalPosition, &ScrollView::SetHorizontalPosition, end, seconds);
}

Tween ScrollY(Ref<ScrollView> view, float end, float seconds) {
    return Member(view, &ScrollView::VerticalPosition, &ScrollView::SetVerticalPosition, end, seconds);
}

// The end is an orthographic size and not a factor: going from 5 to 2.5 shows things twice as
// large.
Tween Zoom(Ref<Camera> camera, float size, float seconds) {
    return Member(camera, &Camera::OrthographicSize, &Camera::SetOrthographicSize, size, seconds);
}

Tween Volume(Ref<AudioSource> source, float volume, float seconds) {
    return Member(source, &AudioSource::Volume, &AudioSource::SetVolume, volume, seconds);
}

// Alpha is read out of the colour but set by itself. `Member` can't take such a pair, as its
// getter and setter share one type.
Tween Fade(Ref<SpriteRenderer> renderer, float alpha, float seconds) {
    return To(
        renderer, [=] { return renderer->GetColor().a; }, [=](float value) { renderer->SetAlpha(value); }, alpha,
        seconds);
}

Tween Fade(Shared<Material> material, float alpha, float seconds) {
    // The colour is read afresh at each step and only its alpha replaced, so other changes to red,
    // green and blue survive the fade.
    return OfMaterial(
        material, [](Material& m) { return m.GetColor().a; },
        [](Material& m, float value) { m.SetColor(m.GetColor().WithAlpha(value)); }, alpha, seconds);
}

Tween Tint(Shared<Material> material, Color color, float seconds) {
    return OfMaterial(
        material, [](Material& m) { return m.GetColor(); }, [](Material& m, Color value) { m.SetColor(value); }, color,
        seconds);
}

Tween Property(Shared<Material> material, std::string name, float end, float seconds) {
    // Both functions hold their own copy of the name, as they are called long after this one has
    // returned.
    return OfMaterial(
        material, [name](Material& m) { return m.GetFloat(name); },
        [name](Material& m, float value) { m.SetFloat(name, value); }, end, seconds);
}

} // namespace Engine::Tweens
