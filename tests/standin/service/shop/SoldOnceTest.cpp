#include <future>

#include "standin/service/support/StorePurchases.h"

namespace Zandrel::Service {
namespace {

struct SoldOnceCase;

/// What is sold once is paid once, however many orders wait for it: the receipt that pays first takes it, and every
/// other order of it is refused and stays open for the store to refund, paying nothing, never granted with less.
class SoldOnce : public StorePurchases {
protected:
    std::string OrderOf(int item, std::string_view fields) {
        return Check(40972,
                     Format("'IAPID':{},'InfullType':51{}{}", item, fields.empty() ? "" : ",", fields))["centerOrderNo"]
            .AsString();
    }

    /// A new player, with 100 diamonds and 2 tickets, as the case has them before the orders are made.
    void Begin(const SoldOnceCase& c, const std::string& name);

    /// The order as one made before the service kept these notes.
    void Forget(const std::string& order, std::string_view notes) {
        const std::string sql =
            Concat("UPDATE shop_orders SET extend = json_remove(extend, ", notes, ") WHERE orderNo = ?");
        m_service->GetWorld().store.Sql().Run(sql.c_str(), {order});
    }

    /// The wallet as the user information tells it.
    std::string Wallet() {
        const Json user = Check(6, "");
        return Format("diamond={} ticket={} TotalInfullNum={}", user["diamond"].AsInt(), user["ticket"].AsInt(),
                      user["TotalInfullNum"].AsInt());
    }
};

/// A thing sold once, how the player comes to hold it, what changes once the orders are made, and what the player
/// holds once one order has paid for it.
struct SoldOnceCase {
    const char* what;
    int item;
    const char* product;
    std::string fields;    ///< each order's own
    std::string before;    ///< the player's state when the orders are made; TODAY is a minute past today's midnight
    std::string meanwhile; ///< what changes before the receipts come
    std::string paid;      ///< the player once one order has paid, from 100 diamonds and 2 tickets
    /// An event's pack, offered in a run of its event once `before` holds.
    const EventPack* pack =
        nullptr; /// The notes that the orders lose once made, as orders made before the service kept them lack them.
    const char* forget = "";
};

/// What an order noted of its amount's generosity, which orders made by the last release lack.
constexpr const char* GenerosityNotes = "'$.firstDouble','$.firstBonus','$.boostOf','$.boostQuota'";

/// A double-recharge activity (2) that boosts one purchase of the pack, running for another hour.
std::string Boost(int pack) {
    return Format(
        "set activities.customActivities=[{{'actiId':72,'actiType':2,'param':'{},1#x'}}] "
        "activities.customActivities.0.showTime=now-1h activities.customActivities.0.startTime=now-1h "
        "activities.customActivities.0.endTime=now+1h activities.customActivities.0.hideTime=now+1h",
        pack);
}

// clang-format off
const EventPack DiamondsAndTickets{"a puzzle gift's pack of diamonds and tickets", 100, 10, "953;1,50|2,5#954;51,5",
    "puzzlePack=[0]", 281, "", 953, "zandrel.puzzle_gift_small",
    "user.diamond=150 user.ticket=7 user.userActivityList.0.extendInfo~\"payId\":954 "
    "user.userActivityList.0.extendInfo~\"buyTimes\":1"};
// clang-format on

/// An event's pack, sold once a run.
SoldOnceCase EventRow(const EventPack& pack) {
    return {.what = pack.what,
            .item = pack.item,
            .product = pack.product,
            .paid = Concat(pack.paid, " user.infullJson.", pack.item, "=1"),
            .pack = &pack};
}

const std::string BoxPush = R"(set user.lifeGift={"id":2,"ut":5,"buy":{},"f":{"1":30,"2":100}})";

List<SoldOnceCase> Cases() {
    return {
        {"the recharge double of a quota of one purchase, over before the receipts", 201, "zandrel.diamonds20", "",
         Boost(201) + ";set user.infullJson.201=1", "clock +30d", "user.diamond=140 user.infullJson.201=2"},
        {"the recharge double of a quota of one purchase, still running", 201, "zandrel.diamonds20", "",
         Boost(201) + ";set user.infullJson.201=1", "", "user.diamond=140 user.infullJson.201=2"},
        {"the first-purchase bonus of a diamond pack", 202, "zandrel.diamonds60", "",
         "set user.regCountry=US user.layerTag=A1", "clock +30d", "user.diamond=177 user.infullJson.202=1"},
        {"the first-purchase double of every pack", 202, "zandrel.diamonds60", "", "set user.isGiftFirstDouble=1", "",
         "user.diamond=225 user.infullDoubleJson.202=1"},
        {"the star stones' first-purchase double", 602, "zandrel.festival_prizes", "", "set user.propList=[]",
         "clock +30d", "user.propList.0.propNum=360 user.infullDoubleJson.602=1"},
        {"the diamond bank, full", 621, "zandrel.bank_small", "", "set user.bankNum=1 user.bankCount=80", "",
         "user.diamond=180 user.bankNum=2 user.bankCount=0 user.infullJson.621=1"},
        {"the diamond bank, filled more before the receipts", 621, "zandrel.bank_small", "",
         "set user.bankNum=1 user.bankCount=50", "set user.bankCount=80", "user.diamond=180 user.bankNum=2"},
        {"the last bank, which starts again under its own number", 622, "zandrel.bank_large", "",
         "set user.bankNum=2 user.bankCount=150", "",
         "user.diamond=250 user.bankNum=2 user.bankCount=0 user.infullJson.622=1"},
        {"a keepsake box sold one a push", 631, "zandrel.box_small", "", BoxPush, "",
         R"(user.diamond=140 user.ticket=4 user.rMoney=30 user.infullJson.631=1 user.lifeGift~"buy":{"1":1})"},
        {"a keepsake box sold one a push, the next push come before the receipts", 631, "zandrel.box_small", "",
         Format("set user.lifeGiftCycleEnable=1 user.lifeGiftCycleDays=7 user.lifeGiftStartTime=now-1d;{}", BoxPush),
         "clock +8d;send 400", R"(user.diamond=140 user.ticket=4 user.rMoney=30 user.lifeGift~"buy":{})"},
        {"the new player's ice-break bundle, its card chosen", 651, "zandrel.breakice30", "",
         "set user.layerTag=A1 user.regCountry=US user.propList=[];send 514 'breakIceId':1,'payId':651", "",
         "user.guide.bbi=1 user.propList.0.propId=102 user.propList.0.propNum=30 user.infullJson.651=1"},
        {"the exclusive gift, sold once a day", 761, "zandrel.gift761", "",
         R"(set user.exclusiveGiftEnable=1 user.exclusiveGiftResetTime=0:0:0 user.exclusiveGift={"gid":1,"ut":TODAY})",
         "", "user.diamond=160 user.ticket=7 user.exclusiveGift="},
        {"a general gift sold once", 643, "zandrel.parcel3", "'extendParame':{'giftId':'3','subId':'1'}",
         "set user.regCountry=US user.layerTag=A1 user.generalGift=[]", "clock +30d",
         "user.diamond=125 user.ticket=5 user.generalGift.0.buyTimes=1"},
        {"a ladder's package, in its cycle", 611, "zandrel.ladder_small", "",
         "set user.gradientGiftNum=10001 user.gradientGiftStartDate=now user.gradientGiftCycleDays=7", "",
         "user.diamond=130 user.ticket=6 user.gradientGiftNum=10002"},
        {"a limit bundle, sold once", 1601, "zandrel.limit1601", "", "", "clock +30d",
         "user.diamond=160 user.ticket=5 user.infullJson.1601=1"},
        {"the first-purchase bonus, its orders made before what is sold once was noted", 202, "zandrel.diamonds60", "",
         "set user.regCountry=US user.layerTag=A1", "clock +30d", "user.diamond=177 user.infullJson.202=1", nullptr,
         GenerosityNotes},
        {"the first-purchase double of every pack, its orders made before what is sold once was noted", 202,
         "zandrel.diamonds60", "", "set user.isGiftFirstDouble=1", "", "user.diamond=225 user.infullDoubleJson.202=1",
         nullptr, GenerosityNotes},
        {"the star stones' first-purchase double, its orders made before what is sold once was noted", 602,
         "zandrel.festival_prizes", "", "set user.propList=[]", "clock +30d",
         "user.propList.0.propNum=360 user.infullDoubleJson.602=1", nullptr, GenerosityNotes},
        {"the recharge double, still running, its orders made before what is sold once was noted", 201,
         "zandrel.diamonds20", "", Boost(201) + ";set user.infullJson.201=1", "",
         "user.diamond=140 user.infullJson.201=2", nullptr, GenerosityNotes},
        {"a keepsake box sold one a push, its orders made before the limit was noted", 631, "zandrel.box_small", "",
         BoxPush, "",
         R"(user.diamond=140 user.ticket=4 user.rMoney=30 user.infullJson.631=1 user.lifeGift~"buy":{"1":1})", nullptr,
         "'$.lifeLimit'"},
        {"a keepsake box sold one a push, the next push come, its orders made before the limit was noted", 631,
         "zandrel.box_small", "",
         Format("set user.lifeGiftCycleEnable=1 user.lifeGiftCycleDays=7 user.lifeGiftStartTime=now-1d;{}", BoxPush),
         "clock +8d;send 400", R"(user.diamond=140 user.ticket=4 user.rMoney=30 user.lifeGift~"buy":{})", nullptr,
         "'$.lifeLimit'"},
        {"a general gift sold once, its orders made before the gift and its limit were noted", 643, "zandrel.parcel3",
         "'extendParame':{'giftId':'3','subId':'1'}", "set user.regCountry=US user.layerTag=A1 user.generalGift=[]",
         "clock +30d", "user.diamond=125 user.ticket=5 user.generalGift.0.buyTimes=1", nullptr,
         "'$.generalGift','$.generalLimit'"},
        {"a ladder's package, its orders made before the package and cycle were noted", 611, "zandrel.ladder_small", "",
         "set user.gradientGiftNum=10001 user.gradientGiftStartDate=now user.gradientGiftCycleDays=7", "",
         "user.diamond=130 user.ticket=6 user.gradientGiftNum=10002", nullptr, "'$.ladderPackage','$.ladderCycle'"},
        {"the diamond bank, its orders made before the bank was noted", 621, "zandrel.bank_small", "",
         "set user.bankNum=1 user.bankCount=80", "", "user.diamond=180 user.bankNum=2 user.bankCount=0", nullptr,
         "'$.bankOrdered','$.bankHeld','$.bankOpening'"},
        {"the last bank, its orders made before the bank was noted", 622, "zandrel.bank_large", "",
         "set user.bankNum=2 user.bankCount=150", "", "user.diamond=250 user.bankNum=2 user.bankCount=0", nullptr,
         "'$.bankOrdered','$.bankHeld','$.bankOpening'"},
        EventRow(AnniversaryOffer),
        EventRow(DiamondsAndTickets),
        EventRow(PuzzleOfferOfTwo),
        EventRow(LastPuzzleOffer),
        EventRow(FlipOfferCardTurned),
    };
}

void SoldOnce::Begin(const SoldOnceCase& c, const std::string& name) {
    m_player = Player();
    m_player.SignIn(name);
    Control("set user.diamond=100 user.ticket=2");
    const int now = m_service->GetWorld().clock.Seconds();
    Controls(Strings::Replace(c.before, "TODAY", Concat(now - now % DaySeconds + 60)));
    if (c.pack) Offer(*c.pack);
}

enum class EPaid { InTurn, Backwards, AtOnce };

// Each kind sold once, held by several orders paid one after the other, backwards, and at the same instant on
// connections of their own: one receipt pays it, once; each other is refused and its order stays open; and every
// receipt sent again pays nothing more.
TEST_F(SoldOnce, OneOrderPaysWhatIsSoldOnceAndTheOthersAreRefusedAndStayOpen) {
    constexpr int Orders = 3;
    int run = 0;
    for (const SoldOnceCase& c : Cases()) {
        for (const EPaid paid : {EPaid::InTurn, EPaid::Backwards, EPaid::AtOnce}) {
            SCOPED_TRACE(Concat(c.what, paid == EPaid::InTurn      ? ", in turn"
                                        : paid == EPaid::Backwards ? ", backwards"
                                                                   : ", at once"));
            Begin(c, Concat("once", ++run));
            List<std::string> orders, receipts;
            for (int i = 0; i < Orders; ++i) {
                orders.push_back(OrderOf(c.item, c.fields));
                receipts.push_back(Receipt(orders.back(), c.product, Concat("once", run, "-", i), c.item, false,
                                           Concat("GPA.", run, "-", i)));
            }
            for (const std::string& order : orders)
                if (*c.forget) Forget(order, c.forget);
            Controls(c.meanwhile);
            if (paid == EPaid::Backwards) {
                std::reverse(orders.begin(), orders.end());
                std::reverse(receipts.begin(), receipts.end());
            }
            List<int> codes;
            if (paid == EPaid::AtOnce) {
                List<std::string> requests;
                for (const std::string& receipt : receipts) requests.push_back(m_player.Request(40973, receipt));
                List<std::future<HttpResponse>> answers;
                for (const std::string& request : requests)
                    answers.push_back(std::async(std::launch::async, [request] { return Player::Post(request); }));
                for (std::future<HttpResponse>& answer : answers)
                    codes.push_back(Player::Decode(answer.get().body)["code"].AsInt());
            } else {
                for (const std::string& receipt : receipts)
                    codes.push_back(m_player.Send(40973, receipt)["code"].AsInt());
            }
            const int payer = codes.IndexOf(0);
            ASSERT_GE(payer, 0) << "no order paid";
            if (paid == EPaid::InTurn || paid == EPaid::Backwards) {
                EXPECT_EQ(payer, 0) << "the first receipt pays";
            }
            for (int i = 0; i < Orders; ++i) {
                if (i == payer) continue;
                EXPECT_EQ(codes[i], 125) << "order " << i;
                const Json refused = m_player.Send(40973, receipts[i]);
                EXPECT_EQ(refused["code"].AsInt(), 125);
                EXPECT_FALSE(refused["errorMsg"].AsString().empty());
            }
            for (int i = 0; i < Orders; ++i)
                Check(40971, Format("'centerOrderNo':'{}'", orders[i]),
                      i == payer ? "iInfullState=1" : "iInfullState=0");
            Expect(c.paid);
            // Sent again, every receipt pays nothing more: the paid one is answered as paid, the others refused.
            const std::string wallet = Wallet();
            for (int i = 0; i < Orders; ++i) {
                const Json again = m_player.Send(40973, receipts[i]);
                EXPECT_EQ(again["code"].AsInt(), i == payer ? 0 : 125) << "order " << i;
                if (i == payer) {
                    EXPECT_EQ(again["centerOrderNo"].AsString(), orders[i]);
                }
            }
            EXPECT_EQ(Wallet(), wallet);
        }
    }
}

// An order made before orders noted their amount pays by the rules at its receipt, a boost among them: the boost it
// takes is counted against the orders that noted it, which are refused once it has gone; paid after them, it pays the
// pack without the boost.
TEST_F(SoldOnce, AnOrderFromBeforeAmountsWereNotedTakesABoostOnceToo) {
    const SoldOnceCase boost{
        "the recharge double", 201, "zandrel.diamonds20", "", Boost(201) + ";set user.infullJson.201=1", "", ""};
    for (const bool oldFirst : {true, false}) {
        SCOPED_TRACE(oldFirst ? "the old order first" : "the new order first");
        Begin(boost, Concat("old-boost", oldFirst));
        const std::string old = OrderOf(201, ""), noted = OrderOf(201, "");
        Forget(old, Concat("'$.orderedAmount',", GenerosityNotes));
        const std::string oldReceipt = Receipt(old, "zandrel.diamonds20", Concat("old", oldFirst), 201, false,
                                               Concat("GPA.old", oldFirst)),
                          notedReceipt = Receipt(noted, "zandrel.diamonds20", Concat("noted", oldFirst), 201, false,
                                                 Concat("GPA.noted", oldFirst));
        Check(40973, oldFirst ? oldReceipt : notedReceipt, "code=0");
        Expect("user.diamond=140");
        if (oldFirst) {
            Check(40973, notedReceipt, "code=125");
            Check(40971, Format("'centerOrderNo':'{}'", noted), "iInfullState=0");
            Expect("user.diamond=140");
        } else {
            Check(40973, oldReceipt, "code=0");
            Expect("user.diamond=160");
        }
    }
}

// The service's notes are its own on every order: a client that writes an order's notes, word for word, on an order
// of another product and pays that one first takes nothing of what the real order is for, which still pays.
TEST_F(SoldOnce, NotesCopiedOntoAnotherProductsOrderTakeNothing) {
    int run = 0;
    for (const SoldOnceCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        Begin(c, Concat("copied", ++run));
        const std::string order = OrderOf(c.item, c.fields);
        const Json noted = Json::Parse(Check(40971, Format("'centerOrderNo':'{}'", order))["itemExtend"].AsString());
        List<std::string> words;
        for (const auto& [key, value] : noted.AsObject())
            if (value.IsString() && !Strings::Contains(value.AsString(), "\"") &&
                !Strings::Contains(value.AsString(), "'"))
                words.push_back(Format("'{}':'{}'", key, value.AsString()));
        const std::string copy = OrderOf(251, Concat("'extendParame':{", Strings::Join(words, ","), "}"));
        Check(40973, Receipt(copy, "zandrel.tickets5", Concat("copy", run), 251, false, Concat("GPA.copy", run)),
              Concat("centerOrderNo=", copy));
        Controls(c.meanwhile);
        Check(40973, Receipt(order, c.product, Concat("real", run), c.item, false, Concat("GPA.real", run)),
              Concat("centerOrderNo=", order));
        Check(40971, Format("'centerOrderNo':'{}'", order), "iInfullState=1");
    }
}

} // namespace
} // namespace Zandrel::Service
