#pragma once
#include <cstdint>

#include "core/Forward.h"

class Livething;

// An actor a player plays on, kept by client id and looked up again at every use, so that an
// actor that left reads as none; never a pointer held across frames.
class FightActorRef {
public:
    FightActorRef() = default;
    // None for no actor.
    void set(AppContext& ctx, const Livething* actor);
    void reset() { mClientId = 0; }
    // The actor while it is in the scene, or null.
    Livething* get() const;
    bool isSet() const { return mClientId != 0; }

private:
    AppContext* mCtx = nullptr;
    int64_t mClientId = 0;
};
