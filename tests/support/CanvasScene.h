#pragma once

#include "engine/canvas/CanvasKit.h"

namespace Engine {

/// An overlay canvas of 1080 by 1920, and a finger to use it with. It empties the scene when it goes.
class CanvasScene {
public:
    CanvasScene();
    ~CanvasScene();

    /// A node at the centre of its parent.
    static Ref<Node> Box(const Ref<Node>& parent, Vec2 size = {}, std::string name = "box");
    /// A node that covers this part of the screen.
    static Ref<Node> BoxAt(const Ref<Node>& parent, const Rect& screen);

    static void Wait(float seconds);
    /// Each of these takes a frame for each event.
    static void Press(Vec2 at);
    static void Move(Vec2 from, Vec2 to, int frames = 1);
    static void Release(Vec2 at);
    static void Tap(Vec2 at);
    static void Drag(Vec2 from, Vec2 to, int frames = 10);

    Ref<Node> root;
};

} // namespace Engine
