/*
 * Tests what a bought or offered puzzle-gift pack does on the client. The window test shows one
 * pack, then refreshes the open window with a smaller one and looks for the amounts on screen. The
 * wild-card test signs in, puts a running activity and an empty collection on the collect-puzzle
 * logic, and adds cards before and after the activity's end.
 */
#include "game/events/EventServiceFixture.h"
#include "game/events/anniversarygift/PuzzleGiftLogic.h"
#include "game/events/anniversarygift/UIActivityAnniversaryPuzzleWindow.h"
#include "game/events/puzzle/CollectPuzzleLogic.h"
#include "game/events/puzzle/DataCollectPuzzles.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/shell/UILobbyWindow.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/playerdata/EventData.h"
#include "game/support/InstalledContent.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

using PuzzleGiftWindow = WindowTest;

// The pack shows at most its first three rewards, and a smaller pack that follows leaves no slot of the last one
// behind.
TEST_F(PuzzleGiftWindow, ShowsTheFirstThreeRewardsOfThePackAndNoLeftovers) {
    InstallPackedContent();
    const auto window = UI::Get()->GetWindow<UIActivityAnniversaryPuzzleWindow>();
    // Each reward has its own amount, so the text on screen tells which slots are filled: 777
    // belongs to the fourth reward and must stay out.
    window->m_Data = MakeShared<DataPuzzleGift>(DataPuzzleGift{.payId = 953, .reward = "51,3|3,111|1,222|4,777"});
    window->ShowWindow(EGiftSourceType::Banner);
    Settle();
    EXPECT_TRUE(Shows("111"));
    EXPECT_TRUE(Shows("222"));
    EXPECT_FALSE(Shows("777"));
    EXPECT_TRUE(Shows("$1.99"));

    // Two rewards replace three in the window that is already open, so the slot that showed 222
    // has to be cleared by the refresh itself.
    window->OnRefesh(MakeShared<DataPuzzleGift>(DataPuzzleGift{.payId = 954, .reward = "51,8|1,444"}), 0);
    Settle();
    EXPECT_TRUE(Shows("444"));
    EXPECT_FALSE(Shows("222"));
    EXPECT_TRUE(Shows("$4.99"));
    TakeErrors();
}

// A bought pack's wild cards join the collect-puzzle event only while it runs; once it has ended they are not counted.
class PuzzleGiftWildCards : public EventServiceFixture {};

TEST_F(PuzzleGiftWildCards, ABoughtPacksWildCardsCountOnlyWhileThePuzzleRuns) {
    SignIn("puzzle-gift-guest");
    EnterScene(EDomain::Lobby);
    // The lobby takes some frames to open, so the test waits for its window before it changes the
    // puzzle's state.
    ASSERT_TRUE(RunUntil([] { return UI::Get() && UI::Get()->FindWindow<UILobbyWindow>(); }));
    const Ref<CollectPuzzleLogic> puzzle = LogicMgr::Get()->m_CollectPuzzleLogic;
    const int now = UtilTime::GetServerTime();
    puzzle->activity = MakeShared<DataCustomActivity>(DataCustomActivity{.actiId = 140,
                                                                         .actiType = 14,
                                                                         .showTime = now - 60,
                                                                         .startTime = now - 60,
                                                                         .endTime = now + 60,
                                                                         .hideTime = now + 120});
    puzzle->m_dataCollectPuzzle = MakeShared<DataCollectPuzzles>();
    // Both entries of item 51 add up, 3 + 2 = 5, while the 100 of item 3 is no wild card and must
    // not be counted.
    PuzzleGiftLogic::AddWildCards("51,3|3,100|51,2");
    EXPECT_EQ(puzzle->m_dataCollectPuzzle->GetOwnedWildCardNum(), 5);

    // Only the end moves into the past; the hide time is still ahead, so the event is over but not
    // yet hidden. Three more cards would make 8 if the end were not checked.
    puzzle->activity->endTime = now - 1;
    PuzzleGiftLogic::AddWildCards("51,3");
    EXPECT_EQ(puzzle->m_dataCollectPuzzle->GetOwnedWildCardNum(), 5);
}

} // namespace
} // namespace Zandrel
