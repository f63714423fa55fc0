/*
 * Gives patch scripts delayed calls and frame-stepped routines. The static functions find or
 * create one component in the scene and store the work on it. Its `OnFrame` advances the timers
 * and calls the script functions, and `Bind` publishes the operations to the script environment.
 * Timers are keyed by the identity of the Lua function, so registering, asking and cancelling must
 * be given the same function.
 */
#include "game/hotfix/MethodExeTool.h"

namespace Zandrel {
namespace {

using Patch::ScriptArgs, Patch::ScriptFunction, Patch::ScriptValue;
using Patch::ScriptArg::Function, Patch::ScriptArg::Int, Patch::ScriptArg::Number;

constexpr std::string_view ToolObjectName = "toolObj";

// Takes the function by value, so the coroutine keeps its own copy. A reference would dangle at
// the first resume after `StartCoroutine` has returned.
Routine Steps(ScriptFunction routine) {
    while (routine.Step()) co_await NextFrame();
}

} // namespace

REGISTER_COMPONENT(ToolScript)

void ToolScript::OnFrame() {
    // A call may add or cancel calls, this one too: walk the keys as they were, and look each up again.
    for (const void* key : handlerList.Keys()) {
        InvokeHandler* handler = handlerList.Find(key);
        if (!handler) continue;
        handler->curTime += Time::Delta();
        if (handler->curTime < handler->repeatTime) continue;
        // Subtracting keeps the overshoot: with a period of 0.5 and 0.6 elapsed, 0.1 counts
        // towards the next call.
        handler->curTime -= handler->repeatTime;
        // Copied, and `repeat` lowered, before the call, because the call may remove the entry
        // that `handler` points to.
        const ScriptFunction method = handler->method;
        const bool due = handler->repeat-- > 0;
        if (due && method.IsAlive()) method.Call();
    }
    handlerList.RemoveIf([](const void*, const InvokeHandler& handler) { return handler.repeat < 1; });
}

Ref<ToolScript> MethodExeTool::script() {
    if (!_script) _script = Node::Create(std::string(ToolObjectName))->Add<ToolScript>();
    return _script;
}

void MethodExeTool::Invoke(const ScriptFunction& method, float time, int repeat) {
    script()->handlerList.Set(method.Identity(), {.method = method, .repeatTime = time, .repeat = repeat});
}

bool MethodExeTool::IsInvoke(const ScriptFunction& method) {
    return _script && _script->handlerList.Contains(method.Identity());
}

void MethodExeTool::CancelInvoke(const ScriptFunction& method) {
    if (_script) _script->handlerList.Remove(method.Identity());
}

void MethodExeTool::StartCoroutine(const ScriptFunction& routine) {
    script()->StartRoutine(Steps(routine));
}

void MethodExeTool::Clear() {
    if (!_script) return;
    _script->handlerList.clear();
    _script->StopAllRoutines();
}

void MethodExeTool::Bind() {
    using Patch::Scripts::Bind;
    // A static initialiser runs once, so binding again for a new environment does not add a second
    // listener.
    static const bool listening = (Patch::Scripts::OnClosing().Add([] { Clear(); }), true);
    (void)listening;
    Bind("MethodExeTool", "Invoke", [](const ScriptArgs& args) {
        Invoke(Function(args, 0), float(Number(args, 1)), Int(args, 2));
        return ScriptValue();
    });
    Bind("MethodExeTool", "IsInvoke", [](const ScriptArgs& args) { return ScriptValue(IsInvoke(Function(args, 0))); });
    Bind("MethodExeTool", "CancelInvoke", [](const ScriptArgs& args) {
        CancelInvoke(Function(args, 0));
        return ScriptValue();
    });
    Bind("MethodExeTool", "StartCoroutine", [](const ScriptArgs& args) {
        StartCoroutine(Function(args, 0));
        return ScriptValue();
    });
}

} // namespace Zandrel
