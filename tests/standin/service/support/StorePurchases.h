#pragma once

#include "standin/service/support/StoreTest.h"

namespace Zandrel::Service {

/// An event's pack, how the player comes to be offered it, and the player once it is paid.
struct EventPack {
    const char* what;
    int actiId, type;
    const char* param;
    const char* steer; ///< what the service draws or deals next for the offer
    int offerId;       ///< the message that makes the offer
    const char* offerFields;
    int item;
    const char* product;
    const char* paid;
};

// clang-format off
inline const EventPack AnniversaryOffer{"the anniversary gift", 110, 11, "952,300,50,200", "giftExtra=[75]", 280,
    "'action':2", 952, "zandrel.anniversary_gift", "user.diamond=475 user.userActivityList.0.extendInfo~\"giftGet\":1"};
/// The first of two packs, its wild cards into the collect puzzle beside it.
inline const EventPack PuzzleOfferOfTwo{"a puzzle gift's first pack", 100, 10, "953;51,3|3,100#954;51,8|1,100",
    "puzzlePack=[0]", 281, "", 953, "zandrel.puzzle_gift_small",
    "user.rMoney=100 user.userActivityList.0.extendInfo~\"payId\":954 "
    "user.userActivityList.0.extendInfo~\"buyTimes\":1 user.userActivityList.1.extendInfo~\"51\":3"};
inline const EventPack LastPuzzleOffer{"the puzzle gift's last pack", 100, 10, "953;51,3|3,100", "puzzlePack=[0]", 281,
    "", 953, "zandrel.puzzle_gift_small",
    "user.rMoney=100 user.userActivityList.0.extendInfo~\"giftGet\":1 "
    "user.userActivityList.0.extendInfo~\"buyTimes\":1 user.userActivityList.1.extendInfo~\"51\":3"};
inline const EventPack FlipOfferCardTurned{"the flip cards' gift, a card turned", 180, 18, "1,10|1,5|3,20",
    "flipNext=[0]", 309, "'index':4", 951, "zandrel.flip_gift",
    "user.diamond=110 user.userActivityList.0.extendInfo~\"gg\":1"};
// clang-format on

/// The store's receipts beside the events whose packs it sells.
class StorePurchases : public StoreTest {
protected:
    /// The player with 100 diamonds, 2 tickets, no R coins and no record of an activity, the pack's event running ten
    /// minutes more, and the pack offered.
    void Offer(const EventPack& pack) {
        Control("set user.diamond=100 user.ticket=2 user.rMoney=0 user.userActivityList=[] user.infullJson={}");
        Control(R"(set user.activityConfigList=[{'actiId':180,'extendConfig':'{\"freeTimes\":1}'}])");
        RunsTenMinutesMore(pack.actiId, pack.type, pack.param, "951");
        Control(Concat("set user.events.", pack.steer));
        Check(pack.offerId, pack.offerFields);
    }

    /// An event of that type, begun an hour ago and over in ten minutes, its showing too, beside a collect-puzzle
    /// event of the same times.
    void RunsTenMinutesMore(int actiId, int type, std::string_view param, std::string_view extendParam = "") {
        const int now = m_service->GetWorld().clock.Seconds();
        Control(
            Format("set activities.customActivities=[{{'actiId':{},'actiType':{},'showTime':{},'startTime':{},"
                   "'endTime':{},'hideTime':{},'param':'{}','extendParam':'{}'}},{{'actiId':140,'actiType':14,"
                   "'showTime':{},'startTime':{},'endTime':{},'hideTime':{}}}]",
                   actiId, type, now - 3600, now - 3600, now + 600, now + 600, param, extendParam, now - 3600,
                   now - 3600, now + 600, now + 600));
    }
};

} // namespace Zandrel::Service
