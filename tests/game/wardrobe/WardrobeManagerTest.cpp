/*
 * Tests the wardrobe manager on the small wardrobe that the base fixture builds. Most tests feed a
 * service answer to ParseInfo, which fills in the saved outfit and moves the loading on, and then
 * look at the saved list, the avatar's sex or the stage. Others cover the player's item count, the
 * clicked items kept on disk, prices and purchase plans. The share tests gather answer codes to
 * show when waiting callers hear back, and the last test saves an outfit and waits for its
 * pictures.
 */
#include "engine/gfx/Texture.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/events/EventComponent.h"
#include "game/kernel/events/GameEvents.h"
#include "game/net/records/social/WardrobeRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/profile/HeadFrameLogic.h"
#include "game/wardrobe/WardrobeConstant.h"
#include "game/wardrobe/WardrobePrice.h"
#include "game/wardrobe/WardrobePurchase.h"
#include "game/wardrobe/WardrobeTest.h"
#include "game/wardrobe/WardrobeUtil.h"
#include "game/wardrobe/model/Character.h"

namespace Zandrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WardrobeManager : public WardrobeTest {
protected:
    // The outfits are keyed by sex name and hold their ids as the text of a list, such as
    // "[200001,100099]". The 20 diamonds come back in the first test as the ticket deduction.
    static GetUserWardrobeInfoRes Info(Dict<std::string, std::string> outfits, std::string current) {
        GetUserWardrobeInfoRes info;
        info.curWardrobes = std::move(outfits);
        info.curWardrobeName = std::move(current);
        info.diamondForProp = 20;
        return info;
    }
};

TEST_F(WardrobeManager, DressesAFirstTimePlayerInTheFemaleDefaults) {
    GetUserWardrobeInfoRes info = Info({}, "");
    Manager().ParseInfo(info);
    EXPECT_EQ(Manager().GetSaveWardrobeName(), "female");
    EXPECT_EQ(Manager().GetCharacterSexType(), ESexType::female);
    EXPECT_THAT(Manager().GetCurItemList(), ElementsAre(100001, 100010, 100011));
    EXPECT_EQ(Manager().CurSegmentStage(), int(EWardrobeSegment::DownLoadZip));
    EXPECT_EQ(WardrobeUtil::mTicketDeductionDiamond, 20);
}

TEST_F(WardrobeManager, FilesEachSexsOutfitWithItsOwnDefaults) {
    // Items 100099 and 100020 are marked as withdrawn here. A withdrawn item gives way to the
    // default of its own menu and of the outfit's sex: pants 100099 become 200011 for the male and
    // 100011 for the female. The female outfit lacks a bra and gets none, because only withdrawn
    // items are replaced.
    SetTable("wardrobe_item_female",
             {"id\tmenu\tresName\tprice\tdeprecated", "100001\tface\tface_a\t\t0", "100099\tpants\told_pants\t\t1",
              "100010\tbra\tbra_plain\t\t0", "100011\tpants\tpants_plain\t\t0", "100020\that\tfeather\t1,5\t1"});
    // The items are built from the tables, so the changed table counts only after a rebuild.
    Rebuild();
    GetUserWardrobeInfoRes info = Info({{"male", "[200001,100099]"}, {"female", "[100001,100099,100020]"}}, "male");
    Manager().ParseInfo(info);
    EXPECT_THAT(Manager().GetCurItemList(), ElementsAre(200001, 200011)) << "a male outfit gets the male default";
    Manager().ChangeGender(ESexType::female);
    EXPECT_THAT(Manager().GetCurItemList(), ElementsAre(100001, 100011)) << "a withdrawn hat has no default";
}

TEST_F(WardrobeManager, ReadsAnOutfitThatIsNoListOfIdsAsEmpty) {
    // The text is valid JSON but an object, not a list. It counts as an empty outfit, which then
    // gets the full set of defaults.
    GetUserWardrobeInfoRes info = Info({{"female", "{\"a\":1}"}}, "female");
    Manager().ParseInfo(info);
    EXPECT_THAT(Manager().GetCurItemList(), ElementsAre(100001, 100010, 100011));
}

