// The service's answers about day-pass offers and whole-book buy-outs.

#include "game/kernel/LogicMgr.h"
#include "game/lobby/details/UILobbyBookDetailsWindow.h"
#include "game/net/records/shop/PassRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/profile/UIProfileWindow.h"
#include "game/shop/UIBuyOutLogic.h"
#include "game/shop/UIDayPassLogic.h"
#include "game/shop/buyout/UIWholeBookBuyOutWindow.h"
#include "game/shop/passes/UIDirectDayPassWindow.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"

namespace Zandrel {
namespace {

// The service sends expiry times in milliseconds, while the pass and its window take seconds.
constexpr int64_t MillisecondsInASecond = 1000;

void HandleCreateDirectionalDayPass(const CreateDirectDayPassRes& res, const CreateDirectDayPassReq& req) {
    if (res.code != HttpResultCode::SUCCESS) return;
    // An expiry of 0 means that there is no offer: the gift mark is cleared and the decline path
    // runs instead of the window.
    if (res.expireTime == 0) {
        UserData().m_iisDayPassGift = 0;
        return LogicMgr::Get()->m_DaypassLogic->DeclineDirectDayPass();
    }
    UIDayPassLogic& passes = *LogicMgr::Get()->m_DaypassLogic;
    // Dividing comes before narrowing: 1700000000000 ms becomes 1700000000 s, which fits an int,
    // while the milliseconds would not.
    const int end = Numbers::Narrow(res.expireTime / MillisecondsInASecond);
    // The pass is added before the UI is looked at, so the player has it even when no window can
    // be shown.
    passes.AddDayPass(req.dayPassBookId, end);
    if (UI::Get())
        UI::Get()->GetWindow<UIDirectDayPassWindow>()->ShowWindow(req.dayPassBookId, end, passes.m_DirectCancelAction,
                                                                  passes.m_DirectBuyAction);
}
REPLY_HANDLER(CREATE_DAY_PASS_GIFT, HandleCreateDirectionalDayPass)

// A book that is not among the player's gets nothing, and the caller hears nothing.
void HandleNewUserGetDayPassChoiceRes(const NewUserGetDayPassChoiceResDef& res, const Action<>& done) {
    if (res.code != HttpResultCode::SUCCESS) return;
    const auto book = BookData().GetBookDataByBigId(res.bookId, false);
    if (!book) return;
    book->AddDayPass(res.expireDate, EDayPassSource::SOURCE_NEW_CHOICE);
    // Called last, so that the caller already finds the pass on the book.
    done();
}
REPLY_HANDLER(FREE_DAYPASS_LIST_CHOICE, HandleNewUserGetDayPassChoiceRes)

void HanldeActivityBuyOutBook(const BuyOutWholeBookRes& res, const BuyOutWholeBookReq& req) {
    if (res.code != HttpResultCode::SUCCESS) return;
    // The reply's price is not used: the amount comes from the request, so a request at 300 adds
    // -300 diamonds.
    UserData().AddDiamond(-req.price, true, true);
    // The book is marked as bought before the windows refresh, so that they can show its new
    // state.
    LogicMgr::Get()->m_BuyOutLogic->BoughtWholeBook(req.bookId);
    if (UI::Get()) {
        // Each window is refreshed only if FindWindow returns it; none is opened for this reply.
        if (const auto detail = UI::Get()->FindWindow<UIWholeBookBuyOutDetailWindow>()) detail->HandleBuyOutWholeBook();
        if (const auto list = UI::Get()->FindWindow<UIWholeBookBuyOutWindow>()) list->RefreshShow();
    }
    if (UI::Get())
        if (const auto profile = UI::Get()->FindWindow<UIProfileWindow>()) profile->UpdateBookPanels();
    if (UI::Get())
        if (const auto details = UI::Get()->FindWindow<UILobbyBookDetailsWindow>()) details->RefreshPlayBtnUI();
    UtilUI::Get()->RefreshUI();
}
REPLY_HANDLER(ACTIVITY_BUYOUT_PAY, HanldeActivityBuyOutBook)

} // namespace
} // namespace Zandrel
