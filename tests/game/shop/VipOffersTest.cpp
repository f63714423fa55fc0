#include <gtest/gtest.h>

#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/ActivityLogic.h"
#include "game/activities/EActivityType.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/account/UserStateRecords.h"
#include "game/platform/bridge/HostBridge.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELanguageType.h"
#include "game/shop/GuildLogic.h"
#include "game/shop/ShopLogic.h"
#include "game/shop/vip/UINewBuyVipGuildWindow.h"
#include "game/shop/vip/UINewVipPassWindow.h"
#include "game/shop/vip/UIVipBenefits.h"
#include "game/shop/vip/UIVipPassRewardWindow.h"
#include "game/support/AnalyticsHost.h"
#include "game/support/WindowTest.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

using VipGuide = GameTest;

TEST_F(VipGuide, ThePromptAtAFreeChoiceComesOnceADayBookAndChapterForTheListedLayers) {
    GuildLogic& guide = *LogicMgr::Get()->m_guildLogic;
    DataCenterUser& user = User();
    user.m_iCurBookId = 7;
    user.m_iCurChapterId = 2;
    user.m_UserLayer = "R3";
    EXPECT_FALSE(guide.ShowVip());
    user.m_UserLayer = "A1";
    EXPECT_TRUE(guide.ShowVip());
    EXPECT_FALSE(guide.ShowVip());
    user.m_iCurChapterId = 3;
    EXPECT_TRUE(guide.ShowVip());
    guide.ResetChapter(7, 2);
    user.m_iCurChapterId = 2;
    EXPECT_TRUE(guide.ShowVip());
    EXPECT_FALSE(guide.ShowSpecialVip());
    user.m_UserLayer = "A2";
    EXPECT_TRUE(guide.ShowSpecialVip());
}

TEST_F(VipGuide, OnlyTheAdvancedOfferBeforeAnyVipCarriesItsMarkAndStartsTheFreeChoices) {
    GuildLogic& guide = *LogicMgr::Get()->m_guildLogic;
    User().m_userGuild = MakeShared<UserGuild>();
    GuildLogic::IsAdvanceVip = 0;
    EXPECT_FALSE(guide.GetNewVipBuyExtendJson());
    guide.ActiveNewVipTime();
    EXPECT_FALSE(guide.HasFreeVipPcTime());

    GuildLogic::IsAdvanceVip = 1;
    const auto extend = guide.GetNewVipBuyExtendJson();
    ASSERT_TRUE(extend);
    EXPECT_EQ(extend->Get("p"), "1");
    guide.ActiveNewVipTime();
    EXPECT_EQ(User().m_userGuild->vft, UtilTime::GetServerTime() + 3 * UtilTime::DAY_SECOND);
    EXPECT_TRUE(guide.HasFreeVipPcTime());

    User().AddPayIdBuyCount(302, false);
    EXPECT_FALSE(guide.GetNewVipBuyExtendJson());
    GuildLogic::IsAdvanceVip = 0;
}

// A new player who came by an install link has the link's book noted among their properties once signed in.
TEST_F(VipGuide, ANewPlayersLinkedBookBecomesOneOfTheirProperties) {
    AnalyticsHost host;
    HostBridge::Install(&host);
    GuildLogic& guide = *LogicMgr::Get()->m_guildLogic;
    User().m_iDeepLinkBookId = 0;
    guide.SetDeepLinkBookId();
    EXPECT_TRUE(host.PlayerProperties().empty());
    User().m_iDeepLinkBookId = 1002;
    guide.SetDeepLinkBookId();
    HostBridge::Install(nullptr);
    ASSERT_EQ(host.PlayerProperties().Count(), 1);
    EXPECT_EQ(host.PlayerProperties()[0]["deep_link_book_id"].AsInt(), 1002);
}

