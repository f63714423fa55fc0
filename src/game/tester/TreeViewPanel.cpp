/*
 * Lays a compiled chapter out as a tree of foldable rows and keeps them in step with the reading.
 * TreeViewPanel::Init picks the root frame and CreateTree walks it; at a choice block
 * AddOptionRows adds the options and calls CreateTree again for the branches under them.
 * CreateTreeItem clones the template for every row and ties it to the row above. Once built, each
 * row works alone: its OnFrame compares its command with the reader's current one, and its taps
 * can send the reader to that command.
 */
#include "game/tester/TreeViewPanel.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/images/Panel.h"
#include "engine/canvas/layout/LinearGroup.h"
#include "engine/canvas/text/Label.h"
#include "engine/core/Time.h"
#include "engine/templates/Theme.h"
#include "game/interpreter/BookScriptCmd.h"
#include "game/interpreter/BookScriptCmdFrame.h"
#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/interpreter/choices/ChoiceBlocks.h"
#include "game/interpreter/choices/OptionCmds.h"
#include "game/interpreter/flow/FlowCmds.h"
#include "game/interpreter/talk/DialogueCmds.h"
#include "game/script/BookScriptParserList.h"
#include "game/tester/CommandPanel.h"
#include "game/tester/DebugTools.h"

namespace Zandrel {
namespace {

/// The colours of the kinds of row, and of the running one, from the theme.
constexpr std::string_view FLAG_COLOR = "success", NARMAL_COLOR = "text", BRANCH_COLOR = "gold",
                           RUN_COLOR = "textFaint";
constexpr int TapsToJump = 3;

bool IsBlock(ECmdType type) {
    return type == ECmdType::SwitchModule || type == ECmdType::SwitchModuleAvatar || type == ECmdType::SwitchModuleItem;
}

/// The line of a block is that of its name line, when it has one.
int BlockLine(const BookScriptCmd_SwitchModule& block) {
    return block.optionCmd ? block.optionCmd->lineNumber : block.lineNumber;
}

std::string BlockText(const BookScriptCmd_SwitchModule& block, std::string_view separator) {
    const std::string name = block.optionName();
    if (block.GetCmdType() == ECmdType::SwitchModuleAvatar) return Concat(separator, "Role_", name);
    if (block.GetCmdType() == ECmdType::SwitchModuleItem) return Concat(separator, "Item_", name);
    if (dynamic_cast<const BookScriptCmd_SwitchModule_Condition*>(&block)) return Concat(separator, "Condition_", name);
    return Concat(separator, name);
}

/// A plain node named as the mirror names the command.
void MirrorNode(const Ref<Node>& parent, const std::string& name) {
    Node::Create(name, parent);
}

} // namespace

REGISTER_COMPONENT(TreeViewItem)
REGISTER_COMPONENT(TreeViewPanel)

void TreeViewItem::OnCreated() {
    btnFold->onClick.Add(this, &TreeViewItem::OnClickBtnFold);
    btnItem->onClick.Add(this, &TreeViewItem::OnClickItem);
}

void TreeViewItem::Init(int lineNumber, const std::string& text, const Shared<BookScriptCmd>& cmd) {
    // A script's words: never markup, never a text key.
    txtContent->SetLiteralText(text);
    // A new row has no children, so its fold button stays hidden until AddChild shows it in place
    // of the line number.
    isFold = true;
    childContent->SetActive(false);
    btnFold->OwnNode().SetActive(false);
    txtFold->SetLiteralText("+");
    txtLineNum->OwnNode().SetActive(true);
    txtLineNum->SetLiteralText(std::to_string(lineNumber));
    // Has to come before RefreshColor, which takes the colour from curCmd and ignores its
    // argument.
    curCmd = cmd;
    RefreshColor(cmd->GetCmdType());
    // Taken from the command, so a row built midway through a chapter shows its tick at once.
    m_runShown = cmd->isRun;
    runToggle->SetActive(m_runShown);
}

std::string TreeViewItem::Text() const {
    return txtContent->Text();
}

std::string_view TreeViewItem::KindColor() const {
    const ECmdType type = curCmd ? curCmd->GetCmdType() : ECmdType::Error;
    if (type == ECmdType::Flag) return FLAG_COLOR;
    if (IsBlock(type)) return BRANCH_COLOR;
    return NARMAL_COLOR;
}

void TreeViewItem::RefreshColor(ECmdType) {
    ShowColor(KindColor());
}

void TreeViewItem::ShowColor(std::string_view themeColor) {
    txtContent->SetColor(Theme::ColorOf(themeColor));
    imgBG->SetColor(Theme::ColorOf(themeColor).WithAlpha(themeColor == RUN_COLOR ? 0.3f : 0.08f));
}

// The parent's own indent has to be final before it gets children, since theirs is worked out from
// it: a top row has 0, its children 60, their children 120. CreateTreeItem keeps to this by
// attaching each row before anything is put under it.
void TreeViewItem::AddChild(const Ref<TreeViewItem>& child) {
    child->fatherItem = this;
    child->GetNode()->SetParent(childContent);
    listChildItem.push_back(child);
    btnFold->OwnNode().SetActive(true);
    txtLineNum->OwnNode().SetActive(false);
    child->contentLayoutLeftPadding = contentLayoutLeftPadding + LeftPadding;
    // A row made inside a folded one is created only when it first shows; its column is looked up here.
    if (!contentLayoutV) contentLayoutV = childContent->Get<Column>();
    // Works on a copy of the column's insets, so the other three sides keep their values.
    Insets padding = contentLayoutV->Padding();
    padding.left = float(contentLayoutLeftPadding + LeftPadding);
    contentLayoutV->SetPadding(padding);
}

// The layout is redone by itself where the children come and go.
void TreeViewItem::OnClickBtnFold() {
    isFold = !isFold;
    childContent->SetActive(!isFold);
    txtFold->SetLiteralText(isFold ? "+" : "-");
}

void TreeViewItem::OnFrame() {
    // m_runShown makes this a one-time step: the tick is set once and no later frame takes it
    // back.
    if (!m_runShown && curCmd && curCmd->isRun) {
        m_runShown = true;
        runToggle->SetActive(true);
    }
    const Ref<BookScriptCmdMgr> reader = BookScriptCmdMgr::Current();
    const Shared<BookScriptCmd> current = reader ? reader->GetCurCmd() : nullptr;
    if (current && curCmd) {
        // updateCheck is 0 for a row in its own colour and 1 for a greyed one, so colours are
        // written only on a change. A command with index 12 greys when the reader stands at 12 and
        // gets its colour back once the reader is at 13 or beyond.
        if (updateCheck == 0 && curCmd->index == current->index) {
            ShowColor(RUN_COLOR);
            updateCheck = 1;
        } else if (updateCheck == 1 && curCmd->index < current->index) {
            ShowColor(KindColor());
            updateCheck = 0;
        }
    }
    // The gap runs from the latest tap, not the first: taps at 0, 0.8 and 1.6 seconds make a
    // triple, while a full second without one starts the count again.
    if (isThreeClick && Time::Real() - iClickTime >= ClickGap) {
        isThreeClick = false;
        clickItemNum = 0;
    }
}

void TreeViewItem::OnClickItem() {
    if (!curCmd) return;
    const ECmdType type = curCmd->GetCmdType();
    // Taps on other kinds end here and do not count towards a jump.
    if (type != ECmdType::Flag && type != ECmdType::RoleTalk && type != ECmdType::Narrator &&
        type != ECmdType::SwitchModule)
        return;
    isThreeClick = true;
    iClickTime = Time::Real();
    if (++clickItemNum < TapsToJump) return;
    // Cleared before the checks below, so a refused jump takes three fresh taps.
    clickItemNum = 0;
    isThreeClick = false;
    const Ref<BookScriptCmdMgr> reader = BookScriptCmdMgr::Current();
    if (!reader) return Log::Error(CommandPanel::NotInGame);
    // As the command panel's jumps: never while a paid choice's answer is to come back into its block.
    if (!CommandPanel::CanActOnReader()) return;
    reader->ResetAndGoto(curCmd->index);
    if (DebugTools::instance) DebugTools::instance->OnClickCloseDebug();
}

void TreeViewPanel::OnCreated() {
    treeItemBlueprint->SetActive(false);
    transRootTest->SetActive(false);
    btnCloseTree->onClick.Add(this, [this] { Show(false); });
}

void TreeViewPanel::Show(bool shown) {
    GetNode()->SetActive(shown);
}

void TreeViewPanel::Init() {
    for (const Ref<Node>& child : transRoot->Children()) child->Destroy();
    const Ref<BookScriptParserList> compiler = BookScriptParserList::Get();
    if (!compiler) return;
    // The tree being read is shown as it is. A second build of the same compile would take its options and branch
    // lines over into blocks that nothing runs: the choice on screen, and a paid one's answer, would then go nowhere.
    const Ref<BookScriptCmdMgr> reader = BookScriptCmdMgr::Current();
    // The reader's tree serves only if it is built and started from the compiler's present initial
    // frame; otherwise the compiler builds one from its last chapter.
    const bool reading = reader && reader->RootFrame() && reader->InitialFrame() == compiler->GetInitialFrame();
    mInitFrame = reading ? reader->RootFrame() : compiler->BuildCmdTree();
    if (mInitFrame) CreateTree(mInitFrame, transRoot);
}

Ref<TreeViewItem> TreeViewPanel::CreateTreeItem(int lineNumber, const std::string& text,
                                                const Shared<BookScriptCmd>& cmd, const Ref<Node>& parent) {
    const Ref<Node> node = treeItemBlueprint->Clone(parent);
    node->SetActive(true);
    node->SetLocalScale(1);
    const Ref<TreeViewItem> row = node->Get<TreeViewItem>();
    row->Init(lineNumber, text, cmd);
    // The clone goes in under the parent's node first; when that node is itself a row, AddChild
    // moves it into the folding part. Under a parent that is no row it stays where it is.
    if (const Ref<TreeViewItem> father = parent->Get<TreeViewItem>()) father->AddChild(row);
    return row;
}

void TreeViewPanel::CreateTree(const Shared<BookScriptCmdFrame>& frame, const Ref<Node>& parent) {
    // The frame must not be null: Init and AddOptionRows test it before they call.
    for (const Shared<BookScriptCmd>& cmd : frame->cmdList) {
        switch (cmd->GetCmdType()) {
            case ECmdType::Flag:
                CreateTreeItem(cmd->lineNumber, "段落标签: " + cmd.As<BookScriptCmd_Flag>()->flag, cmd, parent);
                break;
            case ECmdType::Narrator:
            case ECmdType::RoleTalk:
            case ECmdType::SelectButtonFlag: CreateTreeItem(cmd->lineNumber, cmd->lineContent, cmd, parent); break;
            case ECmdType::Goto: CreateTreeItem(cmd->lineNumber, "跳转: " + cmd->lineContent, cmd, parent); break;
            default:
                // The cast finds a block of whatever type; a command that is neither listed above
                // nor a block gets no row.
                if (const auto block = cmd.As<BookScriptCmd_SwitchModule>()) {
                    const Ref<TreeViewItem> row = CreateTreeItem(BlockLine(*block), BlockText(*block, ""), cmd, parent);
                    AddOptionRows(*block, row);
                }
        }
    }
}

// Each option of a block, and under it the branches of its letter.
void TreeViewPanel::AddOptionRows(const BookScriptCmd& blockCmd, const Ref<TreeViewItem>& blockRow) {
    // The cast needs no test, as CreateTree calls this only with a command it has found to be a
    // block.
    const auto& block = static_cast<const BookScriptCmd_SwitchModule&>(blockCmd);
    for (const Shared<BookScriptCmd>& cmd : block.GetButtonCmdList()) {
        const auto option = cmd.As<BookScriptCmd_SelectBranchOption>();
        if (!option) continue;
        const std::string text = option->gotoFlag.empty() ? option->lineContent : "跳转：" + option->lineContent;
        const Ref<TreeViewItem> row = CreateTreeItem(option->lineNumber, text, cmd, blockRow->GetNode());
        // Branches are matched to options by letter: two branches with letter A both go under
        // option A, in list order, and a letter without a branch leaves its option without
        // children.
        for (const Shared<BookScriptCmd_SwitchModuleFlag>& branch : block.GetBranchList())
            if (branch->option == option->option && branch->frame) CreateTree(branch->frame, row->GetNode());
    }
}

void TreeViewPanel::CreateTree_Test(const Shared<BookScriptCmdFrame>& frame, const Ref<Node>& parent) {
    for (const Shared<BookScriptCmd>& cmd : frame->cmdList) {
        const std::string line = std::to_string(cmd->lineNumber);
        switch (cmd->GetCmdType()) {
            case ECmdType::Flag: MirrorNode(parent, line + ": 段落 " + cmd.As<BookScriptCmd_Flag>()->flag); break;
            case ECmdType::Narrator: MirrorNode(parent, line + ": Narrator"); break;
            case ECmdType::RoleTalk: MirrorNode(parent, line + ": " + cmd.As<BookScriptCmd_RoleTalk>()->role); break;
            case ECmdType::Goto: MirrorNode(parent, line + ": 跳转" + cmd->lineContent); break;
            case ECmdType::SelectButtonFlag:
                MirrorNode(parent, line + ": " + cmd.As<BookScriptCmd_SwitchModuleFlag>()->option);
                break;
            default: {
                const auto block = cmd.As<BookScriptCmd_SwitchModule>();
                if (!block) break;
                const Ref<Node> blockNode =
                    Node::Create(std::to_string(BlockLine(*block)) + BlockText(*block, ": "), parent);
                for (const Shared<BookScriptCmd>& optionCmd : block->GetButtonCmdList()) {
                    const auto option = optionCmd.As<BookScriptCmd_SelectBranchOption>();
                    if (!option) continue;
                    std::string name = std::to_string(option->lineNumber) + ": " + option->option;
                    if (!option->gotoFlag.empty()) name += "; 跳转" + option->gotoFlag;
                    const Ref<Node> optionNode = Node::Create(name, blockNode);
                    for (const Shared<BookScriptCmd_SwitchModuleFlag>& branch : block->GetBranchList())
                        if (branch->option == option->option && branch->frame)
                            CreateTree_Test(branch->frame, optionNode);
                }
            }
        }
    }
}

} // namespace Zandrel
