/*
 * Works windows as a finger would: nodes are looked up by path or by label text, the first
 * reachable one is chosen, and pointer events go through the input queue while the loop steps.
 * `SetUp` must have loaded the bare scene before a window can be shown or tapped.
 */
#include "game/support/WindowTest.h"

#include "engine/canvas/text/Label.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/InputQueue.h"
#include "engine/io/Files.h"
#include "tools/drive/Sight.h"

namespace Zandrel {
namespace {

namespace Sight = Drive::Sight;

constexpr auto SceneName = "WindowTest";
constexpr float SettleSeconds = 0.4f;

void TapFirstReachable(const List<Ref<Node>>& nodes, std::string_view what) {
    const Ref<Node> node = nodes.Find(Sight::IsReachable);
    // The message tells an absent node from one that is present but out of reach. The assertion
    // leaves this helper, not the test that called it.
    ASSERT_TRUE(node) << what << (nodes.empty() ? " is not there" : " is covered");
    const Vec2 point = Sight::PointOf(*node);
    InputQueue::PushPointerDown(point);
    // Press and release get a step apiece, so the game sees them in separate frames.
    Loop::Step();
    InputQueue::PushPointerUp(point);
    Loop::Step();
}

} // namespace

void WindowTest::SetUp() {
    GameTest::SetUp();
    // `SetUp` runs for every test, so a scene name that is already registered is left alone.
    if (!Scenes::Exists(SceneName))
        Scenes::Register(SceneName, [] { UI::CreateForScene(EDomain::None)->ignoreDomain = true; });
    Scenes::Load(SceneName);
    RunFrames(2);
}

void WindowTest::Settle() {
    RunSeconds(SettleSeconds);
}

void WindowTest::Tap(std::string_view path) {
    TapFirstReachable(Sight::NodesAt(path), path);
}

void WindowTest::TapText(std::string_view text) {
    List<Ref<Node>> nodes;
    for (const Ref<Label>& label : Sight::LabelsWith(text)) nodes.push_back(label->GetNode());
    TapFirstReachable(nodes, text);
}

void WindowTest::PressBack() {
    InputQueue::PushBack();
    RunFrames();
}

bool WindowTest::Shows(std::string_view text) {
    return !Sight::LabelsWith(text).empty();
}

void WindowTest::SaveScreenshot(const std::string& file) {
    Files::Write(file, Display::Screenshot().EncodePng());
    Files::Flush();
}

} // namespace Zandrel
