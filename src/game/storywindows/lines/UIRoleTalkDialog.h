#pragma once

#include "game/storywindows/lines/UIBookTalkDialog.h"

namespace Engine {
class Animator;
class Group;
} // namespace Engine

namespace Zandrel {

/// The speech board of a role: a name plate on the speaker's side and a board whose height follows the text.
class UIRoleTalkDialog : public UIBookTalkDialog {
public:
    /// The board's height while it is closed.
    static constexpr float ClosedHeight = 240;

    /// Closed and transparent, the text hidden.
    void ResetBoadAnim();
    /// Opens the board to `height`, then shows the text and calls `cb`. Without both backgrounds and the fade group it
    /// does nothing, and `cb` never runs.
    void PlayBoadShowAnim(float height, Action<> cb);
    /// Grows or shrinks an open board to `height`, then calls `cb`; at once when it already has it.
    void PlayBoadHeightAnim(float height, Action<> cb);
    /// Closes the board; `mHideAnimationPlaying` until it has.
    void HideAnim();
    /// The pose at rest, for the board's clips.
    void AnimReset();

    Ref<Label> roleNameLeft, roleNameRight;
    Ref<Node> imageLeft, imageRight;
    Ref<Node> board;
    Ref<Node> fixPos;
    OptionalRef<Animator> animator;
    OptionalRef<Group> canvasGroup;
    OptionalRef<Node> imgBG1, imgBG2;
    FIELDS(UIRoleTalkDialog, roleNameLeft, roleNameRight, imageLeft, imageRight, board, fixPos, animator, canvasGroup,
           imgBG1, imgBG2)

    bool mHideAnimationPlaying = true;

private:
    void SetBoardHeight(float height);
};

/// The two thought dots of the think board: they appear, and then idle again every `mIdleGap` seconds.
class UIRoleTalkThinkAnim : public Component {
public:
    static constexpr auto anim_show_anim = "os_appear";
    static constexpr auto anim_idle_anim = "os_idle";
    static constexpr float mIdleGap = 0.8f;

    OptionalRef<Animator> animThink;
    Ref<Node> imgCircle1, imgCircle2;
    FIELDS(UIRoleTalkThinkAnim, animThink, imgCircle1, imgCircle2)

    bool IsPlaying() const { return isPlayAnim; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;

private:
    float i_time = 0;
    bool isPlayAnim = false;
    /// 0 while the appearing is to come, 1 while idling.
    int animState = 0;
};

} // namespace Zandrel
