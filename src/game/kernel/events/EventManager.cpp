/*
 * Forwards each call unchanged to an event pool whose mode accepts several handlers per event and
 * events without any, but not the same handler twice.
 */
#include "game/kernel/events/EventManager.h"

namespace Zandrel {

int EventManager::EventHandlerCount() const {
    return m_EventPool.EventHandlerCount();
}

int EventManager::EventCount() const {
    return m_EventPool.EventCount();
}

void EventManager::Drain() {
    // The pool keeps its recursive lock throughout, so handlers can fire from this thread while
    // other threads wait.
    m_EventPool.Drain();
}

void EventManager::Shutdown() {
    m_EventPool.Shutdown();
}

int EventManager::Count(int id) const {
    return m_EventPool.Count(id);
}

bool EventManager::Check(int id, const EventHandler& handler) const {
    return m_EventPool.Check(id, handler);
}

void EventManager::Subscribe(int id, const EventHandler& handler) {
    m_EventPool.Subscribe(id, handler);
}

void EventManager::Unsubscribe(int id, const EventHandler& handler) {
    m_EventPool.Unsubscribe(id, handler);
}

void EventManager::SetDefaultHandler(const EventHandler& handler) {
    m_EventPool.SetDefaultHandler(handler);
}

void EventManager::Fire(const Ref<Object>& sender, const Shared<GameEventArgs>& args) {
    m_EventPool.Fire(sender, args);
}

void EventManager::FireNow(const Ref<Object>& sender, const Shared<GameEventArgs>& args) {
    // Runs the handlers before it returns, ahead of anything queued, and without taking the
    // queue's lock.
    m_EventPool.FireNow(sender, args);
}

} // namespace Zandrel
