#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class Graphic;
class Label;
} // namespace Engine

namespace Zandrel {

/// One entry of the command panel: a command, a book, or a place to jump to.
struct ShowCommandTree {
    /// A book id or a command index; 0 for commands.
    int m_iId = 0;
    /// The label, and what the filter looks at.
    std::string m_sBtnName;
    /// Labels of the children: a book's chapters.
    List<std::string> m_listChildNames;
    /// Hears the id, or the id, "|" and a child's number.
    Action<const std::string&> m_callBack;
    /// Hears the id from the "CheckRes" button.
    Action<const std::string&> m_callBack2;
};

class ShowCommandTreeChildItem;

/// A row of the command panel, with its "CheckRes" button and its children folded out on a tap.
class ShowCommandTreeItem : public Component {
public:
    static constexpr float RowHeight = 100;

    void Init(const ShowCommandTree& entry, bool showCheckRes, bool changeBg);
    void RefreshChild();
    void IsShowChild(bool show);
    void OnClickBtn();
    void OnClickCheckBtn();
    void OnClickChild(const std::string& number);
    const ShowCommandTree& Entry() const { return m_showCommandTree; }

private:
    void OnCreated() override;

    Ref<Button> btnRow;
    Ref<Graphic> imageBg;
    Ref<Label> textBtn, textCheckBtn;
    Ref<Button> objCheckBtn;
    Ref<Node> transChildContent, objChild;
    FIELDS(ShowCommandTreeItem, btnRow, imageBg, textBtn, textCheckBtn, objCheckBtn, transChildContent, objChild)

    ShowCommandTree m_showCommandTree;
    bool m_bIsShowChild = false;
    List<Ref<ShowCommandTreeChildItem>> m_listChild, m_listShowChild;
};

/// One child button of a row: a chapter of a book.
class ShowCommandTreeChildItem : public Component {
public:
    void Init(Ref<ShowCommandTreeItem> father, const std::string& name, int index);
    void OnClickBtn();

private:
    void OnCreated() override;

    Ref<Label> textBtn;
    FIELDS(ShowCommandTreeChildItem, textBtn)

    int m_index = 0;
    Ref<ShowCommandTreeItem> m_father;
};

/// Marks the command panel's node in the template.
class ShowCommandItem : public Component {};

} // namespace Zandrel
