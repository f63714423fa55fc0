#pragma once

#include "game/storywindows/lines/UIBookTalkDialog.h"

namespace Engine {
class Group;
} // namespace Engine

namespace Zandrel {

/// A narration board: a title line over the text, and a height that the text decides.
class UIBookNarratorTalkDialog : public UIBookTalkDialog {
public:
    /// The rim that the template puts round the text: 150 above it for the title and the ornament, 72 below.
    static constexpr float BG_HEIGHT_ADD = 222;
    /// The rim and one line: a short line gets a snug board, not one with an empty band under it.
    static constexpr float BG_HEIGHT_MIN = 285;
    /// The height of a board while it opens.
    static constexpr float OpeningHeight = 300;

    /// Fills the text and the title, and measures the height the board needs. `alignment` centres the text.
    void SetContent(const std::string& msg, const std::string& title, bool alignment);
    float GetTmpHeight() const { return tempDialogHeight; }
    void ResetBoadAnim();
    void ShowAnim(Action<> cb);
    void PlayBoadHeightAnim(Action<> cb);
    void HideAnim();

    Ref<Label> txtTitle;
    Ref<Node> rectDialog;
    OptionalRef<Group> canvasGroup;
    OptionalRef<Node> imgBG2;
    FIELDS(UIBookNarratorTalkDialog, txtTitle, rectDialog, canvasGroup, imgBG2)

    bool mShowAnimationPlaying = true;
    bool mHideAnimationPlaying = true;
    float tempDialogHeight = BG_HEIGHT_MIN;

private:
    void SetBoardHeight(float height);
};

} // namespace Zandrel
