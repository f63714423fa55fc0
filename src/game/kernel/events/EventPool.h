#pragma once

#include <deque>
#include <mutex>

#include "game/kernel/events/FrameworkMultiDictionary.h"

namespace Zandrel {

enum class EventPoolMode : uint8_t {
    Default = 0,
    AllowNoHandler = 1,
    AllowMultiHandler = 2,
    AllowDuplicateHandler = 4,
};

constexpr EventPoolMode operator|(EventPoolMode a, EventPoolMode b) {
    return static_cast<EventPoolMode>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}

/// Handlers by event id, and a queue of events. It throws for whatever its mode does not allow. A handler may
/// subscribe, unsubscribe, fire or shut the pool down; one that throws is logged, and the others still run.
template <class T>
class EventPool {
public:
    using Handler = Action<Ref<Object>, const T&>;

    explicit EventPool(EventPoolMode mode) : m_EventPoolMode(mode) {}

    /// The number of events that have handlers.
    int EventHandlerCount() const { return m_EventHandlers.Count(); }
    /// The number of queued events.
    int EventCount() const {
        const std::lock_guard lock(m_lock);
        return static_cast<int>(m_Events.size());
    }
    int Count(int id) const { return m_EventHandlers[id].Count(); }
    bool Check(int id, const Handler& handler) const { return m_EventHandlers.Contains(id, Valid(handler)); }

    void Subscribe(int id, const Handler& handler) {
        RemoveOrphans(id);
        if (Check(id, handler) && Allows(EventPoolMode::AllowMultiHandler) &&
            !Allows(EventPoolMode::AllowDuplicateHandler))
            throw Error(Format("Event '{0}' not allow duplicate handler.", id));
        if (m_EventHandlers.Contains(id) && !Allows(EventPoolMode::AllowMultiHandler))
            throw Error(Format("Event '{0}' not allow multi handler.", id));
        m_EventHandlers.Add(id, handler);
    }
    void Unsubscribe(int id, const Handler& handler) {
        const auto handlers = m_EventHandlers[id];
        const Link node = handlers.Find(Valid(handler));
        if (node == handlers.Terminal()) throw Error(Format("Event '{0}' not exists specified handler.", id));
        Remove(id, node);
    }
    void SetDefaultHandler(Handler handler) { m_DefaultHandler = std::move(handler); }

    /// From any thread.
    void Fire(Ref<Object> sender, Shared<T> args) {
        if (!args) throw Error(InvalidEvent);
        const std::lock_guard lock(m_lock);
        m_Events.push_back({std::move(sender), std::move(args)});
    }
    void FireNow(Ref<Object> sender, Shared<T> args) {
        if (!args) throw Error(InvalidEvent);
        Dispatch(sender, *args);
    }
    /// Dispatches the queue, with what handlers add to it meanwhile. Other threads wait to fire until it is empty.
    void Drain() {
        const std::lock_guard lock(m_lock);
        while (!m_Events.empty()) {
            const Event event = std::move(m_Events.front());
            m_Events.pop_front();
            Dispatch(event.sender, *event.args);
        }
    }

    /// Empties the queue.
    void Clear() {
        const std::lock_guard lock(m_lock);
        m_Events.clear();
    }
    /// Empties the queue, drops every handler and ends the dispatches under way.
    void Shutdown() {
        Clear();
        for (Link& next : m_CachedNodes) next = Link();
        m_EventHandlers.Clear();
        m_DefaultHandler = nullptr;
    }

private:
    using Link = typename FrameworkLinkedList<Handler>::Link;
    struct Event {
        Ref<Object> sender;
        Shared<T> args;
    };

    static constexpr auto InvalidEvent = "Event is invalid.";

    static const Handler& Valid(const Handler& handler) {
        if (!handler) throw Error("Event handler is invalid.");
        return handler;
    }
    bool Allows(EventPoolMode mode) const { return (m_EventPoolMode | mode) == m_EventPoolMode; }
    /// The next handler of the same event, or no node.
    Link After(int id, Link node) const { return ++node == m_EventHandlers[id].Terminal() ? Link() : node; }

    void Remove(int id, Link node) {
        for (Link& next : m_CachedNodes)
            if (next == node) next = After(id, node);
        m_EventHandlers.Remove(id, node);
    }
    /// Removes the handlers whose owners are gone.
    void RemoveOrphans(int id) {
        for (Link next = m_EventHandlers[id].First(); next != Link();) {
            const Link node = std::exchange(next, After(id, next));
            if (!*node) Remove(id, node);
        }
    }

    void Dispatch(const Ref<Object>& sender, const T& args) {
        const int id = args.Id();
        RemoveOrphans(id);
        if (m_EventHandlers.Contains(id))
            CallHandlers(id, sender, args);
        else if (m_DefaultHandler)
            m_DefaultHandler(sender, args);
        else if (!Allows(EventPoolMode::AllowNoHandler))
            throw Error(Format("Event '{0}' not allow no handler.", id));
    }
    void CallHandlers(int id, const Ref<Object>& sender, const T& args) {
        m_CachedNodes.push_back(m_EventHandlers[id].First());
        while (m_CachedNodes.back() != Link()) {
            const Link node = m_CachedNodes.back();
            m_CachedNodes.back() = After(id, node);
            (*node)(sender, args);
        }
        m_CachedNodes.pop_back();
    }

    FrameworkMultiDictionary<int, Handler> m_EventHandlers;
    std::deque<Event> m_Events;
    mutable std::recursive_mutex m_lock;
    /// For each dispatch under way, the innermost last: the handler that is to run next.
    List<Link> m_CachedNodes;
    EventPoolMode m_EventPoolMode;
    Handler m_DefaultHandler;
};

} // namespace Zandrel
