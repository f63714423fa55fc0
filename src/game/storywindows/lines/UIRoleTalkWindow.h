#pragma once

#include "game/storywindows/lines/UIRoleTalkDialog.h"
#include "game/ui/UIWindow.h"

namespace Zandrel {

class BookScriptCmd_RoleTalk;

/// One spoken line of a role, on a speech board over the stage.
///
/// The role-talk command binds itself with `SetCmd`; the interpreter's show step then calls `PlayShowAnimation` and
/// waits while `IsShowAnimationPlaying`. A tap on the screen first finishes the typing (`StopShowAnim`, through the tap
/// catcher), and only then moves the story on. Lines of one speaker and kind in a row only resize the board.
class UIRoleTalkWindow : public UIWindow {
public:
    static constexpr float BGBOARD_MIN_H = 280;
    static constexpr float TEXT_MSG_DISTANCE = 226;
    static constexpr float TEXT_MSG_MAX_H = 300;

    /// The camera's close-up moves the board and the choices by this much; 0 on screens shorter than 16:9.
    static void SetOffset(float offsetY);
    static float GetOffset() { return mfOffsetY; }

    void SetCmd(Shared<BookScriptCmd_RoleTalk> cmd);
    /// Shows the bound command's line; nothing when none is bound.
    void PlayShowAnimation() override;
    bool IsShowAnimationPlaying() override { return mShowAnimationPlaying; }
    void PlayHideAnimation() override;
    bool IsHideAnimationPlaying() override;
    void Hide() override;

    void SetProperty(EDialog dialogType, const std::string& msg, const std::string& msg2, const std::string& role,
                     const std::string& anim2, float speed);
    void SetContent(const Ref<UIRoleTalkDialog>& dialog);
    /// Whether the speaker is a main player, whose board stands on the left.
    bool IsLeft() const;
    /// Sizes the text and gives the board's height; sets `mOptionHeight`.
    float SetHeight(const Ref<UIRoleTalkDialog>& dialog, const std::string& msg);
    void ChangeBattlepass();
    void CheckCollectWindow();
    void PlayShowAnim();
    /// Finishes the typing at once. False when nothing was typing.
    bool StopShowAnim();
    Ref<UIRoleTalkDialog> GetCurDialog() const { return mCurDialog; }

    /// What the choice window gives its buttons while this window shows.
    float mOptionHeight = 0;
    OptionalRef<Node> countDownPos;

    const std::string& RoleName() const { return mRoleName; }
    const std::string& Message() const { return mMsg; }

protected:
    void OnCreated() override;

private:
    static inline float mfOffsetY = 0;
    static constexpr Vec2 mDialogPos{-20, -111};
    static constexpr auto mShoutShakeAnim = "dialog_shout_shake";

    OptionalRef<Node> roleBG, roleImg;
    List<Ref<UIRoleTalkDialog>> dialogs;
    FIELDS(UIRoleTalkWindow, countDownPos, roleBG, roleImg, dialogs)

    std::string mRoleName;
    std::string mMsg;
    Ref<UIRoleTalkDialog> mCurDialog;
    float mSpeed = 0;
    Shared<BookScriptCmd_RoleTalk> mCmd;
    bool isNeedShowBoardAnim = true;
    bool mShowAnimationPlaying = true;
};

} // namespace Zandrel
