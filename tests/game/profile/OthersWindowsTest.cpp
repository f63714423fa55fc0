#include "game/kernel/LogicMgr.h"
#include "game/net/records/social/AchievementRecords.h"
#include "game/profile/UserRankLogic.h"
#include "game/profile/card/UIProfileDetailAchievementEquipPanel.h"
#include "game/profile/others/RankCompnent.h"
#include "game/profile/others/RankScrollerControll.h"
#include "game/profile/others/UIRankWindow.h"
#include "game/widgets/WidgetTest.h"

namespace Zandrel {
namespace {

TEST(RankOwnRow, ThePlaceShowsFromOneAndPastTheThousandthAsMore) {
    const std::pair<int, const char*> cases[] = {{-1, "999+"}, {0, "1"}, {41, "42"}, {999, "1000"}, {1000, "999+"}};
    for (const auto& [place, shown] : cases) EXPECT_EQ(RankCompnent::PlaceText(place), shown) << place;
}

class OthersWindows : public WidgetTest {};

UserRankInfo Player(int userId, const char* name, int score) {
    return {.userId = userId, .score = score, .headIcon = 601, .headFrame = 300, .nickName = name};
}

// A first page of two: both on the podium with its third place free, then free rows numbered on from 4.
TEST_F(OthersWindows, AShortBoardShowsItsPlayersThenFreePlaces) {
    UserRankLogic& ranks = *LogicMgr::Get()->m_userRankLogic;
    List<UserRankInfo> page{Player(7, "Ava Thorne", 9400), Player(8, "Bram Ellery", 8100)};
    for (int i = 0; i < page.Count(); ++i) page[i].rank = i;
    ranks.HandleRankDataListCallBack(page, UserRankType::Wardrobe);
    ranks.UpdateMyRankData(UserRankType::Wardrobe, 999, 12);
    ASSERT_EQ(ranks.GetUserRankDataListCount(UserRankType::Wardrobe), 4);

    const Ref<UIRankWindow> window = Show<UIRankWindow>();
    ASSERT_TRUE(window);
    window->ShowWindow();
    Settle();
    EXPECT_TRUE(Shows("Ava Thorne"));
    EXPECT_TRUE(Shows("8100"));
    EXPECT_TRUE(Shows("---"));
    EXPECT_TRUE(Shows("^text_up_for_grabs"));
    EXPECT_TRUE(Shows("1000")) << "the own place, counted from 1";
    const Ref<RankScrollerControll> list = window->GetBoard(UserRankType::Wardrobe)->GetScroller();
    EXPECT_EQ(list->GetNumberOfCells(), 4);
    EXPECT_EQ(window->GetCurRankType(), UserRankType::Wardrobe);

    // A board with rows asks for nothing when its tab is shown again; the like board, never shown, is asked for.
    ranks.UpdateMyRankData(UserRankType::Like, -1, 0);
    window->ChangeToggle(1);
    EXPECT_EQ(window->GetCurRankType(), UserRankType::Like);
    EXPECT_EQ(ranks.GetUserRankPage(UserRankType::Wardrobe), 1);
    TakeErrors();
}

TEST_F(OthersWindows, ACardShowsOneSlotForNoneOrOneAchievementAndAtMostThree) {
    const auto panel = Make<UIProfileDetailAchievementEquipPanel>(R"(
      <Row with="UIProfileDetailAchievementEquipPanel" height="190">
        <Node repeat="3" id="items" with="UIProfileDetailAchievementItem" size="180">
          <Image id="imgEmpty" anchor="fill"/>
          <UIAchievementIcon id="uiAchievementIcon" anchor="fill" active="false"/>
        </Node>
      </Row>)");
    ASSERT_TRUE(panel);
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 3}};
    for (const auto& [worn, slots] : cases) {
        List<PlayerAchievement> equips;
        for (int i = 0; i < worn; ++i) equips.push_back({.id = 1 + i, .step = 1});
        panel->ShowPanel(equips);
        EXPECT_EQ(panel->ShownSlots(), slots) << worn;
    }
    TakeErrors();
}

} // namespace
} // namespace Zandrel
