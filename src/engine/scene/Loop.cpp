/*
 * Runs a frame as a fixed sequence of tree hooks, delayed calls, routines and the work that
 * modules joined to phases. It also records changes to the picture: stamps come from one rising
 * count, so a kept drawing can be compared with whatever was stamped after it. Reset empties the
 * tree and clears the pause, quit and step state, but joined work stays.
 */
#include "engine/scene/Loop.h"

#include "engine/core/Time.h"
#include "engine/core/Workers.h"
#include "engine/scene/Tree.h"

namespace Engine::Loop {
namespace {

/// After a long frame the fixed steps catch up by no more than this many seconds.
constexpr float LongestCatchUp = 1;

float s_unsteppedTime = 0;
uint64_t s_changeCount = 0;
uint64_t s_stampCount = 0, s_unplacedStamp = 0, s_keptStamp = 0;
ChangeWatcher s_changeWatcher = nullptr;
bool s_paused = false;
bool s_quitRequested = false;

std::vector<void (*)()>& WorkOf(EPhase phase) {
    // A local static, since Join may run from static initialisers. Its size relies on Reset being
    // the last phase.
    static std::array<std::vector<void (*)()>, static_cast<int>(EPhase::Reset) + 1> work;
    return work[static_cast<int>(phase)];
}

void Run(EPhase phase) {
    // By index, since a module may join while its phase runs.
    for (size_t i = 0; i < WorkOf(phase).size(); ++i) Guarded(*WorkOf(phase)[i]);
}

void RunFixedSteps(Tree& tree) {
    // A frame of 0.05 s runs two steps and carries about 0.01 s over to the next. A frame of 3 s
    // is cut to 1 s, about 50 steps.
    s_unsteppedTime = std::min(s_unsteppedTime + Time::Delta(), LongestCatchUp);
    for (; s_unsteppedTime >= FixedStep; s_unsteppedTime -= FixedStep) tree.RunHook(Tree::FixedStep);
}

} // namespace

void Step(float seconds) {
    Tree& tree = Tree::Get();
    Time::BeginFrame(seconds);
    // Repeated through the frame, so that components made in between are started before the next
    // hooks or the drawing.
    tree.RunStarts();
    Workers::Pump();
    Run(EPhase::Input);
    tree.RunStarts();
    RunFixedSteps(tree);
    tree.RunHook(Tree::Frame);
    RunDelayedCalls();
    ResumeRoutines(false);
    Run(EPhase::Animate);
    tree.RunStarts();
    tree.RunHook(Tree::LateFrame);
    tree.RunStarts();
    Run(EPhase::Layout);
    Run(EPhase::Draw);
    ResumeRoutines(true);
    tree.Sweep();
    AdvanceSceneLoad();
    Run(EPhase::EndOfFrame);
}

bool Join(EPhase phase, void (*work)()) {
    WorkOf(phase).push_back(work);
    return true;
}

void SetPaused(bool paused) {
    if (std::exchange(s_paused, paused) == paused) return;
    Tree::Get().TellPause(paused);
    if (paused) Run(EPhase::Pause);
}

bool IsPaused() {
    return s_paused;
}

void RequestQuit() {
    s_quitRequested = true;
}

bool IsQuitRequested() {
    return s_quitRequested;
}

void Shutdown() {
    Tree::Get().TellQuit();
    Run(EPhase::Quit);
    Reset();
}

void Reset() {
    // The latest root goes first: a scene's objects still find the persistent ones made before them.
    Tree& tree = Tree::Get();
    // The scene's roots go in the first pass, persistent ones in the second. Each handle is
    // tested, since a hook may already have destroyed that root. Roots that hooks create meanwhile
    // are left to the loop below.
    for (const bool persistent : {false, true}) {
        const List<Ref<Node>> roots = Node::Roots();
        for (auto root = roots.rbegin(); root != roots.rend(); ++root)
            if (*root && (*root)->IsKeptAcrossScenes() == persistent) (*root)->DestroyNow();
    }
    while (!tree.roots.empty()) tree.roots.back()->DestroyNow();
    tree.Sweep();
    ResumeRoutines(true);
    DropDelayedCalls();
    DropSceneLoad();
    Run(EPhase::Reset);
    Time::SetScale(1);
    // The change and stamp counts are not reset, so stamps taken earlier still compare as older.
    s_paused = s_quitRequested = false;
    s_unsteppedTime = 0;
}

void MarkChanged() {
    if (s_changeWatcher) s_changeWatcher(nullptr);
    ++s_changeCount;
    // If a drawing was kept at stamp 40, this gives at least 41, which says that anything in it
    // may differ.
    s_unplacedStamp = ++s_stampCount;
}

uint64_t StampCount() {
    return s_stampCount;
}

uint64_t LastUnplacedChange() {
    return s_unplacedStamp;
}

uint64_t NewStamp() {
    return ++s_stampCount;
}

void MarkStampedChange(const Node* node) {
    if (s_changeWatcher) s_changeWatcher(node);
    // Takes no stamp itself: the caller has to stamp the change, as Node::MarkChanged does.
    ++s_changeCount;
}

void WatchChanges(ChangeWatcher watcher) {
    s_changeWatcher = watcher;
}

uint64_t KeepDrawing() {
    return s_keptStamp = s_stampCount;
}

uint64_t LastKept() {
    return s_keptStamp;
}

uint64_t ChangeCount() {
    return s_changeCount;
}

int NodeCount() {
    return Tree::Get().nodeCount;
}

} // namespace Engine::Loop
