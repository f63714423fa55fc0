/*
 * Drives the avatar choice window, the banner and the fitting room on a reader stage and checks
 * what each look ends up doing. A test puts the heroine on the stage, hands options to a window,
 * pages or taps, and then compares the index stored in the story data with the one the actor
 * wears. The two differ during a preview and agree again once a look has been confirmed or the
 * actor has been dressed from the stored data. Slides and animations need time, so frames are run
 * between an action and its check. The fitting room tests build on the same fixture and the same
 * rows.
 */
#include "engine/canvas/text/Input.h"
#include "engine/canvas/text/Label.h"
#include "engine/gfx/Screen.h"
#include "game/activities/floats/UIBookActivityFloatWindow.h"
#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/interpreter/choices/OptionCmds.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/playerdata/props/EPropId.h"
#include "game/reader/BookHelperLogic.h"
#include "game/reader/CurrentBook.h"
#include "game/reader/state/DataStoryRole.h"
#include "game/reader/state/DataStoryStorageInfo.h"
#include "game/reader/support/StageTest.h"
#include "game/script/BookScriptCmdPropertyList.h"
#include "game/storywindows/choices/UIPaymentOptionAlertWindow.h"
#include "game/storywindows/looks/UIBookChooseMessageWindow.h"
#include "game/storywindows/looks/UIBookSelectAvatarWindow.h"
#include "game/storywindows/looks/UIFittingRoomWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

/// An option whose pick the service accepts at once, or at `Accept`; it counts the picks it was asked for.
class TestLook : public BookScriptCmd_SelectBranchOption_Avatar {
public:
    // The pick is counted before the callback runs, so a pick that still waits for Accept counts
    // as well.
    void OnSelectThis(Action<> callBack, bool isCloth, bool, bool, bool, bool, int newAd) override {
        ++picks;
        cloth = isCloth;
        // The acceptance holds the option, so it is kept only until it is given.
        if (acceptAtOnce)
            callBack();
        else
            m_accept = std::move(callBack);
    }
    // The callback is moved out before it is called, so the option's hold on itself ends with the
    // call. It needs acceptAtOnce to be false and a pick to have been made before.
    void Accept() { std::exchange(m_accept, {})(); }

    int picks = 0;
    bool cloth = false;
    bool acceptAtOnce = true;

private:
    Action<> m_accept;
};

/// The book of the three outfits, its heroine on the stage, and the looks windows at hand.
class StoryLooksTest : public StageTest {
protected:
    static constexpr const char* Heroine = "Wren";
    // Looks are numbered by partID within their position, not by id: position 1 holds faces, 2
    // outfits and 3 hair. The starlight gown has id 5 but is outfit 3, and 3 is what the options,
    // the story data and the actor use for it.
    static constexpr const char* AvatarRows =
        "id\tname\tdesc\tpartID\tclosetIcon\ttag\tshowName\tposition\n"
        "1\twren_fair\t\t1\t...\tfemale\tFair\t1\n"
        "2\twren_warm\t\t2\t...\tfemale\tWarm\t1\n"
        "3\thedge_robe\tHonest wool.\t1\thedge_robe\tfemale\tHedge robe\t2\n"
        "4\tviolet_dress\tFor market days.\t2\tviolet_dress\tfemale\tViolet dress\t2\n"
        "5\tstarlight_gown\tCut from the sky.\t3\tstarlight_gown\tfemale\tStarlight gown\t2\n"
        "6\tplain_shift\t\t4\t...\tfemale\tShift\t2\n"
        "7\twren_loose\t\t1\twren_loose\tfemale\tLoose\t3\n"
        "8\twren_pinned\t\t2\twren_pinned\tmale\tPinned\t3\n";

    void SetUp() override {
        StageTest::SetUp();
        Open(EBook::OldStyle);
        // The UI may still stand from an earlier test, so it is created only when there is none.
        if (!UI::Get()) UI::CreateForScene(EDomain::BookReader)->ignoreDomain = true;
        // The rows are loaded once the book is open and before any actor or window asks for a
        // look. A test that opens the book again has to load them again.
        m_reader->configAvatarEnList.LoadContent("avatar_en", AvatarRows);
        RunFrames(2);
    }

