#include "game/events/EventServiceFixture.h"
#include "game/events/puzzle/CollectPuzzleLogic.h"
#include "game/events/puzzle/DataCollectPuzzles.h"
#include "game/events/puzzle/UIActivityCollectPuzzlesWindow.h"
#include "game/events/puzzle/UICollectPuzzlesPopups.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/shell/UILobbyWindow.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

/// The moon puzzle open on a player who holds one full small set, the event ending a few seconds from now.
class CollectPuzzleWindow : public EventServiceFixture {
protected:
    static constexpr int EndsIn = 5;

    void SetUp() override {
        EventServiceFixture::SetUp();
        SignIn("puzzle-guest");
        EnterScene(EDomain::Lobby);
        ASSERT_TRUE(RunUntil([] { return UI::Get() && UI::Get()->FindWindow<UILobbyWindow>(); }));
        Run(140, 14, 1);
        Control(
            "set user.userActivityList=[{'actiId':140,'extendInfo':'{\\\"icons\\\":{\\\"701\\\":1,\\\"702\\\":1}}'}]");
        const int now = UtilTime::GetServerTime();
        Logic()->activity = MakeShared<DataCustomActivity>(DataCustomActivity{.actiId = 140,
                                                                              .actiType = 14,
                                                                              .showTime = now - Day,
                                                                              .startTime = now - Day,
                                                                              .endTime = now + EndsIn,
                                                                              .hideTime = now + Day});
        ASSERT_TRUE(Logic()->OpenWindow());
        ASSERT_TRUE(RunUntil([] {
            const auto window = UI::Get()->FindVisibleWindow<UIActivityCollectPuzzlesWindow>();
            return window && !window->Groups().empty();
        }));
    }

    static Ref<CollectPuzzleLogic> Logic() { return LogicMgr::Get()->m_CollectPuzzleLogic; }
    static Ref<UIActivityCollectPuzzlesWindow> Window() {
        return UI::Get()->FindWindow<UIActivityCollectPuzzlesWindow>();
    }
};

// An exchange sent while the event runs and answered after its end is still an exchange: its award is shown and
// credited, and the set's pieces and one exchange are used up, as the service did.
TEST_F(CollectPuzzleWindow, AnExchangeAnsweredAfterTheEndStaysAnExchange) {
    const int rCoins = User().GetRMoney();
    Window()->Groups()[0]->OnExchangeBtnClick();
    // The event ends while the answer is on its way: no frame has run, so the answer is not read yet.
    Logic()->activity->endTime = UtilTime::GetServerTime() - 1;
    ASSERT_TRUE(RunUntil([] { return UI::Get()->FindVisibleWindow<UICongratulationsWindow>() != nullptr; }, 20));
    EXPECT_TRUE(Window()->IsActivityOver());
    UI::Get()->FindVisibleWindow<UICongratulationsWindow>()->Hide();
    RunFrames(3);
    const DataCollectPuzzles& state = *Logic()->m_dataCollectPuzzle;
    EXPECT_EQ(state.m_exchangedCount.Get("1", 0), 1);
    EXPECT_EQ(state.GetOwnedPuzzleNum(701), 0);
    EXPECT_EQ(state.GetOwnedPuzzleNum(702), 0);
    EXPECT_EQ(User().GetRMoney(), rCoins + 50);
}

// A drop while the event runs counts once its state is loaded, and shows either way; none for a piece id of 0.
TEST_F(CollectPuzzleWindow, ADroppedPieceIsCountedAndShownForAMoment) {
    Logic()->AddDropPuzzles(0);
    RunFrames(2);
    EXPECT_FALSE(UI::Get()->IsWindowVisible<UIActivityPuzzlesDropWindow>());
    Logic()->AddDropPuzzles(705);
    EXPECT_EQ(Logic()->m_dataCollectPuzzle->GetOwnedPuzzleNum(705), 1);
    RunFrames(2);
    EXPECT_TRUE(UI::Get()->IsWindowVisible<UIActivityPuzzlesDropWindow>());
    RunSeconds(2.5f);
    EXPECT_FALSE(UI::Get()->IsWindowVisible<UIActivityPuzzlesDropWindow>());
}

} // namespace
} // namespace Zandrel
