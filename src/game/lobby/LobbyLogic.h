#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

enum class LobbyFloatRedPointType;
struct CustomActiGetInfoResDef;

/// The lobby's small shared state, and the ways that other features drive the lobby's shell.
class LobbyLogic : public Object {
public:
    /// How long a ticket-recovery request that brought no success holds the countdowns still.
    static constexpr float RecoverRetrySeconds = 30;

    /// Runs the lobby window's back button, when there is a lobby window.
    void OnClickLobbyBackButton();
    /// Keeps the action, which runs each time the activity centre opens, until the next call replaces it.
    void ShowActivityWindow(Action<> openActivityCallback);
    void ExecuteShowActivityWindow();
    void HideActivityWindow();
    void HandleCustomActiGetInfo(const CustomActiGetInfoResDef& resDef);
    bool IsShowToolButton() const;
    /// Switches the lobby to its profile tab; the profile logic runs the action as its page opens.
    void OnClickLobbyProfile(Action<> callBack);
    int GetBookCaseFloatCount() const;
    bool IsShowBookCaseFloatPanel() const;
    void RefreshLobbyIcon(LobbyFloatRedPointType type);
    bool GetIsStopVisibleCheck() const { return m_IsStopVisibleCheck; }
    void SetIsStopVisibleCheck(bool isStop) { m_IsStopVisibleCheck = isStop; }

    /// Asks for the free ticket that has recovered, unless a request is outstanding. A request that brings no
    /// success, or no answer, releases the countdowns after `RecoverRetrySeconds`.
    void SendRecoverTicket();
    /// The reply has brought the ticket.
    void OnRecoverTicketSuccess();

    Action<> m_openActivityCallback;
    /// The player has read enough to be asked to keep the book.
    bool m_bIsShowCollectWindow = false;
    /// A free ticket has been asked for, and every countdown stands still until the reply.
    bool m_bSendRecoverWaiting = false;

private:
    bool m_IsStopVisibleCheck = false;
    /// Tells the releases of older requests from that of the newest.
    int m_recoverRequests = 0;
};

} // namespace Zandrel
