/*
 * Walks the flat command list once and cuts it into parts, whose commands get a lower-case key and
 * a count of the lines left. Commands gather in `partCmdList` until a label, a branch marker or
 * the end of a block or chapter closes the part. The key comes from the state at that moment, so
 * the order of counting, closing and renaming decides what it is.
 */
#include "game/script/BookScriptParserCmdSectionCreator.h"

#include "game/interpreter/choices/ChoiceMarkerCmds.h"
#include "game/interpreter/choices/OptionCmds.h"
#include "game/interpreter/flow/FlowCmds.h"
#include "game/kernel/util/UtilString.h"

namespace Zandrel {

namespace {

bool IsPlainWord(std::string_view text) {
    for (std::size_t position = 0; position < text.size();) {
        const char32_t character = Strings::Decode(text, position);
        if (!Strings::IsLetter(character) && !Strings::IsDigit(character) && character != '_') return false;
    }
    return true;
}

} // namespace

void BookScriptParserCmdSectionCreator::Build(const List<Shared<BookScriptCmd>>& cmds) {
    for (const auto& cmd : cmds) {
        FollowStructure(cmd);
        // Added after the structure step, so a marker that closes a part falls into the next one.
        if (cmd->IsSectionOffsetCmd()) partCmdList.push_back(cmd);
    }
    partKeys.clear();
}

void BookScriptParserCmdSectionCreator::FollowStructure(const Shared<BookScriptCmd>& cmd) {
    const ECmdType type = cmd->GetCmdType();
    if (type == ECmdType::Begin) {
        mSectionID = 1;
        curSectionName = "begin";
    } else if (type == ECmdType::End) {
        ++mSectionID;
        partCmdList.push_back(cmd);
        Push();
    } else if (cmd->IsOptionCmd()) {
        prevOptionCmd = cmd.As<BookScriptCmd_SelectBranchOption>();
        // Only option "a" counts, so all options of one block share a number.
        if (UtilString::CompareIgnoreCase(prevOptionCmd->option, "a")) ++mSectionID;
    } else if (type == ECmdType::SelectEnd) {
        Push();
        if (!curSectionName.empty()) prevSectionName = curSectionName;
    } else if (type == ECmdType::Flag) {
        EnterLabel(cmd.As<BookScriptCmd_Flag>()->flag);
    } else if (type == ECmdType::SelectButtonFlag) {
        Push();
        optionSectionName = cmd.As<BookScriptCmd_SwitchModuleFlag>()->option;
    }
}

void BookScriptParserCmdSectionCreator::EnterLabel(std::string_view label) {
    std::string name = Strings::ToLower(label);
    if (!IsPlainWord(name)) return;
    // Counted before the part is closed: with branch "A" open and the number at 2, the part ending
    // here becomes "auto_a3".
    ++mSectionID;
    Push();
    curSectionName = std::move(name);
}

void BookScriptParserCmdSectionCreator::Push() {
    std::string key = TakeKey();
    const std::string lowerKey = Strings::ToLower(key);
    int remaining = partCmdList.Count();
    for (const auto& cmd : partCmdList) {
        cmd->sectionName = lowerKey;
        cmd->sectionRemainLine = remaining--;
    }
    // Kept as made, not lowered; `curSectionName` is lower-case already, so `TakeKey` still finds
    // it.
    partKeys.insert(std::move(key));
    partCmdList.clear();
}

std::string BookScriptParserCmdSectionCreator::TakeKey() {
    if (!optionSectionName.empty()) return Format("Auto_{0}{1}", std::exchange(optionSectionName, {}), mSectionID);
    // Text after a block needs a new key once its section's own is used. With options A and B in
    // "begin", the parts are "begin", "Auto_A2" and "Auto_B2", and an end right after the block
    // gives "begin_Auto_B3".
    const bool goesOnAfterBlock = !curSectionName.empty() && prevOptionCmd && partKeys.contains(curSectionName);
    return goesOnAfterBlock ? Format("{0}_Auto_{1}{2}", prevSectionName, prevOptionCmd->option, mSectionID)
                            : curSectionName;
}

} // namespace Zandrel
