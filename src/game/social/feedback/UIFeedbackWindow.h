#pragma once

#include "game/net/records/social/MailRecords.h"
#include "game/ui/UIWindow.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Zandrel {

class UIFeedbackViewPanel;
class UIFeedbackSendPanel;
class UIFeedbackHelpPanel;

/// The feedback tab: the talk (assistant or conversation) or the form.
class UIFeedbackPanel : public Component {
public:
    enum EState { Assistant = 1, Conversation = 2, Form = 3 };

    void ShowFeedback();
    void SetFeedbackPanel(int state);
    void MetProblemClick();
    Ref<UIFeedbackSendPanel> SendPanel() const { return m_UIFeedbackSendPanel; }
    Ref<UIFeedbackViewPanel> ViewPanel() const { return m_UIFeedbackViewPanel; }

private:
    Ref<UIFeedbackViewPanel> m_UIFeedbackViewPanel;
    Ref<UIFeedbackSendPanel> m_UIFeedbackSendPanel;
    FIELDS(UIFeedbackPanel, m_UIFeedbackViewPanel, m_UIFeedbackSendPanel)

    /// The logic's list itself, not a copy.
    Shared<List<FeedbackJson>> m_listFeedback;
};

/// The player's way to support: a feedback tab with the assistant, the conversation and the form, and a help tab.
/// Every opener calls `ShowWindow(false)`, which shows what the service has of the player's messages.
class UIFeedbackWindow : public UIWindow {
public:
    /// The tab titles' outline, chosen and not, as RGBA hex.
    static constexpr std::string_view SELECTCOLOR = "9C0A53ff", UNSELECTCOLOR = "ffffff00";

    /// With `showRobot` the assistant starts over at once; without, the first page is asked for.
    void ShowWindow(bool showRobot);
    void OnGetFeedbackListRes();
    void OnFeedBackClick();
    void OnHelpClick();
    void Hide() override;
    Ref<UIFeedbackPanel> Panel() const { return m_UIFeedbackPanel; }

private:
    void OnCreated() override;
    void SelectTab(bool feedback);

    Ref<Label> labFeedback, labHelp;
    Ref<Node> imgFeedbackSelectBg, imgHelpSelectBg;
    Ref<Button> btnFeedback, btnHelp;
    Ref<UIFeedbackPanel> m_UIFeedbackPanel;
    Ref<UIFeedbackHelpPanel> m_UIFeedbackHelpPanel;
    FIELDS(UIFeedbackWindow, labFeedback, labHelp, imgFeedbackSelectBg, imgHelpSelectBg, btnFeedback, btnHelp,
           m_UIFeedbackPanel, m_UIFeedbackHelpPanel)
};

} // namespace Zandrel
