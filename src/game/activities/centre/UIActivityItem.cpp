/*
 * Puts one activity on a row and leaves the content to its ActivityLogic. Init ties the two
 * together and lets the logic draw for the first time; later updates, refreshes and taps are
 * passed on to it, as are the centre's questions about order, time and type. Before Init the row
 * has no logic: it then counts as hidden, reports 0 or false, and ignores taps.
 */
#include "game/activities/centre/UIActivityItem.h"

#include "engine/canvas/Group.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/canvas/text/Label.h"
#include "engine/core/EmptyHandleError.h"
#include "game/activities/ActivityLogic.h"
#include "game/lobby/logs/ObjectVisibilityChecker.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/UIAlertWindow.h"
#include "game/widgets/language/UIDiskResources.h"

namespace Zandrel {

REGISTER_COMPONENT(UIActivityItem)

int UIActivityItem::OrderComparer::Compare(IActivityComparator& a, IActivityComparator& b) const {
    // Compared, not subtracted: the ids come from the service and may lie far apart.
    const auto order = [](int x, int y) { return (x > y) - (x < y); };
    // The function id decides only between equal sort ids: (3, 9) comes before (5, 1), and (5, 1)
    // before (5, 9). Rows equal in both compare as 0.
    if (a.GetSortId() != b.GetSortId()) return order(a.GetSortId(), b.GetSortId());
    return order(a.GetFuncId(), b.GetFuncId());
}

void UIActivityItem::OnCreated() {
    BaseBanner::OnCreated();
    content->GetOrAdd<Button>()->onClick.Add(this, &UIActivityItem::OnClickItem);
}

// The logic must not be empty, as it is called at once. Both members are set first, so InitShow
// can already reach them through the row it receives.
void UIActivityItem::Init(const Ref<UIActivityWindow>& window, const Ref<ActivityLogic>& logic) {
    m_window = window;
    m_logic = logic;
    m_logic->InitShow(Ref<UIActivityItem>(this));
}

void UIActivityItem::UpdateShow() {
    const bool shown = IsShow();
    GetNode()->SetActive(shown);
    // A hidden row is not redrawn. IsShow() is true only with a logic, so none is missing here.
    if (shown) m_logic->UpdateShow(Ref<UIActivityItem>(this));
}

void UIActivityItem::RefreshShow() {
    if (m_logic) m_logic->RefreshShow();
}

void UIActivityItem::OnClickItem() {
    if (!m_logic) return;
    try {
        m_logic->OnClickItem(Ref<UIActivityItem>(this));
    } catch (const EmptyHandleError& fault) {
        // An activity that reaches for something gone costs the player a notice; any other fault is a fault.
        Log::Error("{0}", fault.what());
        UI::Get()->GetWindow<UIAlertWindow>()->ShowWindow("^text_tips_title", "^text_null_tips");
    }
}

bool UIActivityItem::IsLimit() {
    return m_logic && m_logic->IsLimit();
}

int UIActivityItem::GetEndTime() {
    return m_logic ? m_logic->GetEndTime() : 0;
}

int UIActivityItem::GetSortId() {
    return m_logic ? m_logic->GetSortId() : 0;
}

int UIActivityItem::GetActivityId() {
    return m_logic ? m_logic->GetActivityId() : 0;
}

int UIActivityItem::GetFuncType() {
    return m_logic ? m_logic->GetFuncType() : 0;
}

int UIActivityItem::GetFuncId() {
    return m_logic ? m_logic->GetFuncId() : 0;
}

int UIActivityItem::GetModuleType() {
    return m_logic ? m_logic->GetModuleType() : 0;
}

void UIActivityItem::ReOrder(int index) {
    GetNode()->SetSiblingIndex(index);
}

Ref<Node> UIActivityItem::GetContent() {
    return content;
}

bool UIActivityItem::IsShow() {
    return m_logic && m_logic->IsShow();
}

} // namespace Zandrel
