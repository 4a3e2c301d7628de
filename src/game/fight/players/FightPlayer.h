#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "game/fight/players/TimerPlayer.h"

// Names a player class once, inside the class: its registry name and its base.
#define GAME_FIGHT_PLAYER(ThisClass, BaseClass) \
    using Self = ThisClass; \
    using Base = BaseClass; \
    static constexpr std::string_view kPlayerName = #ThisClass

// What the attack, hit and sing player bases have in common: the skill id a pool hands them
// out for, being cut short, and the play number that tells a callback made for one cast from
// the next cast of the same (reused) player.
class FightPlayer : public TimerPlayer {
public:
    explicit FightPlayer(AppContext& ctx) : TimerPlayer(ctx) {}

    void setSkillId(int64_t id) {
        mSkillId = id;
        mSkillIdKnown = true;
    }
    // The id given; without one, the number after the first "_" of the class name (none when
    // it is not a number, 0 for a name without "_"), kept from then on.
    std::optional<int64_t> getSkillId();
    // The number after the first "_" of a class name: none when it is not a number, 0 without "_".
    static std::optional<int64_t> parseSuffix(std::string_view name);

    // The registry gives its name and the suffix it parsed when it makes the instance.
    void setClassInfo(std::string name, std::optional<int64_t> suffix);
    const std::string& getClassName() const { return mClassName; }

    // Attack and hit players: an invalid player plays nothing more and resets.
    virtual void setInvalid(bool invalid) { mInvalid = invalid; }
    bool getInvalid() const { return mInvalid; }
    // Sing players: ends the sing and returns the player.
    virtual void stop() {}

    uint64_t getPlayNumber() const { return mPlayNumber; }
    // A callback that does nothing once the player has moved on to another cast (or is gone):
    // for callbacks handed to others rather than scheduled through `setTimeOut`.
    template <class F>
    std::function<void()> guard(F&& callback) {
        return [this, token = lifetimeToken(), number = mPlayNumber, cb = std::forward<F>(callback)]() mutable {
            if (!token.expired() && mPlayNumber == number) {
                std::invoke(cb);
            }
        };
    }

protected:
    // The bases move it on when they take new data and when they play.
    void nextPlayNumber() { ++mPlayNumber; }
    // Forgotten at a reset: the pool gives the next one.
    void clearSkillId() {
        mSkillId.reset();
        mSkillIdKnown = false;
    }

private:
    std::optional<int64_t> mSkillId;
    bool mSkillIdKnown = false;
    std::string mClassName;
    std::optional<int64_t> mClassSuffix;
    bool mInvalid = false;
    uint64_t mPlayNumber = 0;
};
