#include <functional>

#include "engine/assets/Assets.h"
#include "standin/service/support/StoreTest.h"

namespace Zandrel::Service {
namespace {

/// Orders of the bank, the ladder and the gift offers that the store pays late, after the world changed under them:
/// each pays what it was ordered for, or is refused and stays open for the store to refund where what it was for is
/// sold once and another order has paid for it.
class OrdersPaidLate : public StoreTest {
protected:
    std::string Order(int item, std::string_view extend = "") {
        return Check(40972, Concat("'IAPID':", item, ",'InfullType':51", extend))["centerOrderNo"].AsString();
    }

    Json Pay(const std::string& order, int item, const std::string& product, std::string conditions = {}) {
        return Check(40973, Receipt(order, product, Concat("token-", order), item, false, Concat("GPA.", order)),
                     std::move(conditions));
    }

    /// The operator releases the service's tables again, with `from` replaced by `to` in one of them, and the service
    /// starts again on them with the database it had.
    void Publish(std::string_view table, std::string_view from, std::string_view to) {
        const std::string folder = Files::Join(Paths::Home(), Concat("published", ++m_published));
        for (const std::string& file : Files::ListFilesRecursively(Files::Join(m_content, "service")))
            Files::Copy(Files::Join(m_content, "service/" + file), Files::Join(folder, "service/" + file));
        const std::string edited = Files::Join(folder, Concat("service/tables/", table, ".txt"));
        const std::string text = Files::Read(edited);
        ASSERT_TRUE(Strings::Contains(text, from)) << table << " lacks " << from;
        Files::Write(edited, Strings::Replace(text, from, to));
        StartOn(folder);
    }

    void StartOn(const std::string& content) {
        m_service.reset();
        m_service.emplace(Options{Paths::Home(), content});
        const Json settings = m_service->ClientSettings();
        for (const auto& [key, value] : settings.AsObject()) Settings::Set(key, value);
        Settings::Set("storePublicKey", Json(Base64::Encode(m_keys.publicKey)));
        m_content = content;
    }

    int Now() { return m_service->GetWorld().clock.Seconds(); }

