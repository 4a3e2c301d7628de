#pragma once
#include <functional>
#include <memory>

#include "engine/actions/ActionTarget.h"
#include "engine/resource/ResourceCache.h"

namespace engine {

// The clock of a played effect file: a once-playing effect finishes when the file's duration
// has passed (a frame of actions, for a duration of 0); a looping one plays until stopped.
// The owner is the target whose actions carry the clock, so the clock goes with it.
class EffectPlayback {
public:
    void setResource(std::shared_ptr<const Resource> resource) { mResource = std::move(resource); }
    const std::shared_ptr<const Resource>& resource() const { return mResource; }
    double duration() const { return mResource ? mResource->duration : 0; }

    bool loop() const { return mLoop; }
    void setLoop(bool loop) { mLoop = loop; }
    bool isPlaying() const { return mPlaying; }

    // Starts from the beginning. `done` runs when a once-playing effect finishes. An owner
    // outside every engine tree has no clock: it plays until stopped.
    void play(ActionTarget& owner, std::function<void()> done);
    void stop(ActionTarget& owner);

private:
    std::shared_ptr<const Resource> mResource;
    bool mLoop = false;
    bool mPlaying = false;
    ActionId mClock = 0;
};

} // namespace engine
