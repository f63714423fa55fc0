#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/List.h"

namespace Engine {

/// The part of `Dict` that does not depend on its types, compiled once.
class DictBase {
public:
    int Count() const { return m_count; }
    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }

protected:
    struct Link {
        std::size_t hash = 0;
        Link* sameBucket = nullptr;
        Link* previous = nullptr;
        Link* next = nullptr;
    };

    Link* Bucket(std::size_t hash) const;
    void Attach(Link* link);
    void Detach(Link* link);
    void Swap(DictBase& other) noexcept;
    [[noreturn]] static void ThrowMissingKey();
    [[noreturn]] static void ThrowRepeatedKey();
    [[noreturn]] static void ThrowChangedDuringWalk();

    Link* m_first = nullptr;
    unsigned m_removals = 0;

private:
    void AddToBucket(Link* link);

    std::vector<Link*> m_buckets;
    Link* m_last = nullptr;
    int m_count = 0;
};

/// A hash map that keeps insertion order, and whose values keep their addresses.
/// `[]` never inserts: it throws for a missing key. Removing an entry during a walk makes the walk throw.
template <class K, class V>
class Dict : public DictBase {
    using Key = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, K>;

public:
    using value_type = std::pair<const K, V>;

    template <class Entry>
    class Walker {
    public:
        Walker(const Dict* dict, Link* link) : m_dict(dict), m_link(link), m_removals(dict->m_removals) {}
        Entry& operator*() const { return *operator->(); }
        Entry* operator->() const {
            if (!m_link) ThrowMissingKey();
            return &static_cast<Item*>(m_link)->entry;
        }
        Walker& operator++() {
            if (m_removals != m_dict->m_removals) ThrowChangedDuringWalk();
            m_link = m_link->next;
            return *this;
        }
        bool operator==(const Walker& other) const { return m_link == other.m_link; }

    private:
        const Dict* m_dict;
        Link* m_link;
        unsigned m_removals;
    };
    using const_iterator = Walker<const value_type>;

    Dict() = default;
    Dict(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) Set(key, value);
    }
    Dict(const Dict& other) : DictBase() {
        for (const auto& [key, value] : other) Set(key, value);
    }
    Dict(Dict&& other) noexcept { Swap(other); }
    Dict& operator=(Dict other) noexcept {
        Swap(other);
        return *this;
    }
    ~Dict() { clear(); }

    /// Null when the key is not there.
    V* Find(const Key& key) { return ValueOf(Lookup(key)); }
    const V* Find(const Key& key) const { return ValueOf(Lookup(key)); }
    bool Contains(const Key& key) const { return Lookup(key); }
    V& operator[](const Key& key) { return Present(key); }
    const V& operator[](const Key& key) const { return Present(key); }
    /// A copy of the value, or the fallback.
    V Get(const Key& key, V fallback = V()) const {
        const V* value = Find(key);
        return value ? *value : fallback;
    }

    V& GetOrAdd(const Key& key) {
        V* value = Find(key);
        return value ? *value : Insert(key, V());
    }
    /// Adds or replaces; a replaced entry keeps its place.
    V& Set(const Key& key, V value) {
        V* old = Find(key);
        return old ? *old = std::move(value) : Insert(key, std::move(value));
    }
    /// Throws when the key is there already.
    V& Add(const Key& key, V value) {
        if (Contains(key)) ThrowRepeatedKey();
        return Insert(key, std::move(value));
    }
    bool TryAdd(const Key& key, V value) { return !Contains(key) && (Insert(key, std::move(value)), true); }
    bool Remove(const Key& key) {
        Item* item = Lookup(key);
        if (item) Erase(item);
        return item != nullptr;
    }
    /// `test` is given each key and value.
    template <class Test>
    void RemoveIf(Test test) {
        for (Link* link = m_first; link;) {
            auto* item = static_cast<Item*>(std::exchange(link, link->next));
            if (test(item->entry.first, item->entry.second)) Erase(item);
        }
    }
    void clear() {
        while (m_first) Erase(static_cast<Item*>(m_first));
    }

    List<K> Keys() const {
        List<K> keys;
        for (const auto& entry : *this) keys.push_back(entry.first);
        return keys;
    }
    List<V> Values() const {
        List<V> values;
        for (const auto& entry : *this) values.push_back(entry.second);
        return values;
    }

    Walker<value_type> begin() { return {this, m_first}; }
    Walker<value_type> end() { return {this, nullptr}; }
    const_iterator begin() const { return {this, m_first}; }
    const_iterator end() const { return {this, nullptr}; }

private:
    struct Item : Link {
        value_type entry;
    };

    static V* ValueOf(Item* item) { return item ? &item->entry.second : nullptr; }
    Item* Lookup(const Key& key) const {
        const std::size_t hash = std::hash<Key>()(key);
        for (Link* link = Bucket(hash); link; link = link->sameBucket)
            if (link->hash == hash && static_cast<Item*>(link)->entry.first == key) return static_cast<Item*>(link);
        return nullptr;
    }
    V& Present(const Key& key) const {
        Item* item = Lookup(key);
        if (!item) ThrowMissingKey();
        return item->entry.second;
    }
    V& Insert(const Key& key, V&& value) {
        auto* item = new Item{{std::hash<Key>()(key)}, {K(key), std::move(value)}};
        Attach(item);
        return item->entry.second;
    }
    void Erase(Item* item) {
        Detach(item);
        delete item;
    }
};

} // namespace Engine
