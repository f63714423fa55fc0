#pragma once

#include "game/net/records/account/NoticeRecords.h"
#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Label;
class Button;
class Image;
} // namespace Engine

namespace Zandrel {

/// Shows one notice of the operator: its title, its text and, when it links somewhere, a button that follows the link.
/// Closing it, however that happens, marks the notice read for the player and runs the callback.
class UINoticePupupWindow : public UIPopupWindow {
public:
    static constexpr int PopupId = 1001;

    /// Replaces the notice and callback shown.
    void ShowWindow(const Notice& notice, Action<> callback);
    /// Paragraphs one blank line apart, however many breaks stood between them.
    static std::string GetContent(const std::string& text);
    /// Whether the notice has something for the confirm button to follow.
    static bool HasLink(const Notice& notice);
    void HidePopup() override;

private:
    void OnClickClose() override;
    void ShowPopupInfo();
    void JumpLink();
    void OnCloseBtnClick();

    Ref<Label> noticeTitleText, noticeContent, btnText;
    Ref<Button> confirmBtn;
    Ref<Node> yesImg;
    FIELDS(UINoticePupupWindow, noticeTitleText, noticeContent, btnText, confirmBtn, yesImg)

    Notice m_notice;
    Action<> m_confirmAction;
};

} // namespace Zandrel
