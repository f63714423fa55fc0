/*
 * Runs the choice between watching a video and buying when a chapter needs a ticket. ShowWindow
 * stores the book and the callback in the window and opens it. Watching closes it only on Success,
 * while buying tries a day pass for the book first and falls back to the ticket shop. All these
 * ways meet in Finish, which hides the window and reports the choice.
 */
#include "game/ads/UIVideoTicketWindow.h"

#include "engine/canvas/text/Label.h"
#include "game/ads/EVideoResultType.h"
#include "game/ads/VideoManager.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/details/UILobbyBookDetailsWindow.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/shop/EGiftSourceType.h"
#include "game/shop/EShopShort.h"
#include "game/shop/ShopLogic.h"
#include "game/shop/UIDayPassLogic.h"
#include "game/storywindows/ending/UIBookEndingWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {

REGISTER_COMPONENT(UIVideoTicketWindow)

void UIVideoTicketWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnWatch->onClick.Add(this, &UIVideoTicketWindow::OnClickWatch);
    btnPurchase->onClick.Add(this, &UIVideoTicketWindow::OnClickPurchase);
}

void UIVideoTicketWindow::ShowWindow(const Shared<DataOfficialBook>& book, Action<int> hideCallBack) {
    const auto ui = UI::Get();
    // Without a UI nothing can be asked, so the caller hears Closed at once and does not wait for
    // an answer.
    if (!ui) return hideCallBack(Closed);
    const auto window = ui->GetWindow<UIVideoTicketWindow>();
    window->m_book = book;
    window->m_hideCallBack = std::move(hideCallBack);
    window->Show();
}

void UIVideoTicketWindow::Show() {
    // Read at each opening, so the note shows the number of video tickets left now.
    txtNote->SetText("^text_video_ticket2", UserData().GetVideoTicketRemainCount());
    UIPopupWindow::Show();
}

void UIVideoTicketWindow::OnClickWatch() {
    VideoManager::Get()->StartWatch("videoTicket", {this, &UIVideoTicketWindow::OnWatched}, 0, 0, false, "");
}

void UIVideoTicketWindow::OnWatched(EVideoResultType result) {
    // After any other result the window stays open with its callback kept, and the player can try
    // again or buy.
    if (result == EVideoResultType::Success) Finish(Watched);
}

void UIVideoTicketWindow::OnClickPurchase() {
    const Ref<UIDayPassLogic> passes = LogicMgr::Get()->m_DaypassLogic;
    // The direct pass needs a known book and a recommendation for it; if either is lacking, the
    // ticket shop opens.
    if (!m_book || !passes || !passes->IsRecommendDayPass(m_book->m_iBigBookId, true)) return ShowBuyTicket();
    passes->SendCreateDirectDayPass(m_book->m_iBigBookId, {this, &UIVideoTicketWindow::ShowBuyTicket},
                                    {this, &UIVideoTicketWindow::HandleBuyDirect});
}

void UIVideoTicketWindow::HandleBuyDirect() {
    if (UI::Get()) {
        // Only windows that are open and visible are refreshed, as the pass changes what their
        // buttons offer.
        if (const auto ending = UI::Get()->FindWindow<UIBookEndingWindow>(); ending && ending->IsVisible())
            ending->UpdateTicketState();
        if (const auto details = UI::Get()->FindWindow<UILobbyBookDetailsWindow>(); details && details->IsVisible())
            details->RefreshPlayBtnUI();
    }
    // The caller hears Closed for a bought pass too, since no choice of its own stands for it.
    OnClickCancel();
}

void UIVideoTicketWindow::ShowBuyTicket() {
    LogicMgr::Get()->m_ShopLogic->OpenPurchaseWindow(EShopShort::TICKET, EGiftSourceType::Video_Tikcet);
    Finish(ToTheShop);
}

void UIVideoTicketWindow::OnClickCancel() {
    Finish(Closed);
}

void UIVideoTicketWindow::Finish(int choice) {
    Hide();
    // The callback is taken out before it runs. It may open this window again with a new callback,
    // which clearing afterwards would wipe out, and a second Finish finds nothing to call.
    if (Action<int> callback = std::exchange(m_hideCallBack, {})) callback(choice);
}

} // namespace Zandrel
