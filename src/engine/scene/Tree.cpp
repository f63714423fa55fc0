/*
 * Drives component hooks from lists instead of walking the nodes each frame. `Enlist` fills the
 * lists, `RunStarts` and `RunHook` call the hooks and drop stale entries, and `Kill` and `Sweep`
 * end and free what was destroyed. Hooks may change the tree while they run, so the loops work on
 * detached lists or a fixed count.
 */
#include "engine/scene/Tree.h"

namespace Engine {

Tree& Tree::Get() {
    // Never destroyed: components must not be taken apart after the statics they use.
    static Tree& tree = *new Tree;
    return tree;
}

void Tree::Enlist(Component& component) {
    if (!component.m_started) m_unstarted.push_back(&component);
    for (int hook = 0; hook < HookCount; ++hook) {
        // A hook is skipped when the component does not need it, or is already on its list and
        // would be called twice.
        if ((component.m_idleHooks | component.m_listedHooks) & 1 << hook) continue;
        component.m_listedHooks |= 1 << hook;
        m_hooked[hook].push_back(&component);
    }
}

void Tree::RunStarts() {
    // A start hook may activate more components. They land in the emptied list and are started in
    // the next round.
    while (!m_unstarted.empty())
        for (const Ref<Component>& component : std::exchange(m_unstarted, {}))
            if (component && component->m_running && !std::exchange(component->m_started, true))
                Guarded([&] { component->OnStarted(); });
}

void Tree::RunHook(EHook hook) {
    constexpr void (Component::*Methods[])() = {&Component::OnFrame, &Component::OnLateFrame, &Component::OnFixedStep};
    std::vector<Ref<Component>>& components = m_hooked[hook];
    // The count is fixed, so components enlisted by a hook wait for the next run. Indexing
    // survives the vector growing meanwhile.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        Component* component = components[i].Get();
        if (component && component->m_running && component->m_started) Guarded([&] { (component->*Methods[hook])(); });
    }
    std::erase_if(components, [hook](const Ref<Component>& component) {
        if (component && component->m_running && !(component->m_idleHooks & 1 << hook)) return false;
        // Without clearing the bit, `Enlist` would not list the component again on its next
        // activation.
        if (component) component->m_listedHooks &= ~(1 << hook);
        return true;
    });
}

List<Ref<Component>> Tree::ActiveComponents() const {
    List<Ref<Component>> components;
    for (const auto& root : roots)
        if (root->IsActive()) components.Append(root->GetAllInChildren<Component>());
    return components;
}

void Tree::TellPause(bool paused) {
    for (const Ref<Component>& component : ActiveComponents())
        if (component) Guarded([&] { component->OnPause(paused); });
}

void Tree::TellQuit() {
    for (const Ref<Component>& component : ActiveComponents())
        if (component) Guarded([&] { component->OnQuit(); });
}

void Tree::Kill(Node& node) {
    node.m_dying = node.m_doomed = true;
    for (const Ref<Component>& component : node.GetAll<Component>())
        if (component) component->Shutdown();
    // A destruction hook may have moved a child out to save it.
    for (const Ref<Node>& child : node.Children())
        if (child && child->m_parent == &node) Kill(*child);
    for (const auto& component : node.m_components) component->Expire();
    node.Expire();
}

void Tree::Sweep() {
    // Destruction can doom further objects, so this repeats until all three lists are empty.
    while (!doomedNodes.empty() || !doomedComponents.empty() || !graveyard.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {}))
            if (component) component->RemoveComponentNow();
        for (const Ref<Node>& node : std::exchange(doomedNodes, {}))
            if (node) node->DestroyNow();
        // Moved out first, so that destructors run at the end of the round without touching the
        // list they might add to.
        const auto dead = std::exchange(graveyard, {});
    }
}

} // namespace Engine
