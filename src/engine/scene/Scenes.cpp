/*
 * Keeps scene builders by name and at most one pending change. A request only records the name and
 * the earliest frame it may happen in; the change itself runs when the loop calls
 * `AdvanceSceneLoad`, which tears down the old roots before the builder makes new ones.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/scene/Tree.h"

namespace Engine {
namespace {

Dict<std::string, std::function<void()>>& Builders() {
    static Dict<std::string, std::function<void()>> builders;
    return builders;
}

std::string s_current;
Shared<SceneLoad> s_pending;
int s_earliestFrame = 0;

Shared<SceneLoad> Begin(std::string_view name, int earliestFrame) {
    if (!Scenes::Exists(name)) throw Error(Format("there is no scene \"{}\"", name));
    s_pending = MakeShared<SceneLoad>();
    s_pending->name = name;
    s_earliestFrame = earliestFrame;
    return s_pending;
}

void Activate(SceneLoad& load) {
    for (const Ref<Node>& root : Node::Roots())
        if (root && !root->Parent() && !root->IsKeptAcrossScenes()) root->DestroyNow();
    // Destructions still deferred are finished here, before the builder runs.
    Tree::Get().Sweep();
    s_current = load.name;
    Guarded(Builders()[load.name]);
    load.progress = 1;
    load.isDone = true;
    Scenes::OnLoaded()(load.name);
    load.completed();
}

} // namespace

void AdvanceSceneLoad() {
    // A `LoadAsync` in frame 10 sets the earliest frame to 11, so a call in frame 10 returns here.
    if (!s_pending || Time::FrameCount() < s_earliestFrame) return;
    s_pending->progress = SceneLoad::ReadyProgress;
    // Emptied before the activation, so that a load requested by the builder or a listener stays
    // pending.
    if (s_pending->allowActivation) Activate(*std::exchange(s_pending, nullptr));
}

void DropSceneLoad() {
    s_pending = nullptr;
    s_current.clear();
}

void Scenes::Register(std::string name, std::function<void()> build) {
    Builders().Set(name, std::move(build));
}

bool Scenes::Exists(std::string_view name) {
    return Builders().Contains(name);
}

const std::string& Scenes::Current() {
    return s_current;
}

void Scenes::Load(std::string_view name) {
    Begin(name, Time::FrameCount());
}

Shared<SceneLoad> Scenes::LoadAsync(std::string_view name) {
    return Begin(name, Time::FrameCount() + 1);
}

Signal<const std::string&>& Scenes::OnLoaded() {
    static Signal<const std::string&> signal;
    return signal;
}

} // namespace Engine
