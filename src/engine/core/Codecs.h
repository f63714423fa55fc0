#pragma once

// How each kind of type gets its `Codec`. Include Reflect.h instead of this file.

namespace Engine {
namespace Codecs {

template <class T>
T& As(void* value) {
    return *static_cast<T*>(value);
}
template <class T>
const T& As(const void* value) {
    return *static_cast<const T*>(value);
}

template <class T>
constexpr void FillInteger(Codec& codec) {
    using Number = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
    codec.kind = std::is_enum_v<T> ? Codec::EKind::Enum : Codec::EKind::Integer;
    codec.getInteger = [](const void* value) { return static_cast<int64_t>(As<T>(value)); };
    codec.setInteger = [](void* value, int64_t number) {
        if (!std::in_range<Number>(number)) return false;
        As<T>(value) = static_cast<T>(number);
        return true;
    };
    if constexpr (requires { DescribeEnum(T()); })
        codec.enumInfo = []() -> const EnumInfo& { return DescribeEnum(T()); };
}

template <class T>
constexpr void Fill(Codec& codec, T*) {
    if constexpr (std::is_same_v<T, bool>) {
        codec.kind = Codec::EKind::Bool;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        FillInteger<T>(codec);
    } else if constexpr (std::is_floating_point_v<T>) {
        codec.kind = std::is_same_v<T, float> ? Codec::EKind::Float : Codec::EKind::Double;
    } else if constexpr (std::is_same_v<T, std::string>) {
        codec.kind = Codec::EKind::String;
    } else if constexpr (std::is_same_v<T, Json>) {
        codec.kind = Codec::EKind::Json;
    } else if constexpr (requires(T & value) { ParseValue(std::string_view(), value); }) {
        codec.kind = Codec::EKind::Parsed;
        codec.parse = [](void* value, std::string_view text) -> bool { return ParseValue(text, As<T>(value)); };
    } else {
        static_assert(Reflected<T>, "a field of this type needs FIELDS or a ParseValue");
        codec.kind = Codec::EKind::Record;
        codec.fields = &s_fields<T>;
        codec.collect = CollectFields<T>;
    }
}

template <class Holder, class T>
constexpr void FillNullable(Codec& codec) {
    codec.kind = Codec::EKind::Nullable;
    codec.element = CodecOf<T>;
    codec.clear = [](void* holder) { As<Holder>(holder) = Holder(); };
    codec.each = [](const void* holder, Codec::Visit visit, void* context) {
        if (As<Holder>(holder)) visit(context, nullptr, &*As<Holder>(holder));
    };
}

template <class T>
constexpr void Fill(Codec& codec, std::optional<T>*) {
    FillNullable<std::optional<T>, T>(codec);
    codec.add = [](void* holder, std::string_view) -> void* { return &As<std::optional<T>>(holder).emplace(); };
}

/// A `Shared<T>` with a `ParseValue` of its own is an asset that is named in text, not a nested record.
template <class T>
constexpr void Fill(Codec& codec, Shared<T>*) {
    if constexpr (requires(Shared<T> & value) { ParseValue(std::string_view(), value); }) {
        codec.kind = Codec::EKind::Parsed;
        codec.parse = [](void* value, std::string_view text) -> bool { return ParseValue(text, As<Shared<T>>(value)); };
    } else {
        FillNullable<Shared<T>, T>(codec);
        codec.add = [](void* holder, std::string_view) -> void* {
            return (As<Shared<T>>(holder) = MakeShared<T>()).Get();
        };
    }
}

template <class T>
constexpr bool IsHandle = false;
template <class T>
constexpr bool IsHandle<Ref<T>> = true;
template <class T>
constexpr bool IsHandle<OptionalRef<T>> = true;

/// What a list's codec makes for its type is kept to the least, as it is made for the list of every record: a loop
/// over elements is written once, in Reflect.cpp, and growing one element at a time, which costs the compiler more
/// than all else here, is only there for the lists of handles that templates fill one by one.
template <class T>
constexpr void Fill(Codec& codec, List<T>*) {
    static_assert(!std::is_same_v<T, bool>, "the elements of a list of bool have no address");
    codec.kind = Codec::EKind::List;
    codec.element = CodecOf<T>;
    codec.elementSize = sizeof(T);
    codec.reset = [](void* list, std::size_t count) -> void* {
        List<T>(count).swap(As<List<T>>(list));
        return As<List<T>>(list).data();
    };
    codec.items = [](const void* list, std::size_t& count) -> const void* {
        count = As<List<T>>(list).size();
        return As<List<T>>(list).data();
    };
    if constexpr (IsHandle<T>)
        codec.add = [](void* list, std::string_view) -> void* { return &As<List<T>>(list).emplace_back(); };
}

template <class K, class V>
constexpr void Fill(Codec& codec, Dict<K, V>*) {
    codec.kind = Codec::EKind::Dict;
    codec.element = CodecOf<V>;
    codec.key = CodecOf<K>;
    codec.clear = [](void* dict) { As<Dict<K, V>>(dict).clear(); };
    codec.add = [](void* dict, std::string_view text) -> void* {
        K key{};
        return CodecOf<K>().FromText(&key, text) ? &As<Dict<K, V>>(dict).Set(key, V()) : nullptr;
    };
    codec.each = [](const void* dict, Codec::Visit visit, void* context) {
        for (const auto& entry : As<Dict<K, V>>(dict)) visit(context, &entry.first, &entry.second);
    };
}

template <class T>
constexpr void Fill(Codec& codec, Ref<T>*) {
    codec.kind = Codec::EKind::Handle;
    codec.type = &typeid(T);
    codec.getHandle = [](const void* handle) -> Object* { return As<Ref<T>>(handle).Get(); };
    codec.setHandle = [](void* handle, Object* target) {
        T* typed = dynamic_cast<T*>(target);
        if (typed || !target) As<Ref<T>>(handle) = typed;
        return typed || !target;
    };
}

template <class T>
constexpr void Fill(Codec& codec, OptionalRef<T>*) {
    Fill(codec, static_cast<Ref<T>*>(nullptr));
    codec.mayStayEmpty = true;
}

template <class T>
constexpr Codec Make() {
    Codec codec{};
    codec.type = &typeid(T);
    Fill(codec, static_cast<T*>(nullptr));
    return codec;
}

} // namespace Codecs

namespace Codecs {
/// Made by the compiler: no code runs to make a codec, and none guards it.
template <class T>
inline constexpr Codec s_codec = Make<T>();
} // namespace Codecs

template <class T>
const Codec& CodecOf() {
    return Codecs::s_codec<T>;
}

} // namespace Engine
