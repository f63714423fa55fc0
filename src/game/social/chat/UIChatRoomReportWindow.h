#pragma once

#include "game/net/records/push/TcpRecords.h"
#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Zandrel {

/// The menu of another player's chat line: mention the sender, copy the text, or report it once.
class UIChatRoomReportWindow : public UIPopupWindow {
public:
    /// The mark kept for a reported line, for this player: by sender and time.
    static std::string ReportKey(const TcpChatMessageResDef& msg);

    void ShowWindow(const TcpChatMessageResDef& msg);
    void OnClickAt();
    void OnClickCopy();
    void OnClickReport();
    void OnClickCancel();
    void HandleEscape() override;

private:
    void OnCreated() override;

    Ref<Button> btnAt, btnCopy, objBtnReport, btnCancel;
    FIELDS(UIChatRoomReportWindow, btnAt, btnCopy, objBtnReport, btnCancel)

    TcpChatMessageResDef m_msgRes;
};

} // namespace Zandrel
