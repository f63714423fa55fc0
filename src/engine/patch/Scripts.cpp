/*
 * Runs one Lua state at a time and carries values between it and C++. Scripts reach objects and
 * records through userdata handles, whose metamethods find fields in the debug information and
 * hand method calls to `Slots`; bound C++ functions go through `NativeCall`, which uses
 * `State::Read` and `State::Push`. Functions kept by C++ carry a generation number that has to
 * match the open environment. `BorrowScope` objects nest like the calls they guard and end the
 * life of record handles. `Scripts::Open` must come before `Bind` and `Run`, and it closes an
 * earlier environment first.
 */
#include "engine/core/Workers.h"
#include "engine/patch/ScriptState.h"

namespace Engine::Patch {
namespace {

// These names key the metatables in Lua's registry. Creation, attachment and type checks must use
// the same one, or a userdata is not recognised.
constexpr const char* HandleMeta = "Engine.Handle";
constexpr const char* NativeMeta = "Engine.Native";
/// The base whose handles follow the object's life.
constexpr std::string_view ObjectClass = "Object";

// Lives inside memory that Lua allocates: built with placement new and destroyed by
// `HandleCollect`. The metatable is attached after construction, so the collector never runs the
// destructor on raw memory.
struct Handle {
    void* address;
    std::uint64_t classId;
    /// Set for an `Object`.
    Lifeline lifeline;
    /// Set for anything else: false once the call that gave it has returned.
    std::shared_ptr<const bool> borrowed;
    /// For an object that C++ code gave, whose class is looked up only when the script uses more than the handle.
    const char* typeName = nullptr;

