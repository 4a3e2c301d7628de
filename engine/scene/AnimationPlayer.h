#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

// One animation per priority. A looping one runs until stopped or replaced; a once-played one
// ends after its duration on the engine clock and then calls back. Headless: state only.
class AnimationPlayer {
public:
    struct Play {
        std::string name;
        bool loop = false;
        double duration = 0;
        double elapsed = 0;
        std::function<void()> onEnd;
        // How it blends in from what played before.
        bool mix = false;
        double fadeTime = 0;
    };
    // The blend of a play: mixed in over `fadeTime` seconds, started `startTime` seconds in.
    struct Blend {
        bool needMix = false;
        double fadeTime = 0;
        double startTime = 0;
    };

    // Replaces what runs at the priority (its callback is not called).
    void play(int priority, std::string name, double duration, bool loop, std::function<void()> onEnd = {});
    void play(int priority, std::string name, double duration, bool loop, std::function<void()> onEnd, Blend blend);
    void stop(int priority);
    void stopAll() { mPlays.clear(); }
    const Play* current(int priority) const;
    size_t playingCount() const { return mPlays.size(); }
    // Advances every animation; once-played ones whose time is up end and call back, in
    // priority order, after all have advanced.
    void update(double dt);

private:
    std::map<int, Play> mPlays;
    // Bumped on every play and stop, so that a callback replacing a play is not undone.
    unsigned mSerial = 0;
    std::map<int, unsigned> mSerials;
};

} // namespace engine
