#pragma once

#include "game/kernel/Prelude.h"

/// One-call serialisation, and look-ups that give an empty value instead of throwing.
namespace Zandrel::Extend {

template <class T>
T FromJson(std::string_view text) {
    return Json::Read<T>(text);
}
template <class T>
std::string ToJson(const T& value) {
    return Json::Write(value);
}

template <class K, class V, class Key>
V get(const Dict<K, V>& dict, const Key& key) {
    return dict.Get(key);
}
template <class T>
T get(const List<T>& list, int index) {
    return list.HasIndex(index) ? list[index] : T();
}
template <class K, class V, class Key>
void set(Dict<K, V>& dict, const Key& key, std::type_identity_t<V> value) {
    dict.Set(key, std::move(value));
}

/// True for an empty handle, and for one whose target has been destroyed.
template <class Handle>
bool IsNull(const Handle& handle) {
    return !handle;
}

} // namespace Zandrel::Extend
