/*
 * Applies the server's answer to a request to use a pass. The reply handler passes the answer and
 * the original request to `DataCenterProp`, which takes the prop from the player, grants the pass
 * to the book data and then tells the window concerned, if there is one. Prop, expiry and story
 * are all read from the request; the answer supplies just the result code.
 */
#include "game/config/Config.h"
#include "game/config/profile/ConfigProp.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/details/UILobbyBookDetailsWindow.h"
#include "game/net/records/shop/PassRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/shop/passes/UIDayPassWindow.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"

namespace Zandrel {
namespace {

int InOneDay() {
    return UtilTime::GetDesignatedDaysSecondTime(1);
}

// A book that is already loaded takes the pass itself. For one that is not, the pass is handed to
// the book data under the story's id, so the grant does not depend on the book being there.
void GrantDayPass(int bigBookId, EDayPassSource source) {
    if (const auto book = BookData().GetBookDataByBigId(bigBookId))
        book->AddDayPass(InOneDay(), source);
    else
        BookData().AddDayPass({.bookId = bigBookId, .expireDate = InOneDay(), .getSource = int(source)});
}

// The number of choices comes from the prop table's use limit for the discount pass.
void GrantChoiceDayPass(int bigBookId) {
    const int choices = Config::Get()->prop->GetUseLimit(EPropId::ChoiceDiscountPass);
    BookData().AddChoiceDayPass({.bookId = bigBookId, .expireDate = InOneDay(), .discountNum = choices});
}

void HandleUseProp(const UsePropResDes& res, const UsePropReqDef& req) {
    PropData().HandleUseProp(res, req);
}
REPLY_HANDLER(USE_PROP, HandleUseProp)

Ref<UILobbyBookDetailsWindow> VisibleDetails() {
    // Gives an empty reference both when there is no UI and when the details window is not on
    // show, so callers need a single test.
    return UI::Get() ? UI::Get()->FindVisibleWindow<UILobbyBookDetailsWindow>() : Ref<UILobbyBookDetailsWindow>();
}

} // namespace

// The pass goes to the story that was asked for, whichever window is open by now. The windows only show it.
void DataCenterProp::HandleUseProp(const UsePropResDes& pMsg, const UsePropReqDef& reqMsg) {
    // A failed request must leave the prop with the player and grant nothing.
    if (pMsg.code != HttpResultCode::SUCCESS) return;
    switch (reqMsg.propId) {
        case EPropId::DayPass:
            // In each case the data changes before a window is called, so that the window shows
            // the state after the use.
            DecrProp(reqMsg.propId, reqMsg.expireTime);
            GrantDayPass(reqMsg.bigBookId, EDayPassSource::SOURCE_PROP);
            if (const auto details = VisibleDetails()) details->HandleUseDayPassRes(reqMsg.propId, reqMsg.expireTime);
            UtilUI::Get()->RefreshUI();
            break;
        case EPropId::ChoiceDiscountPass:
            DecrProp(reqMsg.propId, reqMsg.expireTime);
            GrantChoiceDayPass(reqMsg.bigBookId);
            if (const auto details = VisibleDetails())
                details->HandleUseChoiceDiscountRes(reqMsg.propId, reqMsg.expireTime);
            break;
        case EPropId::UniversalDayPass:
            DecrProp(reqMsg.propId, reqMsg.expireTime);
            // Grants the same one-day pass as `DayPass`; the source alone tells the two apart.
            GrantDayPass(reqMsg.bigBookId, EDayPassSource::SOURCE_MASTER_PROP);
            if (UI::Get())
                if (const auto window = UI::Get()->FindWindow<UIDayPassWindow>()) window->HanldeUseMasterDayPass();
            break;
        default: break;
    }
}

} // namespace Zandrel
