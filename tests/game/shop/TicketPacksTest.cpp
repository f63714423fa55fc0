#include <gtest/gtest.h>

#include "engine/canvas/text/Label.h"
#include "game/activities/DataCenterActivity.h"
#include "game/activities/ECustomActivity.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/shops/UIPurchaseTicketWindow.h"
#include "game/support/InstalledContent.h"
#include "game/support/WindowTest.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

/// A signed-in player whose logins have made the custom activities' logics.
class TicketPacks : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        User().m_iUserID = 100;
        LogicMgr::Get()->InitCustomActivityLogicDic();
    }
};

/// A doubled top-up of a ticket pack that ends so many seconds from now.
DataCustomActivity DoubledPack(int payId, int secondsLeft) {
    const int now = UtilTime::GetServerTime();
    return {.actiId = 1,
            .actiType = int(ECustomActivity::TYPE_RECHARGE_DOUBLE),
            .showTime = now - 60,
            .startTime = now - 60,
            .endTime = now + secondsLeft,
            .hideTime = now + secondsLeft,
            .param = Concat(payId, ",1#x")};
}

std::string TextOf(const Ref<Node>& pack, std::string_view id) {
    return pack->FindDescendant(id)->Get<Label>()->Text();
}

bool Lit(const Ref<Node>& pack, std::string_view id) {
    return pack->FindDescendant(id)->IsActiveSelf();
}

// The packs are drawn once, as the window is made. The first pack (pay id 251, five tickets) doubled shows its mark
// and its extra, and its clock only in its last four days; with only another pack doubled, a player on the
// first-purchase double sees its amount twice.
TEST_F(TicketPacks, APackShowsItsDoubleItsExtraAndTheClockOfItsLastFourDays) {
    InstallPackedContent();
    struct Case {
        int payId, secondsLeft;
        bool firstDouble;
        const char *count, *extra, *clock;
        bool doubled;
    };
    constexpr int Day = UtilTime::DAY_SECOND;
    const Case cases[] = {
        {251, 3 * Day, false, "5", "+Extra 5", "72:00:00", true},
        {251, 5 * Day, false, "5", "+Extra 5", nullptr, true},
        {252, 3 * Day, true, "5+5", "", nullptr, true},
        {252, 3 * Day, false, "5", "", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Concat(c.payId, " ", c.secondsLeft, " ", c.firstDouble));
        UI::Get()->RemoveWindow<UIPurchaseTicketWindow>();
        DataCenter::Get()->m_dataCenterActivity->LoginInit("k", {DoubledPack(c.payId, c.secondsLeft)}, {}, {});
        User().m_iIsGiftFirstDouble = c.firstDouble ? 1 : 0;
        const auto window = Show<UIPurchaseTicketWindow>();
        const Ref<Node> pack = window->GetNode()->FindDescendant("shopItems");
        EXPECT_EQ(TextOf(pack, "txtCount"), c.count);
        EXPECT_EQ(TextOf(pack, "txtCountAdd"), c.extra);
        EXPECT_EQ(Lit(pack, "imgDouble"), c.doubled);
        EXPECT_EQ(Lit(pack, "imgTime"), c.clock != nullptr);
        if (c.clock) {
            EXPECT_EQ(TextOf(pack, "txtTime"), c.clock);
        }
    }
}

} // namespace
} // namespace Zandrel
