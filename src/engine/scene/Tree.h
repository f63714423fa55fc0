#pragma once

// Private to the scene module.

#include "engine/scene/Node.h"

namespace Engine {

/// The roots, and the lists from which the loop calls the hooks.
struct Tree {
    enum EHook { Frame, LateFrame, FixedStep, HookCount };

    static Tree& Get();

    /// Puts a component that has just been activated on the lists.
    void Enlist(Component& component);
    void RunStarts();
    void RunHook(EHook hook);
    void TellPause(bool paused);
    void TellQuit();

    /// Runs the destruction hooks of a subtree and ends its handles.
    static void Kill(Node& node);
    /// Carries out the deferred destructions, then frees what was destroyed. No hook may be running.
    void Sweep();

    List<std::unique_ptr<Node>> roots;
    List<Ref<Node>> doomedNodes;
    List<Ref<Component>> doomedComponents;
    List<std::unique_ptr<Object>> graveyard;
    int nodeCount = 0;

private:
    List<Ref<Component>> ActiveComponents() const;

    List<Ref<Component>> m_unstarted;
    std::array<std::vector<Ref<Component>>, HookCount> m_hooked;
};

void ResumeRoutines(bool atEndOfFrame);
void StopRoutinesOf(const Component& owner);
void RunDelayedCalls();
void DropDelayedCalls();
void AdvanceSceneLoad();
void DropSceneLoad();

} // namespace Engine
