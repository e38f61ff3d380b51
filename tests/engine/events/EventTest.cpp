#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/events/Callback.h"
#include "engine/events/Event.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// The smallest engine object: it has a handle slot, so events hold it weakly.
struct TestObject : Object {
    bool IsDestroying() const override { return false; }
};

struct Counter : TestObject {
    int Calls = 0;
    int Other = 0;
    std::string Last;
    void OnEvent(const std::string& text) {
        ++Calls;
        Last = text;
    }
    void OnOther(const std::string&) { ++Other; }
};

using TextEvent = Event<const std::string&>;

TEST(Event, RegistrationsAreKeyedByOwnerAndMember) {
    TextEvent event;
    Counter a, b;
    event.Subscribe(&a, &Counter::OnEvent);
    event.Subscribe(&a, &Counter::OnOther);
    event.Subscribe(&b, &Counter::OnEvent);
    event.Raise("one");
    EXPECT_EQ(a.Calls, 1);
    EXPECT_EQ(a.Other, 1);
    EXPECT_EQ(b.Last, "one");

    event.Unsubscribe(&a, &Counter::OnEvent);
    event.Unsubscribe(&b, &Counter::OnOther);  // never subscribed: nothing happens
    event.Raise("two");
    EXPECT_EQ(a.Calls, 1);
    EXPECT_EQ(a.Other, 2);
    EXPECT_EQ(b.Calls, 2);
    EXPECT_EQ(event.Count(), 2u);
}

