/*
 * Sets or fades the alpha of the graphics and sprites below a node. Both ways first go through
 * `TakeOver`, which picks the components and stops their tweens, and then limit the target alpha
 * with `Capped`. A fade also counts its tweens down, so that one callback can follow them all.
 */
#include "game/kernel/nodes/Opacity.h"

#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/motion/Tweens.h"
#include "game/widgets/FadeSymbol.h"

namespace Zandrel {

namespace {

/// The components of one class that are to change, with their tweens stopped.
template <class T>
List<Ref<T>> TakeOver(const Ref<Node>& node) {
    List<Ref<T>> components = node->GetAllInChildren<T>(true);
    // The colour alone exempts nothing: a text or sprite that has it still changes.
    components.RemoveIf([](const Ref<T>& component) {
        return component->GetColor() == Extend::UnfadedMarker && component.template As<Image>();
    });
    for (const Ref<T>& component : components) Tweens::Kill(component);
    return components;
}

float Capped(const Component& component, float alpha) {
    // With a cap of 0.5, a requested 0.8 becomes 0.5, while 0.3 stays 0.3.
    const FadeSymbol* cap = component.OwnNode().Peek<FadeSymbol>();
    return cap ? std::min(alpha, cap->EndAlpha) : alpha;
}

/// Markup may colour parts of a text with an alpha of their own, which only the renderer's alpha reaches.
bool NeedsRendererAlpha(const Ref<Graphic>& graphic) {
    const Ref<Label> label = graphic.As<Label>();
    return label && label->Style().richText && !label->OwnNode().Peek<FadeSymbol>();
}

} // namespace

void Extend::SetOpacity(const Ref<Node>& node, float alpha) {
    for (const Ref<Graphic>& graphic : TakeOver<Graphic>(node)) {
        graphic->SetAlpha(Capped(*graphic, alpha));
        // The 1 replaces any lower renderer alpha that an earlier fade left on the graphic.
        graphic->SetRendererAlpha(NeedsRendererAlpha(graphic) ? alpha : 1);
    }
    for (const Ref<SpriteRenderer>& sprite : TakeOver<SpriteRenderer>(node)) sprite->SetAlpha(Capped(*sprite, alpha));
}

void Extend::FadeTo(const Ref<Node>& node, float alpha, float seconds, Action<> completed) {
    List<Tween> fades;
    for (const Ref<Graphic>& graphic : TakeOver<Graphic>(node)) {
        const Action<> follow{graphic, [graphic] { graphic->SetRendererAlpha(graphic->Alpha()); }};
        fades.push_back(Tweens::Fade(graphic, Capped(*graphic, alpha), seconds).OnUpdate(follow));
    }
    for (const Ref<SpriteRenderer>& sprite : TakeOver<SpriteRenderer>(node))
        fades.push_back(Tweens::Fade(sprite, Capped(*sprite, alpha), seconds));

    // With no fades the counter starts at 0 and no countdown is attached, so this is the only
    // call.
    if (fades.empty()) completed();
    // Counted after both loops, so graphics and sprites share one total: two graphics and a sprite
    // start it at 3, and the third to finish brings it to 0.
    const Shared<int> running = MakeShared<int>(fades.Count());
    const Action<> countDown{Owner::None(), [running, completed] {
                                 if (--*running == 0) completed();
                             }};
    for (const Tween& fade : fades) fade.OnComplete(countDown);
}

} // namespace Zandrel
