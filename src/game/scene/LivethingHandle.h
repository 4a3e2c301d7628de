#pragma once
#include <cstdint>

#include "core/Forward.h"

class Livething;

// What a timed presentation keeps of an actor across frames: its client id, looked up again
// at each use, so an actor that left reads as none.
class LivethingHandle {
public:
    LivethingHandle() = default;
    LivethingHandle(AppContext& ctx, const Livething* actor);

    // The actor while it is in the scene; null otherwise.
    Livething* get() const;
    // The actor is there and shown.
    bool isActived() const;
    // A handle of some actor was given (present or not).
    bool hasValue() const { return mClientID != 0; }
    int64_t getClientID() const { return mClientID; }
    bool is(const Livething* actor) const;
    void reset() { mClientID = 0; }

private:
    AppContext* mCtx = nullptr;
    int64_t mClientID = 0;
};
