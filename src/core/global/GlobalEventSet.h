#pragma once
#include <cstddef>

#include "core/common/EventSet.h"

// The one process-wide event bus over which the features talk; it also keeps the number of
// listener calls of its latest dispatch.
class GlobalEventSet : public EventSet {
public:
    size_t eventCount() const { return mEventCount; }

protected:
    void onDispatched(const EventType& type, size_t calls) override;

private:
    size_t mEventCount = 0;
};
