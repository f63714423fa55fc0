/*
 * Checks the profile page, the player card and their badges by calling click handlers and setters
 * directly, letting frames or seconds pass, and reading flags, alphas and rectangles from the
 * nodes. The header's poses, the pull limit and the avatar's placing are plain functions of a rate
 * or a screen height and need no window. Elsewhere animations advance with the frames, so the
 * order of showing, running and reading matters. The state of the likes lives in the shared player
 * logic and in saved preferences, outside the page, and is therefore set before the page that
 * shows it.
 */
#include "engine/canvas/Group.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Screen.h"
#include "engine/motion/particles/Particles.h"
#include "game/config/Config.h"
#include "game/config/profile/ConfigProp.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/shop/PropRecords.h"
#include "game/net/records/social/ProfileRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELanguageType.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/profile/PlayerInfoLogic.h"
#include "game/profile/ProfileLogic.h"
#include "game/profile/UIProfileWindow.h"
#include "game/profile/badges/UIPlayerMedal.h"
#include "game/profile/badges/UIPlayerSign.h"
#include "game/profile/badges/UIPlayerTitle.h"
#include "game/profile/card/UIProfileDetailWindow.h"
#include "game/profile/medals/UIPreviewBadgeWindows.h"
#include "game/profile/page/LoveItem.h"
#include "game/profile/page/UIProfileAnim.h"
#include "game/profile/page/UIProfileInfoLvDetail.h"
#include "game/profile/page/UIProfileInfoPanel.h"
#include "game/social/ShareTexture.h"
#include "game/widgets/WidgetTest.h"
#include "game/widgets/props/UIPropIcon.h"
#include "game/widgets/text/TextEffects.h"

