/*
 * Checks which node a touch reaches and what that node then hears, using taps and drags at screen
 * points. Listen makes a PointerRelay write its events into one string, so that their order across
 * nodes can be compared as text. Heard hands that string over and empties it, so an expectation
 * covers just the gestures since the last call. The later tests drive Button, Toggle and Slider
 * through the same kind of touches.
 */
#include "engine/gfx/Screen.h"
#include "support/CanvasScene.h"

namespace Engine {
namespace {

constexpr Vec2 Centre{540, 960};

class CanvasPointer : public testing::Test, public CanvasScene {
protected:
    Ref<PointerRelay> Listen(const Ref<Node>& node, const std::string& name, bool drags) {
        const Ref<PointerRelay> relay = node->Add<PointerRelay>();
        const auto note = [&](PointerRelay::Event& signal, const char* what) {
            // The line is put together now and kept in the handler, as name and what may be gone
            // when an event comes.
            signal.Add(relay, [this, line = name + what] { m_heard += line + " "; });
        };
        note(relay->onDown, ".down");
        note(relay->onUp, ".up");
        note(relay->onClick, ".click");
        note(relay->onExit, ".exit");
        // Leaving the drag events without a listener lets a drag pass this node and go to one
        // further up.
        if (!drags) return relay;
        note(relay->onBeginDrag, ".begin");
        note(relay->onDrag, ".drag");
        note(relay->onEndDrag, ".end");
        return relay;
    }
    std::string Heard() { return std::exchange(m_heard, {}); }

private:
    std::string m_heard;
};

TEST_F(CanvasPointer, ADragCancelsTheClickOnlyWhenAnotherNodeTakesIt) {
    const Ref<Node> list = Box(root, {800, 800}), row = Box(list, {400, 400});
    Listen(list, "list", true);
    Listen(row, "row", false);
    Box(row, {100, 100})->Add<Image>();

    // After a move of 5 the press still ends as a click. After one of 50 the list takes over the
    // drag, and the row gets its up without a click.
    Drag(Centre, Centre + Vec2{5, 0}, 1);
    EXPECT_EQ(Heard(), "row.down row.up row.click row.exit ");
    Drag(Centre, Centre + Vec2{50, 0}, 1);
    EXPECT_EQ(Heard(), "row.down list.begin row.up list.drag list.end row.exit ");
    // 300 from the centre is past the row, which ends at 200. The list hears the press and takes
    // the drag itself, so its click stays.
    Drag(Centre + Vec2{300, 0}, Centre + Vec2{350, 0}, 1);
    EXPECT_EQ(Heard(), "list.down list.begin list.drag list.up list.click list.end list.exit ");

    list->Get<PointerRelay>()->SetEnabled(false);
    // With the list switched off nobody takes the drag, but the finger has left the row before it
    // lifts, so there is no click.
    Drag(Centre, Centre + Vec2{300, 0}, 1);
    EXPECT_EQ(Heard(), "row.down row.exit row.up ");
}

TEST_F(CanvasPointer, QuickPressesAreCountedAndBlockingEndsAGesture) {
    Listen(Box(root, {400, 400}), "a", false);
    Tap(Centre);
    Tap(Centre);
    EXPECT_EQ(Pointer::Current().clickCount, 2);
    Heard();

    Press(Centre);
    // Blocking in the middle of a press ends it with an up and no click, and the tap that follows
    // is not heard.
    Pointer::SetBlocked(true);
    Release(Centre);
    Tap(Centre);
    EXPECT_EQ(Heard(), "a.down a.up a.exit ");
}

TEST_F(CanvasPointer, HitsFollowOrderClipsAndGroups) {
    const Ref<Node> back = Box(root, {800, 800}), clip = Box(root, {200, 200}), front = Box(clip, {600, 600});
    back->Add<Panel>();
    clip->Add<Clip>()->SetRadius(100);
    front->Add<Panel>();
    EXPECT_EQ(Pointer::HitTest(Centre), front);
    // A radius of 100 makes a circle of the 200 square. This point is about 127 from the centre,
    // so it is clipped away although it lies inside the square.
    EXPECT_EQ(Pointer::HitTest(Centre + Vec2{90, 90}), back);
    EXPECT_FALSE(Pointer::HitTest({5, 5}));

    clip->Add<Group>()->SetAlpha(0);
    EXPECT_EQ(Pointer::HitTest(Centre), front);
    clip->Get<Group>()->SetTakesTouches(false);
    EXPECT_EQ(Pointer::HitTest(Centre), back);
    clip->Get<Group>()->SetEnabled(false);

    back->Add<Canvas>()->SetSortingOrder(1);
    EXPECT_EQ(Pointer::HitTest(Centre), back);
    back->SetLocalScale(0);
    EXPECT_EQ(Pointer::HitTest(Centre), front);
}

TEST_F(CanvasPointer, ACameraCanvasFollowsItsCameraAndTheScreen) {
    const Ref<Camera> camera = Node::Create("camera")->Add<Camera>();
    camera->OwnNode().SetPosition({50, 20, 0});
    root->Get<Canvas>()->SetCamera(camera);
    Screen::SetShape(1080, 2340);
    EXPECT_EQ(root->Size(), (Vec2{1080, 2340}));

    const Ref<Node> corner = Box(root, {100, 100});
    corner->SetAnchors({1, 1}, {1, 1});
    corner->Add<TouchArea>();
    EXPECT_NEAR(corner->WorldRect().Width(), 1, 1e-4);
    // The box is centred on the screen's top right corner, so it begins 50 below 2340, wherever
    // the camera stands.
    EXPECT_NEAR(Canvas::ScreenRect(*corner).min.y, 2290, 0.1);
    EXPECT_EQ(Pointer::HitTest({1070, 2330}), corner);
}

TEST_F(CanvasPointer, AButtonNeedsNoGraphicAndMayDestroyItself) {
    const Ref<Node> window = Box(root);
    const Ref<Button> button = Box(window, {200, 200})->Add<Button>();
    int clicks = 0;
    button->onClick.Add(button, [&] {
        ++clicks;
        // Destroys the button while its own signal is being raised. The second tap must then find
        // nothing to click.
        window->DestroyNow();
    });
    window->Add<Group>()->SetInteractable(false);
    Tap(Centre);
    EXPECT_EQ(clicks, 0);

    window->Get<Group>()->SetInteractable(true);
    Press(Centre);
    EXPECT_LT(CanvasState::Of(&button->OwnNode()).tint.r, 1);
    Release(Centre);
    Tap(Centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasPointer, TogglesOfAGroupExcludeEachOther) {
    root->Add<ToggleGroup>();
    std::string heard;
    List<Ref<Toggle>> tabs;
    for (int i = 0; i < 2; ++i) {
        const Ref<Node> node = BoxAt(root, Rect::FromSize({100.f * i, 0}, {100, 100}));
        Box(node, {}, "on");
        tabs.push_back(node->Add<Toggle>());
        tabs[i]->onValueChanged.Add(node, [&heard, i](bool on) { heard += std::to_string(i) + (on ? "+" : "-"); });
    }
    tabs[0]->SetOn(true);
    // Both taps fall on the second toggle. The first one goes off before the second reports that
    // it is on, and tapping a toggle that is already on reports nothing.
    Tap({150, 50});
    Tap({150, 50});
    EXPECT_EQ(heard, "0+0-1+");
    EXPECT_FALSE(tabs[0]->OwnNode().Find("on")->IsActive());
    EXPECT_TRUE(tabs[1]->OwnNode().Find("on")->IsActive());
}

TEST_F(CanvasPointer, ASliderFollowsTheFingerWithinItsRange) {
    const Ref<Node> track = Box(root, {400, 40}), fill = Box(track, {}, "fill");
    const Ref<Slider> slider = track->Add<Slider>();
    slider->SetRange(10, 20);
    Tap(Centre + Vec2{100, 0});
    // The track runs from 340 to 740, so the tap is 300 of 400 along: 10 + 0.75 * 10.
    EXPECT_NEAR(slider->Value(), 17.5, 0.01);
    EXPECT_NEAR(fill->Size().x, 300, 0.1);
    EXPECT_EQ(fill->Size().y, 40);
    Drag(Centre, Centre + Vec2{500, 300});
    EXPECT_EQ(slider->Value(), 20);
    slider->SetValue(std::nanf(""));
    EXPECT_EQ(slider->Value(), 10);
}

} // namespace
} // namespace Engine
