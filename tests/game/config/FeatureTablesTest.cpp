/*
 * Checks the configuration tables: that the packed ones load and that lookups on small handwritten
 * ones pick the right row, price, reward or step. A test usually replaces a table through
 * SetTable, sets the player's country, layer or registration day, and then asks the shared Config.
 * Player fields, service time and replaced tables carry over from one step to the next within a
 * test, so the order of cases matters in several of them. Complaints raised along the way are
 * collected and read with TakeErrors.
 */
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/ads/ConfigAdFree.h"
#include "game/config/ads/ConfigBaseAd.h"
#include "game/config/core/ConfigFiles.h"
#include "game/config/lobby/ConfigBookTag.h"
#include "game/config/lobby/ConfigNewUserGuild.h"
#include "game/config/offers/ConfigBreakIce.h"
#include "game/config/offers/ConfigGeneralGift.h"
#include "game/config/offers/ConfigGradient.h"
#include "game/config/offers/ConfigLifeGift.h"
#include "game/config/profile/ConfigPlayerLevel.h"
#include "game/config/profile/ConfigProp.h"
#include "game/config/shop/ConfigDiamondBank.h"
#include "game/config/shop/ConfigGift.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/config/shop/ConfigNewDiamondAdd.h"
#include "game/config/shop/ConfigVirtualCoin.h"
#include "game/config/signin/ConfigMonthlyAccum.h"
#include "game/config/signin/ConfigSevenDaySignin.h"
#include "game/config/tasks/ConfigAchievementNew.h"
#include "game/config/tasks/ConfigInvite.h"
#include "game/config/wardrobe/ConfigWardrobeItemDiscount.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/account/UserStateRecords.h"
#include "game/playerdata/UserFeatureRecords.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int Day = UtilTime::DAY_SECOND;

class FeatureTables : public GameTest {
protected:
    static Config& Tables() { return *Config::Get(); }

    // Life days count from 1: day 1 registers the player now, day 3 two days ago. The date is
    // worked out from the service time at this moment, so a later change of that time also changes
    // the player's life day.
    static void SetPlayer(std::string country, std::string layer, int lifeDay = 1) {
        User().m_RegCountry = std::move(country);
        User().m_UserLayer = std::move(layer);
        User().m_iRegDate = UtilTime::GetServerTime() - (lifeDay - 1) * Day;
    }
    static void SetServiceTime(DateTime time) { UtilTime::JuageServerTimeOffset(time.Milliseconds()); }
    // Turns a missing row into 0, which is why 0 in the expected values below means that no row
    // was found.
    static int IdOf(const Shared<ConfigRow>& row) { return row ? row->id : 0; }
};

TEST_F(FeatureTables, EveryPackedTableLoadsWithoutComplaint) {
    for (const auto& [name, table] : Tables().Tables()) EXPECT_TRUE(ConfigFiles::Read(name)) << name;
    Tables().Load();
    // The getters are called mainly so that a bad text reference raises its complaint before
    // TakeErrors is checked. The joined string only has to contain something, so a single empty
    // part passes.
    for (const auto& prop : Tables().prop->values())
        EXPECT_NE(prop->GetPropName() + prop->GetPropDes() + prop->GetPropUsage(), "");
    for (const auto& achievement : Tables().achievement_new->values()) EXPECT_NE(Text(achievement->GetName()), "");
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // Five parts give two names: parts that match no tag, such as x, are dropped and leave no
    // stray comma.
    EXPECT_EQ(Tables().book_tag->GetTagAllName("1#13#x#2#14"), "Romance, Mystery");
    User().m_curLanguage.SetValue(ELanguageType::FR);
    EXPECT_EQ(Text("^text_day") + ", " + Text("^task_weekly12", 2), "jour, Regarder 2 vidéos");
    EXPECT_EQ(Tables().prop->GetUseLimit(104), 3);
    EXPECT_EQ(Tables().prop->GetDiscountCount(104), 50);
    EXPECT_EQ(Tables().prop->GetUseLimit(101), 0);
}

