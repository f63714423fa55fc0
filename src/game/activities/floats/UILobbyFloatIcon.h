#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Group;
class Image;
class Label;
class Particles;
} // namespace Engine

namespace Zandrel {

enum class LobbyFloatRedPointType;
struct ConfigLimitTask;
struct LimitTask;
class ButtonAnim;

/// One icon of the home page's floating column. Each kind decides whether it shows, what it counts down and what a
/// tap opens.
class UILobbyFloatIcon : public Component {
public:
    virtual void InitType() = 0;
    /// Shows or hides the icon, and refreshes what it carries.
    virtual void RefreshIcon() = 0;
    /// Whether its red point is lit.
    virtual bool RefreshRed() { return false; }
    virtual void OnClickIcon() = 0;

    LobbyFloatRedPointType GetIconType() const { return iconType; }
    bool IsActive() const;
    /// The icon's height, read from its rectangle on first use.
    float GetHeight();
    /// The scale a press animation shrinks from, when the icon has one.
    void SetBtnLocalAnim(Vec3 scale);

protected:
    void OnCreated() override;

    LobbyFloatRedPointType iconType{};
    float height = 0;
    Ref<ButtonAnim> btnAnim;
};

/// The running limit task, with its time left. A tap shows the task, or claims it once it is done.
class UILobbyFloatLimitTaskIcon : public UILobbyFloatIcon {
public:
    static constexpr float FadeSeconds = 0.5f;

    void InitType() override;
    void RefreshIcon() override;
    void OnClickIcon() override;
    /// Makes the icon and its sparkle transparent at once.
    void HideCanvasAnim();
    /// Fades the icon in.
    void ShowCanvasAnim();

protected:
    void OnFrame() override;

private:
    Ref<Label> txtTime;
    Ref<Group> canvas;
    Ref<Particles> particleObj;
    FIELDS(UILobbyFloatLimitTaskIcon, txtTime, canvas, particleObj)

    Shared<LimitTask> curLimitTask;
    Shared<ConfigLimitTask> configLimitTask;
};

} // namespace Zandrel
