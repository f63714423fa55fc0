/*
 * Tests how events reach their handlers, at once or through the queue, and then an observed value
 * and the containers. Listeners write their letters into one shared trace, so an expected string
 * such as "ac" tells both who was called and in what order. A listener's follow-up action runs
 * inside the dispatch, which lets a test unsubscribe, fire, shut down or throw while handlers are
 * still waiting their turn.
 */
#include <thread>

#include "game/kernel/ValueDelegate.h"
#include "game/kernel/events/EventComponent.h"
#include "game/kernel/events/EventPool.h"
#include "game/kernel/events/GameEvents.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

using First = RankTopAnimArgs;
using Second = PlayerLevelUpdateEventArgs;

/// Writes its letter into a trace whenever it is called, then does what it is told.
struct Listener : Object {
    Listener(std::string& trace, char letter) : trace(trace), letter(letter) {}

    void Hear() {
        trace += letter;
        if (then) then();
    }
    // Builds a new handler on each call. Unsubscribing with such a copy works because handlers
    // match by object and method, not by identity.
    EventHandler Handler() { return {this, &Listener::Hear}; }

    std::string& trace;
    char letter;
    std::function<void()> then;
};

class EventHub : public GameTest {
protected:
    static EventComponent& Hub() { return *EventComponent::Get(); }
    void SubscribeAll() {
        for (Listener* listener : {&a, &b, &c}) Hub().Subscribe(First::EventId, listener->Handler());
    }
    std::string FireFirst() {
        trace.clear();
        Hub().FireNow(this, First::Create());
        return trace;
    }

    // Declared before the listeners, which hold references to it, so that it is destroyed after
    // them.
    std::string trace;
    Listener a{trace, 'a'}, b{trace, 'b'}, c{trace, 'c'};
};

TEST_F(EventHub, QueuedEventsArriveNextFrameWithThoseThatHandlersFire) {
    Hub().Subscribe(First::EventId, a.Handler());
    // Subscribing the same handler twice has no further effect: the trace below holds a single
    // "a".
    Hub().Subscribe(First::EventId, a.Handler());
    Hub().Subscribe(WardrobeGetItemEventArgs::EventId,
                    {this, [this](Ref<Object>, const GameEventArgs& args) {
                         trace += std::to_string(args.As<WardrobeGetItemEventArgs>().mItemId);
                     }});
    a.then = [] { Hub().Fire({}, WardrobeGetItemEventArgs::Create(7)); };
    // Firing from another thread only queues the event. The join makes sure it is queued before
    // the frame runs.
    std::thread([&hub = Hub()] { hub.Fire({}, First::Create()); }).join();
    // Nobody listens for this event, which the hub must put up with.
    Hub().Fire(this, Second::Create());
    EXPECT_EQ(trace, "");
    RunFrames();
    EXPECT_EQ(trace, "a7");
}

TEST_F(EventHub, HandlersMayUnsubscribeDuringADispatch) {
    SubscribeAll();
    a.then = [&] {
        Hub().Unsubscribe(First::EventId, a.Handler());
        Hub().Unsubscribe(First::EventId, b.Handler());
    };
    // Handler b is removed before its turn and is skipped at once, while c is still reached
    // although a, the handler being called, has removed itself.
    EXPECT_EQ(FireFirst(), "ac");
    EXPECT_EQ(FireFirst(), "c");
}

TEST_F(EventHub, LeavingAnotherEventSkipsNothing) {
    SubscribeAll();
    Hub().Subscribe(Second::EventId, b.Handler());
    // The same handler b leaves a different event here, which must not disturb the walk through
    // the handlers of the first: b is still called.
    a.then = [&] { Hub().Unsubscribe(Second::EventId, b.Handler()); };
    EXPECT_EQ(FireFirst(), "abc");
}

