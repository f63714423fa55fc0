#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

class BaseEventArgs {
public:
    virtual ~BaseEventArgs() = default;

    virtual int Id() const = 0;
    /// The event as its own class; throws when it is another.
    template <class Event>
    const Event& As() const {
        return dynamic_cast<const Event&>(*this);
    }
};

class GameEventArgs : public BaseEventArgs {
protected:
    /// Ids differ from run to run: never store or send one.
    static int NewEventId();
};

/// Gives an event class its id, and a `Create` that hands its arguments to the class's constructor.
template <class Event>
class GameEvent : public GameEventArgs {
public:
    static inline const int EventId = NewEventId();

    template <class... Args>
    static Shared<Event> Create(Args&&... args) {
        return MakeShared<Event>(std::forward<Args>(args)...);
    }
    int Id() const override { return EventId; }
};

/// Given the sender and the event; a handler may take neither. Only methods and free functions can be unsubscribed.
using EventHandler = Action<Ref<Object>, const GameEventArgs&>;

} // namespace Zandrel
