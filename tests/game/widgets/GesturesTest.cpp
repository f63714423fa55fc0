/*
 * Drives the touch widgets, by a simulated finger or by direct calls, and checks where things come
 * to rest and what they report. A test builds a small canvas from markup with `Make`, touches it,
 * lets time pass with `RunSeconds` or `RunFrames`, and then compares positions, uploaded pictures
 * or callbacks. The callbacks write into `m_heard`; `Heard()` hands these notes over and starts
 * afresh, so a check lists only what came since the last one. The waits are part of what is
 * tested: many of them end just before or just after the moment at which something should happen.
 */
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/core/Workers.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/motion/skeleton/SkeletonData.h"
#include "engine/motion/skeleton/SkeletonGraphic.h"
#include "game/widgets/WidgetTest.h"
#include "game/widgets/buttons/CustomButton.h"
#include "game/widgets/buttons/PressRelays.h"
#include "game/widgets/buttons/UITouch.h"
#include "game/widgets/carousels/CardCollection.h"
#include "game/widgets/carousels/UIThreeSelectPanel.h"
#include "game/widgets/rollers/DatePicker.h"
#include "game/widgets/scrolling/MultiScrollViewProxy.h"
#include "game/widgets/scrolling/NavigationDrag.h"
#include "game/widgets/tabs/UITabTagControl.h"
#include "game/widgets/tabs/UITweenerLine.h"

