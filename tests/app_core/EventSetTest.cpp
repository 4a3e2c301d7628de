#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/common/EventSet.h"
#include "core/common/ScriptError.h"
#include "core/global/GlobalEventSet.h"

namespace {

inline constexpr EventName<> EV_A{"EV_A"};
inline constexpr EventName<> EV_B{"EV_B"};
inline constexpr EventName<> EV_C{"EV_C"};
inline constexpr EventName<int, std::string> EV_PAIR{"EV_PAIR"};
constexpr int64_t kPrivate = 1001;

// A listener that notes its calls and runs a scripted action on each.
struct Probe : Lifetime {
    std::string name;
    std::vector<std::string>* calls;
    std::function<void(Probe&)> onCall;

    Probe(std::string n, std::vector<std::string>* c) : name(std::move(n)), calls(c) {}
    void onA() {
        calls->push_back(name);
        if (onCall) {
            onCall(*this);
        }
    }
    void onOther() { calls->push_back(name + "'"); }
    void onPair(int n, const std::string& s) { calls->push_back(name + ":" + std::to_string(n) + s); }
    void onNumber(int n) { calls->push_back(name + "#" + std::to_string(n)); }
};

void freeHandler(Probe& p) { p.calls->push_back("free:" + p.name); }

struct EventSetTest : ::testing::Test {
    GlobalEventSet set;
    std::vector<std::string> calls;

