/*
 * Checks the windows that show other players: the ranking boards, the achievements on a profile
 * card and the list of those who liked the player. Boards and cards are fed directly with records,
 * while the likers' window runs against a local service that the tests steer and question with
 * text commands. Those tests must sign in and reach the lobby before they open the window, because
 * its rows come from requests.
 */
#include "engine/canvas/Group.h"
#include "game/kernel/LevelStartor.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/shell/UILobbyWindow.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/social/AchievementRecords.h"
#include "game/net/records/social/ProfileRecords.h"
#include "game/platform/LoginLogic.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/profile/PlayerInfoLogic.h"
#include "game/profile/UserRankLogic.h"
#include "game/profile/card/UIProfileDetailAchievementEquipPanel.h"
#include "game/profile/others/RankCompnent.h"
#include "game/profile/others/RankScrollerControll.h"
#include "game/profile/others/UILikeDetailWindow.h"
#include "game/profile/others/UIRankWindow.h"
#include "game/shop/UIShopWindow.h"
#include "game/support/ServiceTest.h"
#include "game/widgets/WidgetTest.h"
#include "game/widgets/currency/UITopPanel.h"

namespace Zandrel {
namespace {

// Places are counted from 0 and shown from 1, so 41 reads as 42. A negative place and those from
// 1000 on share the same "999+".
TEST(RankOwnRow, ThePlaceShowsFromOneAndPastTheThousandthAsMore) {
    const std::pair<int, const char*> cases[] = {{-1, "999+"}, {0, "1"}, {41, "42"}, {999, "1000"}, {1000, "999+"}};
    for (const auto& [place, shown] : cases) EXPECT_EQ(RankCompnent::PlaceText(place), shown) << place;
}

class OthersWindows : public WidgetTest {};

// Leaves the rank at its default; a caller that needs one sets it afterwards.
UserRankInfo Player(int userId, const char* name, int score) {
    return {.userId = userId, .score = score, .headIcon = 601, .headFrame = 300, .nickName = name};
}

// A first page of two: both on the podium with its third place free, then free rows numbered on from 4.
TEST_F(OthersWindows, AShortBoardShowsItsPlayersThenFreePlaces) {
    UserRankLogic& ranks = *LogicMgr::Get()->m_userRankLogic;
    List<UserRankInfo> page{Player(7, "Ava Thorne", 9400), Player(8, "Bram Ellery", 8100)};
    // Ranks count from 0, like the own place passed below.
    for (int i = 0; i < page.Count(); ++i) page[i].rank = i;
    ranks.HandleRankDataListCallBack(page, UserRankType::Wardrobe);
    ranks.UpdateMyRankData(UserRankType::Wardrobe, 999, 12);
    // The two players are padded with free places to four entries, enough for the podium and one
    // row under it.
    ASSERT_EQ(ranks.GetUserRankDataListCount(UserRankType::Wardrobe), 4);

    const Ref<UIRankWindow> window = Show<UIRankWindow>();
    ASSERT_TRUE(window);
    window->ShowWindow();
    Settle();
    EXPECT_TRUE(Shows("Ava Thorne"));
    EXPECT_TRUE(Shows("8100"));
    EXPECT_TRUE(Shows("---"));
    EXPECT_TRUE(Shows("^text_up_for_grabs"));
    // The own place was given as 999, the last one that is still shown as a number.
    EXPECT_TRUE(Shows("1000")) << "the own place, counted from 1";
    const Ref<RankScrollerControll> list = window->GetBoard(UserRankType::Wardrobe)->GetScroller();
    EXPECT_EQ(list->GetNumberOfCells(), 4);
    EXPECT_EQ(window->GetCurRankType(), UserRankType::Wardrobe);

    // A board with rows asks for nothing when its tab is shown again; the like board, never shown, is asked for.
    ranks.UpdateMyRankData(UserRankType::Like, -1, 0);
    window->ChangeToggle(1);
    EXPECT_EQ(window->GetCurRankType(), UserRankType::Like);
    // Still on its first page, so going to the other tab asked for no further rows of this board.
    EXPECT_EQ(ranks.GetUserRankPage(UserRankType::Wardrobe), 1);
    TakeErrors();
}

TEST_F(OthersWindows, ACardShowsOneSlotForNoneOrOneAchievementAndAtMostThree) {
    // The markup builds the panel with three items from one repeated node; how many slots are in
    // use is decided later by the list passed to ShowPanel.
    const auto panel = Make<UIProfileDetailAchievementEquipPanel>(R"(
      <Node with="UIProfileDetailAchievementEquipPanel" size="600 190">
        <Node id="uiThreeSelectPanel" with="UIThreeSelectPanel" anchor="fill">
          <UITouch id="mTouchEvenet" anchor="fill"/>
          <Node id="leftPos"/><Node id="topPos" pos="-200 0"/><Node id="rightPos" pos="200 0"/>
          <Node id="leftTopMidPos"/><Node id="topRightMidPos"/><Node id="leftRightMidPos"/>
          <Node repeat="3" id="moveRects" with="UIProfileDetailAchievementItem" size="180">
            <Image id="imgEmpty" anchor="fill"/>
            <UIAchievementIcon id="uiAchievementIcon" anchor="fill" active="false"/>
          </Node>
        </Node>
      </Node>)");
    ASSERT_TRUE(panel);
    // The number worn is held between 1 and 3: with none the single slot is still there, and a
    // fourth achievement gets no slot.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 3}};
    for (const auto& [worn, slots] : cases) {
        List<PlayerAchievement> equips;
        for (int i = 0; i < worn; ++i) equips.push_back({.id = 1 + i, .step = 1});
        panel->ShowPanel(equips);
        EXPECT_EQ(panel->ShownSlots(), slots) << worn;
        // The carousel starts over on its first slot, the only bright one.
        const auto items = panel->GetNode()->GetAllInChildren<UIProfileDetailAchievementItem>(true);
        ASSERT_EQ(items.Count(), 3);
        EXPECT_FLOAT_EQ(items[0]->canvasGroup()->Alpha(), 1) << worn;
        EXPECT_FLOAT_EQ(items[1]->canvasGroup()->Alpha(), 0.3f) << worn;
    }
    TakeErrors();
}

/// The likers' window against the local service.
class LikersWindow : public ServiceTest {
protected:
    // The steps depend on each other: user details are requested once the login has given the
    // player an id, and the helper waits until the login process has reached that stage.
    void SignIn() {
        HttpMsgReq::SendLoginReq("likers-guest", "likers-password");
        ASSERT_TRUE(RunUntil([] { return User().m_iUserID != 0; }));
        HttpMsgReq::SendUserInfoReq();
        ASSERT_TRUE(RunUntil([] { return LoginLogic::Get()->GetLoginNode() >= ELoginProcess::GetUserInfo; }));
        Control("expect sent 6 code=0");
        RunFrames(3);
    }
};

// A new UTC day while the window is open: within ten frames its rows go and the new day's first page is asked for.
TEST_F(LikersWindow, ANewDayEmptiesTheListAndAsksForItsFirstPage) {
    SignIn();
    EnterScene(EDomain::Lobby);
    // UI::Get() may be null while the scene changes, so it is tested before the lobby window is
    // looked up.
    ASSERT_TRUE(RunUntil([] { return UI::Get() && UI::Get()->FindWindow<UILobbyWindow>(); }));
    Control("players 3 like");
    const Ref<UILikeDetailWindow> window = UI::Get()->ShowWindow<UILikeDetailWindow>();
    ASSERT_TRUE(window);
    window->ShowWindow();
    // The start index moves on by the rows received: three likers take it from 0 to 3, which shows
    // that the first page has arrived.
    ASSERT_TRUE(RunUntil([&] { return window->GetStartIndex() == 3; }));
    EXPECT_EQ(window->GetRowCount(), 3);

    Control("forget");
    constexpr int Day = 86400;
    // The clock isn't touched. The stored time of the last update is moved back by 86400 seconds,
    // which falls on the previous UTC day at whatever hour the test runs.
    ISavedPrefs::SetInt(ISavedPrefs::LikeUserUpdateTime, UtilTime::GetServerTime() - Day, true);
    // One frame more than the ten within which the window must notice the new day.
    RunFrames(11);
    // The request has to begin again at 0, not at the 3 reached before.
    Control("expect sent 550 start=0");
    // The answer may or may not have arrived by now, so the list can be empty or hold the new
    // page. More than three rows would mean that the old ones were kept.
    EXPECT_TRUE(LogicMgr::Get()->m_PlayerInfoLogic->GetLikeUserInfoList().Count() <= 3);
    TakeErrors();
}

// The bar's diamonds open the diamond shop; the heart, whose glitter would lie over the shop, waits for its going back.
TEST_F(LikersWindow, TheDiamondShopPutsTheHeartAwayUntilItGoesBack) {
    SignIn();
    EnterScene(EDomain::Lobby);
    ASSERT_TRUE(RunUntil([] { return UI::Get() && UI::Get()->FindWindow<UILobbyWindow>(); }));
    const Ref<UILikeDetailWindow> window = UI::Get()->ShowWindow<UILikeDetailWindow>();
    ASSERT_TRUE(window);
    window->ShowWindow();
    RunFrames(3);
    const Ref<Node> heart = window->GetNode()->FindDescendant("loveItem");
    // The heart has to be showing at first, or finding it hidden behind the shop would prove
    // nothing.
    ASSERT_TRUE(heart && heart->IsActiveSelf());

    window->GetNode()->FindDescendant("uiTopPanel")->Get<UITopPanel>()->OnClickDiamond();
    ASSERT_TRUE(RunUntil([] { return UI::Get()->IsWindowVisible<UIShopWindow>(); }));
    EXPECT_FALSE(heart->IsActiveSelf());
    // Gives the shop a second to finish opening before it is told to go back.
    RunSeconds(1);
    UI::Get()->FindWindow<UIShopWindow>()->HandleEscape();
    ASSERT_TRUE(RunUntil([] { return !UI::Get()->IsWindowVisible<UIShopWindow>(); }));
    // The heart returns by itself once the shop has gone; the likers' window isn't shown again to
    // bring it back.
    EXPECT_TRUE(heart->IsActiveSelf());
    TakeErrors();
}

} // namespace
} // namespace Zandrel