    // The id is the partID of a row. Without a price the propertyList stays as the option was
    // built, which makes the option a free one.
    Shared<TestLook> Look(const char* letter, EAvatar type, int id, int diamonds = 0) {
        auto option = MakeShared<TestLook>();
        option->option = letter;
        option->avatarType = type;
        option->avatarName = id;
        option->roleName = Heroine;
        if (diamonds > 0) {
            option->propertyList = MakeShared<BookScriptCmdPropertyList>();
            option->propertyList->costType = ECostType::Diamond;
            option->propertyList->costCount = diamonds;
        }
        return option;
    }

    /// Three outfits, the last one priced, with the heroine on stage.
    List<Shared<TestLook>> ShowOutfits() {
        // The actor enters first, because the window previews its looks on the actor. The options
        // follow before Show, and their outfits run one ahead of their positions: index 0 shows
        // outfit 1, index 2 shows outfit 3.
        m_actor = Enter(Heroine, EScenePos::middle, true);
        m_window = UI::Get()->GetWindow<UIBookSelectAvatarWindow>();
        List<Shared<TestLook>> looks = {Look("a", EAvatar::outfit, 1), Look("b", EAvatar::outfit, 2),
                                        Look("c", EAvatar::outfit, 3, 20)};
        for (const auto& look : looks) m_window->AddItem(look);
        m_window->Show();
        RunSeconds(0.5f);
        return looks;
    }

    /// Turns a page and lets the slide end.
    void Page(bool next) {
        next ? m_window->OnRight() : m_window->OnLeft();
        RunSeconds(0.5f);
    }

    // The id has to name a node with a Label inside the choice window, and m_window has to be set
    // before the first call.
    std::string Text(std::string_view id) const {
        return m_window->GetNode()->FindDescendant(id)->Get<Label>()->Text();
    }

    // Reads the story data, which a confirmed look changes, while Worn reads the actor, which a
    // preview changes too. Comparing the two tells a preview from a choice.
    int Saved(EAvatar type) { return m_reader->storyData->GetRole(Heroine)->GetAvatar(type)->index; }
    int Worn(EAvatar type) const { return m_actor->GetCurAvatarIndex(type); }

    // Worn reads this actor, so the test has to let one enter the stage first. The same goes for
    // m_window and the helpers that page or read labels.
    Ref<Actor> m_actor;
    Ref<UIBookSelectAvatarWindow> m_window;
};

// The avatar choice

TEST_F(StoryLooksTest, PagingWrapsAroundAndOnlyTheConfirmedLookIsStored) {
    const auto looks = ShowOutfits();
    const int before = Saved(EAvatar::outfit);
    EXPECT_EQ(Text("textTitle"), "Look 1 of 3");
    Page(false);
    EXPECT_EQ(m_window->GetCurIndex(), 2) << "left from the first shows the last";
    EXPECT_EQ(Worn(EAvatar::outfit), 3);
    // From index 2 the first turn wraps to 0 and the second reaches 1, whose outfit is 2.
    Page(true);
    Page(true);
    EXPECT_EQ(m_window->GetCurIndex(), 1);
    EXPECT_EQ(Text("textTitle"), "Look 2 of 3");
    EXPECT_EQ(Saved(EAvatar::outfit), before) << "previews change the actor alone";

    m_window->OnOK();
    EXPECT_EQ(looks[1]->picks, 1);
    EXPECT_TRUE(looks[1]->cloth) << "a cloth pass may pay for it";
    EXPECT_EQ(Saved(EAvatar::outfit), 2);
    EXPECT_EQ(Saved(EAvatar::hat), DataStoryAvatar::TakenOff) << "an outfit without a cloth row takes accessories off";
}

