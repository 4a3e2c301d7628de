/*
 * Records the listener calls of a dispatch, replacing the previous count.
 */
#include "core/global/GlobalEventSet.h"

void GlobalEventSet::onDispatched(const EventType&, size_t calls) { mEventCount = calls; }
