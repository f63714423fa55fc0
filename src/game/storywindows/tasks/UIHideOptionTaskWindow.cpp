/*
 * Shows a book's hidden branches as rows, with the progress and the reward for finding them all,
 * and opens a detail window for an unlocked row. ShowWindow picks the book's task center, and
 * Refresh redraws everything from it, so a change of state is made on the center first and drawn
 * afterwards. Rows share that center and are reused from one book to the next. A claim goes out as
 * a request, and its reply comes back through HandleClaimReward, which marks the center claimed
 * and refreshes.
 */
#include "game/storywindows/tasks/UIHideOptionTaskWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Panel.h"
#include "engine/canvas/text/Label.h"
#include "engine/templates/Theme.h"
#include "game/config/Texts.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/platform/AnalyticsEnums.h"
#include "game/platform/TATools.h"
#include "game/playerdata/LocalSwitch.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"
#include "game/storywindows/UIHideOptionTaskLogic.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

constexpr int HideEndingPopup = 4001;
constexpr int PicturePriority = 255;
/// The row's two backgrounds.
constexpr const char* LockBg = "lock";
constexpr const char* UnlockBg = "unlock";
/// The claim in the theme's gold once every branch is found, muted before, as the achievements' claims are.
constexpr const char* ClaimFill = "gold";
constexpr const char* ClaimInk = "onGold";
constexpr const char* WaitFill = "mauve";
constexpr const char* WaitInk = "textSoft";

} // namespace

REGISTER_COMPONENT(UIHideOptionTaskWindow)
REGISTER_COMPONENT(UIHideOptionTaskItem)
REGISTER_COMPONENT(UIHideOptionDetailWindow)

// A row

void UIHideOptionTaskItem::OnCreated() {
    // Kept as a pattern, because Refresh fills it with a new task id each time the row is reused.
    m_sEnd = Text("^text_hideoption_task");
    if (const Ref<Button> button = GetNode()->Get<Button>())
        button->onClick.Add(this, &UIHideOptionTaskItem::OnClickItem);
}

// Called again on an existing row at each refresh of the window, so it replaces the row's data and
// must not add listeners; OnCreated does that once.
void UIHideOptionTaskItem::Init(const Shared<DataChoiceTask>& task, const Shared<DataChoiceTaskCenter>& center,
                                const Ref<UIHideOptionTaskWindow>& window) {
    m_DataChoiceTask = task;
    m_DataChoiceTaskCenter = center;
    m_HideOptionTaskWindow = window;
    Refresh();
}

// A row without a task or a center counts as locked, so OnClickItem can pass both to the detail
// window once this is true.
bool UIHideOptionTaskItem::IsUnlock() const {
    return m_DataChoiceTask && m_DataChoiceTaskCenter && m_DataChoiceTaskCenter->IsTaskFinish(*m_DataChoiceTask);
}

void UIHideOptionTaskItem::Refresh() {
    if (!m_DataChoiceTask || !m_DataChoiceTaskCenter) return;
    txtEnd->SetText(Format(m_sEnd, m_DataChoiceTask->Id));
    // The hint's text key is built from book and task: book 12 and task 3 look up
    // "^text_tip_12_3".
    txtTips->SetText(Text(Format("^text_tip_{0}_{1}", m_DataChoiceTaskCenter->bookId, m_DataChoiceTask->Id)));
    const bool unlocked = IsUnlock();
    imgBg->Find(LockBg)->SetActive(!unlocked);
    imgBg->Find(UnlockBg)->SetActive(unlocked);
    lockMark->SetActive(!unlocked);
    // Runs before the dot is read, so that a change it makes to this task's red point shows in the
    // same pass.
    m_DataChoiceTaskCenter->RefreshRedPoint();
    imgRedPoint->SetActive(m_DataChoiceTask->redPoint && m_DataChoiceTask->redPoint->State());
}

void UIHideOptionTaskItem::OnClickItem() {
    if (!IsUnlock()) return Log::Info("未解锁");
    // The detail window clears the task's red point, and the row's Refresh, passed as its hide
    // action, then takes the dot away when that window closes.
    UI::Get()->GetWindow<UIHideOptionDetailWindow>()->ShowWindow(m_DataChoiceTask, m_DataChoiceTaskCenter,
                                                                 {this, &UIHideOptionTaskItem::Refresh});
    if (m_HideOptionTaskWindow && m_HideOptionTaskWindow->GetOffcialBook())
        TATools::SendClockBranchPlot(m_HideOptionTaskWindow->GetOffcialBook()->m_iId, m_DataChoiceTask->Id);
}

// The task window

void UIHideOptionTaskWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    m_sTaskRule = Text("^text_hideoption_help");
    // The label's own text is the pattern for the amount. It is read here, before the first
    // Refresh writes a finished text over it.
    m_sTipsTemplate = txtTips->Text();
    // The full widths and heights are measured once, before Refresh and FitList resize anything.
    // The bar's width is a share of this one.
    m_fProgressWidth = imgProgress2->SizeDelta().x;
    m_fListHeight = scrollView->GetNode()->Size().y;
    prefTask->SetActive(false);
    btnClaim->onClick.Add(this, &UIHideOptionTaskWindow::OnClickClaimButton);
    btnRule->onClick.Add(this, &UIHideOptionTaskWindow::OnClickRuleButton);
    btnClosePopUp->onClick.Add(this, &UIHideOptionTaskWindow::OnClickClosePopUp);
}

void UIHideOptionTaskWindow::ShowWindow(const Shared<DataOfficialBook>& book, Action<> hideAction) {
    scrollView->SetNormalizedPosition({0, 1});
    m_HideAction = std::move(hideAction);
    m_book = book;
    // Without a book the center stays null, and Refresh then shows 0/0, a full bar, no rows and
    // nothing to claim.
    m_DataChoiceTaskCenter =
        book ? LogicMgr::Get()->m_HideOptionTaskLogic->GetTaskInfoByBigId(book->m_iBigBookId) : nullptr;
    Show();
    Refresh();
    TATools::SendPopupWindow(HideEndingPopup, "");
}

bool UIHideOptionTaskWindow::IsClaimed() const {
    return m_DataChoiceTaskCenter && m_DataChoiceTaskCenter->IsClaimed();
}

bool UIHideOptionTaskWindow::IsClaimable() const {
    return m_DataChoiceTaskCenter && m_DataChoiceTaskCenter->IsClaimable();
}

// The gift has three states: claimable, claimed, and this one, which covers both unfinished
// branches and a missing center.
bool UIHideOptionTaskWindow::IsShowEmpty() const {
    return !IsClaimable() && !IsClaimed();
}

std::string UIHideOptionTaskWindow::ProgressText() const {
    return txtProgess->Text();
}

// Rows left over from a longer book stay in the list but inactive, so the list's own count could
// be too high.
int UIHideOptionTaskWindow::VisibleRows() const {
    return m_lstTasks.Filter([](const Ref<UIHideOptionTaskItem>& row) { return row->GetNode()->IsActiveSelf(); })
        .Count();
}

void UIHideOptionTaskWindow::Refresh() {
    const auto& center = m_DataChoiceTaskCenter;
    const int finished = center ? center->GetFinishedTaskCount() : 0;
    const int total = center ? center->GetTasksCount() : 0;
    txtProgess->SetText(Format(m_sProgress, finished, total));
    // A book without tasks has reached all of them.
    const float ratio = total > 0 ? std::min(1.0f, float(finished) / float(total)) : 1.0f;
    // With 3 of 4 branches found the ratio is 0.75, so a bar measured at 400 becomes 300 wide. The
    // ratio is capped at 1, which keeps the bar inside its frame.
    imgProgress3->SetSizeDelta({ratio * m_fProgressWidth, imgProgress3->SizeDelta().y});
    imgProgress1->SetFillAmount(ratio);
    imgGiftFull->SetFillAmount(ratio);
    // The partly filled gift gives way to panelGiftFull while the reward can be claimed; the two
    // are never active together.
    imgGiftFull->GetNode()->SetActive(!IsClaimable());
    panelGiftFull->SetActive(IsClaimable());
    canvasGroup->SetAlpha(IsClaimed() ? ClaimedAlpha : 1);
    imgClaimed->SetActive(IsClaimed());
    imgGiftEmpty->SetActive(IsShowEmpty());
    imgClaimBottom->SetColor(Theme::ColorOf(IsClaimable() ? ClaimFill : WaitFill));
    txtClaim->SetColor(Theme::ColorOf(IsClaimable() ? ClaimInk : WaitInk));

    const int amount = center ? center->GetAwardAmount() : 0;
    txtTips->SetText(Format(m_sTipsTemplate, amount));

    const int count = center ? center->tasks.Count() : 0;
    for (int i = 0; i < count; ++i) {
        // Clones a row only when the list is too short; earlier rows are filled again by Init.
        if (i >= m_lstTasks.Count()) m_lstTasks.push_back(prefTask->Clone(content)->Get<UIHideOptionTaskItem>());
        m_lstTasks[i]->GetNode()->SetActive(true);
        m_lstTasks[i]->Init(center->tasks[i], center, this);
    }
    // After a book with five tasks, one with three hides the rows at index 3 and 4 and keeps them
    // for later.
    for (int i = count; i < m_lstTasks.Count(); ++i) m_lstTasks[i]->GetNode()->SetActive(false);
    FitList(count);

    txtRules->SetText(Format(m_sTaskRule, amount));
    // Each refresh also closes the rules, together with the button that dismisses them.
    // HandleEscape relies on the two being switched as a pair.
    panelRule->SetActive(false);
    btnClosePopUp->GetNode()->SetActive(false);
    imgRedPoint->SetActive(center && center->m_AwardRedPoint && center->m_AwardRedPoint->State());
}

