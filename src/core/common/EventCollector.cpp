/*
 * Counts listener calls per frame and writes them as CSV rows. Registrations and calls both go
 * through recordOf, which finds or makes the record of a type, thunk and owner serial. A
 * registration gives a new record its source place; calls add to its counts only between
 * startCollect and endCollect.
 */
#include "core/common/EventCollector.h"

#include "core/global/Game.h"
#include "core/common/AppContext.h"
#include "core/common/ClassName.h"
#include "core/common/DebugDump.h"
#include "core/common/Timer.h"
#include "core/utils/NumberText.h"

// Gives back this collector's share of the static counter; otherwise anyCollecting would stay true
// after it is gone.
EventCollector::~EventCollector() { setCollecting(false); }

bool EventCollector::enabled() const { return mCtx.config().DebugEvent; }

void EventCollector::setCollecting(bool on) {
    // Only a change moves the shared counter, so starting twice still needs just one end.
    if (on != mCollecting) {
        sCollecting.fetch_add(on ? 1 : -1, std::memory_order_relaxed);
    }
    mCollecting = on;
}

uint64_t EventCollector::currentFrame() const {
    // Before the timer service exists every call counts for frame 0.
    Timer* t = mCtx.hasGame() ? mCtx.game().timerOrNull() : nullptr;
    return t ? t->getCurrentFrame() : 0;
}

// The returned reference holds only until the next new record, which may reallocate the vector.
EventCollector::Record& EventCollector::recordOf(const EventType& type, EventThunk thunk, uint64_t serial,
                                                 const std::type_info* ownerType, bool& fresh) {
    const uint64_t h = hashOf(type, thunk, serial);
    // The index matches on 32 bits of the hash, so the whole key is compared here.
    long at = mIndex.find(h, [&](size_t i) {
        const Key& k = mKeys[i];
        return k.serial == serial && k.thunk == thunk && k.type == type;
    });
    fresh = at < 0;
    if (fresh) {
        Record r;
        r.ownerClass = ownerType ? className(*ownerType) : std::string("nil");
        // Keys and records grow together: one position from the index serves both.
        mKeys.push_back(Key{type, thunk, serial});
        mRecords.push_back(std::move(r));
        at = static_cast<long>(mRecords.size() - 1);
        mIndex.insert(h, mRecords.size() - 1);
    }
    return mRecords[static_cast<size_t>(at)];
}

void EventCollector::noteRegistration(const EventType& type, EventThunk thunk, uint64_t serial,
                                      const std::type_info* ownerType, std::source_location where) {
    if (!enabled()) {
        return;
    }
    bool fresh = false;
    Record& r = recordOf(type, thunk, serial, ownerType, fresh);
    // The first registration's place stays; a record that already exists is left as it is.
    if (fresh) {
        r.file = where.file_name();
        r.line = where.line();
    }
}

void EventCollector::collect(const EventType& type, EventThunk thunk, uint64_t ownerSerial,
                             const std::type_info* ownerType) {
    if (!enabled() || !mCollecting) {
        return;
    }
    // A listener registered while the switch was off has no place of registration.
    bool fresh = false;
    // A missing frame starts at 0: three calls in frame 7 leave 3 under key 7.
    ++recordOf(type, thunk, ownerSerial, ownerType, fresh).counts[currentFrame()];
}

void EventCollector::startCollect() {
    if (!enabled()) {
        return;
    }
    setCollecting(true);
    // Only the counts go; the records keep the places noted before the collection began.
    for (Record& r : mRecords) {
        r.counts.clear();
    }
}

void EventCollector::endCollect() {
    if (!enabled() || !mCollecting) {
        return;
    }
    setCollecting(false);
    DebugDump::write("event", "_event.ogg", "frameIndex, object, listener, listener_file, callback_line, count",
                     [this](std::ostream& out) {
                         for (size_t i = 0; i < mRecords.size(); ++i) {
                             const Key& key = mKeys[i];
                             const Record& r = mRecords[i];
                             // One row per frame with calls, in rising frame order within a
                             // record; a record never called writes none.
                             for (const auto& [frame, count] : r.counts) {
                                 if (count > 0) {
                                     out << DebugDump::csvLine({numberToText(frame), numberToText(key.serial),
                                                                r.ownerClass, r.file, numberToText(uint64_t(r.line)),
                                                                numberToText(count)});
                                 }
                             }
                         }
                     });
}