// An option without a message leaves no band over its button: the board closes up as round one with a message.
TEST_F(StoryLooksTest, TheBoardClosesUpOverAnOptionWithoutAMessage) {
    // The window shares the option with the list, so a message set after Show is still read when
    // paging left from the first look reaches the last.
    ShowOutfits()[2]->desc = "Honest wool.";
    const Ref<Node> board = m_window->GetNode()->FindDescendant("objBoard");
    // How far below the board's top edge this begins, in the board's own units.
    const auto below = [&](std::string_view id) {
        RunFrames(2);
        const float unit = board->WorldRect().Width() / board->Size().x;
        return (board->WorldRect().max.y - m_window->GetNode()->FindDescendant(id)->WorldRect().max.y) / unit;
    };
    ASSERT_EQ(Text("textMsg"), "");
    const float bare = below("btnSelect");
    Page(false);
    ASSERT_EQ(Text("textMsg"), "Honest wool.");
    EXPECT_GT(below("btnSelect"), bare);
    EXPECT_NEAR(bare, below("textMsg"), 0.01f) << "the bare option's button stands where a message would begin";
    Page(true);
    EXPECT_NEAR(below("btnSelect"), bare, 0.01f) << "paged back, the board closes up again";
}

// When the acceptance arrives the window already shows index 1 with outfit 2. Outfit 1 must be
// stored, so the look has to be remembered from the moment of the confirmation and not read from
// the current page.
TEST_F(StoryLooksTest, TheAcceptedLookIsTheOneConfirmedEvenAfterPagingOn) {
    const auto looks = ShowOutfits();
    looks[0]->acceptAtOnce = false;
    m_window->OnOK();
    Page(true);
    looks[0]->Accept();
    EXPECT_EQ(Saved(EAvatar::outfit), 1);
}

TEST_F(StoryLooksTest, ASwipeBeyondAHundredPixelsTurnsOnePage) {
    ShowOutfits();
    // A negative move goes to the left, towards the next look. The cases sit on both sides of the
    // threshold, and the long one shows that 400 pixels still turn a single page.
    struct Case {
        float move;
        int index;
    };
    for (const Case c : {Case{-99, 0}, Case{-101, 1}, Case{-400, 1}}) {
        // Each case starts from a window opened afresh at index 0, or the page turned by the case
        // before would count in this one.
        m_window->Hide();
        RunSeconds(0.2f);
        ShowOutfits();
        PointerEvent press;
        press.clickCount = 1;
        press.position = {500, 900};
        m_window->OnBeginDrag(press);
        // The finger moves in steps of 50 and then to the exact end: -101 passes through -50 and
        // -100. The result must depend on the whole way and not on the last step, which is only 1
        // pixel there.
        for (float x = -50; x >= c.move; x -= 50) {
            press.position.x = 500 + x;
            m_window->OnDrag(press);
        }
        press.position.x = 500 + c.move;
        m_window->OnDrag(press);
        m_window->OnEndDrag(press);
        RunSeconds(0.5f);
        EXPECT_EQ(m_window->GetCurIndex(), c.index) << c.move;
    }
}

TEST_F(StoryLooksTest, TheBoardStaysDownUntilPagingHasStopped) {
    ShowOutfits();
    m_window->OnRight();
    RunSeconds(0.4f);
    m_window->OnRight();
    // The board is checked 0.4 seconds after the second turn and again 1.6 seconds after it, so it
    // has to come up somewhere between the two.
    RunSeconds(0.4f);
    EXPECT_TRUE(m_window->IsBoardDropped());
    RunSeconds(1.2f);
    EXPECT_FALSE(m_window->IsBoardDropped());
}

TEST_F(StoryLooksTest, ASlideThatEndsAfterTheWindowHasClosedTurnsNothing) {
    ShowOutfits();
    // Hide comes in the same frame as the turn, so the slide is cut off before its end could move
    // the index. The second half shows that nothing of it is left to hold back paging: one turn
    // from 0 reaches 1.
    m_window->OnRight();
    m_window->Hide();
    RunSeconds(1);
    EXPECT_EQ(m_window->GetCurIndex(), 0);
    ShowOutfits();
    Page(true);
    EXPECT_EQ(m_window->GetCurIndex(), 1) << "the next look can be paged to again";
}