    std::unique_ptr<Probe> probe(const std::string& name) { return std::make_unique<Probe>(name, &calls); }
    void listen(Probe& p, const EventName<>& type = EV_A) { set.addEventListener<&Probe::onA>(type, &p); }
    void unlisten(Probe& p, const EventName<>& type = EV_A) { set.removeEventListener<&Probe::onA>(type, &p); }
    std::vector<std::string> fire(const EventName<>& type = EV_A) {
        calls.clear();
        set.dispatchEvent(type);
        std::vector<std::string> got = calls;
        std::sort(got.begin(), got.end());
        return got;
    }
};

using Calls = std::vector<std::string>;

TEST_F(EventSetTest, ListenerIsTheTripleOfTypeHandlerAndOwner) {
    auto a = probe("a");
    auto b = probe("b");
    listen(*a);
    listen(*a);
    listen(*b);
    set.addEventListener<&Probe::onOther>(EV_A, a.get());
    set.addEventListener<&freeHandler>(EV_A, a.get());
    EXPECT_EQ(fire(), (Calls{"a", "a'", "b", "free:a"}));
    EXPECT_EQ(set.eventCount(), 4u);

    unlisten(*a);
    EXPECT_EQ(fire(), (Calls{"a'", "b", "free:a"}));
    unlisten(*a); // not registered any more: nothing happens
    set.removeEventListener<&freeHandler>(EV_A, a.get());
    set.removeEventListener<&Probe::onOther>(EV_A, a.get());
    EXPECT_EQ(fire(), (Calls{"b"}));
    EXPECT_EQ(set.listenerCount(), 1u);
}

TEST_F(EventSetTest, ManyListenersKeepTheirIdentity) {
    std::vector<std::unique_ptr<Probe>> ps;
    Calls evens;
    for (int i = 0; i < 40; ++i) {
        ps.push_back(probe("p" + std::to_string(100 + i)));
        listen(*ps.back());
        listen(*ps.back());
        if (i % 2 == 0) {
            evens.push_back(ps.back()->name);
        }
    }
    for (int i = 1; i < 40; i += 2) {
        unlisten(*ps[i]);
    }
    EXPECT_EQ(fire(), evens);
    for (int i = 0; i < 40; i += 2) {
        unlisten(*ps[i]);
    }
    EXPECT_EQ(fire(), Calls{});
}

TEST_F(EventSetTest, ChangesDuringADispatchOfTheirTypeWaitForItsEnd) {
    auto a = probe("a");
    auto b = probe("b");
    auto late = probe("late");
    listen(*a);
    listen(*b);
    // Whichever runs first removes the other and adds `late`.
    a->onCall = [&](Probe&) {
        unlisten(*b);
        listen(*late);
    };
    b->onCall = [&](Probe&) {
        unlisten(*a);
        listen(*late);
    };
    Calls first = fire();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(first[0] == "a" || first[0] == "b");
    EXPECT_FALSE(set.isDispatching(EV_A));
    // After the dispatch: the removed one is gone and `late` is registered.
    a->onCall = b->onCall = nullptr;
    EXPECT_EQ(fire(), (Calls{first[0], "late"}));
}

TEST_F(EventSetTest, RemovedAndAddedAgainInOneDispatchIsSkippedThenRegistered) {
    auto a = probe("a");
    auto b = probe("b");
    listen(*a);
    listen(*b);
    auto flip = [&](Probe& self) {
        Probe& other = &self == a.get() ? *b : *a;
        unlisten(other);
        listen(other);
    };
    a->onCall = flip;
    b->onCall = flip;
    EXPECT_EQ(fire().size(), 1u);
    a->onCall = b->onCall = nullptr;
    EXPECT_EQ(fire(), (Calls{"a", "b"}));
}

TEST_F(EventSetTest, AListenerAddedForAnotherTypeHearsANestedDispatchAtOnce) {
    auto a = probe("a");
    auto b = probe("b");
    listen(*a);
    a->onCall = [&](Probe&) {
        listen(*b, EV_B);
        set.dispatchEvent(EV_B);
    };
    EXPECT_EQ(fire(), (Calls{"a", "b"}));
}

TEST_F(EventSetTest, NestedDispatchOfTheSameTypeKeepsTheOuterQueue) {
    auto a = probe("a");
    auto b = probe("b");
    auto late = probe("late");
    listen(*a);
    listen(*b);
    int depth = 0;
    a->onCall = [&](Probe&) {
        if (depth++ == 0) {
            set.dispatchEvent(EV_A); // reaches a and b again
            listen(*late);           // still inside the outer dispatch: queued
            EXPECT_TRUE(set.isDispatching(EV_A));
            EXPECT_EQ(set.listenerCount(EV_A), 2u);
        }
    };
    EXPECT_EQ(fire(), (Calls{"a", "a", "b", "b"}));
    EXPECT_EQ(set.listenerCount(EV_A), 3u);
}

TEST_F(EventSetTest, RemoveAllDuringADispatchLetsItFinish) {
    auto a = probe("a");
    auto b = probe("b");
    auto c = probe("c");
    listen(*a);
    listen(*b);
    listen(*c, EV_B);
    a->onCall = b->onCall = [&](Probe&) {
        if (set.listenerCount() > 0) {
            set.removeAllEventListener();
        }
    };
    EXPECT_EQ(fire(), (Calls{"a", "b"}));
    EXPECT_EQ(set.listenerCount(), 0u);
    EXPECT_FALSE(set.isDispatching(EV_A));
    EXPECT_EQ(fire(), Calls{});
    EXPECT_EQ(fire(EV_B), Calls{});
    // Nothing was left queued: a new listener registers at once.
    listen(*a);
    EXPECT_EQ(set.listenerCount(EV_A), 1u);
}

TEST_F(EventSetTest, AThrowingListenerEndsTheDispatchAndReleasesItsType) {
    auto a = probe("a");
    auto b = probe("b");
    auto late = probe("late");
    listen(*a);
    listen(*b);
    auto boom = [&](Probe&) {
        listen(*late);
        error("listener failed");
    };
    a->onCall = b->onCall = boom;
    calls.clear();
    EXPECT_THROW(set.dispatchEvent(EV_A), ScriptError);
    EXPECT_EQ(calls.size(), 1u); // the listener not yet reached was not called
    EXPECT_FALSE(set.isDispatching(EV_A));
    EXPECT_EQ(set.listenerCount(EV_A), 3u); // the queued add was applied
}

TEST_F(EventSetTest, AnOwnerThatDiesWithoutRemovingItselfIsNeverCalled) {
    auto a = probe("a");
    auto b = probe("b");
    listen(*a);
    listen(*b);
    b.reset();
    EXPECT_EQ(fire(), (Calls{"a"}));
    EXPECT_EQ(set.listenerCount(EV_A), 1u);
    // A new owner, possibly at the freed address, is a listener of its own.
    auto c = probe("c");
    listen(*c);
    EXPECT_EQ(fire(), (Calls{"a", "c"}));
}

TEST_F(EventSetTest, ANoArgumentListenerHearsAnEventWithArguments) {
    auto a = probe("a");
    set.addEventListener<&Probe::onPair>(EV_PAIR, a.get());
    set.addEventListener<&Probe::onOther>(EV_PAIR, a.get());
    set.dispatchEvent(EV_PAIR, 7, "x");
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (Calls{"a'", "a:7x"}));
}

