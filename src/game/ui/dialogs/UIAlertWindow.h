#pragma once

#include "game/ui/dialogs/UIQuestionWindow.h"

namespace Zandrel {

/// The general alert: a title, a message, a confirm button and a cross that cancels. Titles, messages and labels are
/// text keys or finished texts. `maskClk` has no effect. "Dialogs.h" has the short way to it.
class UIAlertWindow : public UIQuestionWindow {
public:
    /// The tallest message that fits the smallest panel.
    static constexpr float FONT_FIVE_H = 334;

    void ShowWindow(std::string_view title, std::string_view message, Action<> confirm = {}, Action<> cancel = {},
                    bool maskClk = false, bool hideClose = false, bool hideConfirm = false);
    /// With a label of its own on the confirm button.
    void ShowWindow2(std::string_view title, std::string_view message, std::string_view btnStr, Action<> confirm = {},
                     Action<> cancel = {}, bool maskClk = false, bool hideClose = false, bool hideConfirm = false);
    /// A numbered list of finished texts.
    void ShowWindowWithMultipleTips(std::string_view title, const List<std::string>& messages, Action<> confirm = {},
                                    Action<> cancel = {}, bool maskClk = false, bool hideClose = false,
                                    bool hideConfirm = false);
    void Hide() override;

    /// An alert has come up; it has begun to go. For effects that are drawn above the windows.
    static inline Signal<> ShowPop;
    static inline Signal<> HidePop;

private:
    void FillRows(const List<std::string>& messages);
    void Present(std::string_view btnStr, bool hideClose, bool hideConfirm);

    Ref<Node> labTipsContent;
    Ref<Node> labTipsItemBlueprint;
    FIELDS(UIAlertWindow, labTipsContent, labTipsItemBlueprint)

    List<Ref<Node>> mLabTipsItems;
};

} // namespace Zandrel