TEST_F(StoryLooksTest, ASpentTimedPassAsksOnceAndThenTheLookCanBeChosen) {
    // The pass and the preference are in place before the window opens, so the priced look shows a
    // cost of 1 instead of its 20 diamonds.
    PropData().AddProp(List<int>{EPropId::ChoicePass, 1, 24});
    ISavedPrefs::SetInt(ISavedPrefs::PropPriosity, 1, true);
    const auto looks = ShowOutfits();
    Page(false);
    ASSERT_TRUE(PropData().HasLimitTimeChoicePass());
    EXPECT_EQ(Text("labComsume"), "1");

    // Taking the props away while the look is on show plays a pass that runs out. The window still
    // holds the price it worked out with the pass, so the first OK must notice the change.
    for (const auto& prop : PropData().FindProps(EPropId::ChoicePass)) PropData().RemoveProp(prop);
    m_window->OnOK();
    EXPECT_EQ(looks[2]->picks, 0) << "the expired pass is announced first";
    // Works the price out again without the pass, which is why the next OK goes through and the
    // label reads 20.
    m_window->BuyPropCallBack();
    m_window->OnOK();
    EXPECT_EQ(looks[2]->picks, 1) << "a re-priced option no longer counts on the pass";
    EXPECT_EQ(Text("labComsume"), "20");
    // Removed so that the preference does not reach a later test.
    ISavedPrefs::RemoveItem(ISavedPrefs::PropPriosity, true);
}

TEST_F(StoryLooksTest, ADueVipPromptComesBeforeThePickAndTheFullPriceAfterIt) {
    // Registration is put three days back by the server's clock, and together with the discount
    // model and the finished book this makes the prompt due.
    User().m_iRegDate = UtilTime::GetServerTime() - 3 * 24 * 3600;
    User().m_idiscountModel = 1;
    CurrentBook()->m_iEngIsUpdate = EBookUpdateType::TheEnd;
    const auto looks = ShowOutfits();
    Page(false);
    ASSERT_TRUE(m_window->IsShowVipPurchaseWindow());
    // The offer takes 30 percent off: 20 diamonds become 14, with the full price shown beside it.
    EXPECT_EQ(Text("textVipNum"), "14");
    EXPECT_EQ(Text("textVipSrcNum"), "20");

    m_window->OnOK();
    const auto prompt = UI::Get()->FindVisibleWindow<UIPaymentOptionAlertWindow>();
    ASSERT_TRUE(prompt);
    EXPECT_EQ(looks[2]->picks, 0);
    // Declining ends the offer and brings the plain price label back. The option has not been
    // picked yet, so a second OK is needed, and that one reaches it.
    prompt->OnClickCancelButton();
    EXPECT_FALSE(m_window->IsShowVipPurchaseWindow());
    EXPECT_TRUE(m_window->GetNode()->FindDescendant("labComsume")->IsActive());
    m_window->OnOK();
    EXPECT_EQ(looks[2]->picks, 1);
    ISavedPrefs::RemoveItem(UIPaymentOptionAlertWindow::AnsweredKey, true);
}

TEST_F(StoryLooksTest, TheFirstFaceOfTheNamedHeroineTakesHerName) {
    // The naming mode depends on the book being listed here and on the heroine being known as the
    // main role, so both are set before the window opens.
    User().m_iShortChooseBooks.push_back(Concat(User().m_iCurBookId));
    LogicMgr::Get()->m_BookHelperLogic->SetMainName("Wren", Heroine);
    m_actor = Enter(Heroine, EScenePos::middle, true);
    m_window = UI::Get()->GetWindow<UIBookSelectAvatarWindow>();
    const auto fair = Look("a", EAvatar::face, 1), warm = Look("b", EAvatar::face, 2);
    m_window->AddItem(fair);
    m_window->AddItem(warm);
    m_window->Show();
    RunSeconds(0.5f);
    ASSERT_TRUE(m_window->IsNamingMode());

    const auto input = m_window->GetNode()->FindDescendant("nameInput")->Get<Input>();
    EXPECT_EQ(input->Text(), "Wren");
    input->SetText("");
    EXPECT_EQ(input->Text(), "Wren") << "an emptied field takes the default back";
    // OnClickFace counts from 1 while GetCurIndex counts from 0, so face 2 is index 1.
    m_window->OnClickFace(2);
    RunSeconds(0.5f);
    EXPECT_EQ(m_window->GetCurIndex(), 1);
    input->SetText("Zoë");
    m_window->OnOK();
    EXPECT_EQ(warm->picks, 1);
    EXPECT_EQ(Saved(EAvatar::face), 2);
    // The name has to reach both the stored role and the role on the stage. Its last letter lies
    // outside ASCII, so the check also shows that the text arrives whole.
    EXPECT_EQ(m_reader->storyData->GetRole(Heroine)->nickName, "Zoë");
    EXPECT_EQ(m_roles->FindRole(Heroine)->nickName, "Zoë");
}

