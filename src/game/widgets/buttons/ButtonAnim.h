#pragma once

#include "engine/canvas/pointer/PointerEvent.h"
#include "engine/motion/Tween.h"
#include "game/kernel/Prelude.h"

namespace Zandrel {

enum class ButtonAnimType { Banner, Normal_Button };
ENUM_NAMES(ButtonAnimType, Banner, Normal_Button)

/// Factors of the scale, and the seconds to reach them: pressed, at rest, and on the way back.
struct ButtonAnimParam {
    Vec3 animDown = Vec3::All(1);
    float timeDown = 0.1f;
    Vec3 animUp = Vec3::All(1);
    float timeUp = 0.1f;
    bool isSpringBack = true;
    Vec3 animSpringBack = Vec3::All(1);
    float timeSpringBack = 0.1f;
};

/// Shrinks a button while it is pressed, and lets it spring back.
class ButtonAnim : public Component, public IPointerDown, public IPointerUp {
public:
    void SetAnimEnable(bool enable);
    /// The scale that a press shrinks from and springs back to.
    void SetTransScale(Vec3 scale) { transScale = scale; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreated() override;
    const ButtonAnimParam& curAnim() const;

    bool isAnimEnable = true;
    ButtonAnimType btnAnimType = ButtonAnimType::Normal_Button;
    FIELDS(ButtonAnim, isAnimEnable, btnAnimType)

    Vec3 transScale;
};

/// The same without the spring, and also letting go when the finger slides off.
class ButtonAction : public Component, public IPointerDown, public IPointerUp, public IPointerExit {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void OnCreated() override;

    float Time = 0.1f;
    float scale = 0.8f;
    FIELDS(ButtonAction, Time, scale)

    Vec3 Ori;
    bool isTouch = false;
};

} // namespace Zandrel
