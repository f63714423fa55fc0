/*
 * Runs the commands that steer a chapter: its start and end, labels and jumps, waits, plot points
 * and footprints. Most act through the interpreter they stand in and the shared reading state.
 * Begin does the full work, while the ImmediateDo variants restore what a passed command leaves
 * behind without recording plot point progress again. A plot point's begin and end work as a pair,
 * sharing inPlotPoint and plotPointIndex.
 */
#include "game/interpreter/flow/FlowCmds.h"

#include "game/interpreter/BookScriptCmdFrame.h"
#include "game/interpreter/Reading.h"
#include "game/interpreter/steps/SharedSteps.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/platform/FootPrint.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/reader/BookHelperLogic.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/roles/Actor.h"
#include "game/reader/roles/BookRoleMgr.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/script/BookScriptCmdPropertyList.h"
#include "game/script/BookScriptParserList.h"
#include "game/storywindows/choices/UIBookOptionWindow.h"
#include "game/storywindows/hud/UIBookFloatingWindow.h"

namespace Zandrel {

namespace {

constexpr int BannerWidth = 102;

// Blanks around the word and its case don't matter, so " END " counts too.
bool IsEnd(std::string_view flag) {
    return UtilString::CompareIgnoreCase(Strings::Trim(flag), "End");
}

// Throws instead of following a null cmdMgr, so commands that use it must already belong to a
// frame.
BookScriptCmdMgr& Interpreter(const BookScriptCmd& cmd) {
    if (!cmd.cmdMgr) throw Error("the command stands in no frame");
    return *cmd.cmdMgr;
}

} // namespace

// The chapter

std::string BookScriptCmd_Begin::Format() const {
    return "Begin";
}

// totalCmdCount must be set by now, as the plot points are laid out against it.
void BookScriptCmd_Begin::Begin() {
    Log::Info("script begin{}", std::string(BannerWidth, '-'));
    Reading::Helper().RefreshPlotPointShow(Interpreter(*this).GetDramaBeginList(), Reading::State().totalCmdCount);
}

std::string BookScriptCmd_End::Format() const {
    return "end";
}

void BookScriptCmd_End::InitCmdList() {
    // A resume passes early ends that a jump went round.
    if (!IsNetMsgEnabled()) return;
    // There may be no current role, so the actor is checked before it is hidden.
    if (const Ref<Actor> actor = Reading::Roles().curRole()) actor->Hide(0);
    LogicMgr::Get()->m_LobbyBookInfoLogic->ReadEnd();
    const int total = Reading::State().totalCmdCount;
    // The same number for both arguments shows the chapter as fully read, such as 240 of 240.
    Reading::Helper().RefreshChapterProgress(total, total);
    Reading::Helper().HideAllPlotPointHeart();
    AddWaitingComplete();
}

std::string BookScriptCmd_Error::Format() const {
    return lineContent;
}

std::string BookScriptCmd_Define::Format() const {
    return Engine::Format("#{0}", msg);
}

// Labels and jumps

std::string BookScriptCmd_Flag::Format() const {
    return flag;
}

void BookScriptCmd_Flag::Begin() {
    Interpreter(*this).TriggerGiftNewIce(*this);
}

std::string BookScriptCmd_Goto::Format() const {
    if (!propertyList) return Engine::Format("*goto {0}", flag);
    return Engine::Format("*goto {0} {1}", flag, propertyList->ToString());
}

// The property list serves as the condition, and a jump without one is always taken. When the
// condition fails nothing is done here, so the story isn't moved to the label.
void BookScriptCmd_Goto::Begin() {
    Log::Info("{}", debugID);
    if (!propertyList || propertyList->IsSuccess()) Interpreter(*this).Goto(flag);
}

// A jump to the end is passed over whatever its condition, so that catching up doesn't finish the
// chapter. Other jumps go through Begin and still check their condition.
void BookScriptCmd_Goto::ImmediateDo() {
    if (!IsEnd(flag)) Begin();
}

// Looks only at the labels in the initial frame's own command list, trimmed and without regard to
// case, so "*goto Part2" finds "part2". A missing target, or a missing frame, is logged and
// nothing else changes.
void BookScriptCmd_Goto::CheckResExist() {
    const Shared<BookScriptCmdFrame> chapter = BookScriptParserList::Get()->GetInitialFrame();
    const auto isTarget = [&](const Shared<BookScriptCmd>& cmd) {
        const auto label = cmd.As<BookScriptCmd_Flag>();
        return label && UtilString::CompareIgnoreCase(Strings::Trim(label->flag), Strings::Trim(flag));
    };
    if (!chapter || !chapter->cmdList.Any(isTarget)) LogError("flag is not exist!");
}

std::string BookScriptCmd_Wait::Format() const {
    return Engine::Format("*wait {0}", duration);
}

void BookScriptCmd_Wait::InitCmdList() {
    Add<BookSubCmdWaitForSeconds>(duration);
}

// Plot points

std::string BookScriptCmd_DramaBegin::Format() const {
    return "*+drama";
}

// Marks the point at plotPointIndex as being selected, in the record and on its heart. The index
// is not moved here: with index 2, point 2 is marked, and BookScriptCmd_DramaEnd::Begin then makes
// it 3.
void BookScriptCmd_DramaBegin::Begin() {
    Interpreter(*this).inPlotPoint = 1;
    StoryDataMgr& state = Reading::State();
    state.SetPlotPointStateRecord(state.plotPointIndex, EPlotPointState::Selecting);
    Reading::Helper().RefreshSinglePlotPointHeartShow(state.plotPointIndex, EPlotPointState::Selecting);
    if (const auto hud = Reading::Window<UIBookFloatingWindow>()) hud->PlayPlotPointIdleEffect();
}

// Reads the last recorded state instead of writing one, so a point already recorded as Hit isn't
// set back to Selecting. The idle effect plays for these two states only.
void BookScriptCmd_DramaBegin::ImmediateDo() {
    Interpreter(*this).inPlotPoint = 1;
    const EPlotPointState last = Reading::State().GetLastPlotPointState();
    const auto hud = Reading::Window<UIBookFloatingWindow>();
    if (hud && (last == EPlotPointState::Selecting || last == EPlotPointState::Hit)) hud->PlayPlotPointIdleEffect();
}

std::string BookScriptCmd_DramaEnd::Format() const {
    return "*-drama";
}

void BookScriptCmd_DramaEnd::Begin() {
    BookScriptWaitingCmd::Begin();
    Interpreter(*this).inPlotPoint = 0;
    if (const auto hud = Reading::Window<UIBookFloatingWindow>()) hud->StopPlotPointActiveEffect();
    // Has to come last in the plot point's course, because whatever is recorded before it belongs
    // to the point just ending.
    ++Reading::State().plotPointIndex;
}

// Clears the flag and the effect as Begin does, but runs the steps at once and leaves
// plotPointIndex alone.
void BookScriptCmd_DramaEnd::ImmediateDo() {
    BookScriptWaitingCmd::Begin();
    Interpreter(*this).inPlotPoint = 0;
    // Walks a copy of the list, so a step that changes subCmds can't upset the loop.
    for (const Shared<BookSubCmd>& step : List<Shared<BookSubCmd>>(subCmds)) Guarded([&] { step->ImmediateDo(); });
    if (const auto hud = Reading::Window<UIBookFloatingWindow>()) hud->StopPlotPointActiveEffect();
}

std::string BookScriptCmd_DramaFlag::Format() const {
    return Engine::Format("* drama {0}", Strings::ToUpper(option));
}

// Without an open option window the letter is dropped, not kept for later.
void BookScriptCmd_DramaFlag::Begin() {
    if (const auto window = Reading::Window<UIBookOptionWindow>()) window->SetDramaFlag(option);
}

// Footprints

std::string BookScriptCmd_FootPrintBegin::Format() const {
    return Engine::Format("*FootPrint start {0}", recordId);
}

// Starts a report only while net messages are enabled. The command's own index goes along with the
// book, the chapter and the record id.
void BookScriptCmd_FootPrintBegin::Begin() {
    const auto funnel = FootPrint::Get();
    if (!funnel || !IsNetMsgEnabled()) return;
    funnel->InitReportChapterFootPrint(UserData().m_iCurBookId, UserData().m_iCurChapterId, index, recordId);
}

std::string BookScriptCmd_FootPrintEnd::Format() const {
    return "*FootPrint end";
}

// Passes no record id, so pairing this end with its start is left to FootPrint.
void BookScriptCmd_FootPrintEnd::Begin() {
    if (const auto funnel = FootPrint::Get()) funnel->EndReportChapterFootPrint();
}

} // namespace Zandrel