// The banner

TEST_F(StoryLooksTest, TheBannerNamesTheChosenKindAndWaitsOutItsHideLimit) {
    EXPECT_EQ(UIBookChooseMessageWindow::MessageKey(EAvatar::hair), "^text_chosen_hair");
    EXPECT_EQ(UIBookChooseMessageWindow::MessageKey(EAvatar::face), "^text_chosen_face");
    EXPECT_EQ(UIBookChooseMessageWindow::MessageKey(EAvatar::outfit), "^text_chosen_outfit");
    // A kind without a message gets an empty key.
    EXPECT_EQ(UIBookChooseMessageWindow::MessageKey(EAvatar::glasses), "");

    const auto banner = UI::Get()->GetWindow<UIBookChooseMessageWindow>();
    banner->Show();
    banner->SetProperty("^text_chosen_hair");
    banner->PlayShowAnimation();
    EXPECT_EQ(banner->GetMessage(), "Your new hair suits you");
    // The show animation still runs after 1 second and is over after 2.6 seconds, when the hide
    // animation has taken its place.
    RunSeconds(1);
    EXPECT_TRUE(banner->IsShowAnimationPlaying());
    RunSeconds(1.6f);
    EXPECT_FALSE(banner->IsShowAnimationPlaying());
    EXPECT_TRUE(banner->IsHideAnimationPlaying()) << "it never says it has finished hiding";
    banner->Hide();
    EXPECT_EQ(banner->GetMessage(), "");
}

// The banner leaves the floats' corner free on every screen: the Story Pass button stood over its end.
TEST_F(StoryLooksTest, TheBannerKeepsClearOfTheFloatsCorner) {
    const auto banner = UI::Get()->GetWindow<UIBookChooseMessageWindow>();
    const auto floats = UI::Get()->GetWindow<UIBookActivityFloatWindow>();
    // The shapes run from 3:4 to 19.5:9. World rectangles are compared because the two nodes
    // belong to different windows.
    for (const int height : {1440, 1920, 2340}) {
        Screen::SetShape(1080, height);
        floats->Show();
        banner->Show();
        banner->SetProperty("^text_chosen_face");
        RunFrames(2);
        const Rect tip = banner->GetNode()->FindDescendant("animTip")->WorldRect();
        const Rect corner = floats->GetNode()->FindDescendant("touchSceneNode")->WorldRect();
        EXPECT_TRUE(tip.Intersection(corner).IsEmpty()) << height;
        banner->Hide();
        floats->Hide();
    }
}

// The fitting room

class FittingRoomTest : public StoryLooksTest {
protected:
    void SetUp() override {
        StoryLooksTest::SetUp();
        // The order gives the rows the tests rely on: item 0 is outfit 1, item 1 is outfit 3 and
        // item 2 is outfit 2, while outfit 4 has no icon and is left out. Hair 2 is offered twice
        // to show that it is listed once.
        for (const int outfit : {1, 3, 2, 4}) m_reader->storyData->SaveEnableAvatar(EAvatar::outfit, outfit);
        for (const int hair : {2, 1, 2}) m_reader->storyData->SaveEnableAvatar(EAvatar::hair, hair);
        // The rows depend on the face, so one has to be set before a room opens. The looks are
        // stored before Enter, so that the actor comes on wearing outfit 2.
        m_reader->storyData->GetRole(Heroine)->SetAvatar(EAvatar::face, 1);
        m_reader->storyData->GetRole(Heroine)->SetAvatar(EAvatar::outfit, 2);
        m_actor = Enter(Heroine, EScenePos::middle);
        User().SetDiamond(60, false);
    }

