/*
 * Times a once-playing effect with a delay action on its owner; looping effects, and owners
 * without an action manager, are only marked as playing until stopped.
 */
#include "engine/scene/EffectPlayback.h"

#include "engine/actions/Actions.h"

namespace engine {

void EffectPlayback::play(ActionTarget& owner, std::function<void()> done) {
    stop(owner);
    mPlaying = true;
    if (mLoop || !owner.actionManager()) {
        return;
    }
    // The call runs only while the owner lives: actions go with their target.
    mClock = owner.runAction(act::sequence(act::delay(duration()), act::call([this, done = std::move(done)] {
                                               // Both fields are reset before done runs, so a play
                                               // started from inside done keeps its new clock and
                                               // state.
                                               mClock = 0;
                                               mPlaying = false;
                                               done();
                                           })));
}

void EffectPlayback::stop(ActionTarget& owner) {
    if (mClock != 0) {
        owner.stopAction(mClock);
        mClock = 0;
    }
    mPlaying = false;
}

} // namespace engine