TEST_F(WardrobeManager, TakesInOnlyWardrobeItems) {
    const int before = UserData().m_iWardrobeCount;
    Manager().AddItem(99999, 1, true);
    Manager().AddItem(500000, 1, true);
    EXPECT_EQ(UserData().m_iWardrobeCount, before);
    // The player's total grows by the number of pieces, 3, and not by one for each kind of item.
    Manager().AddItem(100020, 3, true);
    EXPECT_EQ(ItemOf(100020).GetCount(), 3);
    EXPECT_EQ(UserData().m_iWardrobeCount, before + 3);
}

TEST_F(WardrobeManager, TellsWhetherTheOutfitDiffersFromTheSavedOne) {
    Manager().SetCurItemList({100001, 100010});
    Manager().SetCurWardrobeName("female");
    EXPECT_FALSE(Manager().GetItemIsChanged({100001, 100010}));
    EXPECT_TRUE(Manager().GetItemIsChanged({100010, 100001})) << "order counts: callers sort";
    Manager().SetCurWardrobeName("male");
    EXPECT_TRUE(Manager().GetItemIsChanged({100001, 100010})) << "a switched sex is a change";
}

TEST_F(WardrobeManager, ForgetsAnUnsavedSexSwitchOnLeaving) {
    GetUserWardrobeInfoRes info = Info({}, "female");
    Manager().ParseInfo(info);
    Manager().InitImage();
    // Item 300101 sits in the gender menu, so wearing it switches the avatar to male while the
    // saved name stays female. Clear goes back to that saved name.
    Wear(300101);
    EXPECT_EQ(Manager().GetCharacterSexType(), ESexType::male);
    Manager().Clear();
    EXPECT_EQ(Manager().GetCharacterSexType(), ESexType::female);
    EXPECT_THAT(Avatar().GetAllComponents(), IsEmpty());
}

TEST_F(WardrobeManager, RemembersWhatThePlayerLookedAtAcrossRuns) {
    Manager().RecordClickedState(100020);
    Manager().RecordClickedState(100021);
    // The clicks have to be on disk before they are loaded back from there.
    Files::Flush();
    EXPECT_EQ(WardrobeUtil::LoadClickedStates(), (std::set<int>{100020, 100021}));
    const std::string path =
        Files::Join(Paths::Data(), Concat("Wardrobe/ClickedStates_", UserData().m_iUserID, ".dat"));
    // A file that cannot be read as clicked states gives an empty set instead of throwing.
    Files::Write(path, "not what was written");
    EXPECT_THAT(WardrobeUtil::LoadClickedStates(), IsEmpty());
    TakeErrors();
}

TEST(WardrobePrice, RoundsEachItemUpAndCountsPasses) {
    // The float 0.8f lies slightly above 0.8, so rounding up a product of higher precision would
    // give 25 here instead of 24.
    EXPECT_EQ(WardrobePrice::Charge(30, 0.8f), 24);
    // Rounding comes before adding: 7.5 becomes 8 for each item and 16 for two, where rounding the
    // sum would give 15.
    EXPECT_EQ(WardrobePrice::Charge(15, 0.5f) * 2, 16);
    EXPECT_EQ(WardrobePrice::Charge(30, 1), 30);
    struct Case {
        int diamonds, perPass, passes;
    };
    // A started pass counts as a whole one: 35 at 17 each needs 3, and 34 needs exactly 2. A value
    // of 0 per pass gives 0 passes instead of a division by zero.
    for (const Case& c : {Case{35, 17, 3}, Case{34, 17, 2}, Case{40, 17, 3}, Case{40, 20, 2}, Case{40, 0, 0}})
        EXPECT_EQ(WardrobePrice::PassesFor(c.diamonds, c.perPass), c.passes) << c.diamonds << "/" << c.perPass;
}

