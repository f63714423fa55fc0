/*
 * Instantiates the head panel from its built-in template and checks which of its two head images
 * is active for given ids. The cases run in sequence on one panel, so each also shows that what
 * the previous one drew is put away.
 */
#include "engine/assets/Assets.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/gfx/Texture.h"
#include "engine/templates/Template.h"
#include "game/kernel/LogicMgr.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/profile/HeadFrameLogic.h"
#include "game/profile/UIHeadPanel.h"
#include "game/support/WindowTest.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

/// Heads drawn from the ids that records carry, the player's own standing in for -1 and -2.
class HeadPanelTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        const auto blueprint = Assets::LoadBuiltIn<Template>("Blueprint/UI/UIHeadPanel/UIHeadPanel");
        ASSERT_TRUE(blueprint);
        m_panel = blueprint->Instantiate<UIHeadPanel>();
        ASSERT_TRUE(m_panel);
    }
    // Takes the name of a part, and a part that can't be found counts as not shown.
    bool Shows(const char* part) const {
        const Ref<Node> node = m_panel->OwnNode().FindDescendant(part);
        return node && node->IsActiveSelf();
    }

    Ref<UIHeadPanel> m_panel;
};

TEST_F(HeadPanelTest, DrawsASculptureNoHeadOrAWardrobeHeadFromTheCache) {
    User().m_iUserID = 42;
    User().m_iAvatarId = 605;
    // Avatar -2 resolves to the player's own 605, which is drawn by imgHead; avatar -1 in the next
    // case draws no head at all.
    m_panel->RefreshShow(-1, -2, 0);
    EXPECT_TRUE(Shows("imgHead"));
    EXPECT_FALSE(Shows("rawHead"));

    m_panel->RefreshShow(0, -1, 0);
    EXPECT_FALSE(Shows("imgHead"));
    EXPECT_FALSE(Shows("rawHead"));

    const auto picture = MakeShared<Texture>(4, 4);
    // The picture is put in the cache under user 77 beforehand, and the panel must use that very
    // texture, not a copy.
    LogicMgr::Get()->m_headFrameLogic->dicUserHead.Set(77, picture);
    m_panel->RefreshShow(302, 0, 77);
    EXPECT_TRUE(Shows("rawHead"));
    EXPECT_EQ(m_panel->GetDrawnUser(), 77);
    EXPECT_EQ(m_panel->OwnNode().FindDescendant("rawHead")->Get<RawImage>()->GetTexture(), picture);

    // Avatar 0 of user 0 is the player's own wardrobe head, not user 0's.
    m_panel->RefreshShow(0, 0, 0);
    // User 0 resolves to 42, for whom nothing was cached here, so the picture of 77 must not stay
    // visible.
    EXPECT_EQ(m_panel->GetDrawnUser(), 42);
    EXPECT_FALSE(Shows("rawHead"));
    TakeErrors();
}

} // namespace
} // namespace Zandrel
