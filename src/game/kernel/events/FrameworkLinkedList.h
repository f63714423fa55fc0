#pragma once

#include <list>

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// A doubly linked list that keeps the nodes it releases and uses them again. `end()` stands for "no node".
template <class T>
class FrameworkLinkedList {
public:
    using Link = typename std::list<T>::iterator;

    int Count() const { return static_cast<int>(m_LinkedList.size()); }
    int CachedNodeCount() const { return static_cast<int>(m_CachedNodes.size()); }
    Link First() { return begin(); }
    Link Last() { return m_LinkedList.empty() ? end() : std::prev(end()); }
    Link begin() { return m_LinkedList.begin(); }
    Link end() { return m_LinkedList.end(); }

    Link AddFirst(T value) { return AddBefore(begin(), std::move(value)); }
    Link AddLast(T value) { return AddBefore(end(), std::move(value)); }
    Link AddAfter(Link node, T value) { return AddBefore(std::next(node), std::move(value)); }
    Link AddBefore(Link node, T value) {
        if (m_CachedNodes.empty()) return m_LinkedList.insert(node, std::move(value));
        m_CachedNodes.front() = std::move(value);
        m_LinkedList.splice(node, m_CachedNodes, m_CachedNodes.begin());
        return std::prev(node);
    }

    void Remove(Link node) {
        *node = T();
        m_CachedNodes.splice(m_CachedNodes.end(), m_LinkedList, node);
    }
    /// Removes the first equal value, and tells whether there was one.
    bool Remove(const T& value) {
        const Link node = Find(value);
        if (node == end()) return false;
        Remove(node);
        return true;
    }
    void RemoveFirst() {
        if (m_LinkedList.empty()) throw Error("First is invalid.");
        Remove(First());
    }
    void RemoveLast() {
        if (m_LinkedList.empty()) throw Error("Last is invalid.");
        Remove(Last());
    }
    void Clear() {
        while (!m_LinkedList.empty()) RemoveFirst();
    }
    void ClearCachedNodes() { m_CachedNodes.clear(); }

    bool Contains(const T& value) { return Find(value) != end(); }
    Link Find(const T& value) { return std::find(begin(), end(), value); }
    Link FindLast(const T& value) {
        const auto match = std::find(m_LinkedList.rbegin(), m_LinkedList.rend(), value);
        return match == m_LinkedList.rend() ? end() : std::prev(match.base());
    }
    /// Overwrites the items of `target` from `index` on; throws when they run out.
    void CopyTo(List<T>& target, int index) const {
        for (const T& value : m_LinkedList) target[index++] = value;
    }

private:
    std::list<T> m_LinkedList;
    /// The oldest comes first.
    std::list<T> m_CachedNodes;
};

/// A run of a list's nodes, from the first up to but not including the terminal one.
template <class T>
class FrameworkLinkedListRange {
public:
    using Link = typename FrameworkLinkedList<T>::Link;

    /// An invalid range, which holds nothing.
    FrameworkLinkedListRange() = default;
    FrameworkLinkedListRange(Link first, Link terminal) : m_First(first), m_Terminal(terminal) {
        if (first == Link() || terminal == Link() || !IsValid()) throw Error("Range is invalid.");
    }

    bool IsValid() const { return m_First != m_Terminal; }
    Link First() const { return m_First; }
    Link Terminal() const { return m_Terminal; }
    int Count() const { return IsValid() ? static_cast<int>(std::distance(m_First, m_Terminal)) : 0; }
    /// The terminal node when the value is not in the run.
    Link Find(const T& value) const { return std::find(m_First, m_Terminal, value); }
    bool Contains(const T& value) const { return Find(value) != m_Terminal; }

    Link begin() const {
        if (!IsValid()) throw Error("Range is invalid.");
        return m_First;
    }
    Link end() const { return m_Terminal; }

private:
    Link m_First{};
    Link m_Terminal{};
};

} // namespace Zandrel
