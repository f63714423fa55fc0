/*
 * Gathers input in one list while the game reads another, and swaps them at the first call of a
 * new frame. The pushes and the event and pointer queries go through `Current`, which makes that
 * swap and brings the pointer's state up to date. Clipboard and text input also pass to the window
 * when one is open.
 */
#include "engine/gfx/InputQueue.h"

#include "engine/gfx/device/Window.h"
#include "engine/scene/Loop.h"

namespace Engine::InputQueue {
namespace {

using EKind = InputEvent::EKind;

struct State {
    List<InputEvent> waiting, current;
    int frame = -1;
    bool pointerDown = false;
    Vec2 pointerPosition;
    bool textInput = false;
    std::string clipboard;
} s_state;

/// The first call of a frame begins it, so it does not matter in which order modules have joined the input phase.
State& Current() {
    if (std::exchange(s_state.frame, Time::FrameCount()) == Time::FrameCount()) return s_state;
    s_state.current = std::exchange(s_state.waiting, {});
    for (const InputEvent& event : s_state.current) {
        // Relies on the order of `EKind`, where the pointer kinds come first. A wheel's position
        // is not taken as the pointer's.
        if (event.kind > EKind::PointerCancel) continue;
        s_state.pointerPosition = event.position;
        // A cancel clears the flag as a release does. A press and release within one frame leave
        // it false, though `WasPointerPressed` and `WasPointerReleased` are both true.
        if (event.kind != EKind::PointerMove) s_state.pointerDown = event.kind == EKind::PointerDown;
    }
    return s_state;
}

bool Happened(EKind kind) {
    return Events().Any([&](const InputEvent& event) { return event.kind == kind; });
}

void Forget() {
    // Comes before the clearing so that an open window is told too.
    StopTextInput();
    s_state = {};
}

[[maybe_unused]] const bool s_joined =
    Loop::Join(EPhase::Input, [] { Current(); }) && Loop::Join(EPhase::Reset, Forget);

} // namespace

void Push(InputEvent event) {
    // `Current` first begins the frame if nothing has yet. Otherwise the next read in this same
    // frame would swap the new event in.
    Current().waiting.push_back(std::move(event));
}

void PushPointerDown(Vec2 position) {
    Push({EKind::PointerDown, position});
}

void PushPointerMove(Vec2 position) {
    Push({EKind::PointerMove, position});
}

void PushPointerUp(Vec2 position) {
    Push({EKind::PointerUp, position});
}

void PushWheel(Vec2 position, Vec2 notches) {
    Push({EKind::Wheel, position, notches});
}

void PushText(std::string text) {
    Push({.kind = EKind::Text, .text = std::move(text)});
}

void PushKey(EKey key, bool shift) {
    Push({.kind = EKind::Key, .key = key, .shift = shift});
}

void PushBack() {
    Push({EKind::Back});
}

const List<InputEvent>& Events() {
    return Current().current;
}

bool WasBackPressed() {
    return Happened(EKind::Back);
}

bool TakeBack() {
    // The events leave the shared list, so `WasBackPressed` is false for the rest of the frame.
    return Current().current.RemoveIf([](const InputEvent& event) { return event.kind == EKind::Back; }) > 0;
}

bool WasPointerPressed() {
    return Happened(EKind::PointerDown);
}

bool WasPointerReleased() {
    return Happened(EKind::PointerUp);
}

bool IsPointerDown() {
    return Current().pointerDown;
}

Vec2 PointerPosition() {
    return Current().pointerPosition;
}

std::string Clipboard() {
    return Window::IsOpen() ? Window::Clipboard() : s_state.clipboard;
}

void SetClipboard(std::string text) {
    if (Window::IsOpen()) Window::SetClipboard(text);
    s_state.clipboard = std::move(text);
}

void StartTextInput(const Rect& field) {
    s_state.textInput = true;
    if (Window::IsOpen()) Window::StartTextInput(field);
}

void StopTextInput() {
    s_state.textInput = false;
    if (Window::IsOpen()) Window::StopTextInput();
}

bool IsTextInputActive() {
    return s_state.textInput;
}

} // namespace Engine::InputQueue
