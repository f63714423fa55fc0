#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Group;
class Input;
class Label;
} // namespace Engine

namespace Zandrel {

/// Lets the reader name a role in the middle of a chapter: a first name, a last name, or the main player's country.
/// The name goes into the actor on stage, if any, and into the story's record of the role, which is saved.
///
/// A naming command hides the story's windows, calls `SetProperty` (or `SetCountryProperty`), shows the window and
/// waits; `OnOK` stores the name and continues the story once per showing, and the command then hides the window.
/// The command learns it closed from `IsHideAnimationPlaying`.
class UIBookRoleNameWindow : public UIWindow {
public:
    static constexpr float FadeInTime = 0.5f, FadeOutTime = 0.3f, BoardMoveTime = 0.3f;
    static constexpr float BoardUpY = 244, BoardDownY = 150;

    /// The default shows as the placeholder and is taken when the field is left empty.
    void SetProperty(const std::string& roleName, const std::string& msg, const std::string& defaultName,
                     bool isLastName);
    /// The field starts with the default, which is also taken when the field is emptied.
    void SetCountryProperty(const std::string& msg, const std::string& defaultName);
    void OnOK();
    void OnSelectInput();
    void OnNotSelectInput();

    void PlayShowAnimation() override;
    bool IsShowAnimationPlaying() override;
    void PlayHideAnimation() override;
    bool IsHideAnimationPlaying() override;

    /// The name that OK would store.
    std::string ChosenName() const;

protected:
    void OnCreated() override;
    void OnShowFinished() override;

private:
    Ref<Input> inputName;
    Ref<Label> placeHolderName, textMsg, textKind;
    Ref<Node> objBoard;
    Ref<Button> btnOK;
    Ref<Group> fade;
    FIELDS(UIBookRoleNameWindow, inputName, placeHolderName, textMsg, textKind, objBoard, btnOK, fade)

    std::string mRoleName;
    std::string mDefaultName;
    bool mIsLastName = false;
    bool mIsCountryName = false;
    bool mIsShowAnimationPlaying = true;
    bool mIsHideAnimationPlaying = true;
    /// OK has stored a name and continued the story during this showing.
    bool m_confirmed = false;
};

} // namespace Zandrel
