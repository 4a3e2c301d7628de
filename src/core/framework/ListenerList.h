#pragma once
#include <cstddef>
#include <vector>

#include "core/common/EventSet.h"
#include "core/common/Network.h"

// Registrations of one owner on one event source (the global bus, or the packet facade) that
// can be taken off together and put back while the list keeps them. Each is registered when
// it is recorded; whatever is registered leaves with the list.
class ListenerList {
public:
    ListenerList() = default;
    ~ListenerList() { stopAll(); }
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    // A global event with a member handler `F` of the owner's class.
    template <auto F, class O, class... A>
    void addEvent(EventSet& source, const EventName<A...>& type, O* owner) {
        eventdetail::checkNamedSignature<F, A...>();
        add(source, EventType(type), eventdetail::makeRef<F, false>(owner));
    }
    // A packet with a member handler `F` taking `const Msg&`.
    template <auto F, class O>
    void addMsg(Network& net, O* owner) {
        using Msg = netdetail::HandlerPacket<F>;
        add(net, EventType::number(net.idOf<Msg>()), netdetail::packetRef<Msg, F>(owner));
    }

    // Takes every recorded registration off its source; the records stay.
    void stopAll();
    // Registers again every recorded one that is off, on the given source (the one the list
    // was filled on, unless that was replaced).
    void startAll(EventSet& source);

    // Records, and of them those registered now.
    size_t size() const { return mEntries.size(); }
    size_t activeCount() const;
    bool empty() const { return mEntries.empty(); }

private:
    struct Entry {
        EventType type;
        ListenerRef ref;
        bool registered = false;
    };
    void add(EventSet& source, const EventType& type, const ListenerRef& ref);
    void bind(EventSet& source);
    bool sourceAlive() const { return mSource && !mSourceToken.expired(); }

    std::vector<Entry> mEntries;
    // What the registered ones are on; it may be gone before the list.
    EventSet* mSource = nullptr;
    LifetimeToken mSourceToken;
};
