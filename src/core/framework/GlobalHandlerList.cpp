/*
 * Looks up the current global bus on demand and undoes an owner's registrations on it, one at a
 * time or all together, skipping the bus once its token has expired.
 */
#include "core/framework/GlobalHandlerList.h"

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"

EventSet& GlobalHandlerList::bus() {
    GlobalEventSet& b = AppContext::current().globalEvents();
    if (mBus != &b || mBusToken.expired()) {
        mBus = &b;
        mBusToken = b.lifetimeToken();
    }
    return b;
}

void GlobalHandlerList::remove(const EventType& type, const ListenerRef& ref) {
    for (auto it = mPairs.begin(); it != mPairs.end(); ++it) {
        if (it->type == type && it->ref.thunk == ref.thunk && it->ref.owner == ref.owner) {
            if (busAlive()) {
                mBus->removeListener(type, ref);
            }
            // Erasing invalidates the iterator, so the loop must end here; a handler listed twice
            // needs two calls.
            mPairs.erase(it);
            return;
        }
    }
}

void GlobalHandlerList::removeAll() {
    if (busAlive()) {
        for (const Pair& p : mPairs) {
            mBus->removeListener(p.type, p.ref);
        }
    }
    mPairs.clear();
}
