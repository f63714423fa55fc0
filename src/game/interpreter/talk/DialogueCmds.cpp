/*
 * Carries the lines that address the player: a role's talk, narration, messages, naming questions
 * and the preface. `Begin` first has the base build the steps through `InitCmdList`, and then
 * hands the text to the window. The steps depend on the moment: whether a call or chat is open in
 * `cmdMgr`, who is on stage, and which command comes next. When a choice follows, talk and
 * narration can leave out the wait for a tap so that the options come up with the line. Talk or
 * narration whose condition fails gets neither steps nor text.
 */
#include "game/interpreter/talk/DialogueCmds.h"

#include "game/interpreter/Reading.h"
#include "game/interpreter/stage/CameraSteps.h"
#include "game/interpreter/steps/SharedSteps.h"
#include "game/interpreter/talk/ActorSteps.h"
#include "game/kernel/LogicMgr.h"
#include "game/reader/BookHelperLogic.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/resources/BookResLoader.h"
#include "game/reader/roles/Actor.h"
#include "game/reader/roles/BookRoleMgr.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/script/BookScriptCmdPropertyList.h"
#include "game/script/TokenMatch.h"
#include "game/storywindows/letters/UIBookRoleNameWindow.h"
#include "game/storywindows/lines/UIBookMessageWindow.h"
#include "game/storywindows/lines/UIBookNarratorTalkWindow.h"
#include "game/storywindows/lines/UIRoleTalkWindow.h"

