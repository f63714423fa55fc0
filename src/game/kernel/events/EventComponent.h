#pragma once

#include "game/kernel/SingletonObject.h"
#include "game/kernel/events/GameEventArgs.h"

namespace Zandrel {

class IEventManager;

/// The event hub. Handlers run in the order they subscribed and end with their owner; an event that nobody listens to
/// is dropped. Only `Fire` may be called off the main thread.
///
///     EventComponent::Get()->Subscribe(BookFavoriteEventArgs::EventId, {this, &Shelf::OnFavorite});
///     EventComponent::Get()->Fire(this, BookFavoriteEventArgs::Create(book, true));
///
///     void Shelf::OnFavorite(Ref<Object> sender, const GameEventArgs& args) {
///         const auto& event = args.As<BookFavoriteEventArgs>();
class EventComponent : public PersistentSingleton<EventComponent> {
public:
    EventComponent();
    ~EventComponent() override;

    /// Subscribing a handler again does nothing with `checkRepeat`, and throws without.
    void Subscribe(int id, const EventHandler& handler, bool checkRepeat = true);
    /// Does nothing for a handler that is not subscribed.
    void Unsubscribe(int id, const EventHandler& handler);
    /// For the events that have no handler of their own.
    void SetDefaultHandler(const EventHandler& handler);

    /// Queues the event for the hub's next frame.
    void Fire(const Ref<Object>& sender, const Shared<GameEventArgs>& args);
    void FireNow(const Ref<Object>& sender, const Shared<GameEventArgs>& args);
    /// Drops every subscription and every queued event.
    void ShutDown();

    bool Check(int id, const EventHandler& handler) const;
    /// The handlers of one event; the events that have handlers; the events in the queue.
    int Count(int id) const;
    int EventHandlerCount() const;
    int EventCount() const;

private:
    void OnFrame() override;

    std::unique_ptr<IEventManager> m_EventManager;
};

} // namespace Zandrel
