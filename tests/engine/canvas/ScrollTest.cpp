/*
 * Checks how a ScrollView and a RecyclingList move their content under drags, the wheel and direct
 * calls, and that they come to rest. CanvasScroll steps one frame after building its column, so
 * that the sizes are known before a test scrolls; the tests then send input, let time pass with
 * Wait and read the content's offset. The RecyclingList tests build scenes of their own and work
 * out where items must stand on the screen from template sizes, spacing and padding.
 */
#include "engine/gfx/InputQueue.h"
#include "support/CanvasScene.h"

namespace Engine {
namespace {

constexpr Vec2 Centre{540, 960};

/// A view 1000 high onto a bare column 3000 high.
class CanvasScroll : public testing::Test, public CanvasScene {
protected:
    CanvasScroll() {
        content->Add<Column>();
        for (int i = 0; i < 10; ++i) Box(content, {0, 300})->Add<Button>();
        view = content->Parent()->Add<ScrollView>();
        Loop::Step();
    }
    // Runs from 0 at the top to 2000 at the end, as 1000 of 3000 are in view. VerticalPosition
    // runs the other way, from 1 to 0.
    float Offset() const { return content->AnchoredPosition().y; }

    Ref<Node> content = Box(Box(root, {800, 1000}));
    Ref<ScrollView> view;
};

TEST_F(CanvasScroll, AFlickCoastsAndAPressStopsIt) {
    EXPECT_EQ(content->Size(), (Vec2{800, 3000}));
    EXPECT_EQ(view->VerticalPosition(), 1);
    Drag(Centre, Centre + Vec2{0, 200});
    const float released = Offset();
    Wait(0.2f);
    EXPECT_GT(Offset(), released + 100);

    const float caught = Offset();
    Press(Centre);
    Wait(0.2f);
    EXPECT_EQ(Offset(), caught);
}

TEST_F(CanvasScroll, ItStretchesPastItsEndSpringsBackAndComesToRest) {
    view->SetVerticalPosition(0);
    float lowest = 0;
    view->onValueChanged.Add(view, [&](Vec2 position) { lowest = std::min(lowest, position.y); });
    Drag(Centre - Vec2{0, 400}, Centre + Vec2{0, 400});
    // Positions are shares of the 2000 that can be scrolled and fall below zero past the end: -0.1
    // stands for 200 too far.
    EXPECT_LT(lowest * 2000, -200);
    Wait(1.5f);
    EXPECT_NEAR(Offset(), 2000, 0.01);
    const uint64_t changes = Loop::ChangeCount();
    Wait(0.1f);
    EXPECT_EQ(Loop::ChangeCount(), changes);

    view->SetMovement(EScrollMovement::Clamped);
    Drag(Centre, Centre + Vec2{0, 400});
    EXPECT_NEAR(Offset(), 2000, 0.01);
}

TEST_F(CanvasScroll, WritingThePositionOrBeginningAgainMidDragCausesNoJump) {
    Press(Centre);
    // The content is at its top, so this pull stretches it past its end. Beginning the drag again
    // there must go on from the stretched place.
    Move(Centre, Centre - Vec2{0, 300}, 5);
    const float pulled = Offset();
    view->OnBeginDrag(Pointer::Current());
    view->OnDrag(Pointer::Current());
    EXPECT_NEAR(Offset(), pulled, 0.1);

    content->SetAnchoredPosition({0, 700});
    // The gesture takes the written 700 as its new base, so moving 10 further gives 710.
    Move(Centre - Vec2{0, 300}, Centre - Vec2{0, 290});
    EXPECT_NEAR(Offset(), 710, 0.1);
}

TEST_F(CanvasScroll, TheWheelAndRevealStayWithinTheContent) {
    InputQueue::PushWheel(Centre, {0, -2});
    Wait(1);
    EXPECT_NEAR(Offset(), 320, 0.1);
    // The step before shows that one notch is worth 160, so nine would pass the top by 1120 if the
    // offset were not held at 0.
    InputQueue::PushWheel(Centre, {0, 9});
    Wait(1);
    EXPECT_NEAR(Offset(), 0, 0.1);

    view->Reveal(content->Child(5));
    // Child 5 ends 1800 down, so an offset of 800 just brings it into view. Child 9 with 100 to
    // spare would ask for 3000 + 100 - 1000 = 2100 and is held to 2000.
    EXPECT_NEAR(Offset(), 800, 0.1);
    view->Reveal(content->Child(9), 100);
    EXPECT_NEAR(Offset(), 2000, 0.1);
}

TEST_F(CanvasScroll, AStillViewMeasuresNothingUntilItsContentMovesOrGrows) {
    Wait(0.1f);
    const int measured = view->MeasuredFrames();
    Wait(0.5f);
    EXPECT_EQ(view->MeasuredFrames(), measured);

    // Put past its end from outside, the content still springs back.
    int reports = 0;
    view->onValueChanged.Add(view, [&](Vec2) { ++reports; });
    content->SetAnchoredPosition({0, -300});
    Wait(1.5f);
    EXPECT_NEAR(Offset(), 0, 0.01);
    EXPECT_GT(reports, 0);

    // A content that grows is reported, and then rests again.
    const int before = reports;
    Box(content, {0, 300});
    Wait(0.1f);
    EXPECT_GT(reports, before);
    const int grown = view->MeasuredFrames();
    Wait(0.5f);
    EXPECT_EQ(view->MeasuredFrames(), grown);

    // So does a view whose movement is loosened while past its end, or tightened again.
    view->SetMovement(EScrollMovement::Unrestricted);
    content->SetAnchoredPosition({0, -300});
    Wait(0.5f);
    EXPECT_NEAR(Offset(), -300, 0.01);
    // Nothing writes the position here: the change of movement alone must wake the resting view.
    view->SetMovement(EScrollMovement::Elastic);
    Wait(1.5f);
    EXPECT_NEAR(Offset(), 0, 0.01);
}

TEST_F(CanvasScroll, AScrollbarShowsThePartInSight) {
    const Ref<Node> bar = Box(view->GetNode(), {10, 900}), handle = Box(bar);
    bar->Add<Scrollbar>();
    view->SetVerticalPosition(0);
    Loop::Step();
    // A third of the content is in sight, so the handle has 300 of the bar's 900. At the end its
    // centre stands 450 - 150 below the bar's.
    EXPECT_NEAR(handle->Size().y, 300, 0.1);
    EXPECT_NEAR(handle->LocalPosition().y, -300, 0.1);

    view->OwnNode().SetHeight(4000);
    Loop::Step();
    EXPECT_FALSE(handle->IsActive());
}

TEST(CanvasRecyclingList, ALongListHasNodesOnlyForTheItemsInSight) {
    CanvasScene scene;
    const Ref<Node> node = scene.Box(scene.root, {800, 1000});
    scene.Box(node, {0, 100})->SetTag("row");
    scene.Box(node, {0, 300})->SetTag("header");
    const Ref<RecyclingList> list = node->Add<RecyclingList>();
    list->SetSpacing(10);
    // The node's children serve as templates by their order, so the items 0, 10, 20 and so on take
    // the header and the others the row.
    list->SetSource(node, {.count = 10000,
                           .fill = [](Ref<Node> item, int index) { item->SetName(std::to_string(index)); },
                           .templateOf = [](int index) { return index % 10 == 0 ? 1 : 0; }});

    list->JumpTo(5000);
    EXPECT_EQ(list->ItemAt(5000)->Tag(), "header");
    const Rect second = Canvas::ScreenRect(*list->ItemAt(5001));
    // The view's top is at 960 + 500 = 1460; the header above takes 300 and the spacing 10.
    EXPECT_NEAR(second.max.y, 1460 - 310, 0.5);
    EXPECT_NEAR(second.min.x, 140, 0.5);
    EXPECT_NEAR(second.Width(), 800, 0.5);

    scene.Drag(Centre, Centre + Vec2{0, 800});
    scene.Wait(1);
    // Items 5000 to 5010 take 310 + 9 * 110 + 310 = 1610 with their spacing, so the drag of 800
    // must coast on to pass them.
    EXPECT_GT(list->FirstShown(), 5010);
    for (int index = list->FirstShown(); index < list->EndShown(); ++index)
        EXPECT_EQ(list->ItemAt(index)->Name(), std::to_string(index));
    // About ten rows fit into the view, so nodes that went out of sight must have been used again.
    EXPECT_LT(list->Content()->ChildCount(), 16);

    list->Reload(3);
    EXPECT_EQ(list->Content()->Children().Filter([](const Ref<Node>& item) { return item->IsActive(); }).Count(), 3);
    EXPECT_EQ(node->Clone(scene.root)->Get<RecyclingList>()->Content()->ChildCount(), 0);
    list->Reload(0);
    scene.Wait(0.1f);
    EXPECT_FALSE(list->ItemAt(0));
}

// A list reloaded with more items comes back to the same place inside the item that was at the top, not to its start.
TEST(CanvasRecyclingList, AJumpKeepsTheShareOfTheTopItemThatWasScrolledPast) {
    CanvasScene scene;
    const Ref<Node> node = scene.Box(scene.root, {800, 1000});
    scene.Box(node, {0, 200});
    const Ref<RecyclingList> list = node->Add<RecyclingList>();
    list->SetSpacing(10);
    list->SetPadding({20, 0, 0, 0});
    list->SetSource(node, {.count = 30, .fill = [](Ref<Node>, int) {}});
    list->JumpTo(5, 0, 0.25f);
    scene.Wait(0.1f);
    const int top = list->FirstShown();
    EXPECT_EQ(top, 5);
    const float share = list->ShareScrolledInto(top);
    EXPECT_NEAR(share, 0.25, 1e-4);
    const float before = Canvas::ScreenRect(*list->ItemAt(top)).max.y;

    list->SetSource(node, {.count = 40, .fill = [](Ref<Node>, int) {}});
    // The share belongs to the item and not to the length of the list, so it still holds with 40
    // items instead of 30.
    list->JumpTo(top, 0, share);
    scene.Wait(0.1f);
    EXPECT_NEAR(Canvas::ScreenRect(*list->ItemAt(top)).max.y, before, 0.5);
    EXPECT_EQ(list->ShareScrolledInto(-1), 0);
    EXPECT_EQ(list->ShareScrolledInto(40), 0);
}

TEST(CanvasRecyclingList, ASidewaysListPadsItsItemsAndTakesThePlainWheel) {
    CanvasScene scene;
    const Ref<Node> node = Node::Create("shelf", scene.root, false);
    node->SetSize({1080, 400});
    scene.Box(node, {300, 0})->Add<Panel>();
    const Ref<RecyclingList> list = node->Add<RecyclingList>();
    list->SetHorizontal(true);
    list->SetPadding({10, 40, 30, 40});
    list->Show<Panel>(node, 20, [](Panel&, int) {});
    node->SetActive(true);
    InputQueue::PushWheel(Centre, {0, -1});
    scene.Wait(1);
    const Rect second = Canvas::ScreenRect(*list->ItemAt(1));
    // The padding of 40 and the first item's 300, less one notch of 160, which the list takes
    // sideways though the wheel turned vertically.
    EXPECT_NEAR(second.min.x, 40 + 300 - 160, 0.1);
    EXPECT_NEAR(second.min.y, 760 + 30, 0.1);
    EXPECT_NEAR(second.Height(), 360, 0.1);

    list->JumpTo(19);
    // Item 19 begins at 5740, but 6080 of content in a view of 1080 scrolls no further than 5000,
    // so the jump stops at the end.
    EXPECT_NEAR(list->HorizontalPosition(), 1, 1e-4);
}

} // namespace
} // namespace Engine
