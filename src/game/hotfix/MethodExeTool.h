#pragma once

#include "engine/patch/Scripts.h"
#include "game/kernel/Prelude.h"

namespace Zandrel {

/// One timed call of a script: `method` every `repeatTime` seconds of game time, `repeat` more times.
struct InvokeHandler {
    Patch::ScriptFunction method;
    float repeatTime = 1;
    int repeat = 1;
    float curTime = 0;
};

/// The component of the tool object, which ticks the timed calls and runs the scripts' routines. It belongs to the
/// scene it was made in, and its calls end with it.
class ToolScript : public Component {
public:
    /// By the Lua function's identity.
    Dict<const void*, InvokeHandler> handlerList;

private:
    void OnFrame() override;
};

/// Timed calls and routines for patch scripts, run on the tool object "toolObj". The game's own code does not use it.
class MethodExeTool {
public:
    /// The tool object's component, made first when there is none (never made, or gone with its scene).
    static Ref<ToolScript> script();
    /// Calls `method` after `time` seconds, `repeat` times in all, at most once a frame. A second registration of
    /// the same function replaces the first; `repeat` 0 never calls.
    static void Invoke(const Patch::ScriptFunction& method, float time, int repeat);
    static bool IsInvoke(const Patch::ScriptFunction& method);
    /// Nothing for a function that is not registered.
    static void CancelInvoke(const Patch::ScriptFunction& method);
    /// Steps the routine once a frame: it runs as long as each call answers true, so a Lua coroutine made with
    /// `coroutine.wrap` can `coroutine.yield(true)` to wait for the next frame.
    static void StartCoroutine(const Patch::ScriptFunction& routine);
    /// Forgets every timed call and routine: the environment they belong to is closing.
    static void Clear();

    /// Makes the table `MethodExeTool` of the open environment.
    static void Bind();

    static inline Ref<ToolScript> _script;
};

} // namespace Zandrel
