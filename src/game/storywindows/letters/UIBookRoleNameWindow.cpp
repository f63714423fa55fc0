/*
 * Asks the reader for a name and hands it to the story. One of the two property methods must run
 * first: it prepares the field and sets the flags that decide which kind of name will be written.
 * The OK button and submitting the field both lead to OnOK, which stores the name and then
 * continues the script. The show and hide methods fade the window and keep the flags that tell
 * when each fade is over, while focus on the field moves the board.
 */
#include "game/storywindows/letters/UIBookRoleNameWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Input.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "game/config/Texts.h"
#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/roles/Actor.h"
#include "game/reader/roles/BookRoleMgr.h"
#include "game/reader/state/DataStoryRole.h"
#include "game/reader/state/StoryDataMgr.h"

namespace Zandrel {

REGISTER_COMPONENT(UIBookRoleNameWindow)

void UIBookRoleNameWindow::OnCreated() {
    UIWindow::OnCreated();
    btnOK->onClick.Add(this, &UIBookRoleNameWindow::OnOK);
    inputName->onFocusChange.Add(this, [this](bool focused) { focused ? OnSelectInput() : OnNotSelectInput(); });
    inputName->onSubmit.Add(this, [this](const std::string&) { OnOK(); });
}

void UIBookRoleNameWindow::OnShowFinished() {
    UIWindow::OnShowFinished();
    m_confirmed = false;
}

void UIBookRoleNameWindow::SetProperty(const std::string& roleName, const std::string& msg,
                                       const std::string& defaultName, bool isLastName) {
    mRoleName = roleName;
    mDefaultName = defaultName;
    placeHolderName->SetText(defaultName);
    // The field's own placeholder is blanked, because the separate label shows the default in its
    // place.
    inputName->SetPlaceholder("");
    inputName->SetTextWithoutNotify("");
    textMsg->SetText(msg);
    textKind->SetText(Text(isLastName ? "^text_story_name_last" : "^text_story_name_first"));
    mIsLastName = isLastName;
    mIsCountryName = false;
    // Cleared here as well as when a showing finishes, so OK works again as soon as a new name is
    // asked for.
    m_confirmed = false;
}

void UIBookRoleNameWindow::SetCountryProperty(const std::string& msg, const std::string& defaultName) {
    mRoleName = BookContext::Current().GetMainPlayer();
    mDefaultName = defaultName;
    inputName->SetTextWithoutNotify(defaultName);
    placeHolderName->SetText(defaultName);
    textMsg->SetText(msg);
    textKind->SetText(Text("^text_story_name_country"));
    mIsLastName = false;
    mIsCountryName = true;
    m_confirmed = false;
}

std::string UIBookRoleNameWindow::ChosenName() const {
    // An emptied country field stands for the default country, not for whatever the placeholder shows.
    if (!inputName->Text().empty()) return inputName->Text();
    return mIsCountryName ? mDefaultName : placeHolderName->Text();
}

void UIBookRoleNameWindow::OnOK() {
    // A second press during the fade would leave a spare tap that skips the next line.
    if (m_confirmed) return;
    m_confirmed = true;
    const std::string name = ChosenName();
    // One choice serves both the actor and the story's role, so the name lands in the same field
    // of each. With mIsLastName set, only the last name changes; otherwise the country flag
    // decides between the country and the nickname.
    const auto store = [&](std::string& nick, std::string& last, std::string& country) {
        (mIsLastName ? last : mIsCountryName ? country : nick) = name;
    };
    const auto reader = BookReaderMgr::Get();
    if (reader && reader->roleMgr)
        if (const Ref<Actor> actor = reader->roleMgr->FindRole(mRoleName))
            store(actor->nickName, actor->lastName, actor->countryName);
    if (const auto story = BookContext::Current().storyData)
        if (const auto role = story->GetRole(mRoleName)) store(role->nickName, role->lastName, role->countryName);
    // This comes last, so that the commands that follow find the new name already stored.
    if (const auto cmds = BookScriptCmdMgr::Current()) cmds->Continue();
}

void UIBookRoleNameWindow::OnSelectInput() {
    Tweens::MoveY(objBoard, BoardUpY, BoardMoveTime);
}

void UIBookRoleNameWindow::OnNotSelectInput() {
    Tweens::MoveY(objBoard, BoardDownY, BoardMoveTime);
}

void UIBookRoleNameWindow::PlayShowAnimation() {
    // The flag goes up before the fade starts, so a caller that asks straight away already sees it
    // running. An earlier fade is stopped first, since both would drive the same alpha.
    mIsShowAnimationPlaying = true;
    Tweens::Kill(fade);
    fade->SetAlpha(0);
    Tweens::Fade(fade, 1, FadeInTime).OnComplete({this, [this] { mIsShowAnimationPlaying = false; }});
}

bool UIBookRoleNameWindow::IsShowAnimationPlaying() {
    return mIsShowAnimationPlaying;
}

void UIBookRoleNameWindow::PlayHideAnimation() {
    mIsHideAnimationPlaying = true;
    UIWindow::PlayHideAnimation();
    Tweens::Kill(fade);
    Tweens::Fade(fade, 0, FadeOutTime).OnComplete({this, [this] {
                                                       // The field is emptied only after the fade, so the
                                                       // typed name does not vanish while the window can
                                                       // still be seen.
                                                       inputName->SetTextWithoutNotify("");
                                                       mIsHideAnimationPlaying = false;
                                                   }});
}

bool UIBookRoleNameWindow::IsHideAnimationPlaying() {
    return mIsHideAnimationPlaying;
}

} // namespace Zandrel
