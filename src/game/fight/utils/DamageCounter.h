#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/fight/players/TimerPlayer.h"

// The client's second settlement: when a presentation reaches the moment of impact, asks the
// fight controller to send the use request of the follow-up (calc) skill; it may also arrange
// one after a delay, and drops what is pending when the fight is cut short.
class DamageCounter : public TimerPlayer {
public:
    static constexpr std::string_view kModuleName = "DamageCounter";
    struct DelayCalc {
        double delay = 0; // ms
        int times = 1;
        int64_t skillId = 0;
    };
    struct Pending {
        int64_t skill = 0;
        int64_t interval = 0;
    };

    explicit DamageCounter(AppContext& ctx) : TimerPlayer(ctx) {}

    // Sends `SEND_USE_SKILL` when the own role has the skill, then ends the skill's pending
    // settlements in any case. The target is a client id.
    void startCalc(int64_t skillId, std::optional<int64_t> targetClientId = std::nullopt);
    // Ends every pending settlement; nothing is sent.
    void stopCalc();
    // One settlement `delay` ms from now: the first tick's settlement ends its own timer.
    void delayCalc(const DelayCalc& calc);
    // Ends the pending settlements of the skill and of its calc skill.
    void stopSkillCalc(int64_t skillId);

    const std::vector<Pending>& getPending() const { return mList; }

private:
    std::vector<Pending> mList;
};
