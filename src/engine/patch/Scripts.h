#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/Action.h"
#include "engine/core/List.h"
#include "engine/core/Ref.h"

namespace Engine::Patch {

/// A function of the running script. Copies are the same function; once the environment it came from is closed,
/// calling it does nothing.
class ScriptFunction {
public:
    ScriptFunction() = default;
    bool IsAlive() const;
    /// What tells two functions apart: the same Lua function gives the same key, whoever passed it.
    const void* Identity() const;
    /// In protected mode; an error is logged with the function's place and gives false.
    bool Call() const;
    /// Calls it and answers whether it answered a true value; an error answers false.
    bool Step() const;
    bool operator==(const ScriptFunction& other) const { return Identity() == other.Identity(); }

    struct Entry;

private:
    friend struct ScriptAccess;
    std::shared_ptr<Entry> m_entry;
};

/// What crosses between a script and C++ code that a script may call. An object arrives as a handle that tests
/// false once its target is gone.
using ScriptValue = std::variant<std::monostate, bool, double, std::string, Ref<Object>, ScriptFunction>;
using ScriptArgs = List<ScriptValue>;
/// May throw `Error`: the script gets it as a Lua error with the same text.
using NativeFunction = std::function<ScriptValue(const ScriptArgs&)>;

/// The one Lua environment of the process, for patch scripts. Everything runs on the main thread and in protected
/// mode: a script's error is logged and costs the call it happened in, never the process.
///
/// A script sees the Lua base, string, table, math, utf8 and coroutine libraries; `Patch` (replacing the methods of
/// the game's classes, see docs/patching.md); and the tables that the game binds.
namespace Scripts {

/// A fresh environment. The old one's replacements are taken out and `OnClosing` is told before it goes.
void Open();
void Close();
bool IsOpen();
/// Told before an environment closes, so that whoever keeps script functions can let go of them.
Signal<>& OnClosing();

/// Makes `table.name` a function of the open environment.
void Bind(const std::string& table, const std::string& name, NativeFunction function);

/// Runs a chunk of text. Answers the error's text, already logged, or none.
std::optional<std::string> Run(std::string_view chunk, const std::string& chunkName);

/// The number of methods that the script replaces now.
int ReplacedCount();

} // namespace Scripts

/// Reading arguments in native functions. Each throws `Error` naming the position and the type it wanted.
namespace ScriptArg {
double Number(const ScriptArgs& args, std::size_t at);
int Int(const ScriptArgs& args, std::size_t at);
std::string Text(const ScriptArgs& args, std::size_t at);
Ref<Object> Handle(const ScriptArgs& args, std::size_t at);
ScriptFunction Function(const ScriptArgs& args, std::size_t at);
bool Has(const ScriptArgs& args, std::size_t at);
} // namespace ScriptArg

} // namespace Engine::Patch
