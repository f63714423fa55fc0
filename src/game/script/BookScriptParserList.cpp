/*
 * Compiles a chapter line by line: the grammar tree finds the match for a line, and the resulting
 * command joins the flat list in `mInitialFrame`. When the text is used up, the list gets its end
 * command and its section keys, and the faults noted on the commands are logged. Parsers and
 * grammar are made once and kept, while the frame is new for each compile. The nested tree is
 * built from the flat list on request, and the further checks walk that same list.
 */
#include "game/script/BookScriptParserList.h"

#include "engine/assets/Assets.h"
#include "game/interpreter/choices/ChoiceMarkerCmds.h"
#include "game/interpreter/flow/FlowCmds.h"
#include "game/script/BookScriptParserCmdSectionCreator.h"
#include "game/script/BookScriptParserCmdTree.h"
#include "game/script/grammar/GrammerTree.h"
#include "game/script/parsers/AllParsers.h"

namespace Zandrel {

namespace {

using enum ECmdType;

constexpr std::pair<ECmdType, ECmdType> PairedKinds[] = {
    {Begin, End},
    {CloseUpBegin, CloseUpEnd},
    {LightBegin, LightEnd},
    {FootPrintBegin, FootPrintEnd},
    {MaskBegin, MaskEnd},
    {PhoneCallBegin, PhoneCallEnd},
    {PhoneTextBegin, PhoneTextEnd},
    {VagueBegin, VagueEnd},
    {VideoBegin, VideoEnd},
    {LetterSpineOpen, LetterSpineClose},
    {OpenEye, CloseEye},
    {OpenCloseCamera, OpenCloseCamera},
    {DramaBegin, DramaEnd},
};

/// The service knows a purchase by the name of its block.
bool NeedsBlockName(ECmdType type) {
    return type == SelectBranchOptionButton || type == SelectBranchOptionAvatar || type == SelectBranchOptionItem;
}

} // namespace

REGISTER_COMPONENT(BookScriptParserList)

BookScriptParserList::BookScriptParserList()
    : mGrammerTree(std::make_unique<GrammerTree>()), mInitialFrame(MakeShared<BookScriptCmdFrame>()) {}

BookScriptParserList::~BookScriptParserList() = default;

bool BookScriptParserList::ParseContent(std::string_view bookName, int chapter, std::string_view text) {
    mBookName = bookName;
    mChapter = chapter;
    // A new frame instead of a cleared one, so whoever still holds the last chapter's frame keeps
    // it whole.
    mInitialFrame = MakeShared<BookScriptCmdFrame>();
    // This and the option name would otherwise carry over from a chapter that ended inside a
    // choice.
    prevSelectBranch = nullptr;
    CurrentOptionName.reset();
    InitExcludeList();
    return Compile(text);
}

bool BookScriptParserList::Parse(std::string_view bookName, int chapter, std::string_view resourceName) {
    const auto text = Assets::LoadBuiltIn<TextAsset>(resourceName);
    // When the resource is missing, nothing is reset and the last compile stays in place.
    return text && ParseContent(bookName, chapter, text->text);
}

Shared<BookScriptCmdFrame> BookScriptParserList::BuildCmdTree() const {
    // The tree shares its commands with the flat list, so the index each one gets here shows in
    // both. Only the blocks are new.
    return BookScriptParserCmdTree().ParseCmds(mInitialFrame->cmdList);
}

void BookScriptParserList::AddDramaCmd(const Shared<BookScriptCmd_DramaFlag>& flag) {
    mInitialFrame->AddDramaFlag(flag);
}

bool BookScriptParserList::Compile(std::string_view text) {
    InitParser();
    return ParseScript(text);
}

void BookScriptParserList::InitParser() {
    // The tree lives as long as this object, so a second run would register every pattern twice.
    if (!mParserList.empty()) return;
    mParserList = CreateAllParsers();
    for (const auto& lineParser : mParserList) {
        lineParser->parser = this;
        lineParser->bookName = mBookName;
        lineParser->RegisterGrammer(*mGrammerTree);
    }
}

bool BookScriptParserList::ParseScript(std::string_view text) {
    int lineNumber = 0;
    for (std::string_view piece : Strings::SplitViews(text, '\n')) {
        const std::string_view line = Strings::TrimView(piece);
        if (!line.empty() && !line.starts_with("//")) {
            mErrorCompile = 0;
            if (auto cmd = CompileLine(lineNumber, line)) mInitialFrame->cmdList.push_back(std::move(cmd));
        }
        ++lineNumber;
    }
    CheckOptionPlacement();
    // The end command has to be in the list before the sections are built, as an End closes the
    // last part; commands gathered after the last closing would stay without a key.
    mInitialFrame->AddEndCmd();
    BookScriptParserCmdSectionCreator().Build(mInitialFrame->cmdList);
    ReportFaults();
    return true;
}

Shared<BookScriptCmd> BookScriptParserList::CompileLine(int lineNumber, std::string_view line) {
    // Set before matching, because parsers take the place for their commands and log messages from
    // these two.
    curLineNumber = lineNumber;
    curContent = line;
    const GrammerMatchedNodeList* match = mGrammerTree->Compile(line);
    const Shared<BookScriptCmd> cmd = match ? match->OnMatched() : CreateErrorCmd(lineNumber, line);
    if (!cmd) return nullptr;
    // Whatever a parser wrote there: a matched line counts from 0, an error from 1.
    if (match) cmd->lineNumber = lineNumber;
    cmd->lineContent = line;
    cmd->chapterIndex = mChapter;
    if (onLineCompiled) onLineCompiled(match ? match->Creator() : nullptr);
    return cmd;
}

Shared<BookScriptCmd> BookScriptParserList::CreateErrorCmd(int lineNumber, std::string_view line) {
    const auto cmd = AddCmd<BookScriptCmd_Error>();
    cmd->lineNumber = lineNumber + 1;
    cmd->lineContent = line;
    // Without a stack trace, which says nothing here and would cost a hundred times more than the line.
    if (++mErrorCompile <= 10)
        Log::Write({ELogLevel::Error,
                    Format("[{0}][chapter {1}][line {2}][script:{3}]", mBookName, mChapter, cmd->lineNumber, line)});
    return cmd;
}

// The tree builder creates the block as soon as it meets the name line, with the deciding line
// seen before it. One that follows the name comes too late for that block. This only logs; the
// compile goes on.
void BookScriptParserList::CheckOptionPlacement() const {
    const auto& cmds = mInitialFrame->cmdList;
    for (int i = 0; i < cmds.Count() - 2; ++i) {
        const ECmdType next = cmds[i + 1]->GetCmdType();
        if (cmds[i]->GetCmdType() == Option && (next == TimeOption || BookScriptParserCmdTree::IsSelectType(next)))
            Log::Error("选项类型位置错误[book {0}][chapter {1}][line {2}][script:{3}]", mBookName, mChapter,
                       cmds[i]->lineNumber, cmds[i]->lineContent);
    }
}

void BookScriptParserList::ReportFaults() {
    for (const auto& cmd : mInitialFrame->cmdList) {
        if (!cmd->errorMsg.empty())
            Log::Error("[{0}][chapter {1}][line {2}][script {3}]:{4}", mBookName, mChapter, cmd->lineNumber,
                       cmd->lineContent, cmd->errorMsg);

        const ECmdType type = cmd->GetCmdType();
        // The name holds from its line to the end of a block, so this has to run in list order.
        if (type == Option) CurrentOptionName = cmd.As<BookScriptCmd_SwitchModuleBegin>()->optionName;
        if (type == SelectEnd) CurrentOptionName.reset();
        // Tells a missing name line from an empty name: only the first is reported here.
        if (NeedsBlockName(type) && !CurrentOptionName) cmd->LogError("Option name is NULL!!");
    }
}

void BookScriptParserList::CheckGrammer() const {
    CheckCmdPairs();
    CheckGoto();
}

void BookScriptParserList::CheckCmdPairs() const {
    for (const auto& [beginType, endType] : PairedKinds) CheckCmdPair(beginType, endType);
}

void BookScriptParserList::CheckCmdPair(ECmdType beginType, ECmdType endType) const {
    Shared<BookScriptCmd> open;
    for (const auto& cmd : mInitialFrame->cmdList) {
        if (cmd->GetCmdType() == beginType) {
            // One pair may be open at a time. For begin, begin, end, the first begin is reported
            // and the check stops.
            if (open) return open->LogError("pair not matched:" + open->lineContent);
            open = cmd;
        } else if (cmd->GetCmdType() == endType) {
            if (!open) return cmd->LogError("pair not matched" + cmd->lineContent);
            open = nullptr;
        }
    }
}

void BookScriptParserList::CheckGoto() const {
    // All labels are gathered before any jump is looked up, so a jump may lead forward. Of two
    // equal labels the later one is reported. Names are compared as written, unlike section keys,
    // which are lowered.
    std::unordered_set<std::string> labels;
    for (const auto& cmd : mInitialFrame->cmdList)
        if (const auto label = cmd.As<BookScriptCmd_Flag>(); label && !labels.insert(label->flag).second)
            label->LogError("flag exist");
    for (const auto& cmd : mInitialFrame->cmdList)
        if (const auto jump = cmd.As<BookScriptCmd_Goto>(); jump && !labels.contains(jump->flag))
            jump->LogError("flag not found");
}

void BookScriptParserList::CoCheckCmdRes() const {
    for (const auto& cmd : mInitialFrame->cmdList) cmd->CheckResExist();
}

void BookScriptParserList::InitExcludeList() {
    mExcludeList = {"+closeup", "-closeup", "+closeup1", "-closeup1", "*Model", "*model", "+mask(0", "-mask(0"};
}

// A marker counts anywhere in the line, so "+closeup" also catches "+closeup2", while a camera
// shortcut must be the whole line. Ask only after a compile: `ParseContent` fills the list, and
// with an empty list the answer is false for every line.
bool BookScriptParserList::IgnoreLine(std::string_view line) const {
    const bool isCameraShortcut = line == ">" || line == ">>" || line == ">>>";
    return mExcludeList.Any(
        [&](const std::string& marker) { return isCameraShortcut || Strings::Contains(line, marker); });
}

} // namespace Zandrel
