#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Graphic;
} // namespace Engine

namespace Zandrel {

/// The full-screen tap catcher that the window base puts behind a window with `clickClose`. A tap runs the owner's
/// action first, and then moves the story on if the interpreter waits for it.
class UIBookClickWindow : public UIWindow {
public:
    void OnClick();
    /// Moves the story on whether or not it waits.
    void CmdContinue();

    Action<> m_onClick;

protected:
    void OnCreated() override;
};

/// A full-screen colour fade; the interpreter's steps tween `bg`.
class UIBookBlackWindow : public UIWindow {
public:
    void SetBGAlpha(float alpha);
    Ref<Graphic> GetBG() const { return bg; }

private:
    Ref<Graphic> bg;
    FIELDS(UIBookBlackWindow, bg)
};

/// Two eyelid bars that close over the screen and open again.
class UIStoryEyeCloseWindow : public UIWindow {
public:
    /// Where the bars lie just outside the screen.
    static constexpr float OpenedHeight = 357;

    void CloseEye(float duration, Action<> callback);
    /// A blink unless `type` is 2, a plain opening.
    void OpenEye(float type, Action<> callback);
    bool IsEyeAnimating() const { return isEyeAnim; }
    float BarHeight() const { return mHeight; }

protected:
    void OnFrame() override;

private:
    Ref<Node> upRect, downRect;
    float openHeight = 285;
    float closeHeight = 560;
    FIELDS(UIStoryEyeCloseWindow, upRect, downRect, openHeight, closeHeight)

    float mHeight = OpenedHeight;
    bool isEyeAnim = false;
};

/// A full-screen coloured light over the stage.
class UIStoryLightWindow : public UIWindow {
public:
    /// The colour's own alpha is not used; `alpha` is.
    void SetProperty(float r, float g, float b, float colorAlpha, float alpha);

private:
    Ref<Graphic> image;
    FIELDS(UIStoryLightWindow, image)
};

/// The frame of a camera close-up; only the lower panel moves.
class UIBookCloseUpWindow : public UIWindow {
public:
    static constexpr float mTime = 0.6f;

    void Show() override;
    void Hide() override;

private:
    Ref<Node> upPanel, downPanel;
    FIELDS(UIBookCloseUpWindow, upPanel, downPanel)
};

/// Kept for templates that name them; they do nothing.
class UIBookImportantWindow : public Component {};
class UIBookPromptWindow : public Component {};

} // namespace Zandrel
