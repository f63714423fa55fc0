/*
 * Shows the story camera's picture and keeps ticket refills going. Once shown, the window puts the
 * camera's texture on its image and follows later texture changes. The frame method adds up time
 * and runs the ticket check when an interval has passed and the lobby's waiting flag is down.
 */
#include "game/storywindows/hud/UIBookReaderWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/LobbyLogic.h"
#include "game/net/HttpMsgReq.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/stage/BookCamera.h"

namespace Zandrel {
namespace {

/// A refill whose reply has not come by then is taken as lost, so that refills go on.
constexpr float ReplyTimeout = 30;

} // namespace

REGISTER_COMPONENT(UIBookReaderWindow)

void UIBookReaderWindow::OnShowFinished() {
    UIWindow::OnShowFinished();
    const auto reader = BookReaderMgr::Get();
    if (!reader || !reader->bookCamera || !image) return;
    const Ref<BookCamera> camera = reader->bookCamera;
    image->SetTexture(camera->rt());
    // A new shape of the screen gives the camera new textures.
    camera->OnTexturesChanged.RemoveAllOf(this);
    camera->OnTexturesChanged.Add(this, [this, camera] { image->SetTexture(camera->rt()); });
}

void UIBookReaderWindow::OnFrame() {
    m_fUpdateTime += Time::Delta();
    // Time still adds up while a request waits, so after a long wait the next check comes on the
    // first free frame.
    if (m_fUpdateTime < CheckInterval || LogicMgr::Get()->m_LobbyLogic->m_bSendRecoverWaiting) return;
    CheckTicketTimer();
    m_fUpdateTime = 0;
}

void UIBookReaderWindow::CheckTicketTimer() {
    const auto user = DataCenter::Get()->m_dataCenterUser;
    if (user->GetTicket() >= user->GetMaxRecoverTicket() || user->GetRecoverTicketRemainTime() >= 1) return;
    const Ref<LobbyLogic> lobby = LogicMgr::Get()->m_LobbyLogic;
    const SentRequest request = HttpMsgReq::SendRecoverTicketReq();
    if (!request) return;
    lobby->m_bSendRecoverWaiting = true;
    const int sent = ++s_recoverRequests;
    // The number keeps an old timer from freeing a newer request. If request 1 fails and request 2
    // goes out, the timer of 1 finds 2 in the counter and leaves the flag up.
    const auto release = [lobby, sent] {
        if (s_recoverRequests == sent) lobby->m_bSendRecoverWaiting = false;
    };
    request.OnFailure({lobby, release});
    Delay::After(ReplyTimeout, {lobby, release});
}

} // namespace Zandrel
