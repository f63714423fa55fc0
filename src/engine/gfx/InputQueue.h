#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/core/Math.h"

namespace Engine {

/// The keys that edit a text, the usual shortcuts, and N ("next", for testers), which comes when it is released outside
/// text input.
// clang-format off
enum class EKey {
    None, Backspace, Delete, Left, Right, Up, Down, Home, End, Enter, Tab, SelectAll, Copy, Cut, Paste, N
};
// clang-format on

struct InputEvent {
    /// `PointerCancel` ends a press without a click, as when the window loses the pointer.
    enum class EKind { PointerDown, PointerMove, PointerUp, PointerCancel, Wheel, Text, Key, Back };

    EKind kind;
    /// Pointer and wheel: in screen units, y up. The pointer moves only while it is down.
    Vec2 position;
    /// Notches; y is positive when the wheel turns away from the user, x to the right.
    Vec2 wheel;
    /// UTF-8.
    std::string text;
    EKey key = EKey::None;
    bool shift = false;
};

/// Raw input. The window fills it, or a script does; what is pushed becomes the events of the next frame.
namespace InputQueue {

void Push(InputEvent event);
void PushPointerDown(Vec2 position);
void PushPointerMove(Vec2 position);
void PushPointerUp(Vec2 position);
void PushWheel(Vec2 position, Vec2 notches);
void PushText(std::string text);
void PushKey(EKey key, bool shift = false);
void PushBack();

/// This frame's events, in order. Reading does not use them up: anyone may, from `EPhase::Input` on.
const List<InputEvent>& Events();
/// Each is true for the one frame in which it happened.
bool WasBackPressed();
/// Takes this frame's back presses out of its events, for what answers the key itself from `EPhase::Input` before the
/// game's hooks hear it, as a phone's own sheets do; true if there was one.
bool TakeBack();
bool WasPointerPressed();
bool WasPointerReleased();
/// As of the end of this frame's events.
bool IsPointerDown();
Vec2 PointerPosition();

/// The desktop's clipboard; without a window, one of the process's own.
std::string Clipboard();
void SetClipboard(std::string text);

/// A window sends text only between these. `field`, in screen units, is where an input method puts its suggestions.
void StartTextInput(const Rect& field = {});
void StopTextInput();
bool IsTextInputActive();

} // namespace InputQueue
} // namespace Engine
