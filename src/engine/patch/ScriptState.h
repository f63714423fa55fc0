#pragma once

// Shared by the files of this folder only: it brings in Lua.

#include <lua.hpp>

#include "engine/patch/DebugInfo.h"
#include "engine/patch/Scripts.h"

namespace Engine::Patch {

struct ScriptFunction::Entry {
    lua_State* state;
    int reference;
    std::uint64_t generation;
    const void* identity;
    std::string where;
};

struct ScriptAccess {
    static ScriptFunction Make(std::shared_ptr<ScriptFunction::Entry> entry) {
        ScriptFunction function;
        function.m_entry = std::move(entry);
        return function;
    }
    static const std::shared_ptr<ScriptFunction::Entry>& EntryOf(const ScriptFunction& f) { return f.m_entry; }
};

/// Pushes a truth value or a number that lies at `at` as `type` says; false, pushing nothing, for any other kind.
bool PushPlainValue(lua_State* lua, const ValueType& type, const void* at);

namespace State {

/// The open environment's state, or null.
lua_State* Current();
/// Changes with each environment.
std::uint64_t Generation();

/// Runs `body` and turns a C++ exception into a Lua error, once the exception's frames are gone.
template <class F>
int Guarded(lua_State* lua, F body) {
    std::string failure;
    try {
        return body();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    return luaL_error(lua, "%s", failure.c_str());
}

/// Calls what is on the stack in protected mode, with a traceback on error. Answers the error's text or none.
std::optional<std::string> ProtectedCall(lua_State* lua, int arguments, int results);

void Push(lua_State* lua, const ScriptValue& value);
ScriptValue Read(lua_State* lua, int index);

/// Objects of the game are reached through handles. A handle to an `Object` lives as long as it does; any other
/// lives as long as the call that gave it, so a script cannot keep an address past its validity.
void PushHandle(lua_State* lua, void* address, std::uint64_t classId);
/// The address behind the handle at `index`, as a `classId` (adjusted for a base). Throws `Error`.
void* HandleAddress(lua_State* lua, int index, std::uint64_t classId);

/// While one lives, handles to plain records may be given out; they die with it.
class BorrowScope {
public:
    BorrowScope();
    ~BorrowScope();
    BorrowScope(const BorrowScope&) = delete;
    BorrowScope& operator=(const BorrowScope&) = delete;
};

} // namespace State

/// The `Patch` table and the slots behind it.
namespace Slots {
void OpenTable(lua_State* lua);
/// Puts every method back as it was.
void Clear();
int Count();
/// Pushes the result of calling the method at `entry` with the Lua values from `first` on; answers 0 or 1.
int CallFromScript(lua_State* lua, const MethodSignature& method, std::uintptr_t code, int first);
} // namespace Slots

} // namespace Engine::Patch
