#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/gifts/UINewBrokeUpWindow.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

class OfferWindows : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        User().m_RegCountry = "US";
        User().m_UserLayer = "A1";
    }
};

// A banner named by the tables that would lead out of its folder is no banner: the offer shows its own words.
TEST_F(OfferWindows, ABannerNameLeavingItsFolderCountsAsMissing) {
    for (const char* name : {"../../../settings", "/etc/passwd", "a/../../b"}) {
        SetWorldParam("broke_up_banner", name);
        const auto window = UI::Get()->GetWindow<UINewBrokeUpWindow>();
        window->ShowWindow({}, {});
        Settle();
        EXPECT_TRUE(Shows("Diamonds every day, and every story's choices for less.")) << name;
        window->HideCallBack();
        Settle();
    }
    TakeErrors();
}

} // namespace
} // namespace Zandrel
