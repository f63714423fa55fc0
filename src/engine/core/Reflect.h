#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Dict.h"
#include "engine/core/Ref.h"
#include "engine/core/Shared.h"

/// Lists a class's fields, once, for JSON, table columns and templates. The fields of a base class that has its own
/// list follow by themselves. A trailing underscore is not part of the name, for names that C++ reserves.
///
/// A field is a bool, an integer, a float, a double, a string, an enumeration, a `Json`, a record, a `Ref`, a type
/// with a `bool ParseValue(std::string_view, T&)` beside it, or a `List`, `Dict`, `Shared` or optional of these.
#define FIELDS(Class, ...)                                                           \
    friend struct ::Engine::Reflect;                                                 \
    template <class Asker, std::enable_if_t<!std::is_same_v<Asker, Class>, int> = 0> \
    friend Class* NearestReflected(const Class*, const Asker*) {                     \
        return nullptr;                                                              \
    }                                                                                \
    template <class Visitor>                                                         \
    void VisitFields(Visitor& fieldVisitor) const {                                  \
        fieldVisitor(#Class, #__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);               \
    }

/// Gives an enumeration its names. It stands after the enumeration, or after the class that holds it.
#define ENUM_NAMES(Enum, ...)                                                 \
    inline const ::Engine::EnumInfo& DescribeEnum(Enum) {                     \
        static const ::Engine::EnumInfo info = [] {                           \
            using enum Enum;                                                  \
            return ::Engine::EnumInfo::Of<Enum>(#__VA_ARGS__, {__VA_ARGS__}); \
        }();                                                                  \
        return info;                                                          \
    }

namespace Engine {

class Json;
struct TypeInfo;

class EnumInfo {
public:
    template <class Enum>
    static EnumInfo Of(std::string_view names, std::initializer_list<Enum> enumerators) {
        List<int64_t> values;
        for (Enum enumerator : enumerators) values.push_back(static_cast<int64_t>(enumerator));
        return EnumInfo(names, std::move(values));
    }

    /// The name, or the number as text when the value has none.
    std::string NameOf(int64_t value) const;
    std::optional<int64_t> ValueOf(std::string_view name, bool ignoreCase = false) const;

    List<std::string_view> names;
    List<int64_t> values;

private:
    EnumInfo(std::string_view names, List<int64_t> values);
};

template <class Enum>
std::string EnumName(Enum value) {
    return DescribeEnum(value).NameOf(static_cast<int64_t>(value));
}
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const auto value = DescribeEnum(Enum()).ValueOf(name, ignoreCase);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}
template <class Enum>
List<Enum> EnumValues() {
    List<Enum> values;
    for (int64_t value : DescribeEnum(Enum()).values) values.push_back(static_cast<Enum>(value));
    return values;
}

/// How to read and write a value of some type through an untyped address. Only the members of its kind are set.
struct Codec {
    enum class EKind { Bool, Integer, Enum, Float, Double, String, Json, Record, Nullable, List, Dict, Handle, Parsed };
    using Visit = void (*)(void* context, const void* key, const void* element);

    EKind kind;
    /// For `Handle`, the type pointed at.
    const std::type_info* type = nullptr;

    // Integer and Enum. `setInteger` refuses what does not fit; `enumInfo` is null without `ENUM_NAMES`.
    int64_t (*getInteger)(const void* value) = nullptr;
    bool (*setInteger)(void* value, int64_t number) = nullptr;
    const EnumInfo& (*enumInfo)() = nullptr;

    // Record. Ask `Fields`: `fields` keeps them once `collect` has made them.
    using Collect = void (*)(TypeInfo& info, const void* record);
    std::atomic<const TypeInfo*>* fields = nullptr;
    Collect collect = nullptr;

    // Nullable, List and Dict. `add` makes an element and gives its address, or null for a key that does not parse;
    // only a Dict reads the key. A List has `add` only when it holds handles; walk it with `Each`.
    const Codec& (*element)() = nullptr;
    const Codec& (*key)() = nullptr;
    void (*clear)(void* container) = nullptr;
    void* (*add)(void* container, std::string_view key) = nullptr;
    void (*each)(const void* container, Visit visit, void* context) = nullptr;

    // List. `reset` replaces the elements by `count` new ones and gives the first one's address; `items` gives it
    // and the count. The elements follow each other `elementSize` bytes apart.
    std::size_t elementSize = 0;
    void* (*reset)(void* list, std::size_t count) = nullptr;
    const void* (*items)(const void* list, std::size_t& count) = nullptr;

    // Handle. `setHandle` refuses an object of another type.
    Object* (*getHandle)(const void* handle) = nullptr;
    bool (*setHandle)(void* handle, Object* target) = nullptr;
    bool mayStayEmpty = false;

    // Parsed
    bool (*parse)(void* value, std::string_view text) = nullptr;

    /// Reads a single value strictly: "true" or "false", a number, an enumerator's name in any case. A nullable one
    /// is filled. False when the text does not fit, and for records, lists, maps and handles.
    bool FromText(void* value, std::string_view text) const;
    /// The text of a bool, number, enumerator or string; empty for the other kinds.
    std::string ToText(const void* value) const;

    /// The fields of a Record. `record` only serves to measure where they lie, the first time.
    const TypeInfo& Fields(const void* record) const;
    /// Calls `visit` with each element of a List, Dict or Nullable, and with its key in a Dict.
    void Each(const void* container, Visit visit, void* context) const;
    /// The address of element `index` of a List that `reset` or `items` gave `first` for.
    void* At(void* first, std::size_t index) const { return static_cast<char*>(first) + index * elementSize; }
};

struct Field {
    std::string_view name;
    std::ptrdiff_t offset;
    const Codec* codec;
    const std::type_info* declaredIn = nullptr;

    /// `record` is the address of the class that the `TypeInfo` was asked for.
    void* In(void* record) const { return static_cast<char*>(record) + offset; }
    const void* In(const void* record) const { return static_cast<const char*>(record) + offset; }
};

struct TypeInfo {
    std::string_view name;
    /// In declaration order, with those of base classes last.
    List<Field> fields;

    /// The first field of that name, or null.
    const Field* Find(std::string_view fieldName) const;

    /// A function rather than the codec itself, so that the compiler need not inline how each codec is made.
    struct Member {
        const void* address;
        const Codec& (*codec)();
    };
    void AddFields(const void* record, const std::type_info& declaredIn, std::string_view className,
                   std::string_view names, std::initializer_list<Member> members);
};

template <class T>
const Codec& CodecOf();

void* NearestReflected(const void*, const void*);

/// The nearest class with `FIELDS` among `T` and its bases that is not `Skipped`; void when there is none.
template <class T, class Skipped = void>
using ReflectedClass =
    std::remove_pointer_t<decltype(NearestReflected(static_cast<const T*>(nullptr), static_cast<Skipped*>(nullptr)))>;

template <class T>
concept Reflected = !std::is_void_v<ReflectedClass<T>>;

struct Reflect {
    struct Collector {
        TypeInfo& info;
        const void* record;
        const std::type_info* declaredIn = nullptr;

        template <class... Members>
        void operator()(const char* className, const char* names, const Members&... members) {
            info.AddFields(record, *declaredIn, className, names, {{&members, &CodecOf<Members>}...});
        }
    };

    template <class Class, class T>
    static void Collect(Collector& collector, const T& record) {
        if constexpr (!std::is_void_v<Class>) {
            collector.declaredIn = &typeid(Class);
            static_cast<const Class&>(record).VisitFields(collector);
            Collect<ReflectedClass<Class, Class>>(collector, record);
        }
    }

    /// Assigns each field that it is shown, one of `from`'s, to the same field of `to`, an object of the same class.
    struct Copier {
        char* to;
        const char* from;

        template <class... Members>
        void operator()(const char*, const char*, const Members&... members) {
            (Assign(members), ...);
        }
        template <class Member>
        void Assign(const Member& member) {
            if constexpr (std::is_copy_assignable_v<Member>)
                *reinterpret_cast<Member*>(to + (reinterpret_cast<const char*>(&member) - from)) = member;
        }
    };

    template <class Class, class T>
    static void Copy(Copier& copier, const T& from) {
        if constexpr (!std::is_void_v<Class>) {
            static_cast<const Class&>(from).VisitFields(copier);
            Copy<ReflectedClass<Class, Class>>(copier, from);
        }
    }
};

/// Assigns the listed fields of `from`, those of its bases too, to `to`; fields that cannot be copied stay as they are.
/// Only the classes that are copied so pay for it in compile time, not every record.
template <class T>
void CopyFields(T& to, const T& from) {
    Reflect::Copier copier{reinterpret_cast<char*>(&to), reinterpret_cast<const char*>(&from)};
    Reflect::Copy<ReflectedClass<T>>(copier, from);
}

/// The fields that `collect` makes, made the first time `slot` is empty and kept for the program's life. Out of line,
/// so that a record costs no more than its `collect`: the lock, the guard and the clean-up are written once, here.
const TypeInfo& FieldsOf(std::atomic<const TypeInfo*>& slot, const void* record, Codec::Collect collect);

namespace Codecs {
template <class T>
inline constinit std::atomic<const TypeInfo*> s_fields{nullptr};

template <class T>
void CollectFields(TypeInfo& info, const void* record) {
    Reflect::Collector collector{info, record};
    Reflect::Collect<ReflectedClass<T>>(collector, *static_cast<const T*>(record));
}
} // namespace Codecs

/// The fields of `T`. The instance only serves to measure where they lie, the first time.
template <class T>
const TypeInfo& TypeOf(const T& instance) {
    return FieldsOf(Codecs::s_fields<T>, &instance, Codecs::CollectFields<T>);
}

} // namespace Engine

#include "engine/core/Codecs.h"
