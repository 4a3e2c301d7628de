#pragma once
#include <atomic>
#include <cstdint>
#include <map>
#include <source_location>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/Forward.h"
#include "core/common/EventSet.h"

// The developer collection of listener calls per frame (switch `DebugEvent`): every
// registration made while the switch is on records where it was made; between
// `startCollect` and `endCollect` each call is counted per frame, then dumped as CSV.
class EventCollector {
public:
    explicit EventCollector(AppContext& ctx) : mCtx(ctx) {}
    ~EventCollector();
    EventCollector(const EventCollector&) = delete;
    EventCollector& operator=(const EventCollector&) = delete;

    bool enabled() const;
    bool isStartCollect() const { return mCollecting; }
    // Whether any collection is under way: while none is, a dispatch need not look for one.
    static bool anyCollecting() { return sCollecting.load(std::memory_order_relaxed) != 0; }

    void noteRegistration(const EventType& type, const ListenerRef& ref, std::source_location where) {
        noteRegistration(type, ref.thunk, ref.token.serial(), ref.ownerType, where);
    }
    void noteRegistration(const EventType& type, EventThunk thunk, uint64_t serial, const std::type_info* ownerType,
                          std::source_location where);
    void collect(const EventType& type, EventThunk thunk, uint64_t ownerSerial, const std::type_info* ownerType);
    void startCollect();
    // Writes "<local time>_event.ogg" in the writable folder.
    void endCollect();

    size_t recordCount() const { return mRecords.size(); }

private:
    struct Key {
        EventType type;
        EventThunk thunk;
        uint64_t serial;
        bool operator==(const Key&) const = default;
    };
    // The serial is added unmixed: owners made one after another (a view and its parts)
    // register together, and their records then sit side by side in the index.
    static uint64_t hashOf(const EventType& type, EventThunk thunk, uint64_t serial) {
        uint64_t group =
            EventTypeHash()(type) * 0x9e3779b97f4a7c15ULL ^ reinterpret_cast<uintptr_t>(thunk) * 0xc2b2ae3d27d4eb4fULL;
        return (group ^ group >> 31) + serial;
    }
    struct Record {
        std::string file;
        uint32_t line = 0;
        std::string ownerClass;
        std::map<uint64_t, uint64_t> counts; // frame index -> calls
    };

    uint64_t currentFrame() const;

    // The key is given in its parts and copied only into a new record: a copy of a type just
    // made by the caller would be read back in other words than it was written in.
    Record& recordOf(const EventType& type, EventThunk thunk, uint64_t serial, const std::type_info* ownerType,
                     bool& fresh);

    AppContext& mCtx;
    // The index beside the records makes the check of a registration one probe; the keys
    // are kept apart from the records so that a probe touches only them.
    eventdetail::PositionIndex mIndex;
    std::vector<Key> mKeys;
    std::vector<Record> mRecords;
    void setCollecting(bool on);

    bool mCollecting = false;
    static inline std::atomic<int> sCollecting{0};
};
