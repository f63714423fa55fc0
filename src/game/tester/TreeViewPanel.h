#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class Column;
class Label;
class Panel;
} // namespace Engine

namespace Zandrel {

class BookScriptCmd;
class BookScriptCmdFrame;
enum class ECmdType;

/// A row of the running chapter's tree: the line number, the line, and its commands under it, folded at first. It
/// greys while its command runs, ticks once it has run, and three quick taps on a label, a line or a plain choice
/// jump the reading there.
class TreeViewItem : public Component {
public:
    /// Each level is indented this much further.
    static constexpr int LeftPadding = 60;
    /// The taps of a triple tap may be this far apart, in seconds.
    static constexpr double ClickGap = 1.0;

    void Init(int lineNumber, const std::string& text, const Shared<BookScriptCmd>& cmd);
    void RefreshColor(ECmdType type);
    void AddChild(const Ref<TreeViewItem>& child);
    void OnClickBtnFold();
    void OnClickItem();

    bool IsFold() const { return isFold; }
    bool IsRunShown() const { return m_runShown; }
    bool IsRunningShown() const { return updateCheck == 1; }
    int GetLeftPadding() const { return contentLayoutLeftPadding; }
    const List<Ref<TreeViewItem>>& Children() const { return listChildItem; }
    const Shared<BookScriptCmd>& GetCmd() const { return curCmd; }
    std::string Text() const;

private:
    void OnCreated() override;
    void OnFrame() override;
    void ShowColor(std::string_view themeColor);
    std::string_view KindColor() const;

    Ref<Button> btnFold, btnItem;
    Ref<Label> txtFold, txtContent, txtLineNum;
    Ref<Node> childContent, runToggle;
    Ref<Panel> imgBG;
    FIELDS(TreeViewItem, btnFold, btnItem, txtFold, txtContent, txtLineNum, childContent, runToggle, imgBG)

    /// The children's column, whose left inset indents them.
    Ref<Column> contentLayoutV;
    int contentLayoutLeftPadding = 0;
    Ref<TreeViewItem> fatherItem;
    List<Ref<TreeViewItem>> listChildItem;
    bool isFold = true;
    Shared<BookScriptCmd> curCmd;
    int updateCheck = 0;
    bool m_runShown = false;
    int clickItemNum = 0;
    bool isThreeClick = false;
    double iClickTime = 0;
};

/// The tree of the chapter compiled last, as the tester console shows it: labels, lines, jumps and choice blocks with
/// their options and branches, each with its script line.
class TreeViewPanel : public Component {
public:
    /// Builds the tree anew from the compiler's last chapter.
    void Init();
    void CreateTree(const Shared<BookScriptCmdFrame>& frame, const Ref<Node>& parent);
    Ref<TreeViewItem> CreateTreeItem(int lineNumber, const std::string& text, const Shared<BookScriptCmd>& cmd,
                                     const Ref<Node>& parent);
    /// The same walk as plain named nodes under `parent`, for looking at the tree in a node dump.
    void CreateTree_Test(const Shared<BookScriptCmdFrame>& frame, const Ref<Node>& parent);

    void Show(bool shown);
    const Ref<Node>& Root() const { return transRoot; }
    const Ref<Node>& TestRoot() const { return transRootTest; }
    const Shared<BookScriptCmdFrame>& GetInitFrame() const { return mInitFrame; }

private:
    void OnCreated() override;
    void AddOptionRows(const BookScriptCmd& block, const Ref<TreeViewItem>& blockRow);

    Ref<Node> transRoot, treeItemBlueprint, transRootTest;
    Ref<Button> btnCloseTree;
    FIELDS(TreeViewPanel, transRoot, treeItemBlueprint, transRootTest, btnCloseTree)

    Shared<BookScriptCmdFrame> mInitFrame;
};

} // namespace Zandrel
