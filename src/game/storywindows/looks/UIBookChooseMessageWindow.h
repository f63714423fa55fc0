#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Label;
class SkeletonGraphic;
} // namespace Engine

namespace Zandrel {

enum class EAvatar;

/// The banner that confirms the main role's new face, hair or outfit after an avatar choice. It takes no input.
///
/// An avatar choice block for the main role shows it after the choice window has closed, the show step waiting on
/// `IsShowAnimationPlaying`, and its next step hides it; `IsHideAnimationPlaying` stays true, so that step waits its
/// full limit first. The message comes from the current command when the show has finished, or from `SetProperty`.
class UIBookChooseMessageWindow : public UIWindow {
public:
    static constexpr float m_fAnimTime = 2.46f;
    static constexpr std::string_view m_sPrefix = "^text";

    /// The text key for a chosen kind of part; empty for the kinds that have none.
    static std::string_view MessageKey(EAvatar type);

    void SetProperty(const std::string& key);
    void PlayShowAnimation() override;
    bool IsShowAnimationPlaying() override { return mIsShowAnimationPlaying; }
    bool IsHideAnimationPlaying() override { return mIsHideAnimationPlaying; }
    void EndCallBack();
    void Hide() override;

    std::string GetMessage() const;

protected:
    void OnShowFinished() override;
    void OnHideFinished() override;

private:
    Ref<Node> animTip;
    Ref<Label> textMsg;
    Ref<SkeletonGraphic> spineTip;
    FIELDS(UIBookChooseMessageWindow, animTip, textMsg, spineTip)

    bool mSetFromProperty = false;
    bool mIsShowAnimationPlaying = true;
    bool mIsHideAnimationPlaying = true;
    DelayHandle m_end;
};

} // namespace Zandrel
