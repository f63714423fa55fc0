#include "engine/assets/Assets.h"
#include "engine/motion/skeleton/SkeletonData.h"
#include "game/activities/floats/UIBookActivityFloatWindow.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/storywindows/letters/UIBookLetterWindow.h"
#include "game/storywindows/lines/UIBookMessageWindow.h"
#include "game/storywindows/phone/UIBookPhoneTextWindow.h"
#include "game/widgets/WidgetTest.h"
#include "tools/drive/Sight.h"

namespace Zandrel {
namespace {

constexpr int SignInVersion = 300;

/// The reader's float layer, over an empty screen.
class ReadFloatWindowTest : public WidgetTest {
protected:
    Ref<UIBookActivityFloatWindow> ShowFloats(int loginDays) {
        User().m_iLoginDays = loginDays;
        User().m_iRegVersion = SignInVersion;
        User().m_iLastSignInTime = 0;
        const auto floats = Show<UIBookActivityFloatWindow>();
        floats->RefreshShow();
        return floats;
    }
    bool Active(const Ref<UIBookActivityFloatWindow>& floats, std::string_view name) const {
        return floats->GetNode()->FindDescendant(name)->IsActive();
    }
};

TEST_F(ReadFloatWindowTest, TheSignInRewardFloatsFromTheSecondDayAndTheChaptersEndPutsItAway) {
    auto floats = ShowFloats(1);
    EXPECT_FALSE(Active(floats, "m_UIReadSignInFloatPanel"));
    EXPECT_TRUE(Active(floats, "m_UIBattlePassFloatingPanel"));

    floats = ShowFloats(2);
    EXPECT_TRUE(Active(floats, "m_UIReadSignInFloatPanel"));
    EXPECT_FALSE(Active(floats, "m_UIBattlePassFloatingPanel"));
    EXPECT_FALSE(Active(floats, "m_UIDiamondBankFloatPanel"));

    floats->HideAllFloat();
    floats->RefreshShow();
    EXPECT_FALSE(Active(floats, "m_UIReadSignInFloatPanel"));
}

TEST_F(ReadFloatWindowTest, ASecondGiftTrailStartsOverAndEndsInItsBurst) {
    const auto floats = ShowFloats(2);
    floats->ShowStartedGiftEffect({0, -300, 0}, floats->OfferPosition());
    // Late in the first trail's flight: each of its 35 steps takes at least a frame.
    RunFrames(44);
    ASSERT_TRUE(Active(floats, "objEffTrailRoot"));
    floats->ShowStartedGiftEffect({0, -300, 0}, floats->OfferPosition());
    // Within the new flash, where the first trail would have burst by now.
    RunFrames(5);
    EXPECT_FALSE(Active(floats, "objEffTrailRoot"));
    EXPECT_TRUE(Active(floats, "objEffStart"));
    EXPECT_FALSE(Active(floats, "objEffExpode"));
    RunFrames(120);
    EXPECT_FALSE(Active(floats, "objEffStart"));
    EXPECT_FALSE(Active(floats, "objEffExpode"));
}

// A window of the story's own takes the floats out of sight and out of reach, so that none lies over its frame or its
// close button, until the last such window has gone; a board of lines leaves them. They come back as they were.
TEST_F(ReadFloatWindowTest, TheFloatsGiveWayWhileAWindowOfTheStorysOwnShows) {
    const auto floats = ShowFloats(1);
    const Ref<Node> pass = floats->GetNode()->FindDescendant("m_UIBattlePassFloatingPanel");
    const auto seen = [&] { return Drive::Sight::IsShown(*pass) && Drive::Sight::IsReachable(pass); };
    ASSERT_TRUE(seen());

    Show<UIBookMessageWindow>();
    EXPECT_TRUE(seen());
    Show<UIBookLetterWindow>();
    EXPECT_FALSE(Drive::Sight::IsShown(*pass));
    EXPECT_FALSE(Drive::Sight::IsReachable(pass));
    Show<UIBookPhoneTextWindow>();
    UI::Get()->HideWindow<UIBookLetterWindow>();
    Settle();
    EXPECT_FALSE(seen()) << "the phone is still up";
    UI::Get()->HideWindow<UIBookPhoneTextWindow>();
    Settle();
    EXPECT_TRUE(seen());
    EXPECT_TRUE(Active(floats, "m_UIBattlePassFloatingPanel"));
}

// The figures that float over a book draw from the story's atlas: one sprite of the lobby's atlas on the reading screen
// keeps a whole page of it on the device for as long as the book is read, 7 MB for the events' page.
TEST_F(ReadFloatWindowTest, TheClockAndThePassBoxDrawFromTheStorysAtlas) {
    for (const char* skeleton : {"Events/online_clock", "BattlePass/box"}) {
        const Shared<SkeletonData> data = Assets::Find<SkeletonData>(skeleton);
        ASSERT_TRUE(data) << skeleton;
        for (const Shared<Skin>& skin : data->skins)
            for (const Shared<Attachment>& attachment : skin->attachments) {
                const Shared<Sprite>& sprite = attachment->GetSprite();
                ASSERT_TRUE(sprite) << skeleton << " " << attachment->name;
                EXPECT_EQ(sprite->texture->name, "ui_story") << skeleton << " " << attachment->name;
            }
    }
}

} // namespace
} // namespace Zandrel