TEST_F(FeatureTables, ScaledPricesAreWrittenAsTheirCurrencyIs) {
    // The payUsd of 499 is in cents, so twice that is $9.98 when there is no local price.
    // Otherwise the local price is scaled in its own notation: R$1.204,50 times 1000 gains a
    // second thousands point. The euro price comes without a currency and falls back to dollars, 3
    // × 499 = 1497 cents.
    const struct {
        const char *localPrice, *currency;
        int rate;
        const char* expected;
    } cases[] = {
        {"", "", 2, "$9.98"},           {"US$4.99", "", 2, "US$9.98"},
        {"R$4,99", "BRL", 2, "R$9,98"}, {"R$1.204,50", "BRL", 1000, "R$1.204.500,00"},
        {"4,99 €", "", 3, "$14.97"},
    };
    for (const auto& [localPrice, currency, rate, expected] : cases) {
        ConfigGift gift;
        gift.payUsd = 499;
        gift.localPrice = localPrice;
        gift.localCurrency = currency;
        EXPECT_EQ(gift.GetShowPrice(rate), expected);
    }
}

TEST_F(FeatureTables, ThePriceFontDropsASignThatItCannotDraw) {
    ConfigInfull product;
    product.payUsd = 500;
    // Whole dollars are written without decimals, so 500 cents become $5. The flag asks for the
    // price font's form: with it the XQ sign is left out, without it the local price is returned
    // as it stands.
    EXPECT_EQ(product.GetShowPrice(true), "$5");
    product.localPrice = "XQ 4.99";
    product.ParseLocalPirce();
    EXPECT_EQ(product.GetShowPrice(true), "4.99");
    EXPECT_EQ(product.GetShowPrice(false), "XQ 4.99");
}

TEST_F(FeatureTables, TheRewardIndexAdjustsOnlySomeProducts) {
    // Product 201 is listed twice, and the first row must win: index 2 gives 150, not 2. The index
    // counts from 1, and 0, -1 or 3, which lie outside the two values, give the plain 90. Products
    // 301 and 302 have the same row contents yet only 302 is adjusted, so the award type alone
    // does not decide. An unknown product gives an empty text.
    SetTable("infull_config", {"payId\tawardType\tawardNum\tadjustRewardStr", "201\t2\t90\t100;150", "201\t2\t90\t1;2",
                               "301\t3\t90\t100;150", "302\t3\t90\t100;150"});
    const auto& products = *Tables().infull_config;
    for (const auto& [index, payId, expected] : {std::tuple{2, 201, "150"},
                                                 {3, 201, "90"},
                                                 {0, 201, "90"},
                                                 {-1, 201, "90"},
                                                 {2, 301, "90"},
                                                 {2, 302, "150"},
                                                 {2, 7, ""}}) {
        User().m_iInfullRewardIndex = index;
        EXPECT_EQ(products.GetRewardNum(products.GetInfullConfigById(payId)), expected) << index << " " << payId;
    }
}

TEST_F(FeatureTables, ABoxIsScaledOnceAndAfreshAfterAReload) {
    SetTable("infull_config", {"payId\tawardType\tawardNum\tadjustRewardStr", "9\t14\t1\t1.5"});
    SetTable("life_gift_box_config", {"id\tbaseAward\tpayId", "1\t1,123|2,5\t9"});
    const auto box = Tables().life_gift_box_config->Find(1);
    // Index 1 picks the factor 1.5, and 123 × 1.5 = 184.5 is rounded to 185, while the second
    // award keeps its 5. The result stays with the row, so putting the index back to 0 changes
    // nothing until Load restores the table's own value. The box fetched before the reload remains
    // usable.
    User().m_iInfullRewardIndex = 1;
    EXPECT_EQ(box->GetBaseAward(), "1,185|2,5");
    User().m_iInfullRewardIndex = 0;
    EXPECT_EQ(box->GetBaseAward(), "1,185|2,5");
    Tables().Load();
    EXPECT_EQ(box->GetBaseAward(), "1,123|2,5");
}