TEST_F(WardrobeManager, LooksAtRCoinsBeforeDiamonds) {
    // The skirt costs 20 R coins (price "3,20") and the blouse 30 diamonds (price "1,30"). With 5
    // diamonds and 10 coins both run short, but only the 10 missing coins are reported. With 20
    // coins the diamonds are short by 25, and 2 passes of 17 cover that. At 0.8 the prices fall to
    // 24 and 16.
    List<Item*> items{&ItemOf(100022), &ItemOf(100020)};
    const WardrobePurchase tooFewCoins = WardrobePurchase::Plan(items, 1, 5, 10, 17);
    EXPECT_EQ(tooFewCoins.outcome, WardrobePurchase::EOutcome::TooFewRCoins);
    EXPECT_EQ(tooFewCoins.shortfall, 10);
    const WardrobePurchase tooFewDiamonds = WardrobePurchase::Plan(items, 1, 5, 20, 17);
    EXPECT_EQ(tooFewDiamonds.outcome, WardrobePurchase::EOutcome::TooFewDiamonds);
    EXPECT_EQ(tooFewDiamonds.shortfall, 25);
    EXPECT_EQ(tooFewDiamonds.passes, 2);
    const WardrobePurchase enough = WardrobePurchase::Plan(items, 0.8f, 30, 20, 17);
    EXPECT_EQ(enough.outcome, WardrobePurchase::EOutcome::Send);
    EXPECT_EQ(enough.diamonds, 24);
    EXPECT_EQ(enough.rCoins, 16);
    EXPECT_THAT(enough.ids, ElementsAre(100022, 100020));
}

} // namespace
} // namespace Zandrel

namespace Zandrel {
namespace {

class WardrobeShare : public WardrobeManager {
protected:
    void Ask() {
        Manager().ReqWardrobeShare({this, [this](int code) { m_answers.push_back(code); }});
    }
    List<int> m_answers;
};

TEST_F(WardrobeShare, AnswersEveryWaitingCallerOnceWhenTheOutfitIsSaved) {
    Manager().SetCurItemList({100001});
    Ask();
    EXPECT_THAT(m_answers, ElementsAre(0));
    // Without this the answer to the first call would be counted among those of the two waiting
    // callers.
    m_answers.clear();
    Files::Write(WardrobeUtil::PhotoPath(), "picture");
    Ask();
    Ask();
    EXPECT_THAT(m_answers, ElementsAre(0, 0));
}

TEST_F(WardrobeShare, AWaitingShareStillLetsTheLoadingGoOn) {
    Manager().ClearCurItemList();
    Ask();
    Ask();
    GetUserWardrobeInfoRes info = Info({}, "female");
    // The overload with a value sets the stage and the one without reads it. Starting from a known
    // stage shows that ParseInfo moves on even while shares wait.
    Manager().CurSegmentStage(1);
    Manager().ParseInfo(info);
    EXPECT_EQ(Manager().CurSegmentStage(), int(EWardrobeSegment::DownLoadZip));
    EXPECT_THAT(m_answers, IsEmpty()) << "the callers wait for the save of the default outfit";
    EXPECT_THAT(Manager().GetCurItemList(), ElementsAre(100001, 100010, 100011));
    TakeErrors();
}

} // namespace
} // namespace Zandrel

namespace Zandrel {
namespace {

// The pictures are encoded away from the main thread; the new head is the player's own at once, as a picture.
TEST_F(WardrobeManager, ASaveSendsTheNewHeadAndShowsItAsThePlayersOwn) {
    Manager().SetCurItemList({100001});
    std::optional<int> answer;
    Manager().SaveWardrobeImage({100001, 100010, 100011},
                                {this, [&](int code, const std::optional<List<int>>&) { answer = code; }}, "", false);
    ASSERT_TRUE(RunUntil([] { return Files::Exists(WardrobeUtil::HeadPath()); }));
    ASSERT_TRUE(RunUntil([] { return Files::Exists(WardrobeUtil::PhotoPath()); }));
    // The files may be written before the worker's answer reaches the main thread.
    const auto shownHead = [this] { return LogicMgr::Get()->m_headFrameLogic->dicUserHead.Find(User().m_iUserID); };
    ASSERT_TRUE(RunUntil([&] { return shownHead() && *shownHead(); }));
    const Shared<Texture>* head = shownHead();
    EXPECT_EQ((*head)->Width(), WardrobeConstant::HEAD_SIZE);
    EXPECT_EQ(Files::Read(WardrobeUtil::HeadPath()).substr(0, 2), "\xff\xd8");
    TakeErrors();
}

} // namespace
} // namespace Zandrel
