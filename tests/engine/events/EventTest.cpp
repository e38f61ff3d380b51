#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/events/Event.h"

namespace engine {
namespace {

struct Counter {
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

TEST(Event, RaisingWithNoSubscribersDoesNothing) {
    Event<> empty;
    empty.Raise();
    EXPECT_FALSE(empty.HasSubscribers());
    Event<int> cleared;
    Counter a;
    cleared.Subscribe(&a, 1, [&a](int) { ++a.Calls; });
    cleared.Clear();
    cleared.Raise(5);
    EXPECT_EQ(a.Calls, 0);
}

// Handlers that change the registrations while the event is being raised.
struct Mutator {
    TextEvent* Target = nullptr;
    Mutator* Victim = nullptr;
    Counter* Late = nullptr;
    int Calls = 0;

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
    Mutator self{&event}, killer{&event}, victim{&event}, after{&event};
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
    Mutator adder{&event};
    adder.Late = &late;
    event.Subscribe(&adder, &Mutator::AddLate);
    event.Raise("first");
    EXPECT_EQ(late.Calls, 0);
    event.Unsubscribe(&adder, &Mutator::AddLate);
    event.Raise("second");
    EXPECT_EQ(late.Calls, 1);
}

// A handler that destroys another subscriber, which unsubscribes as it goes, as a component does.
TEST(Event, AHandlerMayDestroyALaterSubscriber) {
    TextEvent event;
    struct Listener {
        TextEvent& Source;
        int& Calls;
        Listener(TextEvent& source, int& calls) : Source(source), Calls(calls) {
            Source.Subscribe(this, &Listener::On);
        }
        ~Listener() { Source.UnsubscribeAll(this); }
        void On(const std::string&) { ++Calls; }
    };
    int calls = 0;
    auto doomed = std::make_unique<Listener>(event, calls);
    event.Subscribe(&doomed, 0, [&doomed](const std::string&) { doomed.reset(); });
    // Put the destroyer first.
    event.Unsubscribe(doomed.get(), &Listener::On);
    event.Subscribe(doomed.get(), &Listener::On);
    event.Raise("x");
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, FreeCallbacksAreKeyedByOwnerAndTag) {
    Event<int, int> event;
    int sum = 0;
    int owner = 0;
    event.Subscribe(&owner, 1, [&sum](int a, int b) { sum += a * b; });
    event.Subscribe(&owner, 2, [&sum](int a, int b) { sum += a + b; });
    event.Raise(3, 4);
    EXPECT_EQ(sum, 19);
    event.Unsubscribe(&owner, 1);
    event.Raise(3, 4);
    EXPECT_EQ(sum, 26);
    event.UnsubscribeAll(&owner);
    EXPECT_FALSE(event.HasSubscribers());
}

// Two bases each with a virtual handler: their member pointers may have the same bytes (the
// same slot in different tables), but they are different handlers.
struct FirstBase {
    virtual ~FirstBase() = default;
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