// A few rows leave no empty room under them; more than the list holds scroll.
void UIHideOptionTaskWindow::FitList(int rows) {
    // There is one gap fewer than there are rows. Three rows of 100 with a spacing of 10 need 320;
    // if the template's height is 250, the list stays at 250 and scrolls. No rows give a height of
    // 0.
    const Ref<Column> column = content->Get<Column>();
    const float gaps = column && rows > 1 ? float(rows - 1) * column->Spacing() : 0;
    const float needed = float(rows) * prefTask->Size().y + gaps;
    const Ref<Node> list = scrollView->GetNode();
    list->SetSize({list->Size().x, std::min(m_fListHeight, needed)});
}

void UIHideOptionTaskWindow::OnClickClaimButton() {
    // The claimed state is tested first so that its own message is logged. IsClaimable is false
    // without a center, so the center can be used below.
    if (IsClaimed()) return Log::Info("奖励已领取");
    if (!IsClaimable()) return Log::Info("不满足领取条件");
    // Nothing is marked as claimed here; that waits for the reply to this message id, which leads
    // to HandleClaimReward.
    SendAgainWhenLost(HttpMsgReq::SendClaimHideOptionReward(m_DataChoiceTaskCenter->bookId),
                      HttpMsgId::UNLOCK_TASK_GET_REWARD);
}

void UIHideOptionTaskWindow::HandleClaimReward(const std::string& awardStr, int propTime) {
    if (m_book) TATools::SendBranchPlotReward(m_book->m_iId);
    UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(awardStr, propTime, {}, EAwardReasonType::NORMAL, true,
                                                                false);
    // The center is updated before the Refresh below, which reads the claimed state and the
    // award's red point from it. In the other order the window would still draw the reward as
    // unclaimed.
    if (m_DataChoiceTaskCenter) {
        m_DataChoiceTaskCenter->isClaimed = 1;
        if (m_DataChoiceTaskCenter->m_AwardRedPoint) m_DataChoiceTaskCenter->m_AwardRedPoint->Set(false);
        m_DataChoiceTaskCenter->RefreshRedPoint();
    }
    Refresh();
}

void UIHideOptionTaskWindow::OnClickRuleButton() {
    panelRule->SetActive(true);
    btnClosePopUp->GetNode()->SetActive(true);
    TATools::SendBtnClick(BtnName::branch_plot_description);
}

void UIHideOptionTaskWindow::OnClickClosePopUp() {
    panelRule->SetActive(false);
    btnClosePopUp->GetNode()->SetActive(false);
}

void UIHideOptionTaskWindow::HandleEscape() {
    // The first escape closes the rules if they are open, and the next one hides the window.
    if (btnClosePopUp->GetNode()->IsActiveSelf()) return OnClickClosePopUp();
    Hide();
}

void UIHideOptionTaskWindow::Hide() {
    UIPopupWindow::Hide();
    // Runs after the base class has hidden the window. The action is kept, so each call to Hide
    // runs it until ShowWindow replaces it.
    if (m_HideAction) m_HideAction();
}

// The detail window

void UIHideOptionDetailWindow::ShowWindow(const Shared<DataChoiceTask>& task,
                                          const Shared<DataChoiceTaskCenter>& center, Action<> hideAction) {
    // Both task and center must be non-null, as they are used without a check; the row ensures
    // this by opening only when IsUnlock is true.
    m_dataChoiceTask = task;
    m_dataChoiceTaskCenter = center;
    m_HideAction = std::move(hideAction);
    if (task->redPoint) task->redPoint->Set(false);
    // A picture wins over a description when a task has both.
    if (task->HasImage()) {
        panelImg->SetActive(true);
        panelDes->SetActive(false);
        // The icon may still hold the sprite of an earlier task, so it stays hidden behind the
        // default until the new one is ready.
        imgIcon->GetNode()->SetActive(false);
        imgDefault->SetActive(true);
        const std::string path = center->GetImagePath(task->Id);
        FileSystemMgr::Get()->LoadFileFromDisk(path,
                                               {this,
                                                [this, path](const std::string&) {
                                                    const auto sprite = ResLoader::LoadSprite(path);
                                                    // If no sprite can be made from the file, the
                                                    // default picture simply stays.
                                                    if (!sprite) return;
                                                    imgIcon->SetSprite(sprite);
                                                    imgIcon->GetNode()->SetActive(true);
                                                    imgDefault->SetActive(false);
                                                }},
                                               PicturePriority);
    } else if (task->HasDescription()) {
        panelDes->SetActive(true);
        panelImg->SetActive(false);
        txtDes->SetText(Text(Format("^text_des_{0}_{1}", center->bookId, task->Id)));
        // The new text can change the size of the content, so the layout is rebuilt at once,
        // before the window shows.
        Layout::RebuildNow(imgBg);
    }
    Show();
}

void UIHideOptionDetailWindow::HandleEscape() {
    Hide();
}

void UIHideOptionDetailWindow::Hide() {
    UIPopupWindow::Hide();
    // For a window opened by a row, this is the row's Refresh.
    if (m_HideAction) m_HideAction();
}

} // namespace Zandrel
