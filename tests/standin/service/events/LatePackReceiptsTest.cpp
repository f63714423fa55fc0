#include "standin/service/support/StorePurchases.h"

namespace Zandrel::Service {
namespace {

/// One run of an event, its showing as long, in seconds from now.
struct EventRun {
    int actiId, type;
    const char* param;
    int from = -3600, to = 600;
};

constexpr EventRun Anniversary{9511, 11, "952,300,10,50"}, NextAnniversary{9512, 11, "952,300,10,50", 0, 7200};
constexpr EventRun Flip{180, 18, "1,10|1,5|3,20"}, NextFlip{181, 18, "1,10|1,5|3,20", 0, 7200};
constexpr EventRun PuzzleGift{100, 10, "953;1,50|2,5#954;51,5"},
    NextPuzzleGift{101, 10, "953;1,50|2,5#954;51,5", 0, 7200};
constexpr EventRun Puzzle{140, 14, ""};

class LatePackReceipts : public StorePurchases {
protected:
    void Runs(const List<EventRun>& runs) {
        const int now = m_service->GetWorld().clock.Seconds();
        Json list = Json::Array();
        for (const EventRun& run : runs)
            list.Add(Json::Object({{"actiId", run.actiId},
                                   {"actiType", run.type},
                                   {"showTime", now + run.from},
                                   {"startTime", now + run.from},
                                   {"endTime", now + run.to},
                                   {"hideTime", now + run.to},
                                   {"param", run.param},
                                   {"extendParam", "951"}}));
        Control(Concat("set activities.customActivities=", list.Dump()));
    }