TEST_F(EventSetTest, NumberedEventsCheckArgumentTypesWhenSent) {
    auto a = probe("a");
    set.addEventListener<&Probe::onNumber>(kPrivate, a.get());
    set.dispatchEvent(kPrivate, 5);
    EXPECT_EQ(calls, (Calls{"a#5"}));
    try {
        set.dispatchEvent(kPrivate, std::string("five"));
        FAIL() << "a listener of other argument types was called";
    } catch (const ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("tuple<int>"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(set.isDispatching(EventType::number(kPrivate)));
}

TEST_F(EventSetTest, NamesAndNumbersNeverCollide) {
    auto a = probe("a");
    set.addEventListener<&Probe::onA>(1, a.get());
    listen(*a);
    EXPECT_EQ(fire(), (Calls{"a"}));
    EXPECT_FALSE(EventType(EV_A) == EventType::number(1));
    EXPECT_FALSE(EventType(EV_A) == EventType(EV_B));
}

TEST_F(EventSetTest, NullTypeHandlerOrOwnerIsRefused) {
    auto a = probe("a");
    ListenerRef ref = eventdetail::makeRef<&Probe::onA, false>(a.get());
    ListenerRef noThunk = ref;
    noThunk.thunk = nullptr;
    struct Case {
        std::function<void()> call;
        std::string message;
    };
    const Case cases[] = {
        {[&] { set.addEventListener<&Probe::onA>(EV_A, static_cast<Probe*>(nullptr)); }, "无法注册一个空的事件宿主"},
        {[&] { set.addListener(EventType(), ref); }, "无法注册一个空的事件名"},
        {[&] { set.addListener(EV_A, noThunk); }, "无法注册一个空的事件回调"},
        {[&] { set.removeEventListener<&Probe::onA>(EV_A, static_cast<Probe*>(nullptr)); }, "无法移除一个空的事件宿主"},
        {[&] { set.removeListener(EventType(), ref); }, "无法移除一个空的事件名"},
        {[&] { set.removeListener(EV_A, noThunk); }, "无法移除一个空的事件回调"},
        {[&] {
             set.dispatch(EventType(), EventArgs{&typeid(std::tuple<>), nullptr, 0});
         },
         "无法触发一个空事件"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const ScriptError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    EXPECT_EQ(set.listenerCount(), 0u);
}

TEST_F(EventSetTest, ADispatchWithoutListenersCountsNothing) {
    auto a = probe("a");
    listen(*a);
    fire();
    EXPECT_EQ(set.eventCount(), 1u);
    fire(EV_B);
    EXPECT_EQ(set.eventCount(), 0u);
}

// A set asked again and again for a type nobody hears remembers the miss; the listener that
// comes later for that type must still be found, whichever way the type was last missed.
TEST_F(EventSetTest, ATypeMissedBeforeIsHeardOnceItGainsAListener) {
    auto a = probe("a");
    auto b = probe("b");
    auto c = probe("c");
    listen(*a);
    // Two unheard types asked in turn, as a model raising two events per change does.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(fire(EV_B), Calls{});
        EXPECT_EQ(fire(EV_C), Calls{});
    }
    listen(*b, EV_B);
    EXPECT_EQ(fire(EV_B), (Calls{"b"}));
    EXPECT_EQ(fire(EV_C), Calls{});
    listen(*b, EV_C);
    EXPECT_EQ(fire(EV_C), (Calls{"b"}));
    EXPECT_EQ(fire(), (Calls{"a"}));

    // Missed through a count, then every listener dropped and the type heard again.
    set.removeAllEventListener();
    EXPECT_EQ(set.listenerCount(EV_B), 0u);
    listen(*c, EV_B);
    EXPECT_EQ(fire(EV_B), (Calls{"c"}));

    // A numbered type missed, then heard; its name-typed neighbour stays apart.
    calls.clear();
    set.dispatchEvent(kPrivate, 3);
    set.addEventListener<&Probe::onNumber>(kPrivate, a.get());
    set.dispatchEvent(kPrivate, 4);
    EXPECT_EQ(calls, (Calls{"a#4"}));
}

// A set that raises runs of one type as a model does, with the listeners found once a run.
struct RunSet : GlobalEventSet {
    using EventSet::dispatchEventWith;
    using EventSet::SlotHandle;
};

inline constexpr EventName<int> EV_N{"EV_N"};

TEST_F(EventSetTest, ARunOfOneTypeFollowsItsListenersAsTheyChange) {
    RunSet run;
    std::vector<std::string> heard;
    Probe a("a", &heard);
    Probe b("b", &heard);
    RunSet::SlotHandle doors;
    // Heard by nobody yet, then by a listener added between two events of the run.
    run.dispatchEventWith(doors, EV_N, 1);
    run.addEventListener<&Probe::onNumber>(EV_N, &a);
    run.dispatchEventWith(doors, EV_N, 2);
    // A listener of the run drops every listener and adds another: the run's next event
    // reaches only the new one (the old list is gone once the event has ended).
    struct Swap : Lifetime {
        RunSet* set;
        Probe* next;
        void onNumber(int) {
            set->removeAllEventListener();
            set->addEventListener<&Probe::onNumber>(EV_N, next);
        }
    } swap{{}, &run, &b};
    run.addEventListener<&Swap::onNumber>(EV_N, &swap);
    run.dispatchEventWith(doors, EV_N, 3);
    run.dispatchEventWith(doors, EV_N, 4);
    run.removeAllEventListener();
    run.dispatchEventWith(doors, EV_N, 5);
    EXPECT_EQ(heard, (Calls{"a#2", "a#3", "b#4"}));
}

} // namespace
