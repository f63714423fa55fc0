#include "standin/service/support/StorePurchases.h"

namespace Zandrel::Service {
namespace {

/// What the service notes in an order's extend when it is made, each under its name, at a value that would pay far
/// more than the package or point at another bank, box, push, run, place or puzzle.
constexpr std::string_view ForgedNotes =
    "'orderedAmount':'999999','freeChoiceDays':'99','bankOrdered':'99','bankHeld':'999999','bankOpening':'99',"
    "'lifeBox':'2','lifeFloat':'999999','lifePush':'1','lifeAward':'1,999999','generalReward':'1,999999',"
    "'generalEnds':'0','ladderBase':'1,999999','ladderChest':'','giftAward':'1,999999','packRun'"
    ":'9512','baseDiamond':'999999',"
    "'extraDiamond':'999999','packReward':'1,999999','packPuzzle':'141','exclusiveUt':'1','num':'10005',"
    "'firstDouble':'1','firstBonus':'999999','boostOf':'72:0:0','boostQuota':'999999','lifeLimit':'999999',"
    "'generalGift':'3','generalLimit':'0','ladderPackage':'10002','ladderCycle':'0','packPlace':'0'";

/// What a purchase may change in the player's account.
constexpr const char* PaidPaths[] = {"diamond",        "ticket",          "rMoney",          "propList",
                                     "TotalInfullNum", "MonthCardOver",   "guide.vft",       "dayPassList",
                                     "bankNum",        "bankCount",       "gradientGiftNum", "lifeGift",
                                     "generalGift",    "diamondCardOver", "bpBuyAdvanced",   "userActivityList"};

class OrderNotes : public StorePurchases {
protected:
    std::string Snapshot(std::string_view drawn) {
        std::string paid;
        for (const char* path : PaidPaths) {
            if (path == drawn) continue;
            std::string value;
            try {
                value = Control(Concat("get user.", path));
            } catch (const Error&) {
            }
            paid += Concat(path, "=", value, "\n");
        }
        return paid;
    }
};

// A client may send any words in an order's extend, the service's own notes among them: an order of every kind pays
// what the same order without them pays, whatever the client wrote under the notes' names.
TEST_F(OrderNotes, TheClientsWordsUnderTheServicesNotesPayNothingMore) {
    const int now = m_service->GetWorld().clock.Seconds();
    // The anniversary gift, the puzzle gift and the flip cards, running for ten minutes more beside a puzzle.
    Json runs = Json::Array();
    for (const auto& [id, type, param] : List<std::tuple<int, int, const char*>>{{9511, 11, "952,300,10,50"},
                                                                                 {100, 10, "953;1,50|2,5#954;51,5"},
                                                                                 {180, 18, "1,10|1,5|3,20"},
                                                                                 {140, 14, ""}})
        runs.Add(Json::Object({{"actiId", id},
                               {"actiType", type},
                               {"showTime", now - 3600},
                               {"startTime", now - 3600},
                               {"endTime", now + 600},
                               {"hideTime", now + 600},
                               {"param", std::string(param)},
                               {"extendParam", "951"}}));
    const std::string events = Concat("set activities.customActivities=", runs.Dump());
    struct Case {
        const char* what;
        int item;
        const char* product;
        std::string before;     ///< control lines, or "send ID FIELDS", one a line
        const char* extend;     ///< the order's own words
        const char* drawn = ""; ///< what the purchase draws at random, left out of the comparison
    };
    const Case cases[] = {
        {"diamonds", 202, "zandrel.diamonds60", "", ""},
        {"tickets", 251, "zandrel.tickets5", "", ""},
        {"star stones", 602, "zandrel.festival_prizes", "set user.propList=[]", ""},
        {"the guide's first VIP", 302, "zandrel.vip", "set user.layerTag=A2", "'p':'1',"},
        {"the diamond card", 351, "zandrel.diamond_card", "", ""},
        {"a day pass", 401, "zandrel.day_pass", "", "'dayPassBookId':'704',"},
        {"a story's day pass", 349, "zandrel.story_day_pass", "set user.isDayPassGift=1\nsend 72 'dayPassBookId':704",
         "'dayPassBookId':'704',"},
        {"the golden day pass", 346, "zandrel.golden_day_pass", "set user.universalResetType=1 user.propList=[]", ""},
        {"the last bank", 622, "zandrel.bank_large", "set user.bankNum=2 user.bankCount=150", ""},
        {"a ladder's package", 611, "zandrel.ladder_small",
         "set user.gradientGiftNum=10001 user.gradientGiftStartDate=now user.gradientGiftCycleDays=7", "", "rMoney"},
        {"a keepsake box", 632, "zandrel.box_large",
         R"(set user.lifeGift={"id":1,"ut":5,"buy":{},"f":{"1":30,"2":100}})", ""},
        {"a general gift", 643, "zandrel.parcel3", "set user.regCountry=US user.layerTag=A1 user.generalGift=[]",
         "'giftId':'3','subId':'1',"},
        {"the exclusive gift", 761, "zandrel.gift761",
         Format(
             R"(set user.exclusiveGiftEnable=1 user.exclusiveGiftResetTime=0:0:0 user.exclusiveGift={{"gid":1,"ut":{}}})",
             now - now % DaySeconds + 60),
         ""},
        {"a reader's pack", 740, "zandrel.gift740", "", ""},
        {"a limit bundle", 1601, "zandrel.limit1601", "", ""},
        {"the anniversary pack", 952, "zandrel.anniversary_gift",
         events + "\nset user.events.giftExtra=[45]\nsend 280 'action':1\nsend 280 'action':2", ""},
        {"a pack of wild cards", 954, "zandrel.puzzle_gift_large",
         events + "\nset user.events.puzzlePack=[1]\nsend 281", ""},
        {"a puzzle gift's pack", 953, "zandrel.puzzle_gift_small",
         events + "\nset user.events.puzzlePack=[0]\nsend 281", ""},
        {"the flip gift", 951, "zandrel.flip_gift",
         events + "\n" + R"(set user.activityConfigList=[{'actiId':180,'extendConfig':'{\"freeTimes\":1}'}])" +
             "\nset user.events.flipNext=[0]\nsend 309 'index':4",
         ""},
        // Last, as it sets the clock.
        {"the season pass", 353, "zandrel.season_pass", "clock 1813968000", ""},
    };
    int player = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string paid[2];
        for (const bool forged : {false, true}) {
            m_player = Player();
            m_player.SignIn(Concat("notes", ++player));
            Control("set user.diamond=100 user.ticket=2");
            for (const std::string& line : Strings::SplitNonEmpty(c.before, '\n')) {
                if (!line.starts_with("send ")) {
                    Control(line);
                    continue;
                }
                const List<std::string> words = Strings::Split(line, ' ');
                Check(Numbers::ParseInt(words[1]).value_or(0), words.HasIndex(2) ? words[2] : "");
            }
            const std::string extend = Concat(c.extend, forged ? ForgedNotes : "'x':'1'");
            const std::string order = Check(40972, Format("'IAPID':{},'InfullType':51,'extendParame':{{{}}}", c.item,
                                                          extend))["centerOrderNo"]
                                          .AsString();
            Check(40973, Receipt(order, c.product, Concat("notes-", player), c.item, false, Concat("GPA.", player)));
            Check(40971, Format("'centerOrderNo':'{}'", order), "iInfullState=1");
            paid[forged] = Snapshot(c.drawn);
        }
        EXPECT_EQ(paid[1], paid[0]);
    }
}

} // namespace
} // namespace Zandrel::Service
