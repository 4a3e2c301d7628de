/*
 * Keeps listener records apart from their registration, so that a group can be switched off and on
 * again. Both add and startAll go through bind first, which moves the list to a replaced source.
 */
#include "core/framework/ListenerList.h"

void ListenerList::bind(EventSet& source) {
    if (mSource == &source && !mSourceToken.expired()) {
        return;
    }
    // Off a replaced source that still lives; only marked off when it is gone.
    stopAll();
    mSource = &source;
    mSourceToken = source.lifetimeToken();
}

void ListenerList::add(EventSet& source, const EventType& type, const ListenerRef& ref) {
    // If this switches sources, the older entries are left off until startAll; only the new one is
    // registered below.
    bind(source);
    source.addListener(type, ref);
    mEntries.push_back({type, ref, true});
}

void ListenerList::stopAll() {
    const bool alive = sourceAlive();
    for (Entry& e : mEntries) {
        if (e.registered && alive) {
            mSource->removeListener(e.type, e.ref);
        }
        // Cleared even when the source is gone, otherwise startAll would skip the entry on the
        // next source.
        e.registered = false;
    }
}

void ListenerList::startAll(EventSet& source) {
    bind(source);
    for (Entry& e : mEntries) {
        if (!e.registered) {
            source.addListener(e.type, e.ref);
            e.registered = true;
        }
    }
}

size_t ListenerList::activeCount() const {
    if (!sourceAlive()) {
        return 0;
    }
    size_t n = 0;
    for (const Entry& e : mEntries) {
        n += e.registered ? 1 : 0;
    }
    return n;
}
