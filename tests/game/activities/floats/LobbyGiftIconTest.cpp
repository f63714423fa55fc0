/*
 * Puts a limited and a starter gift into the offer table, makes each in turn the player's current
 * gift through the user data, and follows the lobby icon from its look to the window that a click
 * opens. The icon is refreshed by hand after each change of gift. At the end a limited gift runs
 * out with no such refresh, and its id must be cleared from the user data.
 */
#include <gmock/gmock.h>

#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/gfx/Sprite.h"
#include "game/activities/floats/UILobbyFloatIcons.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/home/UINewLobbyWindow.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/gifts/UIIceGiftDetailWindow.h"
#include "game/shop/gifts/UILimitlGiftDetailWindow.h"
#include "game/support/InstalledContent.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

using LobbyGiftIcon = WindowTest;

// The older offer model's limited and starter gifts open their own detail windows from the lobby's gift icon; the
// limited one counts its time down, the starter one shows none but a tip, each has the image of its kind, and a
// limited gift run out leaves the icon.
TEST_F(LobbyGiftIcon, TheOlderGiftsOpenTheirDetailWindowsAndKeepTheirOwnClocks) {
    InstallPackedContent();
    SetTable("gift_config", {"id\tgiftId\tname\ttype\tawardStr\tpayItem\tpayUsd",
                             "201\t201\tOld limit\t2\t1,60\t201\t199", "501\t501\tOld starter\t5\t1,60\t501\t99"});
    const auto home = Show<UINewLobbyWindow>();
    const Ref<Node> icon = home->GetNode()->FindDescendant("gift");
    ASSERT_TRUE(icon);
    const auto gift = icon->Get<UILobbyFloatGiftIcon>();
    const auto time = icon->FindDescendant("textLimitGiftTime");
    const auto tip = icon->FindDescendant("imgLimitGiftTips");
    // An image without a sprite gives an empty name, so a missing picture shows up as a failed
    // name check and not as a null access.
    const auto sprite = [&](const char* name) {
        const auto shown = icon->FindDescendant(name)->Get<Image>()->GetSprite();
        return shown ? shown->name : std::string();
    };
    // What one gift should look like and open. When limitWindow is false, the starter's window
    // must be the one showing.
    struct Case {
        int giftId;
        bool timed;
        bool limitWindow;
        const char* image;
        bool tipped;
    };
    for (const Case c : {Case{201, true, true, UILobbyFloatGiftIcon::LimitedIcon, false},
                         Case{501, false, false, UILobbyFloatGiftIcon::IceBreakIcon, true}}) {
        User().m_iLimitGiftId = c.giftId;
        // The starter gift gets an hour as well, so its missing clock must come from its kind and
        // not from a lack of time left.
        User().m_iLimitGiftEndTime = UtilTime::GetServerTime() + 3600;
        gift->RefreshIcon();
        ASSERT_TRUE(icon->IsActive()) << c.giftId;
        EXPECT_EQ(time->IsActiveSelf(), c.timed) << c.giftId;
        EXPECT_THAT(sprite("imgIcon"), testing::EndsWith(c.image));
        EXPECT_EQ(tip->IsActiveSelf(), c.tipped) << c.giftId;
        if (c.tipped) {
            EXPECT_THAT(sprite("imgLimitGiftTips"), testing::EndsWith(UILobbyFloatGiftIcon::StarterTip));
            EXPECT_FLOAT_EQ(tip->LocalScale().x, UILobbyFloatGiftIcon::StarterTipScale);
        }
        gift->OnClickIcon();
        Settle();
        // Both windows are checked for each gift, so a click that opens the wrong one, or both,
        // fails.
        EXPECT_EQ(UI::Get()->IsWindowVisible<UILimitlGiftDetailWindow>(), c.limitWindow) << c.giftId;
        EXPECT_EQ(UI::Get()->IsWindowVisible<UIIceGiftDetailWindow>(), !c.limitWindow) << c.giftId;
        // Hides both, whichever was open, so that the next gift's check starts with neither on
        // screen.
        for (const Ref<UIWindow>& window : {Ref<UIWindow>(UI::Get()->GetWindow<UILimitlGiftDetailWindow>()),
                                            Ref<UIWindow>(UI::Get()->GetWindow<UIIceGiftDetailWindow>())})
            window->Hide();
        Settle();
    }
    // The loop ended on the starter gift, which has no clock, so the limited one is made current
    // again.
    User().m_iLimitGiftId = 201;
    User().m_iLimitGiftEndTime = UtilTime::GetServerTime() + 3600;
    gift->RefreshIcon();
    Settle();
    EXPECT_FALSE(time->Get<Label>()->Text().empty());
    // The end now lies a second in the past. The icon isn't refreshed by hand here: the running
    // lobby has to notice by itself within the next second and a half.
    User().m_iLimitGiftEndTime = UtilTime::GetServerTime() - 1;
    RunSeconds(1.5f);
    EXPECT_EQ(User().m_iLimitGiftId, 0);
    TakeErrors();
}

} // namespace
} // namespace Zandrel
