/*
 * Writes the marker lines of a choice block back as script text and carries out those that act
 * when the reading reaches them. The condition and search markers act on the block that follows:
 * each leaves itself with the interpreter as the option type command. The timed, feedback and
 * completed-search markers speak straight to their window and do nothing when there is none. The
 * phone steps pass a block's options to the chat or call window and hide them again.
 */
#include "game/interpreter/choices/ChoiceMarkerCmds.h"

#include "game/interpreter/Reading.h"
#include "game/interpreter/choices/OptionCmds.h"
#include "game/interpreter/choices/OptionSteps.h"
#include "game/storywindows/choices/UIBookOptionFeedBackWindow.h"
#include "game/storywindows/choices/UIBookOptionWindow.h"
#include "game/storywindows/choices/UIStorySearchWindow.h"
#include "game/storywindows/phone/UIBookPhoneTalkWindow.h"
#include "game/storywindows/phone/UIBookPhoneTextWindow.h"

namespace Zandrel {

namespace {

// The manager set on the command comes first; the reading's own serves a command that has none.
BookScriptCmdMgr& Interpreter(const BookScriptCmd& cmd) {
    if (cmd.cmdMgr) return *cmd.cmdMgr.Get();
    return Reading::Interpreter();
}

template <class Window>
void AddOptions(const List<Shared<BookScriptCmd>>& cmds) {
    const auto window = Reading::Window<Window>();
    if (!window) return;
    // An entry that is not an option fails the cast and is passed over; the rest keep their order.
    for (const auto& cmd : cmds)
        if (const auto option = cmd.As<BookScriptCmd_SelectBranchOption>()) window->AddOption(option);
}

} // namespace

std::string BookScriptCmd_SwitchModuleBegin::Format() const {
    // A block named "door" is written "#door".
    return Engine::Format("#{0}", optionName);
}

std::string BookScriptCmd_SwitchModuleFlag::Format() const {
    return Strings::ToUpper(option);
}

std::string BookScriptCmd_SwitchModuleEnd::Format() const {
    return "***";
}

std::string BookScriptCmd_TimeOption::Format() const {
    return Engine::Format("*Time {0}(Default:{1})", time, defaultOption);
}

void BookScriptCmd_TimeOption::Begin() {
    BookScriptCmd::Begin();
    if (const auto window = Reading::Window<UIBookOptionWindow>()) window->SetTimedOption(time, defaultOption);
}

std::string BookScriptCmd_OptionFeedBack::Format() const {
    // Style "icon", attribute "x" and message "Well done" give "* optionFB * icon(x) : Well done".
    return "* optionFB * " + fbType + "(" + attr + ") : " + msg;
}

void BookScriptCmd_OptionFeedBack::Begin() {
    BookScriptWaitingCmd::Begin();
    if (const auto window = Reading::Window<UIBookOptionFeedBackWindow>()) window->ShowWindow(fbType, msg, attr);
}

std::string BookScriptCmd_Condition::Format() const {
    return "*Condition";
}

void BookScriptCmd_Condition::Begin() {
    BookScriptCmd::Begin();
    Interpreter(*this).SetOptionTypeCmd(shared_from_this());
}

std::string BookScriptCmd_Searching::Format() const {
    return "*Searching";
}

void BookScriptCmd_Searching::Begin() {
    BookScriptWaitingCmd::Begin();
    Interpreter(*this).SetOptionTypeCmd(shared_from_this());
}

std::string BookScriptCmd_SearchCompleted::Format() const {
    return Engine::Format("*{0} Completed", name);
}

// The name is lowered on its way to the window, so "Key" and "KEY" mark the same item.
void BookScriptCmd_SearchCompleted::Begin() {
    BookScriptCmd::Begin();
    // The window keeps its list while it lives; one not yet made has nothing to pass over.
    if (const auto window = Reading::LoadedWindow<UIStorySearchWindow>()) window->SetCompleted(Strings::ToLower(name));
}

// In a chat or a call

void BookSubCmdTextOptionShow::Do() {
    AddOptions<UIBookPhoneTextWindow>(mCmds);
}

void BookSubCmdTextOptionHide::Do() {
    if (const auto window = Reading::Window<UIBookPhoneTextWindow>()) window->HideOption();
}

void BookSubCmdPhoneTalkOptionShow::Do() {
    AddOptions<UIBookPhoneTalkWindow>(mCmds);
}

void BookSubCmdPhoneTalkOptionHide::Do() {
    if (const auto window = Reading::Window<UIBookPhoneTalkWindow>()) window->HideOption();
}

} // namespace Zandrel
