/*
 * Plays a finger on a canvas by queueing pointer events and stepping the loop after each, so no
 * two share a frame. Tap and Drag are made of Press, Move and Release.
 */
#include "support/CanvasScene.h"

#include "engine/gfx/InputQueue.h"

namespace Engine {

CanvasScene::CanvasScene() : root(Node::Create("canvas")) {
    root->Add<Canvas>();
}

CanvasScene::~CanvasScene() {
    Loop::Reset();
}

Ref<Node> CanvasScene::Box(const Ref<Node>& parent, Vec2 size, std::string name) {
    const Ref<Node> node = Node::Create(std::move(name), parent);
    node->SetSize(size);
    return node;
}

Ref<Node> CanvasScene::BoxAt(const Ref<Node>& parent, const Rect& screen) {
    const Ref<Node> node = Box(parent, screen.Size());
    node->SetLocalPosition(Canvas::ScreenToLocal(*parent, screen.Center()));
    return node;
}

// Part frames are dropped: half a second steps 30 times, and less than a sixtieth not at all.
void CanvasScene::Wait(float seconds) {
    constexpr float FramesPerSecond = 60;
    for (int frames = static_cast<int>(seconds * FramesPerSecond); frames > 0; --frames) Loop::Step();
}

void CanvasScene::Press(Vec2 at) {
    InputQueue::PushPointerDown(at);
    Loop::Step();
}

// The first event is already a step past `from` and the last is at `to`: 4 frames give 1/4, 1/2,
// 3/4 and 1 of the way.
void CanvasScene::Move(Vec2 from, Vec2 to, int frames) {
    for (int frame = 1; frame <= frames; ++frame) {
        InputQueue::PushPointerMove(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Loop::Step();
    }
}

void CanvasScene::Release(Vec2 at) {
    InputQueue::PushPointerUp(at);
    Loop::Step();
}

void CanvasScene::Tap(Vec2 at) {
    Press(at);
    Release(at);
}

void CanvasScene::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    Move(from, to, frames);
    Release(to);
}

} // namespace Engine
