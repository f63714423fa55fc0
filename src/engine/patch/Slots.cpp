/*
 * Lets scripts replace and call the program's methods by rewriting the first bytes of their
 * machine code. Replace points a method's entry at a libffi closure, so that calls land in Arrive,
 * which hands the arguments to Lua and writes the answer back as the method's result.
 * CallFromScript goes the other way, from Lua values to a native call. Both rest on the CallShape
 * that Shape builds, whose argument order CallShaped and Arrive must follow. The body starts
 * SlotBytes after the entry, so it can be run while the jump is in place. s_depth limits the
 * nesting of both directions together.
 */
#include <ffi.h>
#include <sys/mman.h>
#include <unistd.h>

#include <deque>

#include "engine/core/Workers.h"
#include "engine/patch/ScriptState.h"

namespace Engine::Patch {
namespace {

/// The room the compiler leaves at a method's entry, and the jump written there: `jmp *0(%rip)` and the address.
constexpr std::size_t SlotBytes = 14;
// The zero displacement counts from the end of the instruction, so the processor reads the address
// from the bytes right behind it: 6 bytes here and 8 of address make the 14 of SlotBytes.
constexpr std::uint8_t JumpOpcode[] = {0xFF, 0x25, 0x00, 0x00, 0x00, 0x00};
/// A script that calls itself through its methods stops here instead of overflowing the stack.
constexpr int MaxDepth = 64;
/// Parameters of a method that a script may call or replace, with the object and a returned text.
constexpr std::size_t MaxArguments = 16;

/// What libffi needs to call or receive a method of this signature.
struct CallShape {
    // The shape's own copy, so that a slot can outlive the signature it was looked up with.
    MethodSignature method;
    // Holds a pointer to the elements of `types`, which must therefore be complete before
    // ffi_prep_cif and keep their place as long as this is used.
    ffi_cif cif;
    List<ffi_type*> types;
    /// The result is a `std::string` that the caller makes room for and passes first.
    bool returnsString = false;
    /// The result is a record returned the same way. A script may call the method, and the record is destroyed at
    /// once; it cannot replace it, as it could not make such a record.
    bool returnsRecord = false;
};

// State of one method that was replaced at least once. Restore leaves the slot here with its
// closure, ready for the next Replace; only Clear removes it.
struct Slot {
    CallShape shape;
    // libffi gives one block two addresses: this one is for writing and freeing it, closureCode is
    // the one to execute and so the target of the jump.
    ffi_closure* closure = nullptr;
    void* closureCode = nullptr;
    // The bytes at the entry before the jump was written, valid while `installed` is true;
    // Uninstall puts them back.
    std::array<std::uint8_t, SlotBytes> saved{};
    // Emptied by Restore. Arrive runs the method's own body whenever this function is not alive.
    ScriptFunction replacement;
    /// The script's way to the method's own body, made at the first call.
    int original = LUA_NOREF;
    bool installed = false;
};

// Describes std::string_view to libffi as a struct of a length and a pointer, which is passed as a
// value and not by address. Shape fills it in before its first use.
ffi_type s_stringView;
ffi_type* s_stringViewFields[] = {&ffi_type_uint64, &ffi_type_pointer, nullptr};
// Keyed by entry address. The closure and the Lua function for the original both keep a raw Slot
// pointer, so each slot is held by a unique_ptr and its address stays the same when the map
// changes.
Dict<std::uintptr_t, std::unique_ptr<Slot>> s_slots;
// Counts the Arrive and CallFromScript calls now running. A replacement that uses Patch.Call on
// its own method takes two levels a round, so its 32nd round reaches 64 and the next arrival runs
// the method's own body.
int s_depth = 0;

// Gives null for a size that no integer type has, which Shape then reports as a type that a script
// cannot use.
ffi_type* Sized(int size, bool isSigned) {
    switch (size) {
        case 1: return isSigned ? &ffi_type_sint8 : &ffi_type_uint8;
        case 2: return isSigned ? &ffi_type_sint16 : &ffi_type_uint16;
        case 4: return isSigned ? &ffi_type_sint32 : &ffi_type_uint32;
        case 8: return isSigned ? &ffi_type_sint64 : &ffi_type_uint64;
        default: return nullptr;
    }
}

/// The libffi type of a parameter, or null when a script cannot give one.
ffi_type* ParameterType(const ValueType& type) {
    switch (type.kind) {
        case EValueKind::Bool: return &ffi_type_uint8;
        case EValueKind::Signed: return Sized(type.size, true);
        case EValueKind::Unsigned: return Sized(type.size, false);
        case EValueKind::Float: return &ffi_type_float;
        case EValueKind::Double: return &ffi_type_double;
        // A string by value is passed by the caller's copy's address, as any class that is not trivially copied.
        case EValueKind::String: return &ffi_type_pointer;
        // Unlike a string, the view itself is the argument, so its 16 bytes go into the call.
        case EValueKind::StringView: return &s_stringView;
        case EValueKind::Object: return &ffi_type_pointer;
        default: return nullptr;
    }
}

// Builds the libffi description of a method and throws `Error` for a signature that a script
// cannot handle. The order is the hidden result address, the object, then the parameters: a member
// method that takes an int and returns a string by value gets pointer, pointer, sint32.
CallShape Shape(const MethodSignature& method) {
    // A function-local static runs its initializer once, so the shared type is set up at the first
    // call. With size and alignment at 0, libffi works both out from the elements.
    static const bool ready = [] {
        s_stringView.size = s_stringView.alignment = 0;
        s_stringView.type = FFI_TYPE_STRUCT;
        s_stringView.elements = s_stringViewFields;
        return true;
    }();
    (void)ready;
    CallShape shape{.method = method};
    ffi_type* result = &ffi_type_void;
    const ValueType& returned = method.result;
    // Such results do not fit the registers' convention: the caller passes the address of raw
    // memory as the first argument, the method constructs the object there and returns the same
    // address. That is why the result type becomes a pointer too.
    if ((returned.kind == EValueKind::String && !returned.indirect) ||
        (returned.kind == EValueKind::Record && returned.destructor)) {
        shape.returnsString = returned.kind == EValueKind::String;
        shape.returnsRecord = !shape.returnsString;
        shape.types.push_back(&ffi_type_pointer);
        result = &ffi_type_pointer;
    } else if (returned.kind != EValueKind::Void) {
        result = returned.kind == EValueKind::StringView || returned.kind == EValueKind::String
                     ? nullptr // a view or reference to a text that the script made would not outlive the call
                     : ParameterType(returned);
        if (!result) throw Error(Format("{} returns a {}, which a script cannot give", method.fullName, returned.name));
    }
    // The object comes after the hidden result address, as the calling convention has it.
    if (!method.isStatic) shape.types.push_back(&ffi_type_pointer);
    for (std::size_t i = 0; i < method.parameters.size(); ++i) {
        ffi_type* type = ParameterType(method.parameters[i]);
        if (!type)
            throw Error(Format("parameter {} of {} is a {}, which a script cannot pass", i + 1, method.fullName,
                               method.parameters[i].name));
        shape.types.push_back(type);
    }
    // Keeps the fixed arrays of ArgumentMemory large enough. The hidden address and the object
    // count as well, so a member method that returns a string can have at most 14 parameters.
    if (shape.types.size() > MaxArguments)
        throw Error(Format("{} has more parameters than a script can pass", method.fullName));
    if (ffi_prep_cif(&shape.cif, FFI_DEFAULT_ABI, unsigned(shape.types.size()), result, shape.types.data()) != FFI_OK)
        throw Error(Format("{} cannot be called from a script", method.fullName));
    return shape;
}

// Values between Lua and the memory of a call

void PushValue(lua_State* lua, const ValueType& type, void* at) {
    // Numbers and booleans are done here; what follows handles the kinds that need a copy or a
    // handle.
    if (PushPlainValue(lua, type, at)) return;
    switch (type.kind) {
        case EValueKind::String: {
            // The argument's memory holds the address of the string and not the string, hence two
            // steps. Lua copies the bytes, so the script's text does not depend on the caller's.
            const std::string& text = **static_cast<std::string**>(at);
            return void(lua_pushlstring(lua, text.data(), text.size()));
        }
        case EValueKind::StringView: {
            const auto& view = *static_cast<std::string_view*>(at);
            return void(lua_pushlstring(lua, view.data(), view.size()));
        }
        case EValueKind::Object: return State::PushHandle(lua, *static_cast<void**>(at), type.classId);
        default: throw Error(Format("a {} cannot reach a script", type.name));
    }
}

/// Storage for the arguments of one call that a script makes, without allocating.
struct ArgumentMemory {
    // Two words each, as a string_view needs 16 bytes; other values use the start of the first
    // word.
    std::array<std::array<std::uint64_t, 2>, MaxArguments> words{};
    std::array<std::string, MaxArguments> texts;
    // What ffi_call takes: for each argument the address of its value. These lead into `words`,
    // and those may lead into `texts`, so the struct must stay in place until the call is over.
    std::array<void*, MaxArguments> pointers{};
    std::size_t wordCount = 0, textCount = 0, pointerCount = 0;