TEST_F(VipGuide, AVipWhoNeverPaidIsRemindedInTheLastDayOnly) {
    struct Case {
        int secondsLeft;
        int haveFreeVip;
        int boughtPayId;
        bool reminded;
    };
    for (const Case& c : List<Case>{{86399, 0, 0, true},
                                    {86400, 0, 0, false},
                                    {100, 1, 0, false},
                                    {100, 0, 352, false},
                                    {100, 0, 354, false}}) {
        DataCenterUser& user = User();
        user.m_dicInfullJson.clear();
        if (c.boughtPayId) user.AddPayIdBuyCount(c.boughtPayId, false);
        user.m_iHaveFreeVip = c.haveFreeVip;
        user.m_iMonthCardOver = UtilTime::GetServerTime() + c.secondsLeft;
        EXPECT_EQ(UIVipPassRewardWindow::ShouldRemindOfEnd(), c.reminded) << c.secondsLeft << " " << c.boughtPayId;
    }
}

using VipPage = WindowTest;

// The guide's title, in either form, stands under the medallion at the top of its window, where it touched its foot.
TEST_F(VipPage, TheGuidesTitleStandsClearUnderItsMedallion) {
    for (const char* layer : {"A1", "A2"}) {
        User().m_UserLayer = layer;
        const auto window = UI::Get()->GetWindow<UINewBuyVipGuildWindow>();
        window->ShowWindow({});
        Settle();
        const Ref<Node> emblem = window->GetNode()->FindDescendant("emblem");
        ASSERT_TRUE(emblem);
        const Ref<Node> form =
            window->GetNode()->FindDescendant(std::string_view(layer) == "A2" ? "specialGo" : "normalGo");
        ASSERT_TRUE(form && form->IsActive()) << layer;
        const Ref<Label> title = form->GetInChildren<Label>();
        const List<Rect> lines = title->BoxesOf(title->VisibleText());
        ASSERT_FALSE(lines.empty()) << layer;
        // Up is towards larger y in world space: the words' top lies below the medallion's foot, with room between.
        const float wordsTop =
            std::max(title->OwnNode().ToWorld(lines[0].min).y, title->OwnNode().ToWorld(lines[0].max).y);
        const float room = (emblem->WorldRect().min.y - wordsTop) / title->OwnNode().WorldScale().y;
        EXPECT_GE(room, 8) << layer << ": " << title->VisibleText();
        window->Hide();
        Settle();
    }
}

TEST_F(VipPage, TheSubscriptionStartsSelectedAndTheMonthShowsItsFullPriceUnlessTheFirstMonthIsOffered) {
    User().m_iMonthCardOver = 0;
    List<int> hidden;
    const auto page = UI::Get()->GetWindow<UINewVipPassWindow>();
    page->ShowWindow(1, {Owner::None(), [&](int result) { hidden.push_back(result); }}, EVipSourceType::Shop);
    RunSeconds(2);
    EXPECT_EQ(page->BuyType(), 2);
    EXPECT_TRUE(Shows("$8.99"));
    EXPECT_TRUE(Shows("$9.99"));
    EXPECT_FALSE(Shows("^text_vip_first_month"));
    page->Hide();
    EXPECT_EQ(hidden, List<int>{0});

    SetWorldParam("skip_firt_pass", "0");
    page->ShowWindow(1, {}, EVipSourceType::Shop);
    Settle();
    EXPECT_TRUE(Shows("^text_vip_first_month"));
    EXPECT_TRUE(Shows("$4.99"));
    page->OnClickPurchaseItem(1);
    EXPECT_EQ(page->BuyType(), 1);
}

