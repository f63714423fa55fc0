/*
 * Drives a component through its hooks. Refresh compares the node's state and the component's
 * flags with what the hooks were last told and runs those that are due; SetEnabled and Shutdown
 * change a flag first, then rely on it. Removal shuts the component down while it is still
 * attached.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Loop.h"
#include "engine/scene/Tree.h"

namespace Engine {

Component::~Component() = default;

Ref<Node> Component::GetNode() const {
    return m_node;
}

void Component::SetActive(bool active) {
    m_node->SetActive(active);
}

bool Component::IsActiveSelf() const {
    return m_node->IsActiveSelf();
}

void Component::SetEnabled(bool enabled) {
    // A component that is not attached yet only stores the flag; Node::Attach refreshes it later.
    if (std::exchange(m_enabled, enabled) == enabled || !m_node) return;
    m_node->MarkChanged();
    Refresh();
}

void Component::RemoveComponent() {
    Tree::Get().doomedComponents.push_back(this);
}

void Component::RemoveComponentNow() {
    if (m_destroyed) return;
    Shutdown();
    Expire();
    auto& siblings = m_node->m_components;
    const int index = siblings.FindIndex([this](const auto& sibling) { return sibling.get() == this; });
    // The graveyard keeps the object alive, so its members can still be used below.
    Tree::Get().graveyard.push_back(std::move(siblings[index]));
    siblings.RemoveAt(index);
    m_node->MarkChanged();
}

void Component::StopAllRoutines() {
    if (std::exchange(m_hasRoutines, false)) StopRoutinesOf(*this);
}

void Component::OnFrame() {
    m_idleHooks |= 1 << Tree::Frame;
}

void Component::OnLateFrame() {
    m_idleHooks |= 1 << Tree::LateFrame;
}

void Component::OnFixedStep() {
    m_idleHooks |= 1 << Tree::FixedStep;
}

void Component::Refresh() {
    if (m_node->IsActive() && !m_destroyed && !std::exchange(m_created, true)) Guarded([this] { OnCreated(); });

    // Asked again, since OnCreated may have deactivated the node or destroyed the component.
    const bool present = m_node->IsActive() && !m_destroyed;
    if (!present) StopAllRoutines();
    if (m_running == (present && m_enabled)) return;
    m_running = !m_running;
    if (m_running) Tree::Get().Enlist(*this);
    Guarded([this] { m_running ? OnActivated() : OnDeactivated(); });
}

void Component::Shutdown() {
    // With the flag set first, Refresh stops the routines and deactivates before OnDestroyed runs.
    if (std::exchange(m_destroyed, true)) return;
    Refresh();
    if (m_created) Guarded([this] { OnDestroyed(); });
}

} // namespace Engine