namespace Zandrel {

using testing::ElementsAre;

namespace {

/// A tab for each toggle inside it, with an empty page made when it is first chosen.
class PageStrip : public UITabTagControl {
public:
    // Null until the tab is first chosen, which is how a test can tell that a tab was never
    // opened.
    Ref<Node> Page(int index) const { return btnTabs[index].instantiate; }
    int Selected() const { return m_iIndexNow; }
    List<int> refreshed;

private:
    void OnCreated() override {
        for (const Ref<Toggle>& toggle : OwnNode().GetAllInChildren<Toggle>(true)) Add(toggle, nullptr);
    }
    // Keeps the order in which pages were refreshed, so that a jump that was ignored shows as a
    // gap.
    void RefreshTargetGrid(int index) override { refreshed.push_back(index); }
    Ref<Node> CreateInstantiate(int index) override {
        return CanvasScene::Box(GetNode(), {1080, 1000}, Concat("page", index));
    }
};
REGISTER_COMPONENT(PageStrip)

} // namespace

class Gestures : public WidgetTest {
protected:
    /// A row of cards on a page that scrolls.
    Ref<CardCollection> MakeCarousel(int cards, std::string_view settings = "") {
        // The sheet is 4000 tall so that the page has somewhere to scroll when a vertical drag is
        // not the row's. `settings` goes in among the attributes of the carousel itself, so it
        // must be written as attributes.
        const auto row =
            Make<CardCollection>(Concat("<ScrollView id='page' anchor='fill'><Node id='sheet' height='4000'>"
                                        "<CardCollection anchor='top' margin='700' size='1080 520' Parent='page' ",
                                        settings,
                                        ">"
                                        "<Panel id='template' size='380 500'/></CardCollection></Node></ScrollView>"));
        for (int i = 0; i < cards; ++i) row->Spawn(i);
        // The listener is added after the cards are spawned, so the notes hold only later changes
        // of the front card, by index.
        row->onTopChanged.Add(this, [this](Ref<Node>, int index) { m_heard.push_back(Concat(index)); });
        return row;
    }
    /// The names of the pictures on the device once the workers are done, but the front card's ("0"): whether that
    /// one is drawn is not the matter of the tests that ask.
    static List<std::string> UploadedAwayFromTheFront(const List<Shared<Texture>>& pictures) {
        // Pictures are made ready on worker threads; without draining them first the answer would
        // depend on how fast they ran.
        EXPECT_TRUE(Workers::Drain());
        List<std::string> names;
        // The names come out in the order of `pictures`, not in the order of uploading, so
        // expectations follow the order in which a test filled its list.
        for (const Shared<Texture>& picture : pictures)
            if (picture->name != "0" && picture->IsUploaded()) names.push_back(picture->name);
        return names;
    }
    // The wait after the drag lets the turn or scroll it started come to rest, so callers can
    // compare final places.
    static void DragBy(Vec2 move, int frames) {
        Finger::Drag(Middle, Middle + move, frames);
        RunSeconds(0.4f);
    }
};

TEST_F(Gestures, CardsLieOnBothSidesOfTheFrontOneAndTurnByThemselves) {
    // The row is a ring: of four cards the last one lies one place to the left of the front, at
    // -1080, and not three places to the right.
    const auto row = MakeCarousel(4, "AutoChangeTop='true'");
    for (const auto& [card, places] : {std::pair{"0", 0}, {"1", 1}, {"2", 2}, {"3", -1}})
        EXPECT_EQ(row->GetCardByName(card)->AnchoredPosition().x, 1080 * places) << card;
    // Nothing has turned after 4.9 s. By 20.9 s there have been exactly four turns, the last one
    // from card 3 over the seam to card 0, which fits a turn about every five seconds.
    RunSeconds(4.9f);
    EXPECT_THAT(Heard(), ElementsAre());
    RunSeconds(16);
    EXPECT_THAT(Heard(), ElementsAre("1", "2", "3", "0"));
}

TEST_F(Gestures, CardsAWholePlaceFromTheFrontAreCoveredOnlyIfAskedAndShowAsTheyTurnIn) {
    // Reads the card's own covered flag, so the result names the cards that the row itself has
    // hidden.
    const auto covered = [](const Ref<CardCollection>& row) {
        List<std::string> names;
        for (const char* card : {"0", "1", "2", "3"})
            if (row->GetCardByName(card)->IsCoveredSelf()) names.push_back(card);
        return names;
    };
    EXPECT_THAT(covered(MakeCarousel(4, "AutoChangeTop='true'")), ElementsAre());
    // Both rows are built from the same markup with the same ids, so the first has to be gone
    // before the second is made.
    m_root->Destroy();
    RunFrames(1);

    const auto row = MakeCarousel(4, "AutoChangeTop='true' CoverOutSceneCard='true'");
    EXPECT_THAT(covered(row), ElementsAre("1", "2", "3"));
    // Partway through the turn both the card leaving and the one coming in show.
    RunSeconds(5.1f);
    EXPECT_THAT(covered(row), ElementsAre("2", "3"));
    // At 5.4 s the turn is over: card 1 is the front and card 0, now a whole place away, is
    // covered in its turn.
    RunSeconds(0.3f);
    EXPECT_THAT(covered(row), ElementsAre("0", "2", "3"));
}

TEST_F(Gestures, TheCardThatTurnsInNextHasItsPictureOnTheDeviceASecondAheadUnlessTheRowIsCovered) {
    // Pictures large enough to leave the device while their cards are away, as the lobby's covers do.
    const std::string bytes = Bitmap(400, 300, Color{0.2f, 0.4f, 0.6f, 1}).EncodePng();
    for (const bool rowCovered : {false, true}) {
        SCOPED_TRACE(rowCovered ? "covered" : "shown");
        const auto row = MakeCarousel(4, "AutoChangeTop='true' CoverOutSceneCard='true'");
        // The flag goes on the row as a whole, on top of those that the row sets on its cards.
        row->OwnNode().SetCovered(rowCovered);
        List<Shared<Texture>> pictures;
        for (const char* card : {"0", "1", "2", "3"}) {
            // Each picture bears the name of its card, so a list of uploaded pictures reads as a
            // list of cards.
            pictures.push_back(Texture::FromEncoded(bytes, card));
            Node::Create("picture", row->GetCardByName(card))->Add<RawImage>()->SetTexture(pictures.back());
        }
        const auto uploaded = [&] { return UploadedAwayFromTheFront(pictures); };
        // The first turn comes at about 5 s, so a second ahead is about 4 s. The checks at 3.9 s
        // and 4.2 s stand on either side of that moment, and only the next card, "1", may have its
        // picture by the second one.
        RunSeconds(3.9f);
        EXPECT_THAT(uploaded(), ElementsAre());
        RunSeconds(0.3f);
        if (rowCovered)
            EXPECT_THAT(uploaded(), ElementsAre());
        else
            EXPECT_THAT(uploaded(), ElementsAre("1"));
        m_root->Destroy();
        RunFrames(1);
    }
}

TEST_F(Gestures, APressOnTheRowPreparesTheCardsOnBothSidesAndADragPastACardTheOneBeyond) {
    const std::string bytes = Bitmap(400, 300, Color{0.2f, 0.4f, 0.6f, 1}).EncodePng();
    // The row does not turn by itself here, so whatever is uploaded later is due to the finger.
    // With five cards the neighbours of card 0 are 1 and, over the seam, 4.
    const auto row = MakeCarousel(5, "CoverOutSceneCard='true'");
    List<Shared<Texture>> pictures;
    for (const char* card : {"0", "1", "2", "3", "4"}) {
        pictures.push_back(Texture::FromEncoded(bytes, card));
        Node::Create("picture", row->GetCardByName(card))->Add<RawImage>()->SetTexture(pictures.back());
    }
    // The card on the left moves as a figure would, with a small piece that its slot shows now and one it does not.
    const auto figure = Node::Create("figure", row->GetCardByName("4"))->Add<SkeletonGraphic>();
    // The slot has two attachments but shows only `glow`, so "4 dim" must stay off the device all
    // through the test.
    figure->SetData(Assets::Decode<SkeletonData>("figure",
                                                 "atlas cover\nbone root\nslot mote show=glow\n"
                                                 "attach mote glow sprite=glow\nattach mote dim sprite=dim\n"));
    for (const Shared<Attachment>& attachment : figure->Data()->skins.front()->attachments) {
        pictures.push_back(Texture::FromEncoded(Bitmap(8, 8, Color{1, 0, 0, 1}).EncodePng(), "4 " + attachment->name));
        // Each attachment gets a texture that the test also holds, since `uploaded` can only
        // report on textures in `pictures`.
        attachment->sprite = Sprite::FromTexture(pictures.back());
    }
    const auto uploaded = [&] { return UploadedAwayFromTheFront(pictures); };
    RunFrames(2);
    // Without a touch nothing but the front card may be uploaded; otherwise the check after the
    // press would prove nothing.
    ASSERT_THAT(uploaded(), ElementsAre());

    // The press alone, before any movement, has to prepare both neighbours, because it is not
    // known yet which way the finger will go.
    Finger::Press(Middle);
    EXPECT_THAT(uploaded(), ElementsAre("1", "4", "4 glow"));
    // Dragged over a card and a half to the left, the card beyond the next one shows, prepared as it came within a
    // place.
    const Vec2 left = Middle - Vec2{1700, 0};
    // With places 1080 apart, 1700 is about 1.57 places, so card 2 is by then closer to the middle
    // than card 1. The finger stays down until after the check, so the uploads belong to the drag
    // and not to the turn that follows the release.
    Finger::Move(Middle, left, 30);
    EXPECT_THAT(uploaded(), ElementsAre("1", "2", "3", "4", "4 glow"));
    Finger::Release(left);
    RunSeconds(0.5f);
}

TEST_F(Gestures, ADragTurnsOneCardOrNoneAndAVerticalOneScrollsThePage) {
    const auto row = MakeCarousel(4);
    // The drags run one after another on the same row, so each starts from the front card of the
    // one before. A quick 50 in 3 frames turns a card, a slow 300 in 30 frames springs back, and a
    // slow 450 turns one. The last three go back from 2 to 1, to 0 and over the seam to 3.
    const struct {
        float distance;
        int frames, front;
    } drags[] = {{-50, 3, 1}, {-300, 30, 1}, {-450, 30, 2}, {50, 3, 1}, {50, 3, 0}, {50, 3, 3}};
    for (const auto& drag : drags) {
        DragBy({drag.distance, 0}, drag.frames);
        EXPECT_EQ(row->GetCurrent(), drag.front) << drag.distance;
    }
    // Card 3 was the front before this drag and must still be: the upward movement goes to the
    // page under the row.
    DragBy({0, 300}, 10);
    EXPECT_EQ(row->GetCurrent(), 3);
    EXPECT_GT(Named("sheet")->AnchoredPosition().y, 200);
}

TEST_F(Gestures, ATapBringsACardAcrossTheSeamWithoutTheTopEvent) {
    // Places 400 apart leave the neighbours within reach of a tap. With three cards the one on the
    // left is card 2, across the seam.
    const auto row = MakeCarousel(3, "offset='400 0'");
    row->OnClickOtherTop = Note("arrived");
    row->OnClickTop = {this, [this](int card) { m_heard.push_back(Concat("front ", card)); }};
    Finger::Tap(Middle - Vec2{400, 0});
    RunSeconds(0.4f);
    // A turn that changed the top in the usual way would also have left a "2" from `onTopChanged`.
    EXPECT_THAT(Heard(), ElementsAre("arrived"));
    Finger::Tap(Middle);
    // `Heard()` was emptied by the check before, so this "arrived" is a second one: a tap on the
    // front card calls both handlers, `OnClickOtherTop` first.
    EXPECT_THAT(Heard(), ElementsAre("arrived", "front 2"));

    const Ref<Node> removed = row->GetTop();
    // Unlike the tap, removing the front card does raise the top event, for card 0, which takes
    // its place.
    row->Remove("2");
    EXPECT_THAT(Heard(), ElementsAre("0"));
    // A removed card is kept and handed out again, so spawning gives back the very same node.
    EXPECT_EQ(row->Spawn(2), removed);
}

TEST_F(Gestures, AShelfKeepsItsOwnDragsAndHandsOnTheRest) {
    Make<CustomScrollRect>(
        "<ScrollView anchor='fill'><Node id='sheet' height='4000'>"
        "<CustomScrollRect horizontal='true' anchor='top' size='1080 1900'><Node id='shelf' "
        "width='4000'/></CustomScrollRect></Node></ScrollView>");
    // A drag exactly as high as it is wide does not count as the shelf's, which must not move at
    // all.
    DragBy({-200, 200}, 1);
    EXPECT_EQ(Named("shelf")->AnchoredPosition().x, 0);
    // Mostly sideways, 300 against 20, so the shelf takes it.
    DragBy({-300, 20}, 10);
    EXPECT_LT(Named("shelf")->AnchoredPosition().x, -200);
    DragBy({0, 300}, 10);
    EXPECT_GT(Named("sheet")->AnchoredPosition().y, 200);
}

TEST_F(Gestures, HeaderAndListScrollAsOneSurfaceWithinAGesture) {
    const auto pair = Make<MultiScrollViewProxy>(R"(<MultiScrollViewProxy anchor='fill'>
        <MultiScrollRectParent id='parentScrollView' anchor='fill' movement='Clamped'><Node id='sheet' height='100'>
          <Node id='topPanel' anchor='top-bar' height='300'/><Node id='fixedPanel' height='100'/>
          <MultiScrollRectChild id='childScrollView' anchor='bottom-bar'><Node id='list' height='5000'/></MultiScrollRectChild>
        </Node></MultiScrollRectParent></MultiScrollViewProxy>)");
    const Vec2 low{540, 300}, high{540, 1100};
    Finger::Press(low);
    // Of the 800 that the finger climbs, the sheet takes about 300, the height of `topPanel`, and
    // the list goes on with about 470, all without a new press.
    Finger::Move(low, high, 40);
    EXPECT_NEAR(Named("sheet")->AnchoredPosition().y, 300, 5);
    EXPECT_NEAR(Named("list")->AnchoredPosition().y, 470, 40);
    // The way back is 900, which is 100 more than the way up, so that both the list and the sheet
    // reach their start before the finger lifts.
    Finger::Move(high, low - Vec2{0, 100}, 45);
    EXPECT_TRUE(pair->IsReachTop());
    EXPECT_LT(Named("sheet")->AnchoredPosition().y, 20);
    Finger::Release(low);
}

TEST_F(Gestures, ALongPressIsNoClick) {
    const auto button = Make<CustomButton>("<CustomButton size='300'/>");
    button->onClick.Add(Note("click"));
    button->OnLongPress.Add(Note("long"));
    button->OnClickPointerUp.Add(Note("up"));
    Finger::Tap(Middle);
    EXPECT_THAT(Heard(), ElementsAre("up", "click"));
    // Held for 0.7 s, the button reports the long press while the finger is still down. The
    // release then gives "up" but no "click".
    Finger::Press(Middle);
    RunSeconds(0.7f);
    Finger::Release(Middle);
    EXPECT_THAT(Heard(), ElementsAre("long", "up"));

    const auto repeat = Make<RepeatButton>("<RepeatButton size='300' invokeOnce='true'/>");
    repeat->onClick.Add(Note("click"));
    repeat->onPress.Add(Note("held"));
    repeat->onRelease.Add(Note("up"));
    Finger::Tap(Middle);
    Finger::Press(Middle);
    RunSeconds(0.5f);
    Finger::Release(Middle);
    // The first two notes are the tap's, the last two the hold's. With `invokeOnce` half a second
    // of holding gives a single "held".
    EXPECT_THAT(Heard(), ElementsAre("up", "click", "held", "up"));
}

TEST_F(Gestures, ThreeItemsTurnByTapAndBySwipe) {
    const auto panel = Make<UIThreeSelectPanel>(R"(<UIThreeSelectPanel>
        <UITouch id='mTouchEvenet' size='1000'/><UIThreeSelectItem id='moveRects' repeat='3'/>
        <Node id='leftPos' pos='-300 0'/><Node id='topPos' pos='0 200'/><Node id='rightPos' pos='300 0'/>
        <Node id='leftTopMidPos'/><Node id='topRightMidPos'/><Node id='leftRightMidPos'/></UIThreeSelectPanel>)");
    panel->ShowPanel(EThreeSelectType::Three);
    // The second tap follows without a wait, while the panel has had no time to settle; the index
    // is read only after a second of rest.
    Finger::Tap(Middle);
    Finger::Tap(Middle);
    RunSeconds(1);
    EXPECT_EQ(panel->curIndex, 1);
    EXPECT_NEAR(panel->moveRects[1]->OwnNode().AnchoredPosition().x, -280, 1);
    EXPECT_FLOAT_EQ(panel->moveRects[0]->OwnNode().LocalScale().x, 0.625f);
    DragBy({300, 0}, 10);
    EXPECT_EQ(panel->curIndex, 0);
    // Asks for the direction without a finger: 31 to the right counts as `Left` even with 100
    // along the other axis. It is the direction of the drag above, which took the index from 1
    // back to 0.
    EXPECT_EQ(m_root->GetInChildren<UITouch>()->OnCheckMove({}, {31, 100}), MoveDirection::Left);
}

TEST_F(Gestures, TheUnderlineGlidesToItsTabAndFollowsIt) {
    const auto line =
        Make<UITweenerLine>("<UITweenerLine size='50 6'/><Node id='a' pos='-200 0'/><Node id='b' pos='200 0'/>");
    line->Add(Named("a"));
    line->Add(Named("b"), {120, 6});
    line->JumpTo(1, 0.2f);
    RunSeconds(0.3f);
    // The tab moves after the glide has ended, so the line can only reach 260 by following its
    // tab.
    Named("b")->SetAnchoredPosition({260, 0});
    RunFrames();
    // An index that belongs to no tab leaves the line where it is, with the width of 120 given for
    // "b".
    line->JumpTo(-1, 0.2f);
    RunSeconds(0.3f);
    EXPECT_NEAR(line->OwnNode().AnchoredPosition().x, 260, 0.1);
    EXPECT_EQ(line->OwnNode().Size().x, 120);
}

TEST_F(Gestures, PagesSlideInFromTheSideOfTheirTabAndOneSlideRunsAtATime) {
    const auto strip = Make<PageStrip>("<PageStrip><Toggle repeat='3' size='100'/></PageStrip>");
    EXPECT_TRUE(strip->Page(0)->IsActive());
    strip->JumpToIndex(2);
    RunSeconds(0.3f);
    EXPECT_EQ(strip->Selected(), 2);
    EXPECT_FALSE(strip->Page(0)->IsActive());
    EXPECT_EQ(strip->Page(2)->LocalPosition().x, 0);

    strip->JumpToIndex(0);
    // Halfway through the slide the page of the lower tab is still on the left and the page of the
    // higher tab is leaving to the right.
    RunSeconds(0.1f);
    EXPECT_LT(strip->Page(0)->LocalPosition().x, 0);
    EXPECT_GT(strip->Page(2)->LocalPosition().x, 0);
    // This jump comes while the other slide is running and is dropped, not queued: the selection
    // stays 0 and page 1 is not even made.
    strip->JumpToIndex(1);
    RunSeconds(0.2f);
    EXPECT_EQ(strip->Selected(), 0);
    EXPECT_FALSE(strip->Page(1));
    EXPECT_FALSE(strip->Page(2)->IsActive());
    // The page that left is parked one width, 1080, to the right, the side of its tab.
    EXPECT_EQ(strip->Page(2)->LocalPosition().x, 1080);
    // Neither the first page, open from the start, nor the dropped jump to 1 asked for a refresh.
    EXPECT_THAT(strip->refreshed, ElementsAre(2, 0));
}

TEST_F(Gestures, OnlyASwipeOfMoreThanAHundredToTheLeftNavigates) {
    const auto swipe = Make<NavigationDrag>("<NavigationDrag anchor='fill'/>");
    swipe->triggerFunc.Add(Note("away"));
    // A swipe of exactly 100 is not enough, one to the right never is, and 101 to the left is. The
    // comparison is worth 0 or 1, so it also rules out a second call for the same swipe.
    for (const float distance : {-100.f, 300.f, -101.f}) {
        Finger::Drag(Middle, Middle + Vec2{distance, 0});
        EXPECT_EQ(Heard().Count(), distance < -100) << distance;
    }
}

TEST_F(Gestures, TheMonthDrumClampsTheDayAndStopsAtTheLastDate) {
    const auto picker = Make<DatePickerGroup>("<DatePickerGroup/>");
    // The last date is set before `Init`, so the drums are built with the limit in place.
    picker->_maxDate = DateTime(2024, 2, 29);
    picker->Init(DateTime(2024, 1, 31));
    // Moving the month from January to February leaves day 31 without a date, and it falls back to
    // 29, the last day of February in 2024 and also the last date allowed. March lies beyond that
    // date and is not on the drum.
    Finger::Drag({300, 850}, {300, 1150}, 30);
    EXPECT_EQ(picker->_selectDate, DateTime(2024, 2, 29));
    EXPECT_EQ(picker->GetMaxShow(), 2);
    EXPECT_EQ(picker->GetMinShow(), 0);
    EXPECT_TRUE(Shows("Feb"));
    EXPECT_FALSE(Shows("Mar"));
}

} // namespace Zandrel
