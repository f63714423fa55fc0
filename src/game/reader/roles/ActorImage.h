#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Renderer;
}

namespace Zandrel {

/// What is seen of an actor on stage: its node's position is the actor's, and its alpha the actor's opacity. With a
/// plain quad it is also the stage's mask.
class ActorImage : public Component {
public:
    void SetAlpha(float alpha);
    float GetAlpha() const { return mColor.a; }
    void TweenAlpha(float duration, float alpha, Action<> callback = {});
    /// Keeps the alpha.
    void SetColor(Color color);
    /// The channels that are drawn: 15 for all, 14 to leave the alpha out.
    void SetColorMask(float mask);
    /// Blinks once, and calls back when it is faintest.
    void DoAlpha(Action<> callback);

    void SetScaleCenter();
    void SetScaleSide();
    /// Slides out at one side, calls `cb1`, slides in from the other and calls `cb2`.
    void TweenLeft(Action<> cb1, Action<> cb2 = {});
    void TweenRight(Action<> cb1, Action<> cb2 = {});
    /// Follows a drag, and goes back after it.
    void SetPosition(float offsetX);
    void ResetPosition();

    Ref<Renderer> meshRender;
    Ref<Node> quad;

private:
    void OnCreated() override;
    void OnFrame() override;
    void Slide(float distance, Action<> cb1, Action<> cb2);

    Color mColor;
    FIELDS(ActorImage, meshRender, quad, mColor)

    float initX = 0;
    /// The blink: whether it runs, and whether it is still on its way down.
    bool startAlpha = false;
    bool fade = true;
    Action<> cb;
};

} // namespace Zandrel