    Ref<UIFittingRoomWindow> OpenRoom() {
        const auto room = UI::Get()->ShowWindow<UIFittingRoomWindow>();
        RunFrames(2);
        return room;
    }

    static List<std::string> Names(const List<Shared<ConfigStoryAvatarEn>>& rows) {
        List<std::string> names;
        for (const auto& row : rows) names.push_back(row->name);
        return names;
    }
};

TEST_F(FittingRoomTest, ListsWhatTheStoryOfferedOnceForTheFace) {
    const auto room = OpenRoom();
    EXPECT_EQ(Names(room->OutfitRows()), (List<std::string>{"hedge_robe", "starlight_gown", "violet_dress"}))
        << "in the order offered, without the piece that has no icon";
    EXPECT_EQ(Names(room->HairRows()), (List<std::string>{"wren_pinned", "wren_loose"}))
        << "hair of any tag, each once";
    EXPECT_EQ(room->CurAvatarType(), EAvatar::hair);

    // Face 0 stands for no face. The tagged outfits then drop out when the room is opened again.
    m_reader->storyData->GetRole(Heroine)->SetAvatar(EAvatar::face, 0);
    room->OnClickBtnExit();
    EXPECT_TRUE(OpenRoom()->OutfitRows().empty()) << "without a face only untagged outfits would do";
}

TEST_F(FittingRoomTest, BuyingAPieceChargesItWearsItAndRemembersItOnStage) {
    const auto room = OpenRoom();
    room->OnClickBtnOutFit();
    ASSERT_EQ(room->OutfitItems().Count(), 3);
    EXPECT_TRUE(room->OutfitItems()[1]->ShowsPrice());
    EXPECT_FALSE(room->OutfitItems()[0]->ShowsPrice());

    // The tap dresses the actor in the closet only. The stored outfit stays at 2 until the
    // purchase is confirmed.
    room->OutfitItems()[1]->OnClickItem();
    EXPECT_TRUE(room->IsDetail());
    EXPECT_EQ(room->ClosetActor()->GetCurAvatarIndex(EAvatar::outfit), 3);
    EXPECT_EQ(Saved(EAvatar::outfit), 2) << "a preview stores nothing";

    // Confirms the purchase directly: 60 diamonds less 20 leave 40, and the piece is remembered by
    // its name, not by its number.
    room->OnBuyItemConfirmed();
    EXPECT_EQ(User().GetDiamond(), 40);
    EXPECT_TRUE(CurrentBook()->m_payItems.Contains("starlight_gown"));
    EXPECT_EQ(Saved(EAvatar::outfit), 3);
    EXPECT_FALSE(room->OutfitItems()[1]->ShowsPrice());
    EXPECT_FALSE(room->IsDetail());

    room->OnClickBtnExit();
    EXPECT_FALSE(room->IsVisible());
    EXPECT_EQ(Worn(EAvatar::outfit), 3) << "the role on stage wears what was stored";
    const auto again = OpenRoom();
    again->OnClickBtnOutFit();
    EXPECT_FALSE(again->OutfitItems()[1]->ShowsPrice()) << "a bought piece is not priced again";
}

