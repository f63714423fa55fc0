/*
 * Fills one alert window with either a single message or a numbered list, whose nodes take turns
 * being active. Each way in asks the question first, then fills and measures the body, fits the
 * panel to it, and ends in the shared step that sets the buttons and signals that the alert is up.
 */
#include "game/ui/dialogs/UIAlertWindow.h"

#include "game/config/Texts.h"
#include "game/widgets/items/UILabTipsItem.h"

namespace Zandrel {
namespace {

constexpr std::string_view ConfirmKey = "^text_switch_function";

} // namespace

REGISTER_COMPONENT(UIAlertWindow)

void UIAlertWindow::ShowWindow(std::string_view title, std::string_view message, Action<> confirm, Action<> cancel,
                               bool maskClk, bool hideClose, bool hideConfirm) {
    ShowWindow2(title, message, ConfirmKey, confirm, cancel, maskClk, hideClose, hideConfirm);
}

void UIAlertWindow::ShowWindow2(std::string_view title, std::string_view message, std::string_view btnStr,
                                Action<> confirm, Action<> cancel, bool maskClk, bool hideClose, bool hideConfirm) {
    // Comes before any filling: it may run the answer to the previous question, and that answer
    // may fill this same window.
    Ask(title, confirm, cancel);
    labTipsContent->SetActive(false);
    labTips->SetActive(true);
    labTips->SetMarkup(TryText(message));
    // The layout is rebuilt before the height is read, so that the message is measured at its
    // current width.
    Layout::RebuildNow(bg);
    const float height = labTips->PreferredHeight();
    // A message of up to 334 fits the smallest panel and is centred; a taller one reads from the
    // top left.
    labTips->SetAlign(height <= FONT_FIVE_H ? EAlignment::Center : EAlignment::TopLeft);
    FitPanel(height, FONT_FIVE_H);
    Present(btnStr, hideClose, hideConfirm);
}

void UIAlertWindow::ShowWindowWithMultipleTips(std::string_view title, const List<std::string>& messages,
                                               Action<> confirm, Action<> cancel, bool maskClk, bool hideClose,
                                               bool hideConfirm) {
    Ask(title, confirm, cancel);
    labTips->SetActive(false);
    labTipsContent->SetActive(true);
    FillRows(messages);
    Layout::RebuildNow(bg);
    FitPanel(Layout::PreferredHeight(labTipsContent), FONT_FIVE_H);
    Present(ConfirmKey, hideClose, hideConfirm);
}

void UIAlertWindow::FillRows(const List<std::string>& messages) {
    // Rows are cloned only when short and kept for later alerts. After a list of five, a list of
    // three reuses three rows and the loop below switches the other two off.
    while (mLabTipsItems.Count() < messages.Count())
        mLabTipsItems.push_back(labTipsItemBlueprint->Clone(labTipsContent));
    for (int i = 0; i < mLabTipsItems.Count(); ++i) {
        const Ref<Node>& row = mLabTipsItems[i];
        row->SetActive(messages.HasIndex(i));
        if (!messages.HasIndex(i)) continue;
        // Indices start at 0 and the numbering at 1, so the first row is labelled "1、".
        row->Get<UILabTipsItem>()->RefreshInfo(Concat(i + 1, "、"), messages[i]);
    }
}

void UIAlertWindow::Present(std::string_view btnStr, bool hideClose, bool hideConfirm) {
    labConfirm->SetMarkup(TryText(btnStr));
    btnCancel->SetActive(!hideClose);
    btnConfirm->SetActive(!hideConfirm);
    ShowPop();
}

void UIAlertWindow::Hide() {
    labTipsContent->SetActive(false);
    HidePop();
    // Last, as an alert that nobody has seen yet ends inside this call, and its action may show the next.
    UIQuestionWindow::Hide();
}

} // namespace Zandrel