// The pattern "unsubscribe, start something, subscribe again" run any number of times.
TEST(Event, SubscribingAfterUnsubscribingLeavesExactlyOne) {
    TextEvent event;
    Counter a;
    for (int i = 0; i < 3; ++i) {
        event.Unsubscribe(&a, &Counter::OnEvent);
        event.Subscribe(&a, &Counter::OnEvent);
    }
    EXPECT_EQ(event.Count(), 1u);
    event.Raise("x");
    EXPECT_EQ(a.Calls, 1);
    // Subscribing twice without unsubscribing registers twice, as delegates do.
    event.Subscribe(&a, &Counter::OnEvent);
    event.Raise("x");
    EXPECT_EQ(a.Calls, 3);
    event.Unsubscribe(&a, &Counter::OnEvent);
    event.Unsubscribe(&a, &Counter::OnEvent);
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(Event, CallbacksOfAnOwnerEndWithUnsubscribeAllOrClear) {
    Event<int, int> event;
    Counter owner;
    int sum = 0;
    event.Subscribe(&owner, [&sum](int a, int b) { sum += a * b; });
    event.Subscribe(&owner, [&sum](int a, int b) { sum += a + b; });
    event.Raise(3, 4);
    EXPECT_EQ(sum, 19);
    event.UnsubscribeAll(&owner);
    EXPECT_FALSE(event.HasSubscribers());

    event.Subscribe(&owner, [&sum](int, int) { ++sum; });
    Subscription scoped = event.Connect([&sum](int, int) { ++sum; });
    event.Clear();
    EXPECT_FALSE(scoped.Active());
    event.Raise(1, 1);
    EXPECT_EQ(sum, 19);
    Event<> empty;
    empty.Raise();
    EXPECT_FALSE(empty.HasSubscribers());
}

// Handlers that change the registrations while the event is being raised.
struct Mutator : TestObject {
    TextEvent* Target = nullptr;
    Mutator* Victim = nullptr;
    Counter* Late = nullptr;
    int Calls = 0;

    explicit Mutator(TextEvent* target) : Target(target) {}
    void RemoveSelf(const std::string&) {
        ++Calls;
        Target->Unsubscribe(this, &Mutator::RemoveSelf);
    }
    void RemoveVictim(const std::string&) {
        ++Calls;
        Target->Unsubscribe(Victim, &Mutator::Count);
    }
    void AddLate(const std::string&) {
        ++Calls;
        Target->Subscribe(Late, &Counter::OnEvent);
    }
    void Count(const std::string&) { ++Calls; }
};

TEST(Event, HandlersMayUnsubscribeThemselvesOrOthersDuringARaise) {
    TextEvent event;
    Mutator self(&event), killer(&event), victim(&event), after(&event);
    killer.Victim = &victim;
    event.Subscribe(&self, &Mutator::RemoveSelf);
    event.Subscribe(&killer, &Mutator::RemoveVictim);
    event.Subscribe(&victim, &Mutator::Count);
    event.Subscribe(&after, &Mutator::Count);

    event.Raise("first");
    EXPECT_EQ(self.Calls, 1);
    EXPECT_EQ(killer.Calls, 1);
    EXPECT_EQ(victim.Calls, 0);  // removed before its turn came
    EXPECT_EQ(after.Calls, 1);   // the others still run
    event.Raise("second");
    EXPECT_EQ(self.Calls, 1);
    EXPECT_EQ(killer.Calls, 2);
    EXPECT_EQ(after.Calls, 2);
    EXPECT_EQ(event.Count(), 2u);
}

TEST(Event, AHandlerAddedDuringARaiseRunsFromTheNextOne) {
    TextEvent event;
    Counter late;
    Mutator adder(&event);
    adder.Late = &late;
    event.Subscribe(&adder, &Mutator::AddLate);
    event.Raise("first");
    EXPECT_EQ(late.Calls, 0);
    event.Unsubscribe(&adder, &Mutator::AddLate);
    event.Raise("second");
    EXPECT_EQ(late.Calls, 1);
}

// The first registration is kept apart from the others; the order of calls is still the order
// of registration, whichever place is freed.
TEST(Event, HandlersRunInRegistrationOrderAsPlacesAreFreedAndReused) {
    Event<> event;
    std::string order;
    TestObject a, b, c, d;
    auto add = [&](TestObject& owner, char name) {
        event.Subscribe(&owner, [&order, name] { order += name; });
    };
    add(a, 'a');
    add(b, 'b');
    event.UnsubscribeAll(&a);
    add(c, 'c');  // after b, though the first place is free
    event.Raise();
    EXPECT_EQ(order, "bc");
    event.UnsubscribeAll(&b);
    event.UnsubscribeAll(&c);
    add(d, 'd');  // nothing else listed: the first place again
    {
        // A scoped registration whose lambda holds more than a pointer or two.
        const std::string tail = "-and-a-tail-long-enough-for-the-heap";
        Subscription scoped = event.Connect([&order, tail] { order += tail; });
        order.clear();
        event.Raise();
        EXPECT_EQ(order, "d" + tail);
    }
    order.clear();
    event.Raise();
    EXPECT_EQ(order, "d");
    EXPECT_EQ(event.Count(), 1u);
}

// An earlier handler destroys later subscribers in the middle of the raise: an engine object
// that never unsubscribed (held weakly), and a plain object whose scoped handle ends with it.
// Neither is called, and both registrations are gone afterwards.
TEST(Event, OwnersDestroyedDuringARaiseAreNotCalled) {
    TextEvent event;
    struct Plain {
        Subscription Registration;
        int* Calls;
        Plain(TextEvent& source, int* calls) : Calls(calls) {
            Registration = source.Connect(this, &Plain::On);
        }
        void On(const std::string&) { ++*Calls; }
    };
    Counter killer;
    auto engineOwned = std::make_unique<Counter>();
    int plainCalls = 0;
    std::unique_ptr<Plain> plain;
    event.Subscribe(&killer, [&](const std::string&) {
        engineOwned.reset();
        plain.reset();
    });
    event.Subscribe(engineOwned.get(), &Counter::OnEvent);
    plain = std::make_unique<Plain>(event, &plainCalls);
    EXPECT_EQ(event.Count(), 3u);

    event.Raise("x");
    EXPECT_EQ(plainCalls, 0);
    EXPECT_EQ(event.Count(), 1u);
    event.Raise("y");  // only the killer, on empty pointers now
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, AnOwnerDestroyedBetweenRaisesIsDroppedWithoutUnsubscribing) {
    TextEvent event;
    Counter kept;
    event.Subscribe(&kept, &Counter::OnEvent);
    {
        Counter gone;
        event.Subscribe(&gone, &Counter::OnEvent);
        event.Subscribe(&gone, [](const std::string&) { FAIL() << "ran after its owner"; });
        EXPECT_EQ(event.Count(), 3u);
    }
    EXPECT_EQ(event.Count(), 1u);
    // A new object may reuse the freed memory and the handle slot: it inherits nothing.
    Counter successor;
    event.Raise("x");
    EXPECT_EQ(kept.Calls, 1);
    EXPECT_EQ(successor.Calls, 0);
}

TEST(Event, ARaiseReleasesTheCallablesOfOwnersDestroyedAfterTheirHandlerRan) {
    TextEvent event;
    auto token = std::make_shared<int>(0);
    auto early = std::make_unique<Counter>();
    Counter killer;
    event.Subscribe(early.get(), [token](const std::string&) { ++*token; });
    event.Subscribe(&killer, [&](const std::string&) { early.reset(); });
    ASSERT_EQ(token.use_count(), 2);

    event.Raise("x");  // early ran, then its owner went: nothing marked it, yet it is dropped
    EXPECT_EQ(*token, 1);
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_EQ(event.Count(), 1u);
    event.Raise("y");
    EXPECT_EQ(*token, 1);
}

TEST(Event, ScopedSubscriptionsEndWithTheirHandleAndSurviveTheEvent) {
    struct Listener {
        int Calls = 0;
        void On() { ++Calls; }
    };
    Listener listener;
    Subscription outer;
    Subscriptions group;
    {
        Event<> event;
        outer = event.Connect(&listener, &Listener::On);
        {
            Subscription inner = event.Connect(&listener, &Listener::On);
            Subscription moved = std::move(inner);  // the registration follows the handle
            EXPECT_FALSE(inner.Active());
            event.Raise();
            EXPECT_EQ(listener.Calls, 2);
        }
        group.Add(event.Connect(&listener, &Listener::On));
        group.Add(event.Connect(&listener, &Listener::On));
        event.Raise();
        EXPECT_EQ(listener.Calls, 5);
        group.Clear();
        event.Raise();
        EXPECT_EQ(listener.Calls, 6);
        group.Add(event.Connect(&listener, &Listener::On));
        EXPECT_EQ(event.Count(), 2u);
    }
    // The event went first: the handles read as inactive and resetting them is harmless.
    EXPECT_FALSE(outer.Active());
    EXPECT_EQ(group.ActiveCount(), 0u);
    outer.Reset();
}

// A callback kept in a record calls its owner while it lives, and nothing once it is gone.
TEST(Event, ARecordedCallbackDoesNothingOnceItsOwnerIsGone) {
    Callback<const std::string&> method;
    Callback<const std::string&> function;
    int calls = 0;
    {
        Counter owner;
        method = {&owner, &Counter::OnEvent};
        function = {&owner, [&calls](const std::string&) { ++calls; }};
        ASSERT_TRUE(method);
        method("x");
        function("x");
        EXPECT_EQ(owner.Calls, 1);
        EXPECT_EQ(calls, 1);
    }
    EXPECT_FALSE(method);
    EXPECT_FALSE(function);
    method("y");
    function("y");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Callback<int>(nullptr));
}

// Two bases each with a virtual handler: their member pointers may have the same bytes (the
// same slot in different tables), but they are different handlers.
struct FirstBase : TestObject {
    virtual void OnFirst() { ++First; }
    int First = 0;
};
struct SecondBase {
    virtual ~SecondBase() = default;
    virtual void OnSecond() { ++Second; }
    int Second = 0;
};
struct Both : FirstBase, SecondBase {};

TEST(Event, HandlersFromDifferentBasesAreDistinct) {
    Event<> event;
    Both both;
    event.Subscribe(&both, &SecondBase::OnSecond);
    event.Subscribe(&both, &FirstBase::OnFirst);
    event.Unsubscribe(&both, &SecondBase::OnSecond);
    event.Raise();
    EXPECT_EQ(both.First, 1);
    EXPECT_EQ(both.Second, 0);
}

}  // namespace
}  // namespace engine