namespace Zandrel {

namespace {

/// Seconds that a message stays up.
constexpr float MessageSeconds = 2;
/// Seconds over which the stage comes back to the middle before narration.
constexpr float RecentreSeconds = 0.47f;
// Values of `number2` on a role's line: `[1]` adds the role to the main players, `[2]` takes it
// out, and other numbers change nothing.
constexpr int MakesMainPlayer = 1;
constexpr int EndsMainPlayer = 2;

using EWindowType = UIWindow::EWindowType;

/// What takes the place of a line on screen.
List<ECmdType> KindsThatReplaceALine() {
    using enum ECmdType;
    return {Narrator, RoleTalk, Naming, Message, SwitchModuleAvatar};
}

// A command that has no manager counts as being outside any call.
bool IsCallOpen(const BookScriptCmd& cmd) {
    return cmd.cmdMgr && cmd.cmdMgr->curPhoneWindow;
}

bool IsChatOpen(const BookScriptCmd& cmd) {
    return cmd.cmdMgr && cmd.cmdMgr->curTextWindow;
}

bool IsShown(std::string_view windowName) {
    return UI::Get() && UI::IsWindowVisible(UI::Get()->FindWindow(windowName));
}

// The properties follow the text after one space; without a list the line stays as it is.
std::string WithProperties(std::string line, const Shared<BookScriptCmdPropertyList>& properties) {
    if (properties) line += " " + properties->ToString();
    return line;
}

/// A question that no window can ask is not asked: the player would have nothing to answer with, nor to tap.
bool CanAsk(std::string_view windowName) {
    return UI::Get() && UI::Get()->GetWindow(windowName);
}

/// A shout too long for the board is split only where a tap can show its second part.
bool WaitsForATap(const BookScriptWaitingCmd& cmd) {
    // Looks through the steps already built, so it gives a true answer only after the base's
    // `Begin`.
    return cmd.GetSubCmds().Any([](const Shared<BookSubCmd>& step) { return step->IsWaitingCmd(); });
}

/// "normal" is left out of a line.
std::string KindMark(EDialog dialog, std::string_view before, std::string_view after = {}) {
    // With "*" before it, `think` becomes `*think`, while `normal` gives an empty string without
    // the marks around it.
    return dialog == EDialog::normal ? std::string() : Concat(before, EnumName(dialog), after);
}

} // namespace

// A role's line

BookScriptCmd_RoleTalk::BookScriptCmd_RoleTalk() {
    mExcludeCmdTypeList = KindsThatReplaceALine();
}

// A role Mia with the face `happy`, speed 2, `number2` 1 and the kind `think` gives
// `Mia(happy,2)[1]*think: ` and then the text. With an idle face the start is `Mia(,2)`: the comma
// keeps the speed in second place.
std::string BookScriptCmd_RoleTalk::Format() const {
    std::string line = role;
    const bool hasFace = faceExpress != EFaceExpress::idle;
    if (hasFace && speed != 0)
        line += Engine::Format("({0},{1})", EnumName(faceExpress), speed);
    else if (hasFace)
        line += Engine::Format("({0})", EnumName(faceExpress));
    else if (speed != 0)
        line += Engine::Format("(,{0})", speed);
    if (number2 != 0) line += Engine::Format("[{0}]", number2);
    line += KindMark(dialog, "*");
    return WithProperties(line + ": " + msg, propertyList);
}

void BookScriptCmd_RoleTalk::Begin() {
    // Done before the base builds the steps, because `InitCmdList` asks the reader whether the
    // player has changed. The change comes ahead of the condition too, so it holds even for a line
    // that is not shown. The reader is given the name in lower case; the actor is loaded under the
    // name as written.
    if (number2 == MakesMainPlayer) Reading::Reader().AddMainPlayer(Strings::ToLower(role));
    if (number2 == EndsMainPlayer) Reading::Reader().RemoveMainPlayer(Strings::ToLower(role));
    BookScriptWaitingCmd::Begin();
    // `InitCmdList` makes the same test and queues nothing; this one keeps the text off the board
    // as well.
    if (!Reading::ConditionHolds(propertyList)) return;
    if (IsCallOpen(*this) && dialog != EDialog::think) {
        // TODO(storywindows): cmdMgr->curPhoneWindow->SetProperty(dialog, role, msg, speed, faceExpress);
        return;
    }
    if (IsChatOpen(*this) && dialog != EDialog::think) {
        // TODO(storywindows): cmdMgr->curTextWindow->AddText(role, msg);
        return;
    }
    // Reached by lines spoken on stage and by thoughts during a call or chat. The board gets the
    // command itself, so the command must already be held by a shared pointer for
    // `shared_from_this` to work.
    if (const auto board = Reading::Window<UIRoleTalkWindow>())
        board->SetCmd(Shared<BookScriptCmd>(shared_from_this()).As<BookScriptCmd_RoleTalk>());
}

void BookScriptCmd_RoleTalk::InitCmdList() {
    // Either reason leaves the line without steps, but they are not alike: when a model command
    // follows, `Begin` still hands the text to the board. Past the condition, `cmdMgr` has to be
    // set.
    if (!Reading::ConditionHolds(propertyList) || cmdMgr->IsNextModelCmd()) return;
    // A thought is played on stage even during a call or chat; any other line needs both to be
    // closed.
    const bool isOnStage = dialog == EDialog::think || (!IsCallOpen(*this) && !IsChatOpen(*this));
    if (!isOnStage) {
        // TODO(storywindows): the open call's or chat's HideThinkRole().
        Add<BookSubCmdHideWindowSpecial>(List<EWindowType>{EWindowType::RoleTalk, EWindowType::Narrator}, false);
        AddClearActor();
        // Should both be open, the call's window is the one shown.
        Add<BookSubCmdShowWindow>(IsCallOpen(*this) ? StoryWindow::PhoneTalk : StoryWindow::PhoneText);
    } else {
        const Ref<Actor> actor = Reading::Roles().curRole();
        // With an actor on stage, it is cleared for another role, for an actor in the middle, or
        // when the reader reports a changed player. The same role speaking again from its side
        // therefore keeps its place and its board. With nobody on stage, a visible call or chat
        // window prevents the clearing, so a thought leaves it in view.
        const bool isCleared = actor ? actor->roleName != role || actor->scenePos == EScenePos::middle ||
                                           Reading::Reader().IsPlayerChanged(Strings::ToLower(role))
                                     : !IsShown(StoryWindow::PhoneText) && !IsShown(StoryWindow::PhoneTalk);
        if (isCleared) AddClear();
        // The order matters: the actor is loaded unseen, then brought on, and only then given its
        // face, which plays only for the actor on stage. The board comes last, once the cameras
        // have arrived.
        Add<BookSubCmdLoadRole>(role, false);
        Add<BookSubCmdActorMotionShow>(false, dialog == EDialog::think, false);
        Add<BookSubCmdPlayFaceAnim>(role, faceExpress, true);
        Add<BookSubCmdShowWindow>(StoryWindow::RoleTalk);
    }
    // A choice that follows comes up under the line.
    if (!cmdMgr->IsNextSelectBranchCmd(*this)) AddWaitingComplete();
}

// Does nothing: a line that is passed over loads no actor and opens no board.
void BookScriptCmd_RoleTalk::ImmediateDo() {}

List<BookResListBuilder::Info> BookScriptCmd_RoleTalk::FetchResInfos() {
    const BookReaderMgr& reader = Reading::Reader();
    const BookResLoader& resources = Reading::Resources();
    if (reader.IsStaticRoleBook()) {
        List<BookResListBuilder::Info> infos =
            Reading::NeedAll(EStoryResType::Role, resources.StaticRoleResName(role, EAvatar::outfit, 1));
        infos.Append(Reading::NeedAll(EStoryResType::Role, resources.StaticRoleResName(role, EAvatar::hair, 1)));
        return infos;
    }
    if (role.empty() || reader.IsUnknownPlayer(role)) return {};
    return {Reading::Need(EStoryResType::Role, resources.RoleResName(role))};
}

void BookScriptCmd_RoleTalk::CheckResExist() {
    // Tests by loading the actor itself, not by looking for its file.
    if (!Reading::Roles().LoadActor(role, false)) LogError("role not found:" + Reading::Resources().RoleResName(role));
}

// Narration

BookScriptCmd_Narrator::BookScriptCmd_Narrator() {
    mExcludeCmdTypeList = KindsThatReplaceALine();
}

std::string BookScriptCmd_Narrator::Format() const {
    std::string line = "Narrator";
    line += isAnd ? "*and " + KindMark(dialog, "", ":") : KindMark(dialog, "*");
    line += ": ";
    // The title `Night` with the text `It rains` gives `Narrator: Night | It rains`; without a
    // title the bar is left out too.
    if (title != NoTitle) line += title + " | ";
    return WithProperties(line + msg, propertyList);
}

void BookScriptCmd_Narrator::Begin() {
    // Has to come first, as `WaitsForATap` below searches the steps that this call builds.
    BookScriptWaitingCmd::Begin();
    if (!Reading::ConditionHolds(propertyList)) return;
    if (const auto board = Reading::Window<UIBookNarratorTalkWindow>())
        board->SetProperty(dialog, msg, title, msg2, textAnim2, false, WaitsForATap(*this));
}

void BookScriptCmd_Narrator::InitCmdList() {
    if (!Reading::ConditionHolds(propertyList)) return;
    if (!IsCallOpen(*this) && !IsChatOpen(*this)) {
        // With `true` the types listed are those that stay: a narration board already up is kept
        // for the new text and other opened windows go.
        Add<BookSubCmdHideWindowSpecial>(List<EWindowType>{EWindowType::Narrator}, true);
        AddClearActor();
    } else {
        // Here the phone windows stay and an earlier narration board goes, as its type is not in
        // the list.
        Add<BookSubCmdHideWindowSpecial>(List<EWindowType>{EWindowType::PhoneTalk, EWindowType::PhoneText}, true);
    }
    Add<BookSubCmdSceneCameraMoveMiddle>(RecentreSeconds);
    Add<BookSubCmdShowWindow>(StoryWindow::NarratorTalk);
    // Two narrations in a row share one board on stage: the first sees the second coming and skips
    // its hide, and the second keeps that window type when it clears the others.
    const ECmdType next = cmdMgr->GetNextCmdTpye();
    // In a call or a chat the narration goes, tapped, before the options come.
    if (cmdMgr->IsNextSelectBranchCmd(*this) && !IsCallOpen(*this) && !IsChatOpen(*this)) return;
    AddWaitingComplete();
    // Narration that goes on keeps its board.
    if (next != ECmdType::NarratorTop && next != ECmdType::Narrator)
        Add<BookSubCmdHideWindow>(StoryWindow::NarratorTalk);
}

void BookScriptCmd_Narrator::ImmediateDo() {}

std::string BookScriptCmd_NarratorTop::Format() const {
    return Engine::Format("Narrator*Top {0}: {1} | {2}", EnumName(dialog), title, msg);
}

// Uses the same board and the same values as plain narration, apart from the `true` that marks the
// top form. No condition is tested here or in the steps.
void BookScriptCmd_NarratorTop::Begin() {
    BookScriptWaitingCmd::Begin();
    if (const auto board = Reading::Window<UIBookNarratorTalkWindow>())
        board->SetProperty(dialog, msg, title, msg2, textAnim2, true, WaitsForATap(*this));
}

// Differs from plain narration in two ways: a choice that follows drops the wait and the hide
// during a call or chat too, and after a tap the board is hidden even if more narration comes.
void BookScriptCmd_NarratorTop::InitCmdList() {
    if (!IsCallOpen(*this) && !IsChatOpen(*this))
        AddClear();
    else
        Add<BookSubCmdHideWindowSpecial>(List<EWindowType>{EWindowType::PhoneTalk, EWindowType::PhoneText}, true);
    Add<BookSubCmdShowWindow>(StoryWindow::NarratorTalk);
    if (cmdMgr->IsNextSelectBranchCmd(*this)) return;
    AddWaitingComplete();
    Add<BookSubCmdHideWindow>(StoryWindow::NarratorTalk);
}

void BookScriptCmd_NarratorTop::ImmediateDo() {}

std::string BookScriptCmd_Message::Format() const {
    return Engine::Format("Message: {0}", msg);
}

void BookScriptCmd_Message::Begin() {
    BookScriptWaitingCmd::Begin();
    if (const auto board = Reading::Window<UIBookMessageWindow>()) board->SetProperty(msg);
}

// Goes by time, not by a tap. Showing takes at most 1.5 s, the message stays 2 s and hiding takes
// at most 1 s, so about 4.5 s at the longest once the screen is cleared.
void BookScriptCmd_Message::InitCmdList() {
    AddClear();
    Add<BookSubCmdShowWindow>(StoryWindow::Message);
    Add<BookSubCmdWaitForSeconds>(MessageSeconds);
    Add<BookSubCmdHideWindow>(StoryWindow::Message);
}

// Names

std::string BookScriptCmd_Name::Format() const {
    return Engine::Format("*{0} name {1}", roleName, name);
}

void BookScriptCmd_Name::Begin() {
    // Runs before the name is stored, so the actor and the saved state below receive the same
    // text.
    TokenMatch::ReplaceRoleName(name);
    // Generic because it serves two types, the actor and the stored role, which both have
    // `lastName` and `nickName`.
    const auto rename = [&](auto& named) { (isLastName ? named.lastName : named.nickName) = name; };
    // The role need not be loaded for its name to change: the actor is renamed only if found, the
    // stored role in either case.
    if (const Ref<Actor> actor = Reading::Roles().FindRole(roleName)) rename(*actor);
    rename(*Reading::State().GetRole(roleName));
}

std::string BookScriptCmd_Naming::Format() const {
    return Engine::Format(isLastName ? "*{0} LastName:{1} | {2}" : "*{0} Naming:{1} | {2}", roleName, msg, defaultName);
}

void BookScriptCmd_Naming::Begin() {
    BookScriptWaitingCmd::Begin();
    // A combined book, marked on the line or recognised by the role's name, takes the default name
    // without asking the player. The command is then marked complete although the base has already
    // built its steps, and the window is given no question.
    if (LogicMgr::Get() && (combineRole == 1 || Reading::Helper().IsCombineBookByName(roleName))) {
        Reading::Helper().SetMainName(defaultName, roleName);
        isComplete = true;
        return;
    }
    if (const auto window = Reading::Window<UIBookRoleNameWindow>())
        window->SetProperty(roleName, msg, defaultName, isLastName);
}

// The wait is queued without looking at the next command, unlike a role's line: the answer is
// needed before a choice or anything else may come.
void BookScriptCmd_Naming::InitCmdList() {
    AddClear();
    if (!CanAsk(StoryWindow::RoleName)) return;
    Add<BookSubCmdShowWindow>(StoryWindow::RoleName);
    AddWaitingComplete();
    Add<BookSubCmdHideWindow>(StoryWindow::RoleName);
}

std::string BookScriptCmd_CountryName::Format() const {
    return Engine::Format("*Country Naming: {0} | {1}", msg, defaultName);
}

void BookScriptCmd_CountryName::Begin() {
    BookScriptWaitingCmd::Begin();
    // The same window asks for a role's name and a country's; this call, in place of
    // `SetProperty`, makes it ask for the country.
    if (const auto window = Reading::Window<UIBookRoleNameWindow>()) window->SetCountryProperty(msg, defaultName);
}

void BookScriptCmd_CountryName::InitCmdList() {
    AddClear();
    if (!CanAsk(StoryWindow::RoleName)) return;
    Add<BookSubCmdShowWindow>(StoryWindow::RoleName);
    AddWaitingComplete();
    Add<BookSubCmdHideWindow>(StoryWindow::RoleName);
}

std::string BookScriptCmd_PrefaceContent::Format() const {
    return Engine::Format("Preface {0}", letterContent);
}

void BookScriptCmd_PrefaceContent::Begin() {
    BookScriptWaitingCmd::Begin();
    const List<std::string> pieces = Strings::Split(letterContent, "|");
    const std::string text = pieces.empty() ? std::string() : pieces[0];
    const std::string author = pieces.Count() > 1 ? pieces[1] : std::string();
    // TODO(storywindows): if (const auto board = Reading::Window<UIBookLetterWindow>()) board->AddContent(text,
    // author);
}

void BookScriptCmd_PrefaceContent::InitCmdList() {
    // TODO(storywindows): UIBookLetterWindow has no template yet.
    if (!CanAsk(StoryWindow::Letter)) return;
    Add<BookSubCmdShowWindow>(StoryWindow::Letter);
    AddWaitingComplete();
    // With another letter command next the window stays open, so only the last of a run hides it.
    if (!cmdMgr->IsNextLetterCmd()) Add<BookSubCmdHideWindow>(StoryWindow::Letter);
}

} // namespace Zandrel
