#pragma once

#include <unordered_set>

#include "game/kernel/SingletonObject.h"
#include "game/reader/BookResListBuilder.h"
#include "game/tester/ShowCommandTree.h"

namespace Engine {
class Input;
class Label;
class ScrollView;
} // namespace Engine

namespace Zandrel {

class DownloadFileInfo;
class LanguageCheckPanel;
class TreeViewPanel;
struct GetChapterScriptListResDef;

/// The console's menu of commands, and its second list: the books with their chapters, the places of the running
/// chapter to jump to, or the store's test switches. The compiler fills the jump tables while the panel exists, which
/// is only inside a tester's console. A jump, a reload or a chapter's end needs a running reader with no paid choice
/// awaiting the service; otherwise the panel logs why and changes nothing.
class CommandPanel : public SingletonObject<CommandPanel> {
public:
    /// Logged where a command needs a running chapter.
    static constexpr std::string_view NotInGame = "请在游戏内操作";

    void OnClickOpenCommandPanel();
    void OnClickBackCommandPanel();
    /// Makes the thirteen command rows, once.
    void InitCommandPanel();

    /// Empties the second list and its filter, and shows it.
    void ShowCommonPanel();
    void CreateCommonItem(const ShowCommandTree& entry, bool showCheckRes);
    /// Shows the second list's rows whose names hold the text, in any case.
    void OnInputfieldChanged(const std::string& text);

    // The commands, in the order of their rows; each ignores its text.
    void CMD_DeletUser(const std::string&);
    void CMD_OpenBook(const std::string&);
    void CMD_JumpTalk(const std::string&);
    void CMD_JumpLabel(const std::string&);
    void CMD_JumpChoise(const std::string&);
    void CMD_ShowTreeView(const std::string&);
    void CMD_ReLoad(const std::string&);
    void CMD_Complete(const std::string&);
    void CMD_Attribute(const std::string&);
    void CMD_AutoRunBooks(const std::string&);
    void CMD_AutoTestBooks(const std::string&);
    void CMD_OnDeskFullLog(const std::string&);
    void CMD_OnBillingTest(const std::string&);

    /// The chapter's end, as when its script ends.
    static void BookEnd();
    /// The catalogue, a row a book with a child a chapter.
    void ShowBooks();
    /// "book id|chapter number".
    void EnterBook(const std::string& text);
    void CheckDownloadBookRes(const std::string& text);
    /// Each takes the first "|"-separated number of the text as a command index.
    void EnterTalk(const std::string& text);
    void EnterLabel(const std::string& text);
    void EnterOption(const std::string& text);
    void NoAutoOpenScore(const std::string&);
    void NoAutoConsume(const std::string&);
    void NoAutoReOrder(const std::string&);

    // The resource check of the book under test (`DebugTools::mBook`), given an edition's chapter scripts. Neither
    // runs while a chapter is read: it would need the reader of its own that only another scene may have.

    /// Compiles a chapter a frame, each command checking that its files are there.
    void OnCheckLocalRes(const GetChapterScriptListResDef& chapters);
    /// Looks every file the chapters need up in the content server's lists, fetching those that are not here, and
    /// writes a line for each in the result view.
    void CheckDownloadRes(const GetChapterScriptListResDef& chapters);
    /// What a chapter's commands need; none when it does not compile.
    List<BookResListBuilder::Info> GetBookResList(int chapter, const std::string& script);
    /// Each file under the first chapter that needs it.
    void DownloadRes(const Dict<std::string, int>& files);
    void CheckOne(const std::string& name, int chapter);
    /// The end of a file's download. A file counts once, at its first result; later ones only write their line.
    void OnFileDownloaded(const std::string& name, const Shared<DownloadFileInfo>& download);
    /// A line of the result view: 1 plain, 2 a failure, in red.
    void OutputLog(const std::string& text, int type);
    void OnCheckResBtnClick();
    void OnClickCheckResPanelClose();
    const List<Ref<Label>>& Outputs() const { return outputs; }
    bool CheckResDone() const;

    /// The compiler's: emptied before each chapter's commands are numbered, then filled.
    void ClearIndexDic();
    void AddOptionIndexDic(const std::string& name, int index);
    void AddTalkIndexDic(const std::string& text, int index, int lineNumber);
    void AddLabelIndexDic(const std::string& label, int index, int lineNumber);
    /// The reading scene's start marks the tree view for rebuilding.
    void SetTreeViewInit(bool needed) { isNeedInit_TreeView = needed; }

    const Dict<std::string, int>& OptionIndex() const { return m_dicOptionIndex; }
    const Dict<std::string, int>& TalkIndex() const { return m_dicTalkIndex; }
    const Dict<std::string, int>& LabelIndex() const { return m_dicLabelIndex; }
    const List<ShowCommandTree>& CommonEntries() const { return m_listCommonTree; }
    const Ref<TreeViewPanel>& GetTreeViewPanel() const { return treeViewPanel; }
    const Ref<LanguageCheckPanel>& GetLanguageCheckPanel() const { return languageCheckPanel; }
    /// Whether a jump, a reload or an end may act on the reader now; when not, the line says why. The tree's jump
    /// asks it too.
    static bool CanActOnReader();

private:
    void OnCreated() override;
    void ShowJumps(const Dict<std::string, int>& table, void (CommandPanel::*enter)(const std::string&));
    void Jump(const std::string& text);
    ShowCommandTree Entry(int id, std::string name, void (CommandPanel::*callBack)(const std::string&));
    void CountResult(const std::string& name);

    Ref<Node> objCommandContent, panelCommmon, objCommonContent;
    Ref<Button> btnCloseCommand;
    Ref<ShowCommandTreeItem> objCommandDefault;
    Ref<Input> inputField;
    Ref<TreeViewPanel> treeViewPanel;
    Ref<LanguageCheckPanel> languageCheckPanel;
    Ref<Node> checkResPanel, Content;
    /// Shown once every result is in: closes the view and forgets its lines.
    Ref<Button> checkResBtn;
    /// Only hides the view.
    Ref<Button> btnCheckResClose;
    Ref<Label> textOutput;
    Ref<ScrollView> checkScroll;
    FIELDS(CommandPanel, objCommandContent, panelCommmon, objCommonContent, btnCloseCommand, objCommandDefault,
           inputField, treeViewPanel, languageCheckPanel, checkResPanel, checkResBtn, Content, textOutput, checkScroll,
           btnCheckResClose)

    List<Ref<Label>> outputs;
    int checkIndex = 0;
    int checkAllCount = 0;
    /// The files of the latest check that have given their first result.
    std::unordered_set<std::string> m_counted;
    /// Tells the latest check's downloads from those of an earlier one.
    int m_checkRun = 0;

    List<ShowCommandTree> m_listCommandTree;
    List<Ref<ShowCommandTreeItem>> m_listCommandTreeItem;
    List<ShowCommandTree> m_listCommonTree;
    List<Ref<ShowCommandTreeItem>> m_listCommonTreeItem;
    Dict<std::string, int> m_dicOptionIndex, m_dicTalkIndex, m_dicLabelIndex;
    Dict<std::string, Ref<ShowCommandTreeItem>> showCommandTreeItems;
    bool isNeedInit_TreeView = true;
};

} // namespace Zandrel
