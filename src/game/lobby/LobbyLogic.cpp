#include "game/lobby/LobbyLogic.h"

#include "game/activities/FreeBookLogic.h"
#include "game/activities/UIActivityWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/lobby/shell/ELobbyBottomBtnType.h"
#include "game/lobby/shell/UILobbyWindow.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/profile/ProfileLogic.h"
#include "game/shop/UIBuyOutLogic.h"
#include "game/shop/UIGiftLogic.h"
#include "game/social/transfer/UITransferAccountLogic.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

Ref<UILobbyWindow> LobbyWindow() {
    return UI::Get() ? UI::Get()->FindWindow<UILobbyWindow>() : Ref<UILobbyWindow>();
}

} // namespace

void LobbyLogic::OnClickLobbyBackButton() {
    if (const auto lobby = LobbyWindow()) lobby->OnClickBtnBack();
}

void LobbyLogic::ShowActivityWindow(Action<> openActivityCallback) {
    m_openActivityCallback = std::move(openActivityCallback);
    ExecuteShowActivityWindow();
}

void LobbyLogic::ExecuteShowActivityWindow() {
    // Copied, as the action may replace itself.
    if (const Action<> open = m_openActivityCallback) open();
    if (const auto centre = UI::Get() ? UI::Get()->GetWindow<UIActivityWindow>() : Ref<UIActivityWindow>())
        centre->ShowWindow();
}

void LobbyLogic::HideActivityWindow() {
    if (const auto centre = UI::Get() ? UI::Get()->FindWindow<UIActivityWindow>() : Ref<UIActivityWindow>())
        centre->Hide();
}

void LobbyLogic::HandleCustomActiGetInfo(const CustomActiGetInfoResDef& resDef) {
    if (!resDef.activityKey.empty()) {
        DataCenter::Get()->m_dataCenterBook->ParseOfficialBook(resDef.bookList);
        LogicMgr::Get()->m_FreeBookLogic->m_listFreeBooks = resDef.freeBookArray;
        LogicMgr::Get()->m_BuyOutLogic->ParseBuyOutBook(resDef.activityBuyouList);
    }
    ExecuteShowActivityWindow();
}

bool LobbyLogic::IsShowToolButton() const {
    const auto transfer = LogicMgr::Get()->m_TransferAccountLogic;
    return transfer && transfer->IsShowTransfer();
}

void LobbyLogic::OnClickLobbyProfile(Action<> callBack) {
    if (const auto profile = LogicMgr::Get()->m_ProfileLogic) profile->mOpenProfileCallBack = std::move(callBack);
    if (const auto lobby = LobbyWindow()) lobby->OnClickBottomBtn(ELobbyBottomBtnType::Profile, false);
}

int LobbyLogic::GetBookCaseFloatCount() const {
    const auto gifts = LogicMgr::Get()->m_GiftLogic;
    return gifts && gifts->GetFloatGift() ? 1 : 0;
}

bool LobbyLogic::IsShowBookCaseFloatPanel() const {
    return GetBookCaseFloatCount() > 0;
}

void LobbyLogic::RefreshLobbyIcon(LobbyFloatRedPointType type) {
    LogicMgr::Get()->m_newLobbyLogic->RefreshLobbyCaseFloat(type);
}

void LobbyLogic::SendRecoverTicket() {
    if (m_bSendRecoverWaiting) return;
    const SentRequest request = HttpMsgReq::SendRecoverTicketReq();
    if (!request) return;
    m_bSendRecoverWaiting = true;
    const int sent = ++m_recoverRequests;
    // A failed or lost reply would otherwise hold every countdown of the lobby for the rest of the run.
    Delay::After(RecoverRetrySeconds, {this, [this, sent] {
                                           if (sent == m_recoverRequests) m_bSendRecoverWaiting = false;
                                       }});
}

void LobbyLogic::OnRecoverTicketSuccess() {
    m_bSendRecoverWaiting = false;
    ++m_recoverRequests;
}

} // namespace Zandrel
