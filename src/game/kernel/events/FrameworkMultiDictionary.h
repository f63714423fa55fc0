#pragma once

#include "game/kernel/events/FrameworkLinkedList.h"

namespace Zandrel {

/// Several values to a key. Those of one key are a run of one shared list, closed by a node with an empty value, so
/// they can be walked node by node while others come and go. A key is present exactly while it has a value.
template <class TKey, class TValue>
class FrameworkMultiDictionary {
public:
    using Range = FrameworkLinkedListRange<TValue>;
    using Link = typename Range::Link;

    FrameworkMultiDictionary() = default;
    FrameworkMultiDictionary(const FrameworkMultiDictionary&) = delete;
    FrameworkMultiDictionary& operator=(const FrameworkMultiDictionary&) = delete;

    /// The number of keys.
    int Count() const { return m_Dictionary.Count(); }
    /// An invalid range for a key that is not there.
    Range operator[](const TKey& key) const { return m_Dictionary.Get(key); }
    bool TryGetValue(const TKey& key, Range& range) const { return (range = (*this)[key]).IsValid(); }
    bool Contains(const TKey& key) const { return m_Dictionary.Contains(key); }
    bool Contains(const TKey& key, const TValue& value) const { return (*this)[key].Contains(value); }
    auto begin() const { return m_Dictionary.begin(); }
    auto end() const { return m_Dictionary.end(); }

    void Add(const TKey& key, TValue value) {
        if (const Range* range = m_Dictionary.Find(key)) {
            m_LinkedList.AddBefore(range->Terminal(), std::move(value));
            return;
        }
        const Link first = m_LinkedList.AddLast(std::move(value));
        m_Dictionary.Add(key, Range(first, m_LinkedList.AddLast(TValue())));
    }

    /// Removes the key's first equal value, and tells whether there was one.
    bool Remove(const TKey& key, const TValue& value) {
        const Range range = (*this)[key];
        const Link node = range.Find(value);
        if (node == range.Terminal()) return false;
        Remove(key, node);
        return true;
    }
    /// `node` must be of the key's run.
    void Remove(const TKey& key, Link node) {
        Range& range = m_Dictionary[key];
        if (node == range.First() && std::next(node) == range.Terminal()) {
            RemoveAll(key);
            return;
        }
        if (node == range.First()) range = Range(std::next(node), range.Terminal());
        m_LinkedList.Remove(node);
    }
    bool RemoveAll(const TKey& key) {
        const Range range = (*this)[key];
        if (!m_Dictionary.Remove(key)) return false;
        for (Link node = range.First(); node != range.Terminal();) m_LinkedList.Remove(node++);
        m_LinkedList.Remove(range.Terminal());
        return true;
    }
    void Clear() {
        m_Dictionary.clear();
        m_LinkedList.Clear();
    }

private:
    FrameworkLinkedList<TValue> m_LinkedList;
    Dict<TKey, Range> m_Dictionary;
};

} // namespace Zandrel
