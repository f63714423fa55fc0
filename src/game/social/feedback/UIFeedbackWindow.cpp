/*
 * Switches the feedback window between its feedback and help tabs and decides what the feedback
 * tab shows. Opening it either empties the stored list or requests the first page, and both ways
 * end in OnGetFeedbackListRes, which selects the tab and lets the panel choose between assistant
 * and conversation. The form is reached from the talk through MetProblemClick.
 */
#include "game/social/feedback/UIFeedbackWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "engine/templates/Theme.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/Util.h"
#include "game/social/feedback/FeedbackLogic.h"
#include "game/social/feedback/UIFeedbackHelpPanel.h"
#include "game/social/feedback/UIFeedbackSendPanel.h"
#include "game/social/feedback/UIFeedbackViewPanel.h"

namespace Zandrel {

REGISTER_COMPONENT(UIFeedbackPanel)
REGISTER_COMPONENT(UIFeedbackWindow)

namespace {

constexpr int FirstPage = 1, PageSize = 10;

} // namespace

// The feedback tab

void UIFeedbackPanel::ShowFeedback() {
    const auto logic = LogicMgr::Get()->m_FeedbackLogic;
    m_listFeedback = logic->FbList;
    // Handed over before SetFeedbackPanel, which makes the view build its rows from this list.
    m_UIFeedbackViewPanel->m_listFbJson = m_listFeedback;
    // The conversation opens when there are messages and something new among them; a list with
    // nothing new starts with the assistant.
    const int state = logic->FbList->empty() ? Assistant : logic->HasNewFeedback() ? Conversation : Assistant;
    SetFeedbackPanel(state);
}

void UIFeedbackPanel::SetFeedbackPanel(int state) {
    // Both go off before one comes on, so a state that matches none leaves both hidden. Switching
    // off a talk that was showing also resets its paging flags.
    m_UIFeedbackViewPanel->OwnNode().SetActive(false);
    m_UIFeedbackSendPanel->OwnNode().SetActive(false);
    if (state == Assistant || state == Conversation) {
        m_UIFeedbackViewPanel->OwnNode().SetActive(true);
        m_UIFeedbackViewPanel->SetScrollState(state == Conversation);
    } else if (state == Form) {
        m_UIFeedbackSendPanel->OwnNode().SetActive(true);
    }
}

void UIFeedbackPanel::MetProblemClick() {
    SetFeedbackPanel(Form);
}

// The window

void UIFeedbackWindow::OnCreated() {
    UIWindow::OnCreated();
    btnFeedback->onClick.Add(this, &UIFeedbackWindow::OnFeedBackClick);
    btnHelp->onClick.Add(this, &UIFeedbackWindow::OnHelpClick);
}

void UIFeedbackWindow::ShowWindow(bool showRobot) {
    Show();
    const auto logic = LogicMgr::Get()->m_FeedbackLogic;
    if (showRobot) {
        // With the list empty, ShowFeedback settles on the assistant without a request to the
        // service.
        logic->FbList->clear();
        return OnGetFeedbackListRes();
    }
    logic->ReqGetFeedbackList(FirstPage, PageSize, {this, &UIFeedbackWindow::OnGetFeedbackListRes}, {});
}

void UIFeedbackWindow::OnGetFeedbackListRes() {
    // The tab is selected first, so that the panel is active when its rows are built and their
    // routines start.
    OnFeedBackClick();
    m_UIFeedbackPanel->ShowFeedback();
}

void UIFeedbackWindow::SelectTab(bool feedback) {
    labFeedback->SetColor(Theme::ColorOf(feedback ? "text" : "textFaint"));
    labHelp->SetColor(Theme::ColorOf(feedback ? "textFaint" : "text"));
    // The chosen title is outlined in the chosen colour; the other's outline is clear.
    labFeedback->SetOutlineColor(Util::HexToColor(feedback ? SELECTCOLOR : UNSELECTCOLOR));
    labHelp->SetOutlineColor(Util::HexToColor(feedback ? UNSELECTCOLOR : SELECTCOLOR));
    imgFeedbackSelectBg->SetActive(feedback);
    imgHelpSelectBg->SetActive(!feedback);
    m_UIFeedbackPanel->OwnNode().SetActive(feedback);
    m_UIFeedbackHelpPanel->OwnNode().SetActive(!feedback);
}

void UIFeedbackWindow::OnFeedBackClick() {
    SelectTab(true);
}

void UIFeedbackWindow::OnHelpClick() {
    // The questions are loaded before the tab appears.
    m_UIFeedbackHelpPanel->LoadHelp();
    SelectTab(false);
}

void UIFeedbackWindow::Hide() {
    UIWindow::Hide();
    // With both tabs off, a reopened window shows neither until OnGetFeedbackListRes or a tap
    // selects one.
    m_UIFeedbackPanel->OwnNode().SetActive(false);
    m_UIFeedbackHelpPanel->OwnNode().SetActive(false);
}

} // namespace Zandrel
