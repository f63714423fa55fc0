#pragma once

#include "game/ui/dialogs/UIQuestionWindow.h"

namespace Zandrel {

/// A question with two answers. All texts are keys or finished texts; the buttons say yes and no unless told otherwise.
class UIConfirmWindow : public UIQuestionWindow {
public:
    /// The tallest message that fits the smallest panel.
    static constexpr float FONT_FIVE_H = 190;

    void ShowWindow(std::string_view title, std::string_view message, Action<> confirm = {}, Action<> cancel = {},
                    std::string_view confirmStr = {}, std::string_view cancelStr = {});

private:
    Ref<Label> labCancel;
    FIELDS(UIConfirmWindow, labCancel)
};

} // namespace Zandrel
