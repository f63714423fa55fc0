#pragma once

#include "game/storywindows/phone/UIBookPhoneWindow.h"

namespace Engine {
class Image;
class Label;
class TextAnimation;
} // namespace Engine

namespace Zandrel {

class Actor;
class BookScriptCmd_SelectBranchOption;
class UIPayFrameWindow;
enum class EDialog;
enum class EFaceExpress;
enum class EPhoneCallType { Voice, Video };

/// A phone call. The other party speaks on the board at the top, the player's roles on the one at the bottom; the
/// story may ask for a reply inside the phone.
///
/// The call command clears the stage, gets the window, calls `SetPhoneData`, shows it and records it as the story's
/// current call. Each line of the call other than a think line calls `SetProperty` and shows the window again (the
/// show waits while the line types), then waits for `OnClick`, which a tap on the phone gives. A choice inside the
/// call passes each option to `AddOption`; a reply's tap takes it, and the command then calls `HideOption`. The end
/// command hides the window and removes it, so every call starts afresh.
class UIBookPhoneTalkWindow : public UIBookPhoneWindow {
public:
    static constexpr float InitPosY = 80, MaxScale = 1.12f, MinBoardHeight = 186, BoardPadding = 80;
    static constexpr float OtherOptionHeight = 500, OptionGap = 70, DownLift = 100;

    void SetPhoneData(const std::string& roleName, const std::string& sceneName, const std::string& sex);
    void SetProperty(EDialog dialogType, const std::string& roleName, const std::string& msg, float speed,
                     EFaceExpress faceExpress);
    void SetContent(const std::string& msg, bool isMain, const std::string& roleName);
    void UpdateBottomHeight(bool open) override;
    void ShowThinkRole();
    void HideThinkRole();
    void SetDownAnchorPos(bool hasProp);
    bool StopShowAnim();
    bool IsShowAnimationPlaying() override;
    /// Loads the caller's phone actor of a video call.
    void InitRole(const std::string& roleName);
    void SetPhoneCallling();
    void SetVoicePhone();
    void SetVideoPhone();
    void SetVideoPhoneImmediate();

    EPhoneCallType callType = EPhoneCallType::Voice;
    /// The room that a choice window leaves for the replies.
    float mOptionHeight = OtherOptionHeight;
    static inline bool showThinkRole = false;

    bool TapsEnabled() const override;
    std::string ShownText() const;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnShowFinished() override;
    void OnHideFinished() override;

private:
    void OnTyped(const std::string& slot);

    Ref<Node> phone_call, nodeUp, nodeDown, calling1, top, dialog;
    Ref<Label> mRoleNameText, upText, downText, upName, downName;
    Ref<Image> iconFace, selfIconFace;
    FIELDS(UIBookPhoneTalkWindow, phone_call, nodeUp, nodeDown, calling1, top, dialog, mRoleNameText, upText, downText,
           upName, downName, iconFace, selfIconFace)

    Ref<Label> mCurDialog;
    Ref<Actor> curActor;
    float mSpeed = 0;
    std::string mRoleName, mSceneName;
    float mInitPosY = 0;
    /// Where the boards stand with the reply panel closed; they rise by `InitPosY` while it is open.
    float m_dialogRestY = 0;
    bool isShowAnimationPlaying = true;
};

} // namespace Zandrel