    /// The order as it was kept before orders noted these, apart by ','.
    void Unnote(const std::string& order, std::string_view notes) {
        World& world = m_service->GetWorld();
        world.Transact([&] {
            for (const std::string& note : Strings::SplitNonEmpty(notes, ','))
                world.store.Sql().Run("UPDATE shop_orders SET extend = json_remove(extend, ?) WHERE orderNo = ?",
                                      {Concat("$.", note), order});
        });
    }
};

/// A pack, and how the player comes to be offered it.
struct Pack {
    int item;
    const char* product;
    const char* steer; ///< what the service draws or deals next
    int offerId;       ///< the message that makes the offer
    const char* offerFields;
};

const Pack AnniversaryPack{952, "zandrel.anniversary_gift", "giftExtra=[45]", 280, "'action':2"};
const Pack WildCards{954, "zandrel.puzzle_gift_large", "puzzlePack=[1]", 281, ""};
const Pack DiamondsAndTickets{953, "zandrel.puzzle_gift_small", "puzzlePack=[0]", 281, ""};
const Pack FlipGiftCardTurned{951, "zandrel.flip_gift", "flipNext=[0]", 309, "'index':4"};
const Pack FlipGiftNoCard{951, "zandrel.flip_gift", "", 308, ""};

// An event's pack is paid for at the store before its receipt comes, which may be at the next start or after the store
// held it for approval. Meanwhile another order may have bought the pack, which is sold once a run, the event may have
// ended and begun again, and the operator may have changed or withdrawn the offer. The order pays what it was made
// for, in its own run, or is refused and stays open for the store to refund: never granted with less.
TEST_F(LatePackReceipts, AnOrderPaysWhatItWasMadeForOrStaysOpen) {
    struct Case {
        const char* what;
        const Pack& pack;
        List<EventRun> before;
        bool boughtMeanwhile; ///< another order of the pack was paid first
        List<EventRun> after;
        const char* paid;       ///< conditions on the wallet once paid; none: refused, and the order open
        const char* later = ""; ///< a message and the conditions of its reply, once paid
    };
    // clang-format off
    const Case cases[] = {
        {"the anniversary pack, paid after the next run began", AnniversaryPack, {Anniversary}, false,
         {NextAnniversary}, "user.diamond=445",
         // The next run's pack is its own: not drawn yet, and not bought.
         "280 'action':1 extraDiamond=0"},
        {"the anniversary pack, its run withdrawn", AnniversaryPack, {Anniversary}, false, {}, "user.diamond=445"},
        {"the anniversary pack, its base changed", AnniversaryPack, {Anniversary}, false,
         {{9511, 11, "952,900,10,50"}}, "user.diamond=445"},
        {"the anniversary pack, bought meanwhile", AnniversaryPack, {Anniversary}, true, {Anniversary}, nullptr},
        {"a pack of wild cards, its puzzle withdrawn", WildCards, {PuzzleGift, Puzzle}, false, {PuzzleGift}, nullptr},
        {"a pack of wild cards, paid after the next gift began", WildCards, {PuzzleGift, Puzzle}, false,
         {NextPuzzleGift, Puzzle}, "user.userActivityList.*.extendInfo~\"51\":5"},
        {"a puzzle gift's pack, its reward changed", DiamondsAndTickets, {PuzzleGift, Puzzle}, false,
         {{100, 10, "953;1,500#954;51,5"}, Puzzle}, "user.diamond=150 user.ticket=7"},
        {"a puzzle gift's pack, taken out of the gift", DiamondsAndTickets, {PuzzleGift, Puzzle}, false,
         {{100, 10, "954;51,5"}, Puzzle}, "user.diamond=150 user.ticket=7"},
        {"the flip gift, bought meanwhile, no card turned", FlipGiftNoCard, {Flip}, true, {Flip}, nullptr},
        {"the flip gift, bought meanwhile, a card turned", FlipGiftCardTurned, {Flip}, true, {Flip}, nullptr},
        {"the flip gift, paid after the next run began, a card turned", FlipGiftCardTurned, {Flip}, false,
         {NextFlip}, "user.diamond=110",
         // The next run's gift is for sale again.
         "40972 'IAPID':951,'InfullType':51 centerOrderNo~-"},
        {"the flip gift, paid after the next run began, no card turned", FlipGiftNoCard, {Flip}, false, {NextFlip},
         nullptr},
        {"the flip gift, its run withdrawn, a card turned", FlipGiftCardTurned, {Flip}, false, {}, "user.diamond=110"},
    };
    // clang-format on
    int token = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Pack& pack = c.pack;
        Control("set user.diamond=100 user.ticket=2 user.userActivityList=[] user.infullJson={}");
        Control(R"(set user.activityConfigList=[{'actiId':180,'extendConfig':'{\"freeTimes\":1}'},)"
                R"({'actiId':181,'extendConfig':'{\"freeTimes\":1}'}])");
        Runs(c.before);
        if (*pack.steer) Control(Concat("set user.events.", pack.steer));
        Check(pack.offerId, pack.offerFields);
        const std::string held = Order(pack.item);
        if (c.boughtMeanwhile) {
            Check(40973, Receipt(Order(pack.item), pack.product, Concat("first-", ++token), pack.item));
            Control("set user.diamond=100 user.ticket=2");
        }
        Runs(c.after);
        Check(40973, Receipt(held, pack.product, Concat("late-", ++token), pack.item), c.paid ? "" : "code=125");
        Check(40971, Format("'centerOrderNo':'{}'", held), c.paid ? "iInfullState=1" : "iInfullState=0");
        Expect(c.paid ? c.paid : "user.diamond=100 user.ticket=2");
        if (*c.later) {
            const List<std::string> later = Strings::Split(c.later, ' ');
            Check(Numbers::ParseInt(later[0]).value_or(0), later[1] == "''" ? "" : later[1], later[2]);
        }
    }
}

// An order made before orders noted its run, or a puzzle pack's place, may wait in the database still. It pays the pack
// as the run that a purchase paid now is for offers it, once, or is refused and stays open: never a pack that another
// such order has bought, nor one that the operator has taken out of the gift since, which stays offered once bought,
// so that a second such order would pay it again; nor the base alone of a run whose bonus is not drawn, which it
// cannot have been ordered in.
TEST_F(LatePackReceipts, AnOrderMadeBeforeOrdersKeptTheirNotesPaysItsPackOnceOrStaysOpen) {
    constexpr const char* AnniversaryNotes = "packRun,baseDiamond,extraDiamond";
    constexpr const char* PuzzleNotes = "packRun,packReward,packPuzzle,packPlace";
    struct Case {
        const char* what;
        Pack pack;
        List<EventRun> before;
        const char* unnoted;  ///< what the orders were made without
        bool boughtMeanwhile; ///< by another order made as long ago
        List<EventRun> after;
        const char* paid; ///< none where the receipt is refused and the order stays open
    };
    // clang-format off
    const Case cases[] = {
        {"the anniversary pack", AnniversaryPack, {Anniversary}, AnniversaryNotes, false, {Anniversary},
         "user.diamond=445"},
        {"the anniversary pack, bought meanwhile", AnniversaryPack, {Anniversary}, AnniversaryNotes, true,
         {Anniversary}, nullptr},
        {"the anniversary pack, paid once the next run began", AnniversaryPack, {Anniversary}, AnniversaryNotes, false,
         {NextAnniversary}, nullptr},
        {"a puzzle gift's pack", DiamondsAndTickets, {PuzzleGift, Puzzle}, PuzzleNotes, false, {PuzzleGift, Puzzle},
         "user.diamond=150 user.ticket=7"},
        {"a puzzle gift's pack, bought meanwhile", DiamondsAndTickets, {PuzzleGift, Puzzle}, PuzzleNotes, true,
         {PuzzleGift, Puzzle}, nullptr},
        {"a puzzle gift's pack, its place not noted", DiamondsAndTickets, {PuzzleGift, Puzzle}, "packPlace", false,
         {PuzzleGift, Puzzle}, "user.diamond=150 user.ticket=7"},
        {"a puzzle gift's pack, its place not noted, taken out of the gift", DiamondsAndTickets, {PuzzleGift, Puzzle},
         "packPlace", false, {{100, 10, "954;51,5"}, Puzzle}, nullptr},
        {"the flip gift, bought meanwhile, a card turned", FlipGiftCardTurned, {Flip}, "packRun", true, {Flip},
         nullptr},
    };
    // clang-format on
    int token = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Pack& pack = c.pack;
        Control("set user.diamond=100 user.ticket=2 user.userActivityList=[] user.infullJson={}");
        Control(R"(set user.activityConfigList=[{'actiId':180,'extendConfig':'{\"freeTimes\":1}'}])");
        Runs(c.before);
        Control(Concat("set user.events.", pack.steer));
        Check(pack.offerId, pack.offerFields);
        const std::string held = Order(pack.item), other = c.boughtMeanwhile ? Order(pack.item) : "";
        for (const std::string& order : {held, other}) Unnote(order, c.unnoted);
        Runs(c.after);
        if (c.boughtMeanwhile) {
            Check(40973, Receipt(other, pack.product, Concat("before-", ++token), pack.item));
            Control("set user.diamond=100 user.ticket=2");
        }
        Check(40973, Receipt(held, pack.product, Concat("before-", ++token), pack.item), c.paid ? "" : "code=125");
        Check(40971, Format("'centerOrderNo':'{}'", held), c.paid ? "iInfullState=1" : "iInfullState=0");
        Expect(c.paid ? c.paid : "user.diamond=100 user.ticket=2");
    }
}

} // namespace
} // namespace Zandrel::Service
