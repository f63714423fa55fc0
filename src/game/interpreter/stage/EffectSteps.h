#pragma once

#include "engine/motion/Tween.h"
#include "game/interpreter/BookSubCmd.h"

namespace Zandrel {

/// Jolts the scene camera for 0.3 s, a jolt every 0.05 s, and puts it back where it stood. The actors stay.
class BookSubCmdShakeCamera : public BookSubCmd {
public:
    enum class EShakeType { All, Vertical, Horizon };

    explicit BookSubCmdShakeCamera(EShakeType type) : mShakeType(type) {}

    void Begin() override;
    void Run() override;
    void OnFinished() override;

    float mSecond = 0.3f;
    float mCurTime = 0;
    float mFreqTime = 0.05f;
    float mShakeValue = 1.7f;
    Vec3 mCenterPos;
    EShakeType mShakeType;
};

/// Tints the stage mask at once, then fades it in over a second; the story waits unless a role's line follows.
class BookSubCmdSceneMaskShow : public BookSubCmd {
public:
    BookSubCmdSceneMaskShow(Color color, float alpha);

    void Begin() override;

    float mAlpha = 0;
};

/// Fades the stage mask out over a second, and lets the story go on meanwhile.
class BookSubCmdSceneMaskHide : public BookSubCmd {
public:
    void Do() override;
    /// A resumed stage is not left covered: the mask is clear at once.
    void ImmediateDo() override;
};

/// Closes the eyelids over two seconds, then covers the stage with the mask.
class BookSubCmdCloseEye : public BookSubCmd {
public:
    static constexpr float DURATION = 2;

    void Begin() override;
    void ImmediateDo() override {}

private:
    void OnClosed();
    void OnCovered();
};

/// Opens the eyes: 2 is the short opening, anything else the one with blinks.
class BookSubCmdOpenEye : public BookSubCmd {
public:
    explicit BookSubCmdOpenEye(float kind) : number(kind) {}

    void Begin() override;
    void ImmediateDo() override {}

    float number = 0;
};

} // namespace Zandrel
