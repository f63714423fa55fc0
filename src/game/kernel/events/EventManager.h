#pragma once

#include "game/kernel/events/EventPool.h"
#include "game/kernel/events/GameEventArgs.h"

namespace Zandrel {

/// What the hub needs of whatever holds its handlers and its queue. `EventPool` tells what each method does.
class IEventManager {
public:
    virtual ~IEventManager() = default;

    virtual int EventHandlerCount() const = 0;
    virtual int EventCount() const = 0;
    virtual void Drain() = 0;
    virtual void Shutdown() = 0;
    virtual int Count(int id) const = 0;
    virtual bool Check(int id, const EventHandler& handler) const = 0;
    virtual void Subscribe(int id, const EventHandler& handler) = 0;
    virtual void Unsubscribe(int id, const EventHandler& handler) = 0;
    virtual void SetDefaultHandler(const EventHandler& handler) = 0;
    virtual void Fire(const Ref<Object>& sender, const Shared<GameEventArgs>& args) = 0;
    virtual void FireNow(const Ref<Object>& sender, const Shared<GameEventArgs>& args) = 0;
};

/// A pool of game events in which an event may have any number of different handlers.
class EventManager : public IEventManager {
public:
    int EventHandlerCount() const override;
    int EventCount() const override;
    void Drain() override;
    void Shutdown() override;
    int Count(int id) const override;
    bool Check(int id, const EventHandler& handler) const override;
    void Subscribe(int id, const EventHandler& handler) override;
    void Unsubscribe(int id, const EventHandler& handler) override;
    void SetDefaultHandler(const EventHandler& handler) override;
    void Fire(const Ref<Object>& sender, const Shared<GameEventArgs>& args) override;
    void FireNow(const Ref<Object>& sender, const Shared<GameEventArgs>& args) override;

private:
    EventPool<GameEventArgs> m_EventPool{EventPoolMode::AllowNoHandler | EventPoolMode::AllowMultiHandler};
};

} // namespace Zandrel
