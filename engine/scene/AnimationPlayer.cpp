/*
 * Keeps one play per priority and moves them all on in `update`. Ended plays are first collected
 * with their serial numbers and only then removed and told, so callbacks may freely call `play`
 * and `stop`.
 */
#include "engine/scene/AnimationPlayer.h"

#include <vector>

#include "engine/actions/Action.h"

namespace engine {

void AnimationPlayer::play(int priority, std::string name, double duration, bool loop, std::function<void()> onEnd) {
    mPlays[priority] = Play{std::move(name), loop, duration > 0 ? duration : 0, 0, std::move(onEnd)};
    mSerials[priority] = ++mSerial;
}

void AnimationPlayer::play(int priority, std::string name, double duration, bool loop, std::function<void()> onEnd,
                           Blend blend) {
    // The plain overload resets the whole entry, so the blend has to be applied after it.
    play(priority, std::move(name), duration, loop, std::move(onEnd));
    Play& p = mPlays[priority];
    p.mix = blend.needMix;
    p.fadeTime = blend.fadeTime > 0 ? blend.fadeTime : 0;
    p.elapsed = blend.startTime > 0 ? blend.startTime : 0;
}

void AnimationPlayer::stop(int priority) {
    mPlays.erase(priority);
    mSerials[priority] = ++mSerial;
}

const AnimationPlayer::Play* AnimationPlayer::current(int priority) const {
    auto it = mPlays.find(priority);
    return it == mPlays.end() ? nullptr : &it->second;
}

void AnimationPlayer::update(double dt) {
    std::vector<std::pair<int, unsigned>> ended;
    for (auto& [priority, p] : mPlays) {
        p.elapsed += dt > 0 ? dt : 0;
        if (p.loop) {
            if (p.duration > 0) {
                // Keeps the overrun: 5 seconds into a 2-second loop becomes 1. A zero duration is
                // skipped above, as this loop would never end.
                while (p.elapsed >= p.duration) {
                    p.elapsed -= p.duration;
                }
            }
        } else if (p.elapsed + kActionTimeEpsilon >= p.duration) {
            ended.emplace_back(priority, mSerials[priority]);
        }
    }
    for (auto [priority, serial] : ended) {
        auto it = mPlays.find(priority);
        // A different serial means an earlier callback replaced this play, so the new one is left
        // running.
        if (it == mPlays.end() || mSerials[priority] != serial) {
            continue;
        }
        // The callback is moved out and its entry erased first, so that it can start a new play at
        // the same priority.
        std::function<void()> onEnd = std::move(it->second.onEnd);
        mPlays.erase(it);
        if (onEnd) {
            onEnd();
        }
    }
}

} // namespace engine