TEST_F(FittingRoomTest, AnOutfitChosenAndAnotherBoughtAreWornAfterTheBookIsOpenedAgain) {
    // The second of three in the story.
    m_window = UI::Get()->GetWindow<UIBookSelectAvatarWindow>();
    // The outfits are out of step with their positions, so a mix-up of index and outfit number
    // would show: index 1 holds outfit 1, not 2.
    for (const auto& look :
         {Look("a", EAvatar::outfit, 3, 20), Look("b", EAvatar::outfit, 1), Look("c", EAvatar::outfit, 2)})
        m_window->AddItem(look);
    m_window->Show();
    RunSeconds(0.5f);
    Page(true);
    m_window->OnOK();
    m_window->Hide();
    RunSeconds(0.2f);
    ASSERT_EQ(Saved(EAvatar::outfit), 1);

    // Another one, bought in the fitting room.
    const auto room = OpenRoom();
    room->OnClickBtnOutFit();
    room->OutfitItems()[1]->OnClickItem();
    room->OnBuyItemConfirmed();
    room->OnClickBtnExit();
    const Json saved = m_reader->storyData->ToJson();

    // The book again, with its reading state as it was saved.
    const List<std::string> bought = CurrentBook()->m_payItems;
    Open(EBook::OldStyle);
    CurrentBook()->m_payItems = bought;
    m_reader->configAvatarEnList.LoadContent("avatar_en", AvatarRows);
    // The story data has to be restored before Enter, because the actor takes its looks from it.
    m_reader->storyData->FromJson(saved);
    m_actor = Enter(Heroine, EScenePos::middle);
    EXPECT_EQ(Worn(EAvatar::outfit), 3);
    const auto again = OpenRoom();
    again->OnClickBtnOutFit();
    ASSERT_EQ(again->OutfitItems().Count(), 3);
    for (const auto& item : again->OutfitItems()) EXPECT_FALSE(item->ShowsPrice()) << item->Data()->name;
}

TEST_F(FittingRoomTest, BackPutsTheLastConfirmedPieceOnAgainAndPagingWraps) {
    const auto room = OpenRoom();
    room->OnClickBtnOutFit();
    room->OutfitItems()[0]->OnClickItem();
    room->OnClickBtnPre();
    // CurAvatarIndex gives the outfit number, not the place in the list. The list runs 1, 3, 2, so
    // going back from 1 gives 2, and two steps on pass 1 and reach 3.
    EXPECT_EQ(room->CurAvatarIndex(), 2) << "before the first comes the last";
    room->OnClickBtnNext();
    room->OnClickBtnNext();
    EXPECT_EQ(room->CurAvatarIndex(), 3);
    room->OnClickBtnBack();
    EXPECT_EQ(room->ClosetActor()->GetCurAvatarIndex(EAvatar::outfit), 2);
    EXPECT_EQ(Saved(EAvatar::outfit), 2);
}

TEST_F(FittingRoomTest, TheChargeFollowsVipAndTheChoiceDiscount) {
    EXPECT_EQ(UIFittingRoomWindow::GetCharge(20), 20);
    User().SetVip(30);
    User().m_idiscountModel = 1; // the VIP discount counts books that are finished in English
    CurrentBook()->m_iEngIsUpdate = EBookUpdateType::TheEnd;
    CurrentBook()->m_iIsUpdate = EBookUpdateType::TheEnd;
    ASSERT_TRUE(CurrentBook()->IsFinish());
    // Off 20 the discount leaves 14. Off 1 it would leave 0.7, which is charged as 1 and not as 0.
    EXPECT_EQ(UIFittingRoomWindow::GetCharge(20), 14);
    EXPECT_EQ(UIFittingRoomWindow::GetCharge(1), 1);
}

TEST_F(FittingRoomTest, TooFewDiamondsBuyNothing) {
    User().SetDiamond(10, false);
    const auto room = OpenRoom();
    room->OnClickBtnOutFit();
    room->OutfitItems()[1]->OnClickItem();
    // Goes through the buy button rather than the confirmation, so the purse is looked at first:
    // 10 diamonds do not cover the gown's 20, and the outfit from SetUp stays stored.
    room->OnClickBtnBuy();
    RunFrames(2);
    EXPECT_EQ(User().GetDiamond(), 10);
    EXPECT_TRUE(room->OutfitItems()[1]->ShowsPrice());
    EXPECT_EQ(Saved(EAvatar::outfit), 2);
}

} // namespace
} // namespace Zandrel
