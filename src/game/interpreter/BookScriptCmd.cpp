/*
 * Supplies the behaviour a command has unless its kind overrides it: it has no type, needs no
 * files, waits for nothing and completes in its first `Run`. A kind therefore overrides just the
 * steps in which it differs. The logging helpers add the command's place in the book to each
 * message.
 */
#include "game/interpreter/BookScriptCmd.h"

#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/kernel/util/Util.h"
#include "game/script/BookContext.h"

namespace Zandrel {

std::string BookScriptCmd::Format() const {
    return {};
}

ECmdType BookScriptCmd::GetCmdType() const {
    return ECmdType::None;
}

bool BookScriptCmd::IsOptionCmd() const {
    return false;
}

bool BookScriptCmd::IsSwitchModule() const {
    return false;
}

bool BookScriptCmd::IsSwitchAvatarModule() const {
    return false;
}

bool BookScriptCmd::IsSectionOffsetCmd() const {
    return false;
}

void BookScriptCmd::Hold() {}

void BookScriptCmd::Begin() {}

void BookScriptCmd::Run() {
    isComplete = true;
}

void BookScriptCmd::End() {}

bool BookScriptCmd::IsWaiting() const {
    return false;
}

Shared<BookScriptCmd> BookScriptCmd::SearchCmd(int cmdIndex) {
    // `shared_from_this` needs a command that is already owned by a `Shared`; on any other it
    // throws.
    return index == cmdIndex ? shared_from_this() : nullptr;
}

bool BookScriptCmd::IsImmediateDoNeeded(const Shared<BookScriptCmd>& target) const {
    // Without a target nothing is replayed.
    return target && !mExcludeCmdTypeList.Contains(target->GetCmdType());
}

void BookScriptCmd::ImmediateDo() {
    // Neither `Run` nor `End` follows here, so a kind whose lasting effect lies in those must
    // override this.
    Begin();
}

std::optional<BookResListBuilder::Info> BookScriptCmd::FetchResInfo() {
    return std::nullopt;
}

List<BookResListBuilder::Info> BookScriptCmd::FetchResInfos() {
    return {};
}

void BookScriptCmd::CheckResExist() {}

bool BookScriptCmd::IsNetMsgEnabled() const {
    // Options stand in no frame, and so have no interpreter of their own.
    const Ref<BookScriptCmdMgr> interpreter = cmdMgr ? cmdMgr : BookScriptCmdMgr::Current();
    // With no interpreter at all the answer is true.
    return !interpreter || !interpreter->IsGoingAndRun();
}

void BookScriptCmd::ShowLocalEditorHighlight() {
    isRun = true;
}

void BookScriptCmd::LogError(std::string_view message) const {
    BookContext::Current().LogLineError(chapterIndex, lineNumber, lineContent, message);
}

void BookScriptCmd::Log(std::string_view message) const {
    Util::BookLog(Engine::Format("[{}][chapter {}][line {}][index {}][script {}]:{}", BookContext::Current().mBookName,
                                 chapterIndex, lineNumber, index, lineContent, message));
}

} // namespace Zandrel
