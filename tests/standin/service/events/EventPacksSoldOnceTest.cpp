#include <latch>
#include <thread>

#include "standin/service/support/StorePurchases.h"

namespace Zandrel::Service {
namespace {

// clang-format off
const EventPack DiamondsAndTickets{"a puzzle gift's pack of diamonds and tickets", 100, 10, "953;1,50|2,5#954;51,5",
    "puzzlePack=[0]", 281, "", 953, "zandrel.puzzle_gift_small",
    "user.diamond=150 user.ticket=7 user.userActivityList.0.extendInfo~\"payId\":954 "
    "user.userActivityList.0.extendInfo~\"buyTimes\":1"};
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
    for (const EventPack& pack :
         {AnniversaryOffer, DiamondsAndTickets, PuzzleOfferOfTwo, LastPuzzleOffer, FlipOfferCardTurned}) {
        for (const EPaid paid : {EPaid::InTurn, EPaid::LastFirst, EPaid::TwoAtOnce}) {
            SCOPED_TRACE(Concat(pack.what, ", paid ", int(paid)));
            m_player = Player();
            m_player.SignIn(Concat("holder", ++player));
            Offer(pack);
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