TEST_F(FeatureTables, EachKindOfTablePicksItsSegmentByItsOwnRule) {
    // One set of rows serves all five tables; the segment columns repeat the same values under the
    // different names that the tables read.
    const auto rows = {std::string_view("id\tgroup\tgroupId\tcountry\tlabel\tlayer\tuserLayer\tlayer1\tlayer2\tlayer3"),
                       std::string_view("1\t1\t1\tUS,CA\tA10\tA10\tA10\t1,1,1\t1,1,1\t1,1,1"),
                       std::string_view("2\t3\t2\tdefault\tA1,B1\tA1,B1\tA1,B1\t1,1,1\t1,1,1\t1,1,1"),
                       std::string_view("3\t2\t3\tdefault\tdefault\tdefault\tdefault\t1,1,1\t1,1,1\t1,1,1")};
    for (const char* table :
         {"new_break_ice", "ad_chapter_end", "ad_free", "monthly_accum_group", "wardrobe_item_discount"})
        SetTable(table, rows);

    // US with A1 shows the differences. The offer table accepts A1 against A10 and takes row 1;
    // the ad table wants the whole name and, as US has a row of its own, does not try the default
    // country, giving 0. For CA with B1 the offer table does go on to the default row. The label
    // default matches any layer for ad-free, calendar and discount rows, but not for offers or
    // ads. An empty layer still gets calendar group 2.
    const struct {
        const char *country, *layer;
        int offer, ad, adFree, calendar, discount;
    } cases[] = {
        {"US", "A10", 1, 1, 1, 1, 1}, {"US", "A1", 1, 0, 3, 1, 0}, {"CA", "B1", 2, 0, 3, 2, 0},
        {"FR", "B1", 2, 2, 3, 2, 2},  {"FR", "C1", 0, 0, 3, 3, 3}, {"FR", "", 0, 0, 3, 2, 3},
    };
    for (const auto& [country, layer, offer, ad, adFree, calendar, discount] : cases) {
        SCOPED_TRACE(Concat(country, " ", layer));
        SetPlayer(country, layer);
        EXPECT_EQ(IdOf(Tables().new_break_ice->FindLayerConfig(country, layer)), offer);
        EXPECT_EQ(IdOf(Tables().ad_chapter_end->FindLayerConfig(country, layer)), ad);
        EXPECT_EQ(IdOf(Tables().ad_free->GetAdFreeConfig()), adFree);
        EXPECT_EQ(Tables().monthly_accum_group->GetGroupId(country, layer), calendar);
        EXPECT_EQ(IdOf(Tables().wardrobe_item_discount->GetDiscountConfig()), discount);
    }
}

TEST_F(FeatureTables, TopUpExtrasStayWithTheLastEarlyLayer) {
    SetTable("new_shop_diamond_add", {"country\tlabel\tdiscount", "default\tA1\t201,10,20||5", "default\tA2\t201,30,40",
                                      "default\tB1\t201,1,1"});
    User().m_userGuild = MakeShared<UserGuild>();
    // The layers are visited in order by one player. A1 gives 10 and A2 gives 30, but B1 still
    // gives 30 rather than the 1 in its own row, so the result depends on the layers seen before.
    for (const auto& [layer, extra] : {std::pair{"A1", 10}, {"A2", 30}, {"B1", 30}}) {
        SetPlayer("US", layer);
        EXPECT_EQ(Tables().new_shop_diamond_add->GetAddDiamond(201), extra) << layer;
    }
}