    // A set lifeline decides alone. Without one the borrow flag decides, and a null flag counts as
    // gone.
    bool IsAlive() const { return lifeline.IsSet() ? lifeline.IsAlive() : borrowed && *borrowed; }
};

lua_State* s_state = nullptr;
// Raised by each `Scripts::Open`. The first environment has number 1, so a function read there is
// dead once the second opens with number 2.
std::uint64_t s_generation = 0;
// Life flags of the open borrow scopes, innermost last. Handles share ownership of a flag, so they
// can still read it after its scope has been popped.
List<std::shared_ptr<bool>> s_scopes;

// Built on first call, so connecting does not depend on the order of static initialisation. It is
// separate from the Lua state, and its connections are not tied to one environment.
Signal<>& ClosingSignal() {
    static Signal<> signal;
    return signal;
}

void RequireMainThread() {
    if (!Workers::IsMainThread()) throw Error("scripts run on the main thread only");
}

Handle& HandleAt(lua_State* lua, int index) {
    return *static_cast<Handle*>(luaL_checkudata(lua, index, HandleMeta));
}

/// Learns the class of an object that C++ code gave, from the debug information, on first use.
Handle& Described(Handle& handle) {
    // A dead object is left undescribed, because the address below is computed from the live
    // target.
    if (!handle.typeName || !handle.IsAlive()) return handle;
    // Clearing the type name while reading it limits the lookup to one try, even when no class is
    // found.
    const std::uint64_t classId = DebugInfo::ClassOf(std::exchange(handle.typeName, nullptr));
    if (const std::optional<std::size_t> base = DebugInfo::BaseOffset(classId, ObjectClass)) {
        // The lifeline points at the `Object` part, while field offsets count from the start of
        // the whole class. With that part 16 bytes in and a target at 0x1010, the address becomes
        // 0x1000.
        handle.address = reinterpret_cast<char*>(handle.lifeline.Target()) - *base;
        handle.classId = classId;
    }
    return handle;
}

// The result points into `storage`, so the caller must keep that list alive and unchanged while
// using the field. Null means that no field has the name.
const FieldInfo* FindField(std::uint64_t classId, std::string_view name, List<FieldInfo>& storage) {
    storage = DebugInfo::Fields(classId);
    for (const FieldInfo& field : storage)
        if (field.name == name) return &field;
    return nullptr;
}

void PushField(lua_State* lua, char* at, const ValueType& type) {
    if (PushPlainValue(lua, type, at)) return;
    switch (type.kind) {
        case EValueKind::String: {
            const std::string& text = *reinterpret_cast<std::string*>(at);
            return void(lua_pushlstring(lua, text.data(), text.size()));
        }
        // Nothing is copied: the handle points into the containing object, so writes through it
        // change that object. Its life is that of the innermost borrow scope, not of the
        // container, unless the record is itself an `Object`.
        case EValueKind::Record: return State::PushHandle(lua, at, type.classId);
        default: throw Error(Format("a field of type {} cannot be read by a script", type.name));
    }
}

// Checks the range before narrowing. For `std::int8_t`, 127 is stored and 128 throws. The upper
// bound of unsigned types is compared as unsigned, because the maximum of `std::uint64_t` would
// turn into -1 as a `lua_Integer`.
template <class T>
void Store(char* at, lua_Integer value) {
    if (value < lua_Integer(std::numeric_limits<T>::min()) ||
        (std::is_unsigned_v<T> ? std::uint64_t(value) > std::numeric_limits<T>::max()
                               : value > lua_Integer(std::numeric_limits<T>::max())))
        throw Error(Format("{} does not fit the field", value));
    *reinterpret_cast<T*>(at) = T(value);
}

void WriteField(lua_State* lua, char* at, const FieldInfo& field, int index) {
    const ValueType& type = field.type;
    const auto integer = [&] {
        // Tests the number's representation: 3 passes, while 3.0 and the string "3" are refused.
        if (!lua_isinteger(lua, index)) throw Error(Format("field {} takes a whole number", field.name));
        return lua_tointeger(lua, index);
    };
    switch (type.kind) {
        case EValueKind::Bool:
            if (!lua_isboolean(lua, index)) throw Error(Format("field {} takes true or false", field.name));
            *reinterpret_cast<bool*>(at) = lua_toboolean(lua, index);
            return;
        case EValueKind::Signed:
            if (type.size == 1) return Store<std::int8_t>(at, integer());
            if (type.size == 2) return Store<std::int16_t>(at, integer());
            if (type.size == 4) return Store<std::int32_t>(at, integer());
            return Store<std::int64_t>(at, integer());
        case EValueKind::Unsigned:
            // `Store` would refuse a negative value too; testing here lets the error name the
            // field.
            if (integer() < 0) throw Error(Format("field {} takes no negative number", field.name));
            if (type.size == 1) return Store<std::uint8_t>(at, integer());
            if (type.size == 2) return Store<std::uint16_t>(at, integer());
            if (type.size == 4) return Store<std::uint32_t>(at, integer());
            return Store<std::uint64_t>(at, integer());
        case EValueKind::Float:
        case EValueKind::Double:
            // The exact type is tested because Lua's conversions would also accept a string such
            // as "1.5".
            if (lua_type(lua, index) != LUA_TNUMBER) throw Error(Format("field {} takes a number", field.name));
            if (type.kind == EValueKind::Float)
                *reinterpret_cast<float*>(at) = float(lua_tonumber(lua, index));
            else
                *reinterpret_cast<double*>(at) = lua_tonumber(lua, index);
            return;
        case EValueKind::String: {
            // A number is refused here, before `lua_tolstring` could convert it in place on the
            // stack.
            if (lua_type(lua, index) != LUA_TSTRING) throw Error(Format("field {} takes a text", field.name));
            std::size_t length = 0;
            const char* text = lua_tolstring(lua, index, &length);
            // The length is passed along, so zero bytes inside the text survive.
            reinterpret_cast<std::string*>(at)->assign(text, length);
            return;
        }
        default: throw Error(Format("field {} of type {} cannot be written by a script", field.name, type.name));
    }
}

/// `handle.name`: a field's value, or else the class's method of that name, ready to call with `handle:name(...)`.
int HandleIndex(lua_State* lua) {
    return State::Guarded(lua, [&] {
        Handle& handle = HandleAt(lua, 1);
        const std::string name = luaL_checkstring(lua, 2);
        // Asking for `IsAlive` needs no class, so it skips the lookup in the debug information. It
        // is also answered before the check that throws for dead handles.
        if (name != "IsAlive") Described(handle);
        if (name == "IsAlive") {
            lua_pushboolean(lua, handle.IsAlive());
            // The closure holds the answer from the moment of indexing. `handle:IsAlive()` indexes
            // anew each time, but a script that stores `handle.IsAlive` in a variable keeps
            // getting the old answer.
            lua_pushcclosure(
                lua, [](lua_State* l) { return lua_pushvalue(l, lua_upvalueindex(1)), 1; }, 1);
            return 1;
        }
        if (!handle.IsAlive()) throw Error(Format("the {} is gone", DebugInfo::ClassName(handle.classId)));
        List<FieldInfo> fields;
        // Fields come before methods, so a field hides a method of the same name.
        if (const FieldInfo* field = FindField(handle.classId, name, fields)) {
            PushField(lua, static_cast<char*>(handle.address) + field->offset, field->type);
            return 1;
        }
        // Whether the method exists is not checked here: a misspelt name yields a function that
        // raises its error when called. As the name is passed on whole,
        // `handle["Move(int)"](handle, 3)` can pick an overload.
        const std::string method = DebugInfo::ClassName(handle.classId) + "." + name;
        lua_pushstring(lua, method.c_str());
        lua_pushcclosure(
            lua,
            [](lua_State* l) {
                return State::Guarded(l, [&] {
                    // The search runs at each call; the closure keeps just the name.
                    const MethodSignature signature = DebugInfo::FindMethod(lua_tostring(l, lua_upvalueindex(1)));
                    // Arguments start at 1, where the colon syntax puts the handle itself.
                    return Slots::CallFromScript(l, signature, signature.entry, 1);
                });
            },
            1);
        return 1;
    });
}

int HandleNewIndex(lua_State* lua) {
    return State::Guarded(lua, [&] {
        Handle& handle = Described(HandleAt(lua, 1));
        const std::string name = luaL_checkstring(lua, 2);
        if (!handle.IsAlive()) throw Error(Format("the {} is gone", DebugInfo::ClassName(handle.classId)));
        List<FieldInfo> fields;
        const FieldInfo* field = FindField(handle.classId, name, fields);
        // Unlike reading, assignment has no fallback to methods, so assigning to a method's name
        // fails here.
        if (!field) throw Error(Format("{} has no field {}", DebugInfo::ClassName(handle.classId), name));
        WriteField(lua, static_cast<char*>(handle.address) + field->offset, *field, 3);
        return 0;
    });
}

int HandleText(lua_State* lua) {
    const Handle& handle = Described(HandleAt(lua, 1));
    lua_pushfstring(lua, "%s%s", DebugInfo::ClassName(handle.classId).c_str(), handle.IsAlive() ? "" : " (gone)");
    return 1;
}

// Objects compare by lifeline target, since their addresses can differ for the same object: a
// handle not yet described holds the address of the `Object` part, another the start of the class.
// With that part at offset 16 these are 0x1010 and 0x1000, yet both targets are 0x1010.
int HandleEqual(lua_State* lua) {
    const Handle &a = HandleAt(lua, 1), &b = HandleAt(lua, 2);
    lua_pushboolean(lua, a.lifeline.IsSet() && b.lifeline.IsSet() ? a.lifeline.Target() == b.lifeline.Target()
                                                                  : a.address == b.address);
    return 1;
}

int HandleCollect(lua_State* lua) {
    // Destroys without freeing, as the memory belongs to Lua.
    HandleAt(lua, 1).~Handle();
    return 0;
}

int NativeCall(lua_State* lua) {
    return State::Guarded(lua, [&] {
        // The upvalue is the userdata made by `Bind`, which holds a pointer to the function on the
        // heap.
        const NativeFunction& function = **static_cast<NativeFunction**>(lua_touserdata(lua, lua_upvalueindex(1)));
        ScriptArgs args;
        // `Read` leaves the stack height as it found it, so the bound from `lua_gettop` stays
        // right during the loop.
        for (int i = 1; i <= lua_gettop(lua); ++i) args.push_back(State::Read(lua, i));
        State::Push(lua, function(args));
        // There is one result even for a function with nothing to say: an empty value arrives as
        // nil.
        return 1;
    });
}

// Runs when the last closure over the function is collected, at the latest in `lua_close`.
int NativeCollect(lua_State* lua) {
    delete *static_cast<NativeFunction**>(lua_touserdata(lua, 1));
    return 0;
}

// Runs as the message handler, before the stack unwinds, so the failing frames can still be
// listed. Level 1 leaves out this function. An error value that is neither string nor number has
// no text and gets the substitute.
int Traceback(lua_State* lua) {
    const char* message = lua_tostring(lua, 1);
    luaL_traceback(lua, lua, message ? message : "an error without a message", 1);
    return 1;
}

void OpenLibraries(lua_State* lua) {
    // No io, os, package or debug: a patch reaches the machine only through what the game binds.
    const std::pair<const char*, lua_CFunction> libraries[] = {
        {LUA_GNAME, luaopen_base},       {LUA_STRLIBNAME, luaopen_string}, {LUA_TABLIBNAME, luaopen_table},
        {LUA_MATHLIBNAME, luaopen_math}, {LUA_UTF8LIBNAME, luaopen_utf8},  {LUA_COLIBNAME, luaopen_coroutine}};
    for (const auto& [name, open] : libraries) {
        // Sets the global and also leaves the module on the stack, hence the pop.
        luaL_requiref(lua, name, open, 1);
        lua_pop(lua, 1);
    }
    // Must follow the loop above, because `luaopen_base` is what defines these globals.
    for (const char* unsafe : {"dofile", "loadfile", "load", "collectgarbage"}) {
        lua_pushnil(lua);
        lua_setglobal(lua, unsafe);
    }
    luaL_newmetatable(lua, HandleMeta);
    const luaL_Reg handle[] = {{"__index", HandleIndex}, {"__newindex", HandleNewIndex}, {"__tostring", HandleText},
                               {"__eq", HandleEqual},    {"__gc", HandleCollect},        {nullptr, nullptr}};
    luaL_setfuncs(lua, handle, 0);
    lua_pop(lua, 1);
    luaL_newmetatable(lua, NativeMeta);
    lua_pushcfunction(lua, NativeCollect);
    lua_setfield(lua, -2, "__gc");
    lua_pop(lua, 1);
}

} // namespace

lua_State* State::Current() {
    return s_state;
}

std::uint64_t State::Generation() {
    return s_generation;
}

std::optional<std::string> State::ProtectedCall(lua_State* lua, int arguments, int results) {
    // The function lies below its arguments: with a top of 5 and two arguments it is at 3. The
    // handler is inserted there and moves the function up to 4.
    const int function = lua_gettop(lua) - arguments;
    lua_pushcfunction(lua, Traceback);
    lua_insert(lua, function);
    const int status = lua_pcall(lua, arguments, results, function);
    // The handler's index holds on success and on failure, because results or the error land above
    // it.
    lua_remove(lua, function);
    if (status == LUA_OK) return {};
    // Copied before the pop, after which Lua may collect the string.
    std::string message = lua_tostring(lua, -1) ? lua_tostring(lua, -1) : "an error without a message";
    lua_pop(lua, 1);
    return message;
}

void State::Push(lua_State* lua, const ScriptValue& value) {
    struct Pusher {
        lua_State* lua;
        void operator()(std::monostate) const { lua_pushnil(lua); }
        void operator()(bool v) const { lua_pushboolean(lua, v); }
        void operator()(double v) const {
            // Script numbers travel as `double`, so whole values are turned back into integers:
            // 3.0 arrives as 3, and 2.5 stays a float. The limit lies just below 2^53, up to which
            // a double holds every whole number. Infinity and NaN fail the test and are pushed as
            // floats.
            if (v == std::floor(v) && std::abs(v) < 9.0e15)
                lua_pushinteger(lua, lua_Integer(v));
            else
                lua_pushnumber(lua, v);
        }
        void operator()(const std::string& v) const { lua_pushlstring(lua, v.data(), v.size()); }
        void operator()(const Ref<Object>& v) const {
            if (!v) return lua_pushnil(lua);
            // Its class is the most derived one, which the debug information knows by name: looked up when needed.
            auto* handle = static_cast<Handle*>(lua_newuserdatauv(lua, sizeof(Handle), 0));
            new (handle) Handle{v.Get(), 0, Lifeline(v.Get()), nullptr, typeid(*v.Get()).name()};
            luaL_setmetatable(lua, HandleMeta);
        }
        void operator()(const ScriptFunction& v) const {
            const auto& entry = ScriptAccess::EntryOf(v);
            // A reference is just a slot number in one state's registry. In a later environment
            // the same number could name another value, so an outdated function becomes nil.
            if (!entry || entry->generation != s_generation) return lua_pushnil(lua);
            lua_rawgeti(lua, LUA_REGISTRYINDEX, entry->reference);
        }
    };
    std::visit(Pusher{lua}, value);
}

ScriptValue State::Read(lua_State* lua, int index) {
    switch (lua_type(lua, index)) {
        case LUA_TBOOLEAN: return bool(lua_toboolean(lua, index));
        case LUA_TNUMBER: return double(lua_tonumber(lua, index));
        case LUA_TSTRING: {
            std::size_t length = 0;
            const char* text = lua_tolstring(lua, index, &length);
            return std::string(text, length);
        }
        case LUA_TUSERDATA: {
            // Userdata other than handles reads as an empty value.
            if (!luaL_testudata(lua, index, HandleMeta)) return {};
            const Handle& handle = HandleAt(lua, index);
            // A `ScriptValue` can outlive the call, which a borrowed record does not.
            if (!handle.lifeline.IsSet()) throw Error("a record's handle cannot be kept; pass an object");
            // The handle of a destroyed object becomes a null `Ref`, not an error.
            return Ref<Object>(handle.lifeline.IsAlive() ? handle.lifeline.Target() : nullptr);
        }
        case LUA_TFUNCTION: {
            lua_pushvalue(lua, index);
            auto entry = std::make_shared<ScriptFunction::Entry>();
            entry->state = lua;
            entry->generation = s_generation;
            // Reading the same function twice makes two entries with different references but the
            // same identity, which is what allows them to be compared.
            entry->identity = lua_topointer(lua, -1);
            lua_Debug info;
            // `lua_getinfo` with ">" pops the function it describes; this second copy leaves one
            // for `luaL_ref`, which pops the other.
            lua_pushvalue(lua, -1);
            if (lua_getinfo(lua, ">S", &info)) entry->where = Format("{}:{}", info.short_src, info.linedefined);
            // Coroutines share the registry of their main state, so a function read inside a
            // coroutine can later be called on `s_state`.
            entry->reference = luaL_ref(lua, LUA_REGISTRYINDEX);
            return ScriptAccess::Make(std::move(entry));
        }
        default: return {};
    }
}

void State::PushHandle(lua_State* lua, void* address, std::uint64_t classId) {
    // A null address becomes nil, so scripts never hold a handle to nothing.
    if (!address) return lua_pushnil(lua);
    auto* handle = static_cast<Handle*>(lua_newuserdatauv(lua, sizeof(Handle), 0));
    if (const std::optional<std::size_t> base = DebugInfo::BaseOffset(classId, ObjectClass)) {
        auto* object = reinterpret_cast<Object*>(static_cast<char*>(address) + *base);
        new (handle) Handle{address, classId, Lifeline(object), nullptr};
    } else {
        // Outside any borrow scope the flag is null, and the handle is gone from the start.
        new (handle) Handle{address, classId, {}, s_scopes.empty() ? nullptr : s_scopes.back()};
    }
    luaL_setmetatable(lua, HandleMeta);
}

void* State::HandleAddress(lua_State* lua, int index, std::uint64_t classId) {
    if (!luaL_testudata(lua, index, HandleMeta))
        throw Error(Format("argument {} must be a {}", index, DebugInfo::ClassName(classId)));
    const Handle& handle = HandleAt(lua, index);
    if (!handle.IsAlive())
        throw Error(Format("argument {} is a {} that is gone", index, DebugInfo::ClassName(classId)));
    if (handle.classId == classId) return handle.address;
    // A handle of a derived class is accepted where a base is wanted. If the base lies 8 bytes in,
    // a handle at 0x2000 yields 0x2008.
    const std::optional<std::size_t> base = DebugInfo::BaseOffset(handle.classId, DebugInfo::ClassName(classId));
    if (!base)
        throw Error(Format("argument {} is a {}, not a {}", index, DebugInfo::ClassName(handle.classId),
                           DebugInfo::ClassName(classId)));
    return static_cast<char*>(handle.address) + *base;
}

State::BorrowScope::BorrowScope() {
    s_scopes.push_back(std::make_shared<bool>(true));
}

State::BorrowScope::~BorrowScope() {
    *s_scopes.back() = false;
    // Removes the last flag, so scopes must end in the reverse order of their creation, as local
    // variables do.
    s_scopes.pop_back();
}

bool ScriptFunction::IsAlive() const {
    return m_entry && s_state && m_entry->generation == s_generation;
}

const void* ScriptFunction::Identity() const {
    return m_entry ? m_entry->identity : nullptr;
}

// False means that the function did not run or failed; script errors are logged and not thrown.
bool ScriptFunction::Call() const {
    if (!IsAlive() || !Workers::IsMainThread()) return false;
    const State::BorrowScope scope;
    lua_rawgeti(s_state, LUA_REGISTRYINDEX, m_entry->reference);
    if (const std::optional<std::string> error = State::ProtectedCall(s_state, 0, 0)) {
        Log::Error("A script function of {} failed: {}", m_entry->where, *error);
        return false;
    }
    return true;
}

// True asks for another step. A routine that returns nothing counts as finished, since the
// protected call fills the one requested result with nil.
bool ScriptFunction::Step() const {
    if (!IsAlive() || !Workers::IsMainThread()) return false;
    const State::BorrowScope scope;
    lua_rawgeti(s_state, LUA_REGISTRYINDEX, m_entry->reference);
    if (const std::optional<std::string> error = State::ProtectedCall(s_state, 0, 1)) {
        Log::Error("A script routine of {} failed: {}", m_entry->where, *error);
        return false;
    }
    const bool more = lua_toboolean(s_state, -1);
    lua_pop(s_state, 1);
    return more;
}

void Scripts::Open() {
    RequireMainThread();
    Close();
    s_state = luaL_newstate();
    ++s_generation;
    if (!s_state) throw Error("no memory for a script environment");
    OpenLibraries(s_state);
    Slots::OpenTable(s_state);
}

void Scripts::Close() {
    if (!s_state) return;
    // Nothing may call into the state once it is gone: first the methods, then whoever holds functions.
    Slots::Clear();
    // The state is still open while listeners run, so they can drop their functions before it
    // goes.
    ClosingSignal()();
    // `s_state` is already null when `lua_close` starts, so finalizers running inside it see no
    // open environment.
    lua_close(std::exchange(s_state, nullptr));
}

bool Scripts::IsOpen() {
    return s_state;
}

Signal<>& Scripts::OnClosing() {
    return ClosingSignal();
}

void Scripts::Bind(const std::string& table, const std::string& name, NativeFunction function) {
    if (!s_state) throw Error("no script environment is open");
    // An existing table is extended, which lets several calls fill the same one. Any other value
    // under that name is replaced by a new table.
    if (lua_getglobal(s_state, table.c_str()) != LUA_TTABLE) {
        lua_pop(s_state, 1);
        lua_newtable(s_state);
        // `lua_setglobal` pops its value, so a copy is needed to keep the table for the field
        // below.
        lua_pushvalue(s_state, -1);
        lua_setglobal(s_state, table.c_str());
    }
    *static_cast<NativeFunction**>(lua_newuserdatauv(s_state, sizeof(NativeFunction*), 0)) =
        new NativeFunction(std::move(function));
    luaL_setmetatable(s_state, NativeMeta);
    lua_pushcclosure(s_state, NativeCall, 1);
    // Binding the same name again overwrites the earlier function.
    lua_setfield(s_state, -2, name.c_str());
    lua_pop(s_state, 1);
}

std::optional<std::string> Scripts::Run(std::string_view chunk, const std::string& chunkName) {
    RequireMainThread();
    if (!s_state) throw Error("no script environment is open");
    const State::BorrowScope scope;
    std::optional<std::string> error;
    // Mode "t" takes source text and refuses precompiled chunks. A syntax error leaves its message
    // on the stack in place of the function.
    if (luaL_loadbufferx(s_state, chunk.data(), chunk.size(), chunkName.c_str(), "t") != LUA_OK) {
        error = lua_tostring(s_state, -1);
        lua_pop(s_state, 1);
    } else {
        error = State::ProtectedCall(s_state, 0, 0);
    }
    if (error) Log::Error("The script {} failed: {}", chunkName, *error);
    return error;
}

int Scripts::ReplacedCount() {
    return Slots::Count();
}

namespace {

// Positions count from 0 in C++ and from 1 in the messages, as scripts see them.
const ScriptValue& At(const ScriptArgs& args, std::size_t at, std::string_view wanted) {
    if (at >= args.size()) throw Error(Format("argument {} is missing: it must be {}", at + 1, wanted));
    return args[at];
}

template <class T>
const T& As(const ScriptArgs& args, std::size_t at, std::string_view wanted) {
    const T* value = std::get_if<T>(&At(args, at, wanted));
    if (!value) throw Error(Format("argument {} must be {}", at + 1, wanted));
    return *value;
}

} // namespace

double ScriptArg::Number(const ScriptArgs& args, std::size_t at) {
    return As<double>(args, at, "a number");
}

int ScriptArg::Int(const ScriptArgs& args, std::size_t at) {
    const double value = Number(args, at);
    // The range is tested before the cast, which is undefined for values that do not fit: 2.5 and
    // 3e9 both throw. NaN differs from its own floor and is refused as well.
    if (value != std::floor(value) || std::abs(value) > std::numeric_limits<int>::max())
        throw Error(Format("argument {} must be a whole number", at + 1));
    return int(value);
}

std::string ScriptArg::Text(const ScriptArgs& args, std::size_t at) {
    return As<std::string>(args, at, "a text");
}

Ref<Object> ScriptArg::Handle(const ScriptArgs& args, std::size_t at) {
    if (Has(args, at) && std::holds_alternative<std::monostate>(args[at])) return {};
    return As<Ref<Object>>(args, at, "an object");
}

ScriptFunction ScriptArg::Function(const ScriptArgs& args, std::size_t at) {
    return As<ScriptFunction>(args, at, "a function");
}

// A nil counts as absent, so `f(1)` and `f(1, nil)` look the same here.
bool ScriptArg::Has(const ScriptArgs& args, std::size_t at) {
    return at < args.size() && !std::holds_alternative<std::monostate>(args[at]);
}

} // namespace Engine::Patch