    void* Word() { return words.at(wordCount++).data(); }
    std::string& Text(const char* text, std::size_t length) { return texts.at(textCount++).assign(text, length); }
    void Point(void* at) { pointers.at(pointerCount++) = at; }
};

/// Names an argument in an error; made only when there is one.
struct ArgumentName {
    // Only a reference, so the name must be used up while the signature lives. The index counts
    // from 0 and the text from 1: index 0 reads as "argument 1".
    const MethodSignature& method;
    std::size_t index;
    operator std::string() const { return Format("argument {} of {}", index + 1, method.fullName); }
};

// `Name` is anything that converts to std::string. The conversion stands inside the throw, so a
// good value costs no formatting.
template <class Name>
lua_Integer Whole(lua_State* lua, int index, const Name& what) {
    // Tests how Lua stores the number, so 2.0 and the text "2" are refused although both could be
    // converted.
    if (!lua_isinteger(lua, index)) throw Error(Format("{} must be a whole number", std::string(what)));
    return lua_tointeger(lua, index);
}

template <class T, class Name>
void Put(void* at, lua_Integer value, const Name& what) {
    // For an unsigned type the negative values are ruled out first, which makes the cast to uint64
    // exact. With uint8_t, 255 passes while 256 and -1 throw, so nothing is cut off silently.
    const bool fits = std::is_signed_v<T> ? value >= lua_Integer(std::numeric_limits<T>::min()) &&
                                                value <= lua_Integer(std::numeric_limits<T>::max())
                                          : value >= 0 && std::uint64_t(value) <= std::numeric_limits<T>::max();
    if (!fits) throw Error(Format("{} is {}, out of its range", std::string(what), value));
    *static_cast<T*>(at) = T(value);
}

template <class Name>
void PutInteger(void* at, const ValueType& type, lua_Integer value, const Name& what) {
    const bool isSigned = type.kind == EValueKind::Signed;
    switch (type.size) {
        case 1: return isSigned ? Put<std::int8_t>(at, value, what) : Put<std::uint8_t>(at, value, what);
        case 2: return isSigned ? Put<std::int16_t>(at, value, what) : Put<std::uint16_t>(at, value, what);
        case 4: return isSigned ? Put<std::int32_t>(at, value, what) : Put<std::uint32_t>(at, value, what);
        default: return isSigned ? Put<std::int64_t>(at, value, what) : Put<std::uint64_t>(at, value, what);
    }
}

/// Converts the Lua value at `index` into the memory of a parameter. Throws `Error` on a value of the wrong kind.
template <class Name>
void* ReadArgument(lua_State* lua, int index, const ValueType& type, ArgumentMemory& memory, const Name& what) {
    void* at = memory.Word();
    switch (type.kind) {
        case EValueKind::Bool:
            if (!lua_isboolean(lua, index)) throw Error(Format("{} must be true or false", std::string(what)));
            *static_cast<std::uint8_t*>(at) = lua_toboolean(lua, index);
            return at;
        case EValueKind::Signed:
        case EValueKind::Unsigned: PutInteger(at, type, Whole(lua, index, what), what); return at;
        case EValueKind::Float:
        case EValueKind::Double:
            // The type test refuses a text such as "5", which lua_tonumber would convert.
            if (lua_type(lua, index) != LUA_TNUMBER) throw Error(Format("{} must be a number", std::string(what)));
            if (type.kind == EValueKind::Float)
                *static_cast<float*>(at) = float(lua_tonumber(lua, index));
            else
                *static_cast<double*>(at) = lua_tonumber(lua, index);
            return at;
        case EValueKind::String:
        case EValueKind::StringView: {
            // The type test also keeps lua_tolstring from a number, which it would turn into a
            // text in place on the script's stack.
            if (lua_type(lua, index) != LUA_TSTRING) throw Error(Format("{} must be a text", std::string(what)));
            std::size_t length = 0;
            const char* text = lua_tolstring(lua, index, &length);
            // The method gets this copy. It lives in `memory` until the call has returned, and
            // whatever the method writes into it does not reach the script's text.
            std::string& kept = memory.Text(text, length);
            if (type.kind == EValueKind::StringView)
                new (at) std::string_view(kept);
            else
                *static_cast<void**>(at) = &kept;
            return at;
        }
        case EValueKind::Object: *static_cast<void**>(at) = State::HandleAddress(lua, index, type.classId); return at;
        default: throw Error(Format("{} is a {}, which a script cannot pass", std::string(what), type.name));
    }
}

/// Calls the code with the script's arguments from `first` on, and pushes the result.
int CallShaped(lua_State* lua, const CallShape& shape, std::uintptr_t code, int first) {
    // The pointers must be added in the order of Shape: result address, object, parameters. Any
    // conversion may throw, and all of them come before the native call, so a bad argument means
    // that the method does not run at all.
    const MethodSignature& method = shape.method;
    ArgumentMemory memory;
    alignas(std::string) std::array<char, sizeof(std::string)> text{};
    // The division rounds down and the added unit makes up for it: with units of 32 bytes, a
    // record of 40 gets 40 / 32 + 1 = 2 units, or 64 bytes. The unit type gives the alignment.
    std::vector<std::max_align_t> record(shape.returnsRecord ? method.result.size / sizeof(std::max_align_t) + 1 : 0);
    void* textAddress = shape.returnsRecord ? static_cast<void*>(record.data()) : text.data();
    // ffi_call wants the address of each argument's value, and the value here is itself an
    // address, so the local variable that holds it is passed.
    if (shape.returnsString || shape.returnsRecord) memory.Point(&textAddress);
    int index = first;
    if (!method.isStatic) {
        void** self = static_cast<void**>(memory.Word());
        *self = State::HandleAddress(lua, index++, method.classId);
        memory.Point(self);
    }
    for (std::size_t i = 0; i < method.parameters.size(); ++i, ++index) {
        // Tells a missing argument from a nil, which goes on to ReadArgument. Arguments beyond the
        // last parameter are ignored.
        if (lua_isnone(lua, index))
            throw Error(Format("{} takes {} arguments", method.fullName, method.parameters.size()));
        memory.Point(ReadArgument(lua, index, method.parameters[i], memory, ArgumentName{method, i}));
    }
    std::array<std::uint64_t, 2> result{};
    ffi_call(const_cast<ffi_cif*>(&shape.cif), FFI_FN(code), result.data(), memory.pointers.data());
    if (shape.returnsRecord) {
        // The method constructed the record in `record`, whose vector knows nothing of its type,
        // so it has to be destroyed by hand.
        reinterpret_cast<void (*)(void*)>(method.result.destructor)(textAddress);
        return 0;
    }
    if (shape.returnsString) {
        // `text` was raw memory until the method constructed a string in it. It is copied to Lua
        // and then destroyed explicitly, as the array would not do it.
        auto* made = reinterpret_cast<std::string*>(text.data());
        lua_pushlstring(lua, made->data(), made->size());
        made->~basic_string();
        return 1;
    }
    if (method.result.kind == EValueKind::Void) return 0;
    // libffi widens small results to a whole register, whose low bytes are the value.
    PushValue(lua, method.result, result.data());
    return 1;
}

// The function that a replacement gets as its first argument. The slot comes from the upvalue, and
// the script passes the object and the parameters itself, from index 1.
int CallOriginal(lua_State* lua) {
    return State::Guarded(lua, [&] {
        const Slot& slot = *static_cast<Slot*>(lua_touserdata(lua, lua_upvalueindex(1)));
        return CallShaped(lua, slot.shape, slot.shape.method.entry + SlotBytes, 1);
    });
}

// Hands on the arguments and result memory of the closure untouched. Both sides use the same cif,
// so the hidden result address and the object are already in their places.
void RunOriginal(const Slot& slot, void* result, void** arguments) {
    ffi_call(const_cast<ffi_cif*>(&slot.shape.cif), FFI_FN((slot.shape.method.entry + SlotBytes)), result, arguments);
}

void WriteResultAs(lua_State* lua, const ValueType& type, const std::string& what, void* result, void** arguments,
                   bool returnsString);

/// The common results, without building the texts that an error would need. False to leave it to the full path.
bool WroteNumber(lua_State* lua, const ValueType& type, void* result) {
    switch (type.kind) {
        case EValueKind::Void: return true;
        case EValueKind::Bool:
            if (!lua_isboolean(lua, -1)) return false;
            *static_cast<ffi_arg*>(result) = lua_toboolean(lua, -1) ? 1 : 0;
            return true;
        case EValueKind::Signed:
        case EValueKind::Unsigned: {
            // The size is tested before any shift, since shifting a 64-bit one by 64 bits is
            // undefined; eight-byte results take the full path.
            if (!lua_isinteger(lua, -1) || type.size > 4) return false;
            const lua_Integer value = lua_tointeger(lua, -1);
            const lua_Integer bits = lua_Integer(type.size) * 8;
            // With one byte, `bits` is 8: signed values run from -128 to 127 and unsigned ones
            // from 0 to 255. A value outside gives false, and the full path then throws with the
            // text.
            const bool fits = type.kind == EValueKind::Signed
                                  ? value >= -(lua_Integer(1) << (bits - 1)) && value < (lua_Integer(1) << (bits - 1))
                                  : value >= 0 && value < (lua_Integer(1) << bits);
            if (!fits) return false;
            *static_cast<ffi_arg*>(result) =
                type.kind == EValueKind::Signed ? ffi_arg(ffi_sarg(value)) : ffi_arg(value);
            return true;
        }
        case EValueKind::Float:
            if (lua_type(lua, -1) != LUA_TNUMBER) return false;
            *static_cast<float*>(result) = float(lua_tonumber(lua, -1));
            return true;
        case EValueKind::Double:
            if (lua_type(lua, -1) != LUA_TNUMBER) return false;
            *static_cast<double*>(result) = lua_tonumber(lua, -1);
            return true;
        default: return false;
    }
}

/// Writes the replacement's answer where the caller expects the method's result.
void WriteResult(lua_State* lua, const Slot& slot, void* result, void** arguments) {
    const ValueType& type = slot.shape.method.result;
    if (WroteNumber(lua, type, result)) return;
    const std::string what = "the result of " + slot.shape.method.fullName;
    WriteResultAs(lua, type, what, result, arguments, slot.shape.returnsString);
}

void WriteResultAs(lua_State* lua, const ValueType& type, const std::string& what, void* result, void** arguments,
                   bool returnsString) {
    if (returnsString) {
        if (lua_type(lua, -1) != LUA_TSTRING) throw Error(Format("{} must be a text", what));
        std::size_t length = 0;
        const char* text = lua_tolstring(lua, -1, &length);
        // arguments[0] is the address of the hidden argument, so reading it once gives the
        // caller's raw memory. A string is constructed there, not assigned, and its address is
        // also the method's return value.
        void* room = *static_cast<void**>(arguments[0]);
        new (room) std::string(text, length);
        *static_cast<void**>(result) = room;
        return;
    }
    if (type.kind == EValueKind::Void) return;
    ArgumentMemory memory;
    void* value = ReadArgument(lua, -1, type, memory, what);
    if (type.kind == EValueKind::Signed || type.kind == EValueKind::Bool || type.kind == EValueKind::Unsigned) {
        // libffi expects a small integer result to fill a whole ffi_arg, so it is widened: a
        // one-byte -1 becomes a word with all bits set, while an unsigned 255 leaves the upper
        // bytes zero.
        ffi_arg word = 0;
        if (type.kind == EValueKind::Signed && type.size < 8) {
            std::int64_t extended = type.size == 1   ? *static_cast<std::int8_t*>(value)
                                    : type.size == 2 ? *static_cast<std::int16_t*>(value)
                                                     : *static_cast<std::int32_t*>(value);
            word = ffi_arg(extended);
        } else {
            std::memcpy(&word, value, std::size_t(type.kind == EValueKind::Bool ? 1 : type.size));
        }
        *static_cast<ffi_arg*>(result) = word;
        return;
    }
    // What is left is a float of 4 bytes, or a double or an object's address of 8.
    std::memcpy(result, value, type.kind == EValueKind::Float ? 4 : 8);
}

/// Where every replaced method arrives: asks the script, and runs the method's own body whenever the script cannot
/// answer (another thread, an error, a result of the wrong kind).
void Arrive(ffi_cif*, void* result, void** arguments, void* data) {
    const Slot& slot = *static_cast<Slot*>(data);
    lua_State* lua = State::Current();
    // The thread is tested before s_depth, so other threads never read the counter. At the depth
    // limit the body runs without a log entry, whereas CallFromScript throws.
    if (!lua || !slot.replacement.IsAlive() || !Workers::IsMainThread() || s_depth >= MaxDepth)
        return RunOriginal(slot, result, arguments);
    ++s_depth;
    const int top = lua_gettop(lua);
    std::optional<std::string> error;
    try {
        const State::BorrowScope scope;
        State::Push(lua, slot.replacement);
        // Made once for each slot and kept in the Lua registry, so later calls only fetch it. The
        // reference has a meaning only in the Lua state that made it.
        if (slot.original == LUA_NOREF) {
            lua_pushlightuserdata(lua, const_cast<Slot*>(&slot));
            lua_pushcclosure(lua, CallOriginal, 1);
            const_cast<Slot&>(slot).original = luaL_ref(lua, LUA_REGISTRYINDEX);
        }
        lua_rawgeti(lua, LUA_REGISTRYINDEX, slot.original);
        const MethodSignature& method = slot.shape.method;
        // Skips the hidden result address, which the script does not see. Slots for record results
        // do not exist, as SlotFor refuses them.
        std::size_t at = slot.shape.returnsString ? 1 : 0;
        if (!method.isStatic) State::PushHandle(lua, *static_cast<void**>(arguments[at++]), method.classId);
        for (const ValueType& parameter : method.parameters) PushValue(lua, parameter, arguments[at++]);
        // Everything above the function is an argument. With `top` 3, the function is at 4, the
        // original at 5, the object at 6 and one parameter at 7, which gives 7 - 3 - 1 = 3.
        error = State::ProtectedCall(lua, lua_gettop(lua) - top - 1, 1);
        if (!error) WriteResult(lua, slot, result, arguments);
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    // Removes the result or whatever a failure left half pushed. Stack and depth are restored
    // before the own body runs, so methods called from it can be replaced as usual.
    lua_settop(lua, top);
    --s_depth;
    if (!error) return;
    Log::Error("The replacement of {} failed, so the method ran its own body: {}", slot.shape.method.fullName, *error);
    RunOriginal(slot, result, arguments);
}

void WriteCode(std::uintptr_t entry, const std::uint8_t* bytes) {
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    // Protection works on whole pages, so the range starts at the page of the entry. For entry
    // 0x401ffa and pages of 0x1000, start is 0x401000 and length 4104, which makes mprotect cover
    // the second page that the slot reaches into.
    const std::uintptr_t start = entry & ~(page - 1);
    const std::size_t length = entry + SlotBytes - start;
    // The page stays executable while it is written, as other code on it, possibly this very
    // function, must go on running.
    if (mprotect(reinterpret_cast<void*>(start), length, PROT_READ | PROT_WRITE | PROT_EXEC) != 0)
        throw Error("the program's code cannot be patched here");
    std::memcpy(reinterpret_cast<void*>(entry), bytes, SlotBytes);
    mprotect(reinterpret_cast<void*>(start), length, PROT_READ | PROT_EXEC);
    __builtin___clear_cache(reinterpret_cast<char*>(entry), reinterpret_cast<char*>(entry + SlotBytes));
}

void Install(Slot& slot) {
    const std::uintptr_t entry = slot.shape.method.entry;
    std::array<std::uint8_t, SlotBytes> jump{};
    std::memcpy(jump.data(), JumpOpcode, sizeof(JumpOpcode));
    const auto target = reinterpret_cast<std::uintptr_t>(slot.closureCode);
    std::memcpy(jump.data() + sizeof(JumpOpcode), &target, sizeof(target));
    // The old bytes must be saved before the jump goes in. Installing a slot twice would save the
    // jump itself, so callers test `installed` first.
    std::memcpy(slot.saved.data(), reinterpret_cast<void*>(entry), SlotBytes);
    WriteCode(entry, jump.data());
    // Set only after the write, so that a failed one leaves the slot as not installed.
    slot.installed = true;
}

void Uninstall(Slot& slot) {
    if (slot.installed) WriteCode(slot.shape.method.entry, slot.saved.data());
    slot.installed = false;
}

// Finds the slot of a method or makes it, without touching the method's code. A slot enters the
// map only once it is complete, so after a failure the next try starts anew.
Slot& SlotFor(const MethodSignature& method) {
    if (std::unique_ptr<Slot>* found = s_slots.Find(method.entry)) return **found;
    if (!DebugInfo::HasSlot(method.entry)) throw Error(Format("{} has no patch slot", method.fullName));
    auto slot = std::make_unique<Slot>();
    slot->shape = Shape(method);
    if (slot->shape.returnsRecord)
        throw Error(Format("{} returns a {}, which a script cannot give; Patch.Call can call it", method.fullName,
                           method.result.name));
    slot->closure = static_cast<ffi_closure*>(ffi_closure_alloc(sizeof(ffi_closure), &slot->closureCode));
    // The closure keeps the addresses of the cif and of the slot; the second one comes back to
    // Arrive as `data`.
    if (!slot->closure ||
        ffi_prep_closure_loc(slot->closure, &slot->shape.cif, Arrive, slot.get(), slot->closureCode) != FFI_OK)
        throw Error(Format("{} cannot be replaced: no room for its closure", method.fullName));
    return *s_slots.Add(method.entry, std::move(slot));
}

int Replace(lua_State* lua) {
    return State::Guarded(lua, [&] {
        const std::string name = luaL_checkstring(lua, 1);
        luaL_checktype(lua, 2, LUA_TFUNCTION);
        Slot& slot = SlotFor(DebugInfo::FindMethod(name));
        // Set before the jump is written, so that the first call to arrive finds a function. For a
        // method already replaced this alone swaps the function, and the code stays as it is.
        slot.replacement = std::get<ScriptFunction>(State::Read(lua, 2));
        if (!slot.installed) Install(slot);
        return 0;
    });
}

int Restore(lua_State* lua) {
    return State::Guarded(lua, [&] {
        const MethodSignature method = DebugInfo::FindMethod(luaL_checkstring(lua, 1));
        // A method that was never replaced has no slot, and restoring it does nothing. The object
        // behind the slot stays, so a replacement that restores itself can still finish its call.
        if (std::unique_ptr<Slot>* slot = s_slots.Find(method.entry)) {
            Uninstall(**slot);
            (*slot)->replacement = {};
        }
        return 0;
    });
}

/// `Patch.Call(name, [object,] ...)`: calls a method as the game would, replaced or not.
int Call(lua_State* lua) {
    return State::Guarded(lua, [&] {
        const MethodSignature method = DebugInfo::FindMethod(luaL_checkstring(lua, 1));
        // Index 2, as the name is at 1. Calling the entry and not the body behind it takes the
        // jump when there is one.
        return Slots::CallFromScript(lua, method, method.entry, 2);
    });
}

int IsReplaced(lua_State* lua) {
    return State::Guarded(lua, [&] {
        const MethodSignature method = DebugInfo::FindMethod(luaL_checkstring(lua, 1));
        const std::unique_ptr<Slot>* slot = s_slots.Find(method.entry);
        // No slot and a slot whose jump was taken out both answer false.
        lua_pushboolean(lua, slot && (*slot)->installed);
        return 1;
    });
}

} // namespace

void Slots::OpenTable(lua_State* lua) {
    const luaL_Reg functions[] = {
        {"Replace", Replace}, {"Restore", Restore}, {"Call", Call}, {"IsReplaced", IsReplaced}, {nullptr, nullptr}};
    luaL_newlib(lua, functions);
    lua_setglobal(lua, "Patch");
}

// The jump must go before the closure is freed, or the method would lead into freed memory. Arrive
// uses its slot again after the script returns, so this must not run from inside a replacement.
void Slots::Clear() {
    for (auto& [entry, slot] : s_slots) {
        Uninstall(*slot);
        ffi_closure_free(slot->closure);
    }
    s_slots.clear();
}

int Slots::Count() {
    int count = 0;
    // Adds 1 for each slot with its jump in place; restored slots stay in the map and add 0.
    for (const auto& [entry, slot] : s_slots) count += slot->installed;
    return count;
}

int Slots::CallFromScript(lua_State* lua, const MethodSignature& method, std::uintptr_t code, int first) {
    if (!DebugInfo::HasSlot(method.entry)) throw Error(Format("{} cannot be called from a script", method.fullName));
    if (s_depth >= MaxDepth) throw Error(Format("{} is called too deeply", method.fullName));
    // Built anew for each call and without a slot, so methods that were never replaced, or return
    // a record, can be called too. It may throw, so it comes before the depth is raised.
    const CallShape shape = Shape(method);
    ++s_depth;
    const State::BorrowScope scope;
    // Lowers the depth again on every way out, including an `Error` from a bad argument.
    struct Leave {
        ~Leave() { --s_depth; }
    } leave;
    return CallShaped(lua, shape, code, first);
}

// Pushes one value for a number or boolean, or pushes nothing and answers false so that the caller
// handles the kind itself. Only `type.size` bytes are read, so it serves for arguments as well as
// for results widened to a register.
bool PushPlainValue(lua_State* lua, const ValueType& type, const void* at) {
    switch (type.kind) {
        case EValueKind::Bool: lua_pushboolean(lua, *static_cast<const std::uint8_t*>(at) != 0); return true;
        case EValueKind::Signed:
            if (type.size == 1)
                lua_pushinteger(lua, *static_cast<const std::int8_t*>(at));
            else if (type.size == 2)
                lua_pushinteger(lua, *static_cast<const std::int16_t*>(at));
            else if (type.size == 4)
                lua_pushinteger(lua, *static_cast<const std::int32_t*>(at));
            else
                lua_pushinteger(lua, *static_cast<const std::int64_t*>(at));
            return true;
        // Lua integers are signed with 64 bits, so the smaller types keep their value, while an
        // eight-byte one keeps its bits and reads as negative from 2^63 on.
        case EValueKind::Unsigned:
            if (type.size == 1)
                lua_pushinteger(lua, *static_cast<const std::uint8_t*>(at));
            else if (type.size == 2)
                lua_pushinteger(lua, *static_cast<const std::uint16_t*>(at));
            else if (type.size == 4)
                lua_pushinteger(lua, *static_cast<const std::uint32_t*>(at));
            else
                lua_pushinteger(lua, lua_Integer(*static_cast<const std::uint64_t*>(at)));
            return true;
        case EValueKind::Float: lua_pushnumber(lua, *static_cast<const float*>(at)); return true;
        case EValueKind::Double: lua_pushnumber(lua, *static_cast<const double*>(at)); return true;
        default: return false;
    }
}

} // namespace Engine::Patch