TEST_F(FeatureTables, AFullBankGrowsAfterItsDelay) {
    SetTable("diamond_bank", {"bankId\tdiamondCount\taddDiamondCount", "1\t60\t80"});
    const auto record = User().m_DataDiamondBank = MakeShared<DataDiamondBank>();
    record->m_iBankId = 1;
    record->m_iBankUpDay = 2;
    // Capacity goes from 60 to 80 once the bank is full and two days have passed. A charge of 59
    // never qualifies, even after five days; 60 qualifies on day 2 but not on day 1. A charge of
    // 61 already exceeds the small size and gets 80 at once.
    for (const auto& [charge, days, capacity] : {std::tuple{59, 5, 60}, {60, 1, 60}, {60, 2, 80}, {61, 0, 80}}) {
        record->m_iCharge = charge;
        record->m_iBankTime = UtilTime::GetServerTime() - days * Day;
        EXPECT_EQ(Tables().diamond_bank->GetMaxDiamondByBank(Tables().diamond_bank->GetDiamondBank(1)), capacity);
    }
}

TEST_F(FeatureTables, GiftsAreValidByLifeDayCycleAndDate) {
    SetTable("general_gift_common", {"giftId\tcountries\tlayers\tlifeDay\tmaxLifeDay", "1\tdefault\tA1\t3\t5"});
    // Both ends count: days 3, 4 and 5 are valid, days 2 and 6 are not.
    for (int day = 1; day <= 6; ++day) {
        SetPlayer("US", "A1", day);
        EXPECT_EQ(Tables().general_gift_common->GetGift(1, 0)->CheckValid(), day >= 3 && day <= 5) << day;
    }

    // The player keeps layer A1 from the loop above, which the next two tables ask for. Seven-day
    // turns from 1 January put the second one at 8 to 15 January, and 48 hours of validity cover
    // the 9th but not the 11th. GetEndTime still names the end of the turn, the 15th, not the end
    // of those 48 hours.
    SetServiceTime({2030, 1, 9});
    SetTable("general_gift_cyclic",
             {"id\tlayers\tstartTime\tcycle\tvalidDuration", "1\tA1\t2030-01-01\t7\t48", "2\tA1\t2030-01-01\t0\t480"});
    const auto weekly = Tables().general_gift_cyclic->Find(1);
    EXPECT_TRUE(weekly->CheckValid());
    EXPECT_EQ(weekly->GetEndTime(), UtilTime::ConvertToSeconds({2030, 1, 15}));
    EXPECT_FALSE(Tables().general_gift_cyclic->Find(2)->CheckValid());

    SetTable("general_gift_operate",
             {"id\tlayers\tvalidTime", "1\tA1\t2030-01-08|2030-01-10 12:00", "2\tA1\t2030-01-08"});
    EXPECT_TRUE(Tables().general_gift_operate->Find(1)->CheckValid());
    EXPECT_FALSE(Tables().general_gift_operate->Find(2)->CheckValid());
    // One complaint comes from the row with a cycle of 0 and one from the row whose validTime has
    // no end; both rows count as not valid.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cycle of 0"), "生效时间配置不满足条件"));

    SetServiceTime({2030, 1, 11});
    EXPECT_FALSE(weekly->CheckValid());
    EXPECT_FALSE(Tables().general_gift_operate->Find(1)->CheckValid());
}

TEST_F(FeatureTables, GradientStepsFormChainsWithoutTheStrayOnes) {
    // Step 7 follows a step 99 that does not exist, and step 8 is a second start beside step 1.
    // Both are left out with one complaint each, and step 3 still joins the chain although its row
    // comes after them.
    SetTable("gradient", {"group\tid\ttopLink", "1\t1\t0", "1\t2\t1", "1\t7\t99", "1\t8\t0", "1\t3\t2"});
    EXPECT_THAT(Tables().gradient->groupIds[1], ElementsAre(1, 2, 3));
    EXPECT_EQ(Tables().gradient->GetConfigGradient(2)->nextId, 3);
    EXPECT_EQ(TakeErrors().Count(), 2);
}

