/*
 * Answers which day passes a player holds, may buy or should be offered. Universal passes follow a
 * daily or weekly reset chosen in the user's data, while passes for a single book live as offers
 * in the user's list. SendCreateDirectDayPass asks the service for such an offer and keeps the
 * caller's two actions meanwhile; AddDayPass, BuyDirectDayPass and RemoveDirectDayPass then
 * maintain the list.
 */
#include "game/shop/UIDayPassLogic.h"

#include "game/activities/FreeBookLogic.h"
#include "game/config/Config.h"
#include "game/config/shop/ConfigGift.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/transport/DicReqInfo.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/books/DataOfficialBookRead.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/playerdata/props/DataDirectDayPass.h"
#include "game/playerdata/props/EPropId.h"

namespace Zandrel {
namespace {

enum EUniversalReset { Daily = 1, Weekly = 2 };
/// Gift rows of this type are golden passes sold one at a time.
constexpr int SingleUniversalPass = 9;
constexpr int WeekSeconds = 7 * UtilTime::DAY_SECOND;

} // namespace

bool UIDayPassLogic::HasUniversalDayPass() const {
    return PropData().HasProp(int(EPropId::UniversalDayPass));
}

bool UIDayPassLogic::HasNormalDayPass() const {
    return PropData().HasProp(int(EPropId::DayPass));
}

// Buyable again once the last purchase is no later than the start of the current day or week. With
// a week that began at 1000000, a purchase at 999000 no longer blocks and one at 1000500 does.
// Without a known reset type nothing is buyable.
bool UIDayPassLogic::IsUDayPassBuyable(int giftId) const {
    const int last = UserData().GetBuyGiftTme(giftId);
    switch (UserData().m_iUniversalResetType) {
        case Weekly: return UtilTime::GetFirstDayOfWeek() >= last;
        case Daily: return UtilTime::GetDayZeroHourSecond() >= last;
        default: return false;
    }
}

bool UIDayPassLogic::HasBuyableSingleUDayPass() const {
    return Config::Get()->gift_config->values().Any([&](const Shared<ConfigGift>& row) {
        return row->type == SingleUniversalPass && IsUDayPassBuyable(row->giftId);
    });
}

bool UIDayPassLogic::IsShowMasterDayPass() const {
    return HasUniversalDayPass() || HasBuyableSingleUDayPass();
}

bool UIDayPassLogic::IsUniversalDayPassEnable() const {
    return UserData().m_iUniversalResetType > 0;
}

// The moment of the next reset, not the seconds until it; 0 when there is no daily or weekly
// reset.
int UIDayPassLogic::GetUniversalDayPassBuyableTime() const {
    switch (UserData().m_iUniversalResetType) {
        case Weekly: return UtilTime::GetFirstDayOfWeek() + WeekSeconds;
        case Daily: return UtilTime::GetDayZeroHourSecond() + UtilTime::DAY_SECOND;
        default: return 0;
    }
}

bool UIDayPassLogic::IsDirectionalDayPassEnable() const {
    return UserData().m_iisDayPassGift > 0;
}

Shared<DataDirectDayPass> UIDayPassLogic::GetDirectDayPass(int bigBookId) const {
    for (const Shared<DataDirectDayPass>& offer : UserData().m_listDierectDayPass)
        if (offer->m_iBigBookId == bigBookId) return offer;
    return nullptr;
}

List<Shared<DataDirectDayPass>> UIDayPassLogic::GetBuyableDirectionalDayPass() const {
    // With the feature off, offers still in the list are ignored, which also makes
    // HasBuyableDirectDayPass false.
    if (!IsDirectionalDayPassEnable()) return {};
    return UserData().m_listDierectDayPass.Filter(
        [](const Shared<DataDirectDayPass>& offer) { return offer->IsBuyable(); });
}

bool UIDayPassLogic::HasBuyableDirectDayPass() const {
    return !GetBuyableDirectionalDayPass().empty();
}

bool UIDayPassLogic::IsRecommendDayPass(int bigBookId, bool fromVideo) const {
    constexpr int MostBuyableOffers = 2, ChaptersBeforeOffer = 2;
    if (!IsDirectionalDayPassEnable()) return false;
    const auto book = BookData().GetBookDataByBigId(bigBookId);
    if (!book) return false;
    // Nothing is recommended for a book that is free, bought out, already covered by a pass or
    // unfinished.
    if (LogicMgr::Get()->m_FreeBookLogic->IsFreeBook(book->m_iId) || book->IsChaperBuyOut() || book->HasDayPass() ||
        !book->isFinishEn())
        return false;
    const auto offer = GetDirectDayPass(bigBookId);
    if ((offer && offer->IsBuyable()) || GetBuyableDirectionalDayPass().Count() > MostBuyableOffers) return false;
    const DataCenterUser& user = UserData();
    // A player who can still read on with tickets is asked later: chapter id 3 qualifies, 2 does
    // not, nor does a book without a reading record. Coming from a video, remaining video tickets
    // do not count. Without tickets the pass is recommended at once.
    if (user.GetTicket() > 0 || (!fromVideo && user.GetVideoTicketRemainCount() > 0)) {
        const auto reading = BookData().GetOfficialBookReadById(bigBookId);
        return reading && reading->m_iCurChapterId > ChaptersBeforeOffer;
    }
    return true;
}

void UIDayPassLogic::SendCreateDirectDayPass(int bigBookId, Action<> cancelAction, Action<> buyAction) {
    // Stored before the request goes out, because a request that cannot be sent declines
    // immediately and needs the cancel action in place.
    m_DirectCancelAction = std::move(cancelAction);
    m_DirectBuyAction = std::move(buyAction);
    const int asked = ++m_iDirectAsked;
    const SentRequest sent = HttpMsgReq::SendCreateDirectionalDayPass(bigBookId);
    if (!sent) return DeclineDirectDayPass();
    sent.OnFailure({this, [this, asked](std::optional<int>) {
                        // Just the latest request may decline. If a first request fails after a
                        // second has been made, its number 1 no longer matches 2, and the second
                        // caller's actions stay untouched.
                        if (asked == m_iDirectAsked) DeclineDirectDayPass();
                    }});
}

void UIDayPassLogic::DeclineDirectDayPass() {
    m_DirectBuyAction = {};
    // Both actions are cleared before the cancel runs, so it runs at most once and may itself ask
    // for another pass.
    if (Action<> cancel = std::exchange(m_DirectCancelAction, {})) cancel();
}

void UIDayPassLogic::AddDayPass(int bigBookId, int expireTime) {
    // An existing offer is renewed in place, with a new expiry and the bought mark taken off, so
    // the book does not get a second entry.
    if (const auto offer = GetDirectDayPass(bigBookId)) {
        offer->m_iExpireTime = expireTime;
        offer->m_bIsBuy = false;
        return;
    }
    auto offer = MakeShared<DataDirectDayPass>();
    offer->m_iBigBookId = bigBookId;
    offer->m_iExpireTime = expireTime;
    UserData().m_listDierectDayPass.push_back(offer);
}

void UIDayPassLogic::BuyDirectDayPass(int bigBookId) {
    if (const auto offer = GetDirectDayPass(bigBookId)) offer->m_bIsBuy = true;
}

void UIDayPassLogic::RemoveDirectDayPass(int bigBookId) {
    UserData().m_listDierectDayPass.RemoveIf([&](const auto& offer) { return offer->m_iBigBookId == bigBookId; });
}

} // namespace Zandrel