// The table's currency icons are laid on its texts once for all rows, the VIP column's a moment later: each lies in
// its own row, and none covers another.
TEST_F(VipPage, TheTableShowsEachCurrencyIconOnceInItsOwnRow) {
    const auto page = UI::Get()->GetWindow<UINewVipPassWindow>();
    page->ShowWindow(1, {}, EVipSourceType::Shop);
    RunSeconds(2);
    int icons = 0;
    for (const Ref<UIVipBenefitsItem>& row : page->OwnNode().GetAllInChildren<UIVipBenefitsItem>()) {
        for (const Ref<Label>& text : row->OwnNode().GetAllInChildren<Label>()) {
            List<Rect> laid;
            for (const Ref<Node>& icon : text->OwnNode().Children()) {
                if (!icon->IsActive() || !icon->Peek<Image>()) continue;
                const Rect box = icon->WorldRect();
                EXPECT_TRUE(row->OwnNode().WorldRect().Contains(box.Center())) << text->VisibleText();
                // Icons on lines one above the other may touch; none stands over another's middle.
                for (const Rect& other : laid)
                    EXPECT_FALSE(other.Contains(box.Center()) || box.Contains(other.Center())) << text->VisibleText();
                laid.push_back(box);
            }
            icons += laid.Count();
        }
    }
    // Diamonds in the first row's two texts (two in the VIP one), R coins in the fourth, a diamond in the third's
    // VIP text and tickets in the sixth's two.
    EXPECT_EQ(icons, 8);
}

// A currency icon of a centred benefit stands in its own column, beside its text, even where the Russian texts fill
// the column and wrap: the blanks it lies in once hung past the line's end, so that the icon stood in the next column
// or off the card.
TEST_F(VipPage, AnIconThatEndsABenefitStaysInItsColumnInRussian) {
    User().m_curLanguage.SetValue(ELanguageType::RU);
    const auto page = UI::Get()->GetWindow<UINewVipPassWindow>();
    page->ShowWindow(1, {}, EVipSourceType::Shop);
    RunSeconds(2);
    int icons = 0;
    for (const Ref<UIVipBenefitsItem>& row : page->GetNode()->GetAllInChildren<UIVipBenefitsItem>()) {
        for (const char* column : {"txtVipBenefits", "txtNonVipBenefits"}) {
            const Ref<Node> text = row->GetNode()->FindDescendant(column);
            ASSERT_TRUE(text);
            const Rect room = text->WorldRect();
            for (const Ref<Image>& icon : text->GetAllInChildren<Image>()) {
                if (!icon->OwnNode().IsActive()) continue;
                ++icons;
                const Rect drawn = icon->OwnNode().WorldRect();
                const float middle = (drawn.min.x + drawn.max.x) / 2;
                EXPECT_GT(middle, room.min.x) << row->m_iIndex << " " << column;
                EXPECT_LT(middle, room.max.x) << row->m_iIndex << " " << column;
            }
        }
    }
    EXPECT_GE(icons, 5);
}

} // namespace
} // namespace Zandrel

namespace Zandrel {
namespace {

using ShopEntries = WindowTest;

// The activity centre hands a tap to the entry through the base logic; each of the shop's entries opens its window.
TEST_F(ShopEntries, ATappedEntryOfTheActivityCentreOpensItsWindow) {
    LogicMgr::Get()->InitSystemActivityLogicDic();
    DataCenterUser& user = User();
    user.m_iMonthCardOver = UtilTime::GetServerTime() + UtilTime::DAY_SECOND;
    user.m_iEnableVip = 1;
    user.m_iHaveFreeVip = 1;
    struct Case {
        EActivityType type;
        std::string_view window;
    };
    for (const Case& c : List<Case>{{EActivityType::BuyVip, "UINewVipPassWindow"},
                                    {EActivityType::DiamondCard, "UINewDiamondCardWindow"},
                                    {EActivityType::DiamondBank, "UIDiamondBankWindow"},
                                    {EActivityType::VipReward, "UIVipPassRewardWindow"},
                                    {EActivityType::VipExperience, "UIVipExperienceWindow"}}) {
        SCOPED_TRACE(c.window);
        const Ref<ActivityLogic> entry = LogicMgr::Get()->GetSystemActivityLogic(c.type);
        ASSERT_TRUE(entry);
        entry->OnClickItem({});
        RunFrames(5);
        const Ref<UIWindow> window = UI::Get()->FindWindow(c.window);
        ASSERT_TRUE(window);
        EXPECT_TRUE(window->IsVisible());
        window->Hide();
        RunFrames(30);
    }
}

} // namespace
} // namespace Zandrel
