#pragma once

#include "game/storywindows/lines/UIBookNarratorTalkDialog.h"
#include "game/ui/UIWindow.h"

namespace Zandrel {

/// Narration, typed out on a titled board: left-aligned for the narrator, centred for the top narrator.
///
/// A shout too tall for four lines is shown in two parts: the first ends in "...", and the interpreter's waiting step
/// spends the first tap on `SetSecondDialog` while `m_bNeedTwice` is set. The window stays open across consecutive
/// narration lines, which only resize the board.
class UIBookNarratorTalkWindow : public UIWindow {
public:
    static constexpr float TEXT_FOURlINE_HEIGHT = 230;

    /// Prepares a line. `split` allows a long shout to be cut in two; a line that will get no wait for a tap must not
    /// be split, or its second part would never show.
    void SetProperty(EDialog dialogType, const std::string& msg, const std::string& title, const std::string& msg2,
                     const std::string& anim2, bool alignmentMiddle, bool split = true);
    void SetShoutDialog(const Ref<UIBookNarratorTalkDialog>& board, const std::string& msg);
    void SetOptionHeight();
    void ChangeBattlepass();
    void CheckCollectWindow();
    /// Types the second part of a split line in the same board.
    void SetSecondDialog();

    void PlayShowAnimation() override;
    bool StopShowAnim();
    bool IsShowAnimationPlaying() override { return mShowAnimationPlaying; }
    void PlayHideAnimation() override;
    bool IsHideAnimationPlaying() override;

    Ref<UIBookNarratorTalkDialog> GetCurDialog() const { return mCurDialog; }
    const std::string& Message() const { return mMsg; }
    const std::string& SecondContent() const { return m_sSecondContent; }

    float mOptionHeight = 0;
    OptionalRef<Node> countDownPos;
    /// The second part of a split line is still to come.
    bool m_bNeedTwice = false;

protected:
    void OnCreated() override;

private:
    List<Ref<UIBookNarratorTalkDialog>> dialogs;
    Ref<Node> fixPos;
    FIELDS(UIBookNarratorTalkWindow, countDownPos, dialogs, fixPos)

    std::string mMsg;
    std::string mTitleName;
    Ref<UIBookNarratorTalkDialog> mCurDialog;
    std::string m_sSecondContent;
    bool isNeedShowAnim = true;
    bool mShowAnimationPlaying = true;
};

} // namespace Zandrel
