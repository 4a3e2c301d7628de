#pragma once
#include <cstddef>
#include <vector>

#include "core/common/EventSet.h"

// The global-bus registrations of one owner (a controller, a view), listed so that they
// leave together. The bus may be gone first: then there is nothing to take off.
class GlobalHandlerList {
public:
    template <auto F, class O, class... A>
    void add(const EventName<A...>& type, O* owner) {
        bus().template addEventListener<F>(type, owner);
        mPairs.push_back({EventType(type), eventdetail::makeRef<F, false>(owner)});
    }
    // Takes the listener off the bus and the first matching pair off the list.
    void remove(const EventType& type, const ListenerRef& ref);
    void removeAll();
    size_t size() const { return mPairs.size(); }

    // The global bus, as the event set it is.
    EventSet& bus();

private:
    struct Pair {
        EventType type;
        ListenerRef ref;
    };
    bool busAlive() const { return mBus && !mBusToken.expired(); }

    std::vector<Pair> mPairs;
    EventSet* mBus = nullptr;
    LifetimeToken mBusToken;
};
