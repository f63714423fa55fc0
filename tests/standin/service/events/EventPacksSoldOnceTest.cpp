#include <latch>
#include <thread>

#include "standin/service/support/StorePurchases.h"

namespace Zandrel::Service {
namespace {

/// An event's pack, how the player comes to be offered it, and the player once it is paid.
struct SoldOnce {
    const char* what;
    int actiId, type;
    const char* param;
    const char* steer; ///< what the service draws or deals next
    int offerId;       ///< the message that makes the offer
    const char* offerFields;
    int item;
    const char* product;
    const char* paid;
};

// clang-format off
const SoldOnce Packs[] = {
    {"the anniversary pack", 110, 11, "952,300,50,200", "giftExtra=[75]", 280, "'action':2", 952,
     "zandrel.anniversary_gift", "user.diamond=475 user.userActivityList.0.extendInfo~\"giftGet\":1"},
    {"a puzzle gift's pack of diamonds and tickets", 100, 10, "953;1,50|2,5#954;51,5", "puzzlePack=[0]", 281, "", 953,
     "zandrel.puzzle_gift_small",
     "user.diamond=150 user.ticket=7 user.userActivityList.0.extendInfo~\"payId\":954 "
     "user.userActivityList.0.extendInfo~\"buyTimes\":1"},
    {"the puzzle gift's last pack, of wild cards", 100, 10, "953;51,3|3,100", "puzzlePack=[0]", 281, "", 953,
     "zandrel.puzzle_gift_small",
     "user.rMoney=100 user.userActivityList.0.extendInfo~\"giftGet\":1 user.userActivityList.1.extendInfo~\"51\":3"},
    {"the flip cards' gift, a card turned", 180, 18, "1,10|1,5|3,20", "flipNext=[0]", 309, "'index':4", 951,
     "zandrel.flip_gift", "user.diamond=110 user.userActivityList.0.extendInfo~\"gg\":1"},
};
// clang-format on

enum class EPaid { InTurn, LastFirst, TwoAtOnce };

class EventPacksSoldOnce : public StorePurchases {
protected:
    /// Sends both receipts at the same instant, each on a connection of its own, and gives the replies.
    std::pair<Json, Json> AtOnce(const std::string& first, const std::string& second) {
        const std::string one = m_player.Request(40973, first), other = m_player.Request(40973, second);
        std::latch start(2);
        Json replies[2];
        {
            std::jthread a([&] {
                start.arrive_and_wait();
                replies[0] = Player::Decode(Player::Post(one).body);
            });
            std::jthread b([&] {
                start.arrive_and_wait();
                replies[1] = Player::Decode(Player::Post(other).body);
            });
        }
        return {replies[0], replies[1]};
    }
};

// A client may hold as many orders of an event's pack as it likes, each paid for at the store with a purchase of its
// own: the pack is sold once a run, so the receipt that pays it takes it, and every other order is refused and stays
// open for the store to refund, whichever is paid first, and when two come at the same instant. Each receipt sent
// again is answered as it was and pays nothing more.
TEST_F(EventPacksSoldOnce, EveryOtherOrderIsRefusedAndStaysOpen) {
    int player = 0;
    for (const SoldOnce& pack : Packs) {
        for (const EPaid paid : {EPaid::InTurn, EPaid::LastFirst, EPaid::TwoAtOnce}) {
            SCOPED_TRACE(Concat(pack.what, ", paid ", int(paid)));
            m_player = Player();
            m_player.SignIn(Concat("holder", ++player));
            Control("set user.diamond=100 user.ticket=2 user.rMoney=0");
            Control(R"(set user.activityConfigList=[{'actiId':180,'extendConfig':'{\"freeTimes\":1}'}])");
            RunsTenMinutesMore(pack.actiId, pack.type, pack.param, "951");
            Control(Concat("set user.events.", pack.steer));
            Check(pack.offerId, pack.offerFields);
            List<std::string> orders, receipts;
            for (int i = 0; i < 3; ++i) {
                orders.push_back(Order(pack.item));
                receipts.push_back(Receipt(orders.back(), pack.product, Concat("once-", player, "-", i), pack.item));
            }
            int payer = 0;
            List<int> refused;
            switch (paid) {
                case EPaid::InTurn:
                    Check(40973, receipts[0], Concat("centerOrderNo=", orders[0]));
                    refused = {1, 2};
                    break;
                case EPaid::LastFirst:
                    payer = 2;
                    Check(40973, receipts[2], Concat("centerOrderNo=", orders[2]));
                    refused = {1, 0};
                    break;
                case EPaid::TwoAtOnce: {
                    const auto [one, other] = AtOnce(receipts[0], receipts[1]);
                    const int codes[] = {one["code"].AsInt(), other["code"].AsInt()};
                    EXPECT_TRUE((codes[0] == 0 && codes[1] == 125) || (codes[0] == 125 && codes[1] == 0))
                        << one.Dump() << " " << other.Dump();
                    payer = codes[0] == 0 ? 0 : 1;
                    refused = {1 - payer, 2};
                    break;
                }
            }
            for (const int i : refused) Check(40973, receipts[i], "code=125");
            const std::string once = Concat(pack.paid, " user.infullJson.", pack.item, "=1");
            Expect(once);
            for (int i = 0; i < 3; ++i)
                Check(40971, Format("'centerOrderNo':'{}'", orders[i]),
                      i == payer ? "iInfullState=1" : "iInfullState=0");
            for (int i = 0; i < 3; ++i)
                Check(40973, receipts[i], i == payer ? Concat("centerOrderNo=", orders[i]) : "code=125");
            Expect(once);
        }
    }
}

} // namespace
} // namespace Zandrel::Service