namespace Zandrel {
namespace {

TEST(ProfileHeader, ShrinksWithTheScrollAndGatesItsButtonsAtTheEdges) {
    // The samples sit on both sides of each edge: the heart's alpha is 0.5 at a rate of 0.05 and
    // the heart is off by 0.11, the closet's button closes between 0.11 and 0.3, and the ranking's
    // button still works at 0.8 but not at 0.81.
    struct Case {
        float rate;
        bool loveActive;
        float loveAlpha;
        bool closet, ranking;
    };
    const Case cases[] = {
        {0, true, 1, true, true},      {0.05f, true, 0.5f, true, true}, {0.11f, false, 0, true, true},
        {0.3f, false, 0, false, true}, {0.8f, false, 0, false, true},   {0.81f, false, 0, false, false},
    };
    for (const Case& c : cases) {
        const UIProfileAnim::Pose pose = UIProfileAnim::PoseAt(c.rate);
        EXPECT_EQ(pose.loveActive, c.loveActive) << c.rate;
        EXPECT_NEAR(pose.loveAlpha, c.loveAlpha, 1e-4f) << c.rate;
        EXPECT_EQ(pose.canClickCloset, c.closet) << c.rate;
        EXPECT_EQ(pose.canClickRanking, c.ranking) << c.rate;
    }
    EXPECT_FLOAT_EQ(UIProfileAnim::PoseAt(1).roleX, -519);
    EXPECT_FLOAT_EQ(UIProfileAnim::PoseAt(0.4f).backgroundAlpha, 0);
    EXPECT_FLOAT_EQ(UIProfileAnim::PoseAt(0.75f).backgroundAlpha, 0.5f);
}

TEST(ProfileHeader, PullLimitAndAvatarPlaceFollowTheScreen) {
    // The taller screen has 420 more units of height and its limit is 140 higher, a third of the
    // difference.
    EXPECT_NEAR(UIProfileWindow::LimitFor(1920), 236.33f, 0.01f);
    EXPECT_NEAR(UIProfileWindow::LimitFor(2340), 376.33f, 0.01f);
    // With the same height on both sides, what remains is the offset between the two figures.
    EXPECT_FLOAT_EQ(UIProfileRoleFix::StartY(1920, "female") - UIProfileRoleFix::StartY(1920, "male"), 100);
    EXPECT_FLOAT_EQ(UIProfileRoleFix::StartScale(1920), 1.5f);
    EXPECT_FLOAT_EQ(UIProfileRoleFix::StartScale(1440), 1.5f) << "no larger than its scene";
    // The squat screen keeps the start height of the usual one along with its scale. On a screen
    // taller than 1920 the scale drops below 1.5.
    EXPECT_FLOAT_EQ(UIProfileRoleFix::StartY(1440, "female"), UIProfileRoleFix::StartY(1920, "female"));
    EXPECT_LT(UIProfileRoleFix::StartScale(2340), 1.5f);
}

class ProfileBadges : public WidgetTest {};

TEST_F(ProfileBadges, MedalStripFoldsAfterFourAndOffersAnAddButtonOtherwise) {
    const auto medals = Make<UIPlayerMedal>("<UIPlayerMedal/>");
    ASSERT_TRUE(medals);
    medals->RefreshShow({801, 5001, 5002, 5003, 5004}, UIPlayerMedal::ShowType::Operate);
    RunFrames();
    EXPECT_TRUE(medals->IsArrowShown());
    EXPECT_FALSE(medals->IsAddShown());
    // The fifth slot counts as shown too, although the strip is folded and offers its arrow.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(medals->IsSlotShown(i)) << i;

    // A short strip hides the slots it does not fill and ends in the add button.
    medals->RefreshShow({801, 5001}, UIPlayerMedal::ShowType::Operate);
    RunFrames();
    EXPECT_TRUE(medals->IsSlotShown(1));
    EXPECT_FALSE(medals->IsSlotShown(2));
    EXPECT_FALSE(medals->IsArrowShown());
    EXPECT_TRUE(medals->IsAddShown());

    // The strip is as short as before, but a List is for looking at, so it gets no add button.
    medals->RefreshShow({801}, UIPlayerMedal::ShowType::List);
    EXPECT_FALSE(medals->IsAddShown());
    TakeErrors();
}

TEST_F(ProfileBadges, TitleOrItsButtonButNothingInAList) {
    const auto title = Make<UIPlayerTitle>("<UIPlayerTitle/>");
    ASSERT_TRUE(title);
    title->RefreshShow(901, UIPlayerTitle::ShowType::Preview);
    EXPECT_TRUE(title->IsTitleShown());
    EXPECT_FALSE(title->IsNoTitleShown());
    // An id of 0 stands for no title. Operate puts the button in the title's place, while a List
    // leaves the place empty.
    title->RefreshShow(0, UIPlayerTitle::ShowType::Operate);
    EXPECT_FALSE(title->IsTitleShown());
    EXPECT_TRUE(title->IsNoTitleShown());
    title->RefreshShow(0, UIPlayerTitle::ShowType::List);
    EXPECT_FALSE(title->IsNoTitleShown());
}

TEST_F(ProfileBadges, ALongSignatureUnfoldsByItsArrowAndAShortOneHasNone) {
    const auto sign = Make<UIPlayerSign>("<UIPlayerSign width='900'/>");
    ASSERT_TRUE(sign);
    sign->ShowSign("Night trains only.");
    RunFrames();
    EXPECT_FALSE(sign->IsArrowShown());

    // Static counters let the callbacks work without capturing anything. They are reset by hand,
    // since statics would carry their counts into a repeated run.
    static int opened, closed;
    opened = closed = 0;
    sign->ShowSign(
        std::string(40, 'w') + " and a great many more words than one folded line can ever hold", [] { ++opened; },
        [] { ++closed; });
    RunFrames();
    EXPECT_TRUE(sign->IsArrowShown());
    // A long signature starts folded, and that first folding already calls the closing callback,
    // before any click.
    EXPECT_EQ(closed, 1);
    sign->OnClickArrow();
    EXPECT_TRUE(sign->IsOpen());
    EXPECT_TRUE(sign->IsArrowShown());
    EXPECT_EQ(opened, 1);
    // Unfolded, the panel takes a fixed height and not one measured from the text.
    EXPECT_FLOAT_EQ(sign->GetNode()->FindDescendant("panelSign")->Size().y, sign->SIGN_OPEN_H);
}

TEST_F(ProfileBadges, TheOwnNameIsOutlinedThinnerInRussian) {
    for (const auto& [language, width] : {std::pair{ELanguageType::EN, 5}, {ELanguageType::RU, 3}}) {
        UserData().m_curLanguage.SetValue(language);
        const auto page = UI::Get()->GetWindow<UIProfileWindow>();
        ASSERT_TRUE(page && page->GetNameOutline());
        EXPECT_EQ(page->GetNameOutline()->OutlineWidth(), width);
        // The page is removed so that the next pass gets one built under the other language.
        UI::Get()->RemoveWindow<UIProfileWindow>();
    }
    TakeErrors();
}

TEST_F(ProfileBadges, TheHeartsGlitterFadesWithTheHeaderAndWithThePageSlidingAwayAndBack) {
    const auto page = Show<UIProfileWindow>();
    RunSeconds(1);
    const auto glitter = page->GetLoveItem()->OwnNode().GetInChildren<Particles>(true);
    const auto header = page->OwnNode().GetInChildren<UIProfileAnim>(true);
    ASSERT_TRUE(glitter && header);
    // The rate is set straight on the header, without scrolling. The particles have to follow the
    // heart's own alpha, which is 0.5 at this rate, as in the pose table above.
    header->SetRate(0.05f);
    EXPECT_NEAR(glitter->Alpha(), 0.5f, 1e-4f);
    header->SetRate(0.5f);
    EXPECT_FLOAT_EQ(glitter->Alpha(), 0);
    header->SetRate(0);
    EXPECT_FLOAT_EQ(glitter->Alpha(), 1);

    page->StartHideAnim({});
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(glitter->Alpha(), 0);
    page->PlayShowAnim();
    // One frame into the return the glitter must still be faint. Had it jumped to full alpha, it
    // would stand out against a page that is still sliding in.
    RunFrames(1);
    EXPECT_LT(glitter->Alpha(), 0.5f);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(glitter->Alpha(), 1);
    TakeErrors();
}

TEST_F(ProfileBadges, TheHeartPlaysEachChangeOfStateOnceAndStaysShutWhileDiamondsAppear) {
    PlayerInfoLogic& likes = *LogicMgr::Get()->m_PlayerInfoLogic;
    // Three likes with none paid for yet put the heart in its Reward state. This comes before the
    // page is shown, because showing the page is what plays the change.
    likes.UpdateGetLikeReward(3, 0);
    const auto page = Show<UIProfileWindow>();
    const auto heart = page->GetLoveItem();
    EXPECT_TRUE(heart->IsDiamondAniming());
    // The state is saved while the diamonds are still appearing, not once they are done. This is
    // how a later Refresh can tell that the change has already been played.
    EXPECT_EQ(ISavedPrefs::GetInt(LoveItem::USER_LOVE_STATE_KEY, -1, true), LoveItem::Reward);
    // A click during the animation must not open the likes window.
    heart->OnClickLikeBtn();
    EXPECT_FALSE(UI::Get()->FindWindow("UILikeDetailWindow"));
    RunSeconds(4);
    EXPECT_NEAR(heart->GetValue(), LoveItem::GetLoveProgress(3), 1e-4f);
    // Ten likes fill the heart, so three fill 0.3 of it. The gauge runs downwards from 0.485 to
    // 0.22, which puts it at 0.485 - 0.3 * 0.265 = 0.4055.
    EXPECT_NEAR(heart->GetFillShare(), 0.3f, 1e-4f);

    // Shown again with the same state, nothing plays; once claimed, the heart comes back.
    heart->Refresh();
    EXPECT_FALSE(heart->IsDiamondAniming());
    // Three likes and three paid for leave nothing to claim, so the state changes from Reward to
    // Love, and that change is again saved at once.
    likes.UpdateGetLikeReward(3, 3);
    heart->Refresh();
    EXPECT_EQ(ISavedPrefs::GetInt(LoveItem::USER_LOVE_STATE_KEY, -1, true), LoveItem::Love);
    RunSeconds(2);
    EXPECT_NEAR(heart->GetValue(), LoveItem::GetLoveProgress(3), 1e-4f);
    TakeErrors();
}

TEST_F(ProfileBadges, ACardPulledFromThePageTakesBackOnlyOnceItHasFlownInAndFliesOutBeforeItHides) {
    Show<UIProfileWindow>();
    const auto card = UI::Get()->GetWindow<UIProfileDetailWindow>();
    const auto info = MakeShared<PlayerInfo>();
    info->userId = 77;
    info->exist = 1;
    info->nickName = "Ava";
    // The position is the place the card is pulled from. Given one, the card flies in and later
    // flies out; without one it does neither on back.
    card->ShowWindow(info, {}, Vec3{100, 300, 0});
    EXPECT_TRUE(card->IsPlayingAnim());
    card->OnClickBack();
    RunFrames();
    EXPECT_TRUE(card->IsVisible()) << "back waits for the fly-in";
    RunSeconds(1);
    EXPECT_FALSE(card->IsPlayingAnim());

    // The early press on back is not kept for later: the card is still up here, and it takes a new
    // press to send it away. Folding the info first also leaves a state that the next showing has
    // to undo.
    card->OnClickArrow();
    EXPECT_FALSE(card->IsInfoShown());
    card->OnClickBack();
    EXPECT_TRUE(card->IsPlayingAnim());
    RunFrames();
    EXPECT_TRUE(card->IsVisible()) << "flying out";
    RunSeconds(1);
    EXPECT_FALSE(card->IsVisible());

    // Shown again from a list, it opens unfolded and hides at once on back.
    card->ShowWindow(info, {});
    // The card was closed with its info folded, so this checks that showing it again resets the
    // fold.
    EXPECT_TRUE(card->IsInfoShown());
    RunSeconds(1);
    // No position was given this time, so the card is gone within the call, without a frame in
    // between.
    card->OnClickBack();
    EXPECT_FALSE(card->IsVisible());
    TakeErrors();
}

TEST_F(ProfileBadges, TheFollowButtonWearsTheFaceOfTheRelation) {
    // Relation 1 means the player follows the other and 3 that both follow each other. The
    // remaining values from 0 up, even the unfamiliar 7, fall back to the plain follow face. A
    // relation of -1 hides the button, and so does a player who does not exist, whatever the
    // relation says.
    struct Case {
        int exist, relation;
        bool button;
        const char* face;
    };
    const Case cases[] = {
        {1, 0, true, "followPanel"},  {1, 1, true, "followingPanel"}, {1, 2, true, "followPanel"},
        {1, 3, true, "friendsPanel"}, {1, 7, true, "followPanel"},    {1, -1, false, nullptr},
        {0, 1, false, nullptr},
    };
    const auto card = UI::Get()->GetWindow<UIProfileDetailWindow>();
    for (const Case& c : cases) {
        const auto info = MakeShared<PlayerInfo>();
        info->userId = 77;
        info->exist = c.exist;
        info->relation = c.relation;
        card->ShowWindow(info, {});
        const Ref<Node> root = card->GetNode();
        EXPECT_EQ(root->FindDescendant("btnFollow")->IsActiveSelf(), c.button) << c.relation;
        // Which face lies under a hidden button does not matter, so it is not checked.
        if (!c.face) continue;
        for (const char* face : {"followPanel", "followingPanel", "friendsPanel"})
            EXPECT_EQ(root->FindDescendant(face)->IsActiveSelf(), std::string_view(face) == c.face)
                << c.relation << " " << face;
    }
    TakeErrors();
}

// The card's avatar stands whole on the screen, head and all, on a squat screen as on a usual one.
TEST_F(ProfileBadges, TheCardsAvatarKeepsItsHeadOnTheScreen) {
    const auto info = MakeShared<PlayerInfo>();
    info->userId = 77;
    info->exist = 1;
    for (const int height : {1440, 1920, 2340}) {
        Screen::SetShape(1080, height);
        RunFrames(1);
        // Removing the window makes the next one be built for the new screen shape instead of
        // keeping the placing of the last.
        UI::Get()->RemoveWindow<UIProfileDetailWindow>();
        const auto card = UI::Get()->GetWindow<UIProfileDetailWindow>();
        card->ShowWindow(info, {});
        RunSeconds(1);
        const Rect figure = card->GetNode()->FindDescendant("roleImg")->WorldRect();
        const Rect screen = card->GetNode()->WorldRect();
        // World y grows upwards, so max.y is the top edge of both the figure and the screen.
        EXPECT_LE(figure.max.y, screen.max.y) << "the head is cut at " << height;
        card->OnClickBack();
        RunSeconds(1);
    }
    TakeErrors();
}

TEST_F(ProfileBadges, ThePageScrollsOnlyOnceItsAvatarHasSlidIn) {
    const auto page = UI::Get()->ShowWindow<UIProfileWindow>();
    const Ref<Node> root = page->GetNode();
    const auto scroll = root->FindDescendant("pageScroll")->Get<ScrollView>();
    RunFrames(2);
    // Scrolling is held back while the avatar slides in from the left to its resting x of -23. A
    // scroll at this moment would move the header's pose while the slide is still placing the same
    // avatar.
    EXPECT_FALSE(scroll->IsEnabled());
    EXPECT_LT(root->FindDescendant("roleImg")->AnchoredPosition().x, -100);
    RunSeconds(1);
    EXPECT_TRUE(scroll->IsEnabled());
    EXPECT_NEAR(root->FindDescendant("roleImg")->AnchoredPosition().x, -23, 0.5f);
    TakeErrors();
}

TEST_F(ProfileBadges, TheGaugeRunsFromAnEmptyHeartToAFullOneAndStopsThere) {
    // Each like moves the gauge by 0.0265, so five give 0.485 - 0.1325 = 0.3525. Counts below 0
    // and above 10 stop at the two ends.
    const std::pair<int, float> cases[] = {{-2, 0.485f}, {0, 0.485f}, {5, 0.3525f}, {10, 0.22f}, {14, 0.22f}};
    for (const auto& [likes, gauge] : cases) EXPECT_NEAR(LoveItem::GetLoveProgress(likes), gauge, 1e-5f) << likes;
    // The guide's circle counts percent.
    const auto page = Show<UIProfileWindow>();
    const auto heart = page->GetLoveItem();
    // The count is taken against the given full amount, so 50 of 100 lands where 5 of 10 does.
    heart->SetValueByLikeCount(50, 100);
    EXPECT_NEAR(heart->GetValue(), 0.3525f, 1e-5f);
    EXPECT_NEAR(heart->GetFillShare(), 0.5f, 1e-5f);
    TakeErrors();
}

// Each share captures into the same target, which gives its screen of memory back once the picture is copied out.
TEST_F(ProfileBadges, TwoSharePicturesComeFromOneCaptureTargetThatHoldsNothingBetween) {
    Show<UIProfileWindow>();
    ProfileLogic& profile = *LogicMgr::Get()->m_ProfileLogic;
    const auto first = profile.GetProfileTexture();
    const auto target = profile.mProfileTexture;
    // The target has already let go of its memory when the call returns, so the picture must hold
    // its own copy of the pixels.
    EXPECT_FALSE(target->IsUploaded());
    const auto second = profile.GetProfileTexture();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    // Encoding goes on after the picture is handed out, so mBase64 may be read only once IsEncoded
    // is true.
    ASSERT_TRUE(RunUntil([&] { return second->IsEncoded(); }));
    EXPECT_FALSE(second->mBase64.empty());
    EXPECT_EQ(profile.mProfileTexture, target);
    EXPECT_FALSE(target->IsUploaded());
    TakeErrors();
}

TEST_F(ProfileBadges, AnotherPlayersBadgesCountOnlyWhileHeld) {
    const int now = UtilTime::GetServerTime();
    // A badge counts when its number is above 0 and its expiry, if it has one, lies ahead. 5001
    // fails by number, 5002 by time, and 5004 is not in the list at all.
    const List<DataProp> props{{.propId = 801, .propNum = 1},
                               {.propId = 5001, .propNum = 0},
                               {.propId = 5002, .propNum = 1, .expireTime = now - 5},
                               {.propId = 5003, .propNum = 1, .expireTime = now + 60}};
    EXPECT_TRUE(UIPreviewBadgeWindow::Holds(props, 801));
    EXPECT_FALSE(UIPreviewBadgeWindow::Holds(props, 5001));
    EXPECT_FALSE(UIPreviewBadgeWindow::Holds(props, 5002));
    EXPECT_TRUE(UIPreviewBadgeWindow::Holds(props, 5003));
    EXPECT_FALSE(UIPreviewBadgeWindow::Holds(props, 5004));
}

TEST_F(ProfileBadges, AnotherPlayersMedalsComeInRowsOfFiveHeldOnesInColourTheRestGrey) {
    const auto preview = UI::Get()->GetWindow<UIPreviewMedalWindow>();
    // The single medal held has to move to the front of the first row, with the rest of the
    // configured medals after it.
    preview->ShowWindow({{.propId = 5003, .propNum = 1}});
    const auto rows = preview->GetNode()->GetAllInChildren<UIPreviewMedalItemGroup>();
    const int medals = Config::Get()->prop->GetMedals().Count();
    // The checks below read the second row, so there must be more medals than fit in one.
    ASSERT_GT(medals, UIPreviewMedalItemGroup::PerRow);
    // Adding 4 before dividing rounds up: 6 medals need 2 rows, and so do 10.
    ASSERT_EQ(rows.Count(), (medals + 4) / 5);
    EXPECT_EQ(rows[0]->Count(), UIPreviewMedalItemGroup::PerRow);
    RunFrames(2);
    EXPECT_LT(rows[1]->GetNode()->GetInChildren<Group>()->Alpha(), 1) << "the second row comes after the first";
    RunSeconds(1);
    EXPECT_FLOAT_EQ(rows[1]->GetNode()->GetInChildren<Group>()->Alpha(), 1);

    const auto items = rows[0]->GetNode()->GetAllInChildren<UIPreviewMedalItem>();
    // The shader value runs against its name: 1 draws the icon in colour and 0 draws it grey.
    const auto grey = [&](int i) {
        return items[i]->GetNode()->GetInChildren<UIPropIcon>()->GetImage()->SharedMaterial();
    };
    ASSERT_TRUE(grey(0) && grey(1));
    EXPECT_FLOAT_EQ(grey(0)->GetFloat("_Grey"), 1) << "held, first";
    EXPECT_FLOAT_EQ(grey(1)->GetFloat("_Grey"), 0);
    // With one material shared between the icons, setting the value for one medal would recolour
    // the others as well.
    EXPECT_NE(grey(0), grey(1)) << "each its own copy";
    TakeErrors();
}

// The level bubble opens over the foot of the scene while the page is at its top, and below the badge once the page
// has scrolled far; either way it leaves the badge and the cards beside the scene in sight.
TEST_F(ProfileBadges, TheLevelBubbleLeavesTheBadgeAndTheRankingsCardUncovered) {
    const auto page = Show<UIProfileWindow>();
    RunSeconds(1);
    const Ref<Node> bubble = page->GetNode()->FindDescendant("uiProfileInfoLvDetail");
    const Ref<Node> badge = page->GetNode()->FindDescendant("transPanelLv");
    const Ref<Node> rankings = page->GetNode()->FindDescendant("imgRanking");
    ASSERT_TRUE(bubble && badge && rankings);
    const auto apart = [](const Ref<Node>& a, const Ref<Node>& b) {
        return a->WorldRect().Intersection(b->WorldRect()).IsEmpty();
    };
    page->GetInfoPanel()->OnClickLv();
    RunSeconds(1);
    ASSERT_TRUE(bubble->IsActive());
    EXPECT_TRUE(apart(bubble, rankings));
    EXPECT_TRUE(apart(bubble, badge));
    // World y grows upwards, so the bubble's lower edge must clear the badge's upper one.
    EXPECT_GT(bubble->WorldRect().min.y, badge->WorldRect().max.y) << "above the badge";

    // The place below the badge is asked for directly, so the page does not have to be scrolled
    // for it.
    bubble->Get<UIProfileInfoLvDetail>()->SetPos(false);
    EXPECT_TRUE(apart(bubble, badge));
    EXPECT_LT(bubble->WorldRect().max.y, badge->WorldRect().min.y) << "below the badge";
}

} // namespace
} // namespace Zandrel
