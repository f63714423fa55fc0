/*
 * Queues the steps that open and close a phone call or a text chat. The steps of a call share the
 * interpreter's current call window: the opening step stores it, the video step reads it and the
 * closing step clears it, so the opening step has to run first. A chat keeps no such reference
 * here; its window is looked up by type when the contact is set, and hidden by name at the end.
 */
#include "game/interpreter/talk/PhoneCmds.h"

#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/interpreter/Reading.h"
#include "game/interpreter/steps/SharedSteps.h"
#include "game/reader/resources/BookResLoader.h"
#include "game/storywindows/phone/UIBookPhoneTalkWindow.h"
#include "game/storywindows/phone/UIBookPhoneTextWindow.h"

namespace Zandrel {

namespace {

/// The call rings this long before it connects, and stands this long after.
constexpr float RingSeconds = 1;
constexpr float ConnectedSeconds = 0.5f;
/// The chat stands this long before its first line.
constexpr float ChatOpenSeconds = 1;

} // namespace

// A call

std::string BookScriptCmd_PhoneCallBegin::Format() const {
    if (sceneName.empty()) return Engine::Format("*call {0} ({1})", roleName, sex);
    return Engine::Format("*call {0} ({1},scene:{2})", roleName, sex, sceneName);
}

// The scene alone decides the kind of call: an empty name queues the voice step, any other the
// video step, which relies on the window stored by the opening step.
void BookScriptCmd_PhoneCallBegin::InitCmdList() {
    AddClear();
    Add<BookSubCmdPhoneShow>(roleName, sceneName, sex);
    Add<BookSubCmdWaitForSeconds>(RingSeconds);
    if (sceneName.empty())
        Add<BookSubCmdPhoneCalledShow>();
    else
        Add<BookSubCmdPhoneRoleShow>();
    Add<BookSubCmdWaitForSeconds>(ConnectedSeconds);
}

// A voice call needs one resource, the caller's face. A video call needs three, since the role and
// the background are drawn as well.
List<BookResListBuilder::Info> BookScriptCmd_PhoneCallBegin::FetchResInfos() {
    BookResLoader& resources = Reading::Resources();
    List<BookResListBuilder::Info> needs{
        Reading::Need(EStoryResType::IconFace, resources.IconFaceResName(roleName, sex))};
    if (!sceneName.empty()) {
        needs.push_back(Reading::Need(EStoryResType::Role, resources.RoleResName(roleName)));
        needs.push_back(Reading::Need(EStoryResType::Scene, resources.BgResName(sceneName)));
    }
    return needs;
}

void BookScriptCmd_PhoneCallBegin::CheckResExist() {
    bool isDefaultIcon = false;
    Reading::Resources().LoadIconFace(roleName, isDefaultIcon, "female");
    if (isDefaultIcon) LogError("face not found:" + roleName);
}

void BookScriptCmd_PhoneCallEnd::InitCmdList() {
    Add<BookSubCmdHideWindow>(StoryWindow::PhoneTalk);
    Add<BookSubCmdPhoneHide>();
}

// Without a window the current call stays as it was, and the later steps of the call work on that.
void BookSubCmdPhoneShow::Do() {
    const auto window = Reading::Window<UIBookPhoneTalkWindow>();
    if (!window) return;
    window->SetPhoneData(mRoleName, mSceneName, mSex);
    window->Show();
    Interpreter().curPhoneWindow = window;
}

void BookSubCmdPhoneRoleShow::Do() {
    if (const Ref<UIBookPhoneTalkWindow> call = Interpreter().curPhoneWindow) call->SetVideoPhone();
}

void BookSubCmdPhoneRoleShow::ImmediateDo() {
    if (const Ref<UIBookPhoneTalkWindow> call = Interpreter().curPhoneWindow) call->SetVideoPhoneImmediate();
}

// The local reference is taken before the shared one is cleared, because both removals still need
// the window. With no current call this does nothing, so ending a call twice is harmless.
void BookSubCmdPhoneHide::Do() {
    BookScriptCmdMgr& interpreter = Interpreter();
    const Ref<UIBookPhoneTalkWindow> call = interpreter.curPhoneWindow;
    if (!call) return;
    interpreter.curPhoneWindow = nullptr;
    interpreter.RemoveWindow(call);
    if (UI::Get()) UI::Get()->RemoveWindow(call);
}

// A chat

std::string BookScriptCmd_PhoneTextBegin::Format() const {
    return Engine::Format("*text {0} ({1})", roleName, sex);
}

void BookScriptCmd_PhoneTextBegin::InitCmdList() {
    AddClear();
    Add<BookSubCmdShowWindow>(StoryWindow::PhoneText);
    Add<BookSubCmdWaitForSeconds>(ChatOpenSeconds);
}

void BookScriptCmd_PhoneTextBegin::Begin() {
    BookScriptWaitingCmd::Begin();
    if (const auto chat = Reading::Window<UIBookPhoneTextWindow>()) chat->SetProperty(roleName, sex);
}

std::optional<BookResListBuilder::Info> BookScriptCmd_PhoneTextBegin::FetchResInfo() {
    return Reading::Need(EStoryResType::IconFace, Reading::Resources().IconFaceResName(roleName, sex));
}

// Unlike the end of a call, this only hides the window and does not remove it.
void BookScriptCmd_PhoneTextEnd::InitCmdList() {
    Add<BookSubCmdHideWindow>(StoryWindow::PhoneText);
}

} // namespace Zandrel
