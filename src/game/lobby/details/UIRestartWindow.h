#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Label;
}

namespace Zandrel {

class DataOfficialBook;
enum class ETicketType;

/// Offers to play the chapter being read again, for what entering it would cost.
class UIRestartWindow : public UIPopupWindow {
public:
    static constexpr float BG_MIN_H = 856;
    static constexpr float FONT_FIVE_H = 334;
    /// How a restart is paid for, as the service knows it.
    static constexpr int PaidWithTicket = 0;
    static constexpr int PaidWithVideo = 1;

    void ShowWindow(int bookId, Action<> restartCall);
    void OnClickChapterRestart();
    /// Whether replaying the chapter costs nothing.
    static bool IsFreeRestart(const Shared<DataOfficialBook>& book);

protected:
    void OnCreated() override;

private:
    void HandleResetType(ETicketType ticketType);
    void ChapterRestartConfirm();
    void OnVideoTicket(int watched);
    void SendRestart(int kind);
    void ChapterRestartFinished();

    Ref<Button> btnChapterRestart;
    Ref<Label> labChapterRestart, labTips;
    Ref<Node> objTicket, rectBg;
    FIELDS(UIRestartWindow, btnChapterRestart, labChapterRestart, labTips, objTicket, rectBg)

    Shared<DataOfficialBook> mBook;
    Action<> m_restartCall;
};

} // namespace Zandrel
