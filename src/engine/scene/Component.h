#pragma once

#include "engine/core/Action.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Delay.h"
#include "engine/scene/Routine.h"

namespace Engine {

class Node;

/// Behaviour attached to a node. An exception in a hook is logged and costs only that call.
/// Constructors must not touch the scene: the node is set, and template fields are filled, before `OnCreated`.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    ~Component() override;

    Ref<Node> GetNode() const;
    /// The node, for hot paths.
    Node& OwnNode() const { return *m_node; }
    /// Shorthands for the node's own flag.
    void SetActive(bool active);
    bool IsActiveSelf() const;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active node: between `OnActivated` and `OnDeactivated`.
    bool IsActiveAndEnabled() const { return m_running; }
    bool WasCreated() const { return m_created; }

    /// Removes this component alone, at the end of the frame or at once. See `Node::Destroy` for the whole node.
    void RemoveComponent();
    void RemoveComponentNow();

    /// Runs the routine up to its first wait. It stops when the node is deactivated or the component destroyed, and
    /// does not start on an inactive node.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Once, inside the call that first makes the component part of an active node. Children hear of it, and of every
    /// activation, before their parents.
    virtual void OnCreated() {}
    /// Whenever it becomes active and enabled, and whenever it stops being so.
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
    /// Once, before its first frame hook and before it is first drawn.
    virtual void OnStarted() {}
    /// Only if `OnCreated` ran. Handles to the component and its node still hold.
    virtual void OnDestroyed() {}
    /// The app went to the background or came back; the app is about to end. Only on active nodes.
    virtual void OnPause(bool paused) {}
    virtual void OnQuit() {}

    /// The node's size or pivot changed.
    virtual void OnRectChanged() {}
    /// A child came, went, moved among its siblings or changed its own active flag.
    virtual void OnChildrenChanged() {}
    /// The node, or one above it, was given another parent.
    virtual void OnParentChanged() {}

private:
    friend class Node;
    friend struct Tree;

    // Private, so that no override can call them: each takes the component off its list the first time it runs.
    virtual void OnFrame();
    virtual void OnLateFrame();
    /// Every `Loop::FixedStep` seconds of game time.
    virtual void OnFixedStep();

    void Refresh();
    void Shutdown();

    Node* m_node = nullptr;
    bool m_enabled = true;
    bool m_created = false;
    bool m_started = false;
    bool m_running = false;
    bool m_destroyed = false;
    bool m_hasRoutines = false;
    /// One bit for each repeating hook: that it is not overridden, and that the component is on its list.
    uint8_t m_idleHooks = 0;
    uint8_t m_listedHooks = 0;
};

} // namespace Engine
