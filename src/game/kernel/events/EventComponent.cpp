/*
 * Puts a forgiving front on the event manager, which does the actual work, and empties its queue
 * once a frame. The checks made here turn a repeated subscription or an unknown handler into a
 * no-op where the pool would throw.
 */
#include "game/kernel/events/EventComponent.h"

#include "game/kernel/events/EventManager.h"

namespace Zandrel {

EventComponent::EventComponent() : m_EventManager(std::make_unique<EventManager>()) {}

// Defined here because the header only forward-declares IEventManager, and deleting it needs the
// full type.
EventComponent::~EventComponent() = default;

void EventComponent::Subscribe(int id, const EventHandler& handler, bool checkRepeat) {
    if (!checkRepeat || !Check(id, handler)) m_EventManager->Subscribe(id, handler);
}

void EventComponent::Unsubscribe(int id, const EventHandler& handler) {
    // An empty handler still throws, from within Check.
    if (Check(id, handler)) m_EventManager->Unsubscribe(id, handler);
}

void EventComponent::SetDefaultHandler(const EventHandler& handler) {
    m_EventManager->SetDefaultHandler(handler);
}

void EventComponent::Fire(const Ref<Object>& sender, const Shared<GameEventArgs>& args) {
    m_EventManager->Fire(sender, args);
}

void EventComponent::FireNow(const Ref<Object>& sender, const Shared<GameEventArgs>& args) {
    m_EventManager->FireNow(sender, args);
}

void EventComponent::ShutDown() {
    m_EventManager->Shutdown();
}

bool EventComponent::Check(int id, const EventHandler& handler) const {
    return m_EventManager->Check(id, handler);
}

int EventComponent::Count(int id) const {
    return m_EventManager->Count(id);
}

int EventComponent::EventHandlerCount() const {
    return m_EventManager->EventHandlerCount();
}

int EventComponent::EventCount() const {
    return m_EventManager->EventCount();
}

void EventComponent::OnFrame() {
    // Events that handlers fire meanwhile go out in this same frame, so handlers that keep firing
    // each other would never let it end.
    m_EventManager->Drain();
}

} // namespace Zandrel
