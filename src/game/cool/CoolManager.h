#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Forward.h"
#include "core/common/EventSet.h"
#include "game/cool/CoolEntry.h"

// The own skills' cooldowns, one entry per cooldown group: skills of one non-zero group share
// an entry, a skill of group 0 is its own key. While entries exist a frame timer sweeps them,
// telling their progress and their end; none runs while nothing cools down.
class CoolManager : public EventSet {
public:
    static constexpr std::string_view kModuleName = "CoolManager";
    // Raised on the manager itself.
    struct LocalEvent {
        // (const CoolEntry& entry, int64_t key)
        static constexpr int64_t COOL_SKILL_START = 0;
        // (const CoolEntry& entry), after its percent was updated
        static constexpr int64_t COOL_SKILL_CHANGE = 1;
        // (int64_t key)
        static constexpr int64_t COOL_SKILL_END = 2;
    };

    explicit CoolManager(AppContext& ctx);

    // Starts the cooldown of the skill's key: the full one, or the remaining time given; a
    // remaining time of 0 clears the key instead. A replaced entry ends without COOL_SKILL_END.
    void coolSkill(int64_t skillId, std::optional<int64_t> remainingMs = std::nullopt);
    // False for 0 and while the debug switch CheckCD is off.
    bool isCoolSkill(int64_t skillId) const;
    // Removes the key's entry and raises COOL_SKILL_END, also when there was none.
    void clearSkillCD(int64_t skillId);
    // Null when the key has no entry. The skill panel writes `isEnd`.
    CoolEntry* getCoolData(int64_t skillId);
    // Forgets every entry without events.
    void clearCoolSkillDic() { mCoolSkillDic.clear(); }
    // The cooldown rate of the role's cooldown decrease and increase attributes. The
    // cooldowns started here are the records' own: the rate is for those who show it.
    double getCdRateValue() const;
    // Starts the sweep when entries exist and stops it when none do.
    void checkCool();
    void step();

private:
    int64_t keyOf(int64_t skillId) const;
    int64_t now() const;
    void onFrame(double) { step(); }
    void onGameRestarted() { clearCoolSkillDic(); }

    AppContext& mCtx;
    std::unordered_map<int64_t, CoolEntry> mCoolSkillDic;
    int64_t mTimerId = 0;
    uint64_t mSerial = 0;
    // Reused by every sweep, so that a sweep allocates nothing once they have grown.
    std::vector<int64_t> mSweepKeys;
    std::vector<std::pair<int64_t, uint64_t>> mEndedKeys;
};