TEST_F(FeatureTables, GuideStepsKnowTheirKindAndSuccessor) {
    SetTable("new_user_guild", {"id\tchat\tbookId\tjumpId\toption1\toption2\toption3\toptionJumpId3",
                                "1\t0\t0\t2\ta|b\t0\tc\t3", "2\t\t5\t0\t\t\t\t", "3\t0\t5\t9\t\t\t\t"});
    const auto first = Tables().new_user_guild->Find(1);
    first->LinkInfo();
    // The second option is 0 and is dropped, leaving a|b, shown as the part after the bar, and c,
    // which jumps to step 3.
    ASSERT_EQ(first->GetOptionList().Count(), 2);
    EXPECT_EQ(first->GetOptionList()[0].optionChat, "b");
    // Steps 2 and 3 both name book 5. An empty chat column still makes a chat step, while 0 makes
    // it a book step. Step 3 jumps to 9, which has no row, so it has no successor.
    EXPECT_EQ(first->Next()->GetGuildType(), GuildType::Chat);
    const auto book = first->Next(first->GetOptionList()[1].jumpId);
    EXPECT_EQ(book->GetGuildType(), GuildType::Book);
    EXPECT_FALSE(book->Next());
}

TEST_F(FeatureTables, ThresholdsPickLevelsIconsAndSteps) {
    SetTable("player_level", {"level\texp", "1\t10", "2\t100", "3\t250"});
    // A level starts at its exact threshold: 99 is still level 1 and 100 is level 2. Points below
    // the first threshold give level 1, and the top level has no next one.
    for (const auto& [exp, level] : {std::pair{0, 1}, {99, 1}, {100, 2}, {1000, 3}})
        EXPECT_EQ(Tables().player_level->GetCurPlayerLevel(exp), level);
    EXPECT_FALSE(Tables().player_level->GetNextPlayerLevelConfig(250));

    SetTable("virtual_coin", {"propId\ticon\tcount\ticon2", "1\tplain\t100,1000\ta,b"});
    // The counts are inclusive upper bounds: 100 still takes the first icon and 101 the second.
    // Amounts beyond the last bound keep the last icon.
    for (const auto& [amount, icon] : {std::pair{100, "a"}, {101, "b"}, {5000, "b"}})
        EXPECT_EQ(Tables().virtual_coin->GetPropById(1)->GetIcon({1, amount}), icon);

    SetTable("achievement_new", {"achievementId\tcondition\treward\ticonStep", "1\t1,3,5,9\t1,1;0;1,3\t0,5,10"});
    const auto achievement = Tables().achievement_new->GetAchievment(1);
    // A step past the four conditions gives the last one, 9. Rewards are counted from 0: step 1
    // holds 0, which means none, and step 3 lies past the end, so both come back empty.
    EXPECT_EQ(achievement->GetCondition(7), 9);
    for (const auto& [step, reward] : {std::pair{1, ""}, {2, "1,3"}, {3, ""}})
        EXPECT_EQ(achievement->GetReward(step), reward);
    // The value 5 sits exactly on the second threshold: with false it counts as reached, with true
    // it does not.
    EXPECT_EQ(achievement->GetIconStep(5, false), 1);
    EXPECT_EQ(achievement->GetIconStep(5, true), 0);
}

TEST_F(FeatureTables, CalendarDaysAndInviteMilestones) {
    SetTable("seven_day_signin_new", {"signinId\tday1\tday7", "4\tgem;1,5|2,1\tgem"});
    const auto week = Tables().seven_day_signin_new->GetConfig(4);
    EXPECT_EQ(week->GetIcon(1), "gem");
    EXPECT_EQ(week->GetReward(1), "1,5|2,1");
    // Day 7 has an icon but no reward part, and days 0 and 8 lie outside the week; all three give
    // an empty text.
    EXPECT_EQ(week->GetReward(0) + week->GetReward(7) + week->GetReward(8), "");

    SetTable("invite", {"id\tparma", "1\t3", "2\t1", "3\t5"});
    // The previous milestone is found by value, not by row order: for the 5 of id 3 it is 3, from
    // id 1, and not the 1 of id 2 just before it. The smallest milestone gives 0 and an unknown id
    // gives -1.
    for (const auto& [id, previous] : {std::pair{3, 3}, {2, 0}, {9, -1}})
        EXPECT_EQ(Tables().invite->GetLastConfigParma(id), previous);
}

} // namespace
} // namespace Zandrel
