#pragma once

#include <cstdint>

namespace Engine {

class Node;

/// Where other modules join the loop, in the order of a frame; the last three are not part of one.
enum class EPhase {
    Input,      ///< before the frame hooks
    Animate,    ///< after frame hooks, delayed calls and routines; before the late hooks
    Layout,     ///< after the late hooks
    Draw,       ///< before the end-of-frame waits and the deferred destructions
    EndOfFrame, ///< last of all
    Pause,      ///< after the components have heard of a pause
    Quit,       ///< after the components have heard of the end
    Reset,      ///< after the tree has been emptied: forget everything
};

/// The frame loop. The game's window, the driver and the tests each call `Step` in their own rhythm.
namespace Loop {

constexpr float FixedStep = 0.02f;

/// Runs one frame that stands for this much time.
void Step(float seconds = 1.f / 60);
/// Adds a module's work to a phase, for good. It gives true, so that a static can be initialised with it.
bool Join(EPhase phase, void (*work)());

/// Tells the components that the app went to the background or came back.
void SetPaused(bool paused);
bool IsPaused();

/// Asks whoever steps the loop to stop and call `Shutdown`.
void RequestQuit();
bool IsQuitRequested();
/// Runs the quit hooks, then `Reset`.
void Shutdown();
/// Destroys every node and drops all routines and delayed calls.
void Reset();

/// Notes that the picture may differ from the last one drawn. Nodes do it when they move, come or go.
void MarkChanged();
/// Grows with every `MarkChanged`.
uint64_t ChangeCount();

// What a drawing kept from an earlier frame may still show. Nodes note their changes with `Node::MarkChanged`, which
// stamps them and their ancestors; a change that names no node, by `MarkChanged` above, may touch anything.

/// Grows with every stamp, whether it has the next frame drawn or not.
uint64_t StampCount();
/// The stamp of the last change that named no node.
uint64_t LastUnplacedChange();
/// Takes a new stamp for a change of a node.
uint64_t NewStamp();
/// Has the next frame drawn, for a change already stamped; of this node, when one is named.
void MarkStampedChange(const Node* node = nullptr);

/// For tools that ask what keeps frames coming: told of every change that has a frame drawn, with its node, or with
/// null when it named none, on the stack of the code that made it. One at a time; null stops watching.
using ChangeWatcher = void (*)(const Node* node);
void WatchChanges(ChangeWatcher watcher);
/// Says that a drawing was kept as things stood at this stamp, and gives the stamp. Changes stamped after it are new.
uint64_t KeepDrawing();
uint64_t LastKept();
int NodeCount();

} // namespace Loop
} // namespace Engine
