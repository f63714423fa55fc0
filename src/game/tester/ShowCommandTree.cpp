/*
 * Runs one row of a list of entries: its label, its check button and the children folded beneath
 * it. Init copies the entry, sets up the children through RefreshChild and folds them through
 * IsShowChild; later taps only read that copy. A child knows no id, so its tap goes to the row,
 * which joins the entry's id and the child's number and hands the text to the entry's callback.
 */
#include "game/tester/ShowCommandTree.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Label.h"

namespace Zandrel {

REGISTER_COMPONENT(ShowCommandTreeItem)
REGISTER_COMPONENT(ShowCommandTreeChildItem)
REGISTER_COMPONENT(ShowCommandItem)

void ShowCommandTreeItem::OnCreated() {
    btnRow->onClick.Add(this, &ShowCommandTreeItem::OnClickBtn);
    objCheckBtn->onClick.Add(this, &ShowCommandTreeItem::OnClickCheckBtn);
    objChild->SetActive(false);
}

void ShowCommandTreeItem::Init(const ShowCommandTree& entry, bool showCheckRes, bool changeBg) {
    m_showCommandTree = entry;
    textBtn->SetLiteralText(entry.m_sBtnName);
    objCheckBtn->SetActive(showCheckRes);
    textCheckBtn->SetLiteralText("CheckRes");
    RefreshChild();
    IsShowChild(false);
}

// Child buttons are kept and reused, never removed: after five names, an entry with three leaves
// the buttons at 3 and 4 hidden, and m_listShowChild holds just the first three.
void ShowCommandTreeItem::RefreshChild() {
    m_listShowChild.clear();
    const List<std::string>& names = m_showCommandTree.m_listChildNames;
    for (int i = 0; i < std::max(names.Count(), m_listChild.Count()); ++i) {
        if (i >= names.Count()) {
            m_listChild[i]->OwnNode().SetActive(false);
            continue;
        }
        if (i >= m_listChild.Count())
            m_listChild.push_back(objChild->Clone(transChildContent)->Get<ShowCommandTreeChildItem>());
        // Numbers start at 1, so the third child of entry 7 reports "7|3".
        m_listChild[i]->Init(this, names[i], i + 1);
        m_listShowChild.push_back(m_listChild[i]);
    }
}

void ShowCommandTreeItem::IsShowChild(bool show) {
    m_bIsShowChild = show;
    transChildContent->SetActive(show && !m_listShowChild.empty());
    for (const Ref<ShowCommandTreeChildItem>& child : m_listShowChild) child->OwnNode().SetActive(show);
}

void ShowCommandTreeItem::OnClickBtn() {
    // A row with children only folds or unfolds here; the callback is then left to the children.
    if (!m_showCommandTree.m_listChildNames.empty()) return IsShowChild(!m_bIsShowChild);
    if (m_showCommandTree.m_callBack) m_showCommandTree.m_callBack(Concat(m_showCommandTree.m_iId));
}

void ShowCommandTreeItem::OnClickCheckBtn() {
    if (m_showCommandTree.m_callBack2) m_showCommandTree.m_callBack2(Concat(m_showCommandTree.m_iId));
}

void ShowCommandTreeItem::OnClickChild(const std::string& number) {
    if (m_showCommandTree.m_callBack) m_showCommandTree.m_callBack(Concat(m_showCommandTree.m_iId, '|', number));
}

void ShowCommandTreeChildItem::OnCreated() {
    if (const Ref<Button> button = OwnNode().Get<Button>())
        button->onClick.Add(this, &ShowCommandTreeChildItem::OnClickBtn);
}

void ShowCommandTreeChildItem::Init(Ref<ShowCommandTreeItem> father, const std::string& name, int index) {
    m_father = father;
    m_index = index;
    textBtn->SetLiteralText(name);
}

void ShowCommandTreeChildItem::OnClickBtn() {
    if (m_father) m_father->OnClickChild(Concat(m_index));
}

} // namespace Zandrel
