#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

/// A system line of the story, on a board that fades in, stays while the story pauses, and fades out.
class UIBookMessageWindow : public UIWindow {
public:
    static constexpr float m_fAnimTime = 0.3f;

    /// Puts in the counts of collected entries that the text asks for.
    void SetProperty(const std::string& msg);

    void PlayShowAnimation() override;
    bool IsShowAnimationPlaying() override { return mIsShowAnimationPlaying; }
    void PlayHideAnimation() override;
    bool IsHideAnimationPlaying() override { return mIsHideAnimationPlaying; }

protected:
    void OnActivated() override;

private:
    Ref<Label> textMsg;
    OptionalRef<Node> ImageObj;
    FIELDS(UIBookMessageWindow, textMsg, ImageObj)

    bool mIsShowAnimationPlaying = true;
    bool mIsHideAnimationPlaying = true;
    DelayHandle m_reveal;
};

} // namespace Zandrel