    int m_published = 0;
    std::string m_content = Assets::ContentFolder();
};

/// A product sold through the store, the world as it stood when it was ordered, what changes before the store pays,
/// and what the player holds once it has paid, or once it has been refused where another order took what it was for.
struct LateCase {
    const char* what;
    int item;
    const char* product;
    std::string extend;
    std::string before;
    std::function<void()> meanwhile;
    std::string paid;
    bool refused = false;
};

constexpr std::string_view Welcome = ",'extendParame':{'giftId':'3','subId':'1'}";

TEST_F(OrdersPaidLate, EachOrderPaysWhatItWasOrderedForWhateverCameBetween) {
    const std::string today =
        Format(R"(user.exclusiveGiftEnable=1 user.exclusiveGiftResetTime=0:0:0 user.exclusiveGift={{"gid":1,"ut":{}}})",
               Now() - Now() % DaySeconds + 60);
    const std::string general = "user.regCountry=US user.layerTag=A1 user.generalGift=[]";
    const auto boughtMeanwhile = [this](int item, const char* product, std::string extend = {}) {
        return [=, this] { Pay(Order(item, extend), item, product); };
    };
    const auto published = [this](const char* table, const char* from, const char* to) {
        return [=, this] { Publish(table, from, to); };
    };
    const List<LateCase> cases = {
        // The last bank starts again under its own number: the 150 it held are paid once, to the order that opened it,
        // and the 20 gone in since are the next bank's, which the held order did not buy.
        {"the last bank, opened by another order and filled again", 622, "zandrel.bank_large", "",
         "user.bankNum=2 user.bankCount=150",
         [this] {
             Pay(Order(622), 622, "zandrel.bank_large");
             Control("set user.bankCount=20");
         },
         "user.diamond=250 user.bankNum=2 user.bankCount=20", true},
        {"a ladder's package, bought by another order", 611, "zandrel.ladder_small", "",
         "user.gradientGiftNum=10001 user.gradientGiftStartDate=now user.gradientGiftCycleDays=7",
         boughtMeanwhile(611, "zandrel.ladder_small"), "user.diamond=130 user.ticket=6 user.gradientGiftNum=10002",
         true},
        {"a ladder's package, its rewards published anew", 611, "zandrel.ladder_small", "",
         "user.gradientGiftNum=10001 user.gradientGiftStartDate=now user.gradientGiftCycleDays=7",
         published("gradient", "1,30|2,2\t1\t611", "1,3\t1\t611"),
         "user.diamond=130 user.ticket=6 user.gradientGiftNum=10002"},
        {"a ladder's package, its chest published anew", 611, "zandrel.ladder_small", "",
         "user.gradientGiftNum=10001 user.gradientGiftStartDate=now user.gradientGiftCycleDays=7",
         published("gradient_box", "\t3\t10,5\t2,2", "\t3\t10,5\t2,9"),
         "user.diamond=130 user.ticket=6 user.gradientGiftNum=10002"},
        {"a keepsake box, bought to its limit by another order", 632, "zandrel.box_large", "",
         R"(user.lifeGift={"id":1,"ut":5,"buy":{},"f":{"1":30,"2":100}})", boughtMeanwhile(632, "zandrel.box_large"),
         R"(user.diamond=250 user.ticket=8 user.rMoney=100 user.lifeGift~"2":1)", true},
        {"a general gift, bought to its limit by another order", 643, "zandrel.parcel3", std::string(Welcome), general,
         boughtMeanwhile(643, "zandrel.parcel3", std::string(Welcome)),
         "user.diamond=125 user.ticket=5 user.generalGift.0.buyTimes=1", true},
        {"a general gift, its reward published anew", 643, "zandrel.parcel3", std::string(Welcome), general,
         published("general_gift_once", "1,25|2,3\t643", "1,5|2,1\t643"), "user.diamond=125 user.ticket=5"},
        {"a general gift, its row withdrawn", 643, "zandrel.parcel3", std::string(Welcome), general,
         published("general_gift_once", "1\t3\t1\tUS\t", "1\t9\t1\tUS\t"), "user.diamond=125 user.ticket=5"},
        {"the exclusive gift, its package published anew", 761, "zandrel.gift761", "", today,
         published("gift_config", "1,60|2,5|102,1\t761", "1,6\t761"), "user.diamond=160 user.ticket=7"},
        {"the exclusive gift, bought by another order", 761, "zandrel.gift761", "", today,
         boughtMeanwhile(761, "zandrel.gift761"), "user.diamond=160 user.ticket=7 user.exclusiveGift=", true},
        {"the exclusive gift, the offer withdrawn", 761, "zandrel.gift761", "", today,
         published("exclusive_gift", "1\t1\t1\t761", "1\t1\t1\t769"), "user.diamond=160 user.ticket=7"},
        {"a limit bundle, bought by another order", 1601, "zandrel.limit1601", "", "",
         boughtMeanwhile(1601, "zandrel.limit1601"), "user.diamond=160 user.ticket=5 user.infullJson.1601=1", true},
        {"the ice-break gift, its other stage bought", 1701, "zandrel.ice1701", "", "",
         boughtMeanwhile(1702, "zandrel.ice1702"), "user.diamond=190 user.infullJson.1702=1", true},
        {"a newer bundle, published anew", 1801, "zandrel.newer1801", "", "",
         published("gift_config", "1,150|103,2\t1801", "1,1\t1801"), "user.diamond=250"},
        {"a reader's pack, published anew", 740, "zandrel.gift740", "", "",
         published("gift_config", "1,20|2,2\t740", "1,2\t740"), "user.diamond=120 user.ticket=4"},
    };
    for (int i = 0; i < cases.Count(); ++i) {
        const LateCase& c = cases[i];
        SCOPED_TRACE(c.what);
        m_player = Player();
        m_player.SignIn(Concat("late", i));
        if (m_content != Assets::ContentFolder()) StartOn(Assets::ContentFolder());
        Control(Concat("set user.diamond=100 user.ticket=2", c.before.empty() ? "" : " ", c.before));
        const std::string order = Order(c.item, c.extend);
        c.meanwhile();
        Pay(order, c.item, c.product, c.refused ? "code=125" : "");
        Check(40971, Format("'centerOrderNo':'{}'", order), c.refused ? "iInfullState=0" : "iInfullState=1");
        Expect(c.paid);
    }
}

// A keepsake box ordered in one cycle's push and paid after the next cycle pushed the same box again at another
// float: it pays the float it was ordered at, and the new push's box is still for sale.
TEST_F(OrdersPaidLate, AKeepsakeBoxPaysItsOwnPushsFloatAndLeavesTheNewPushsBoxForSale) {
    Control(Format(R"(set user.lifeGiftCycleEnable=1 user.lifeGiftCycleDays=7 user.lifeGiftStartTime={} )"
                   R"(user.lifeGift={{"id":1,"ut":5,"buy":{{}},"f":{{"1":59,"2":100}}}})",
                   Now() - DaySeconds));
    const std::string order = Order(631);
    Control("clock +8d");
    Check(400, "", R"(lifeGift~"id":2)");
    Pay(order, 631, "zandrel.box_small");
    // 40 diamonds and 2 tickets, and the 59 R coins of the float it was ordered at.
    Expect("user.diamond=140 user.ticket=4 user.rMoney=59");
    Expect(R"(user.lifeGift~"buy":{})");
    Pay(Order(631), 631, "zandrel.box_small");
    Expect(R"(user.lifeGift~"buy":{"1":1})");
}

// The weekend parcel ordered in one week's window and paid in the next: it pays, and the new week's parcel, once a
// week, is still for sale.
TEST_F(OrdersPaidLate, AGeneralGiftPaidAfterItsCycleLeavesTheNextCyclesGiftForSale) {
    const std::string parcel = ",'extendParame':{'giftId':'2','subId':'1'}";
    Control("set user.regCountry=US user.layerTag=A1 user.generalGift=[]");
    Control("clock 1798851600"); // an hour into a week's window
    const std::string order = Order(642, parcel);
    Control("clock +7d");
    Pay(order, 642, "zandrel.parcel2");
    Expect("user.diamond=180 user.ticket=10 user.generalGift.size=0");
    Pay(Order(642, parcel), 642, "zandrel.parcel2");
    Expect("user.diamond=260 user.generalGift.0.buyTimes=1");
}

// An order that noted nothing of what it pays, from before orders noted it, and whose offer has gone since, or whose
// item the catalogue no longer lists: nothing can pay it, so the receipt is refused and the order stays open, rather
// than granted with nothing.
TEST_F(OrdersPaidLate, AnOrderThatNothingCanPayIsRefusedAndStaysOpen) {
    Control("set user.regCountry=US user.layerTag=A1 user.generalGift=[]");
    Control(R"(set user.lifeGift={"id":1,"ut":5,"buy":{},"f":{"1":30,"2":100}})");
    const std::string parcel = Order(643, Welcome), box = Order(631);
    for (const std::string& order : {parcel, box})
        m_service->GetWorld().store.Sql().Run(
            "UPDATE shop_orders SET extend = json_remove(extend, '$.generalReward', '$.lifeAward', '$.lifeBox') "
            "WHERE orderNo = ?",
            {order});
    Publish("general_gift_once", "1\t3\t1\tUS\t", "1\t9\t1\tUS\t");
    Publish("life_gift_box_config", "1\t1,40\t3\t20,60\t631", "1\t1,40\t3\t20,60\t639");
    // A diamond pack that the catalogue no longer lists at all.
    const std::string pack = Order(202);
    Publish("infull_config", "2\t202\t", "2\t209\t");
    Pay(pack, 202, "zandrel.diamonds60", "code=125");
    Pay(parcel, 643, "zandrel.parcel3", "code=125");
    Pay(box, 631, "zandrel.box_small", "code=125");
    for (const std::string& order : {parcel, box, pack})
        Check(40971, Format("'centerOrderNo':'{}'", order), "iInfullState=0");
    Expect("user.diamond=100 user.ticket=2 user.TotalInfullNum=0");
}

// An order granted before its item left the catalogue, whose answer was lost, is sent again at the next start: its
// receipt is answered as granted, so that the client consumes it, and pays nothing more; an open order of the item is
// still refused and stays open.
TEST_F(OrdersPaidLate, AGrantedOrderWhoseItemLeftTheCatalogueIsAnsweredAsGranted) {
    const std::string granted = Order(202), open = Order(202);
    Pay(granted, 202, "zandrel.diamonds60");
    const Json paid = Check(6, "");
    Publish("infull_config", "2\t202\t", "2\t209\t");
    Pay(granted, 202, "zandrel.diamonds60", Concat("centerOrderNo=", granted));
    Pay(open, 202, "zandrel.diamonds60", "code=125");
    Check(40971, Format("'centerOrderNo':'{}'", open), "iInfullState=0");
    Check(6, "",
          Format("diamond={} ticket={} TotalInfullNum={}", paid["diamond"].AsInt(), paid["ticket"].AsInt(),
                 paid["TotalInfullNum"].AsInt()));
}

} // namespace
} // namespace Zandrel::Service