TEST_F(EventHub, ShuttingDownEndsTheDispatchAndTheQueue) {
    SubscribeAll();
    a.then = [&] {
        Hub().ShutDown();
        // Subscribed after the shutdown but inside the same dispatch, c must not be called by it,
        // nor by the second queued event, which the shutdown drops. The next event fired does
        // reach it, so the hub stays usable.
        Hub().Subscribe(First::EventId, c.Handler());
    };
    Hub().Fire(this, First::Create());
    Hub().Fire(this, First::Create());
    RunFrames();
    EXPECT_EQ(trace, "a");
    EXPECT_EQ(FireFirst(), "c");
}

TEST_F(EventHub, AFailingOrDeadHandlerCostsOnlyItself) {
    auto shortLived = std::make_unique<Listener>(trace, 'x');
    Hub().Subscribe(First::EventId, shortLived->Handler());
    SubscribeAll();
    // The listener dies while still subscribed. It is passed over without an error and no longer
    // counted, so 3 of the 4 handlers remain; the single error comes from a, which throws after
    // writing its letter and stays subscribed.
    shortLived.reset();
    a.then = [] { throw Error("broken handler"); };
    EXPECT_EQ(FireFirst(), "abc");
    EXPECT_EQ(Hub().Count(First::EventId), 3);
    EXPECT_EQ(TakeErrors().Count(), 1);
}

TEST_F(EventHub, AStrictPoolRefusesMisuse) {
    EventPool<GameEventArgs> pool(EventPoolMode::Default);
    // This must come before any subscription, because the refusal is about an event that has no
    // handler.
    EXPECT_THROW(pool.FireNow(this, First::Create()), Error);
    EXPECT_THROW(pool.Fire(this, nullptr), Error);
    EXPECT_THROW(pool.Subscribe(1, nullptr), Error);
    pool.Subscribe(1, a.Handler());
    // In this mode an id takes one handler only, unlike the hub, where several share an event.
    EXPECT_THROW(pool.Subscribe(1, b.Handler()), Error);
    EXPECT_THROW(pool.Unsubscribe(1, b.Handler()), Error);
}

TEST_F(EventHub, AnObservedValueTellsOnlyOfChanges) {
    ValueDelegate<int> value(1);
    // The last argument asks for a call straight away with the current value, hence "1>1 ".
    // Setting 1 again is no change and adds nothing, 2 adds "1>2 " and the "a", and 3 adds only
    // "2>3 " because a removed itself during its call.
    value.AddCB({this, [this](int before, int now) { trace += Concat(before, ">", now, " "); }}, true);
    value.AddCB({&a, &Listener::Hear});
    a.then = [&] { value.RemoveCB({&a, &Listener::Hear}); };
    for (int next : {1, 2, 3}) value.SetValue(next);
    EXPECT_EQ(trace, "1>1 1>2 a2>3 ");
}

TEST(FrameworkContainers, KeysKeepTheirRunsAndNodesAreReused) {
    FrameworkMultiDictionary<char, int> values;
    for (auto [key, value] : {std::pair{'a', 1}, {'b', 4}, {'a', 2}, {'a', 3}}) values.Add(key, value);
    EXPECT_TRUE(values.Remove('a', 1) && values.Remove('b', 4) && !values.Remove('a', 4));
    EXPECT_EQ(List<int>(values['a'].begin(), values['a'].end()), List<int>({2, 3}));
    // Counts keys, not values: 'a' still has two values, while 'b' went with its last one.
    EXPECT_EQ(values.Count(), 1);

    FrameworkLinkedList<int> list;
    // The address of the value identifies its node. Clearing the list keeps the node aside, and
    // the next insertion takes it back, which leaves none in the cache.
    const int* node = &*list.AddLast(1);
    list.Clear();
    EXPECT_THROW(list.RemoveFirst(), Error);
    EXPECT_EQ(&*list.AddFirst(2), node);
    EXPECT_EQ(list.CachedNodeCount(), 0);
}

} // namespace
} // namespace Zandrel
