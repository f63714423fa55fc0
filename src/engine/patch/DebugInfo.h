#pragma once

#include <cstdint>
#include <string>

#include "engine/core/List.h"

namespace Engine::Patch {

/// How a value crosses between a script and a method, as the debug information describes its type.
enum class EValueKind {
    Void,
    Bool,
    Signed,
    Unsigned,
    Float,
    Double,
    /// A `std::string`: by value, or behind a reference or pointer.
    String,
    StringView,
    /// A class or record behind a pointer or reference: the script gets a handle.
    Object,
    /// A class or record by value; bound only for fields, never as an argument.
    Record,
    Unbound,
};

struct ValueType {
    EValueKind kind = EValueKind::Unbound;
    /// In bytes, of the value itself (not of a pointer to it).
    int size = 0;
    /// For strings and objects: whether the method gets an address rather than the value.
    bool indirect = false;
    /// The class's entry in the debug information, for objects and records.
    std::uint64_t classId = 0;
    /// Readable, for error texts.
    std::string name;
    /// For a record: returned through memory that the caller provides, and destroyed by this function, or 0 when
    /// that is not known.
    std::uintptr_t destructor = 0;
};

struct MethodSignature {
    /// The running address of the method's entry.
    std::uintptr_t entry = 0;
    /// "Class.Method(parameters)", as scripts may name it.
    std::string fullName;
    bool isStatic = false;
    ValueType result;
    /// Without the object.
    List<ValueType> parameters;
    /// The class the method belongs to, for the object's handle.
    std::uint64_t classId = 0;
};

struct FieldInfo {
    std::string name;
    std::size_t offset = 0;
    ValueType type;
};

/// The running program's symbols and debug information, opened on first use. Not thread-safe: patches are made on the
/// main thread.
namespace DebugInfo {

/// The namespace whose classes scripts may name; "Class.Method" means "<space>::Class::Method".
void SetNamespace(std::string space);

/// Every method that a script may mean by "Class.Method" or "Class.Method(int, float)". The parameter list, when
/// given, must match the one of the method's symbol with spaces removed. Throws `Error` naming what was not found.
List<MethodSignature> FindMethods(const std::string& name);
/// The one method of that name; an overloaded name needs its parameter types. Throws `Error`.
MethodSignature FindMethod(const std::string& name);

/// The data members of the class, its bases' included. Empty for an unknown id.
List<FieldInfo> Fields(std::uint64_t classId);
std::string ClassName(std::uint64_t classId);
/// The class of a `typeid` name, or 0.
std::uint64_t ClassOf(const char* typeName);
/// The offset of `base` within the class, when the class is or derives from the class named so.
std::optional<std::size_t> BaseOffset(std::uint64_t classId, std::string_view base);

/// The entries that the compiler left room for a jump at.
bool HasSlot(std::uintptr_t entry);

struct MethodEntry {
    std::string name;
    std::uintptr_t entry;
    std::string file;
};
/// Every method definition of the namespace's classes in the named source folder. Walks all debug information: slow.
List<MethodEntry> AllMethods(std::string_view sourceFolder);

} // namespace DebugInfo
} // namespace Engine::Patch
