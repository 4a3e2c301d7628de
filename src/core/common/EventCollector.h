#pragma once
#include <cstdint>
#include <map>
#include <source_location>
#include <string>
#include <typeinfo>
#include <unordered_map>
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

    bool enabled() const;
    bool isStartCollect() const { return mCollecting; }

    void noteRegistration(const EventType& type, const ListenerRef& ref, std::source_location where);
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
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return EventTypeHash()(k.type) ^ std::hash<const void*>()(reinterpret_cast<const void*>(k.thunk)) ^
                   (k.serial * 0x9e3779b97f4a7c15ULL);
        }
    };
    struct Record {
        std::string file;
        uint32_t line = 0;
        std::string ownerClass;
        std::map<uint64_t, uint64_t> counts; // frame index -> calls
    };

    uint64_t currentFrame() const;

    Record& recordOf(const Key& key, const std::type_info* ownerType, bool& fresh);

    AppContext& mCtx;
    // A small index beside the records keeps the registration check cheap.
    std::unordered_map<Key, uint32_t, KeyHash> mIndex;
    std::vector<std::pair<Key, Record>> mRecords;
    bool mCollecting = false;
};
